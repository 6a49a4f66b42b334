/*
 * Runs the reels of a spin from frame to frame. ReelManager hands each reel its strip and wait,
 * then updates them all until none is moving and calls the end action. A reel moves by lowering
 * its scroll node, while its few cells are rebound to later entries as they drop out of the
 * window. SetNextReel() has to come before the updates, because it is what resets the position and
 * marks the reels as moving.
 */
#include "slot/reels/reel.h"

#include <utility>

#include "core/log.h"
#include "engine/scene/time.h"
#include "slot/lottery/slot_effect_parameter.h"
#include "slot/slot_media.h"

namespace {

constexpr float kUnitsPerSecond = 4000;
// At the end of its wait a reel draws back this far, like a spring being wound.
constexpr float kWindUpSeconds = 0.13f, kWindUpHeight = 26;
// The share of a frame's movement that shows as blur.
constexpr float kShutter = 0.42f;

}  // namespace

void GraphicMotionVectorsEnabler::Start() {
    graphic = node->Get<Image>();
    // Without this the first LateUpdate() would measure from the origin and smear the image across
    // the screen.
    previousPosition = CarrierPosition();
}

void GraphicMotionVectorsEnabler::LateUpdate() {
    const Vec2 position = CarrierPosition();
    graphic->blur = (position - previousPosition) * kShutter;
    previousPosition = position;
}

void GraphicMotionVectorsEnabler::OnDestroy() {
    // The blur stays on the image after this component has gone, so it is cleared here.
    if (graphic) graphic->blur = {};
}

void ReelItem::UpdateData(const ::ReelData& reelData) {
    ReelData = reelData;
    image->sprite = SlotMedia::GetSprite(reelData.mstSymbol->spriteName);
    node->name = Format("ReelItem[{0}] {1}", generateIndex, reelData.index);
}

void ReelItem::SetGraphicMotionVectorsEnabler(bool isOn) {
    // Removing the old one first keeps a cell at one enabler even when blur is switched on twice.
    if (graphicMotionVectorsEnabler) graphicMotionVectorsEnabler->Destroy();
    graphicMotionVectorsEnabler = isOn ? image->node->Add<GraphicMotionVectorsEnabler>() : nullptr;
}

void Reel::CreateReel(int index) {
    reelIndex = index;
    // Hidden but kept: CellHeight() and Bind() go on reading the template's size and position.
    reelItemOriginal->node->SetActive(false);
    for (int i = 0; i < GenerateMax; ++i) {
        const Ref<ReelItem> item = reelItems.emplace_back(Instantiate(*reelItemOriginal, *scrollObject));
        item->generateIndex = i;
        item->node->anchoredPosition.y += (CellHeight() + Margin) * static_cast<float>(i);
        item->node->SetActive(true);
    }
}

void Reel::SetReel(ReelStrip strip, float waitSeconds) {
    reelDatas = std::move(strip);
    waitMoveSeconds = waitSeconds;
    scrollObject->anchoredPosition = {};
    // The member itself is the loop counter, so it ends at the number of cells, which is the first
    // entry that Recycle() has to place. A strip shorter than the number of cells throws in
    // Bind().
    for (nextEntry_ = 0; nextEntry_ < reelItems.size(); ++nextEntry_) Bind(*reelItems[nextEntry_], nextEntry_);
    IsMoving = true;
    IsBack = false;
}

void Reel::UpdateReel() {
    if (!isWaitUse || waitMoveSeconds <= 0) return Move();
    waitMoveSeconds -= Time::deltaTime * SlotGameParameter::ReelSpeedRate;
    // The wind-up uses the offset, not the anchored position that Step() and Recycle() measure.
    // With 0.065 s left the ease is at 0.75 of its height, so the reel stands 19.5 up.
    scrollObject->offset.y = kWindUpHeight * Eased(Ease::OutQuad, 1 - waitMoveSeconds / kWindUpSeconds);
}

// Down is negative. With cells 100 high, 20 entries and a bounce range of 30, the reel runs from 0
// past its end at -1700 to the turn at -1730, then climbs back to -1700.
void Reel::Move() {
    const float step = Step(), bounceStep = step * SlotEffectParameter::ReelBounceSpeedRate();
    const float end = EndPointY(), turn = end - SlotEffectParameter::ReelBounceRange();
    float& y = scrollObject->anchoredPosition.y;
    if (IsBack) {
        y = std::min(y + bounceStep, end);
        // The clamp above makes the equality exact. A resting reel is still updated while others
        // spin, and the exchange keeps its stop sound from playing again.
        if (y == end && std::exchange(IsMoving, false)) SlotMedia::CallSound("reel", false);
    } else {
        // Beyond the stop point the reel goes on at bounce speed; the clamp keeps a long frame
        // from passing the turn.
        y = std::max(y - (y <= end ? bounceStep : step), turn);
        IsBack = y == turn;
    }
    scrollObject->offset.y = std::max(0.f, scrollObject->offset.y - step);
    Recycle();
}

float Reel::Step() const {
    const auto& curves = SlotEffectParameter::ReelSpeedAnimationCurves();
    // The curve is read by distance covered, from 0 at the start to 1 at the stop point, not by
    // time. It must therefore be above 0 at the start, or the reel would never leave it.
    const float factor = isChangeSpeedUse && reelIndex < std::ssize(curves)
                             ? curves[reelIndex].Evaluate(std::abs(scrollObject->anchoredPosition.y / EndPointY()))
                             : 1;
    return SlotGameParameter::ReelSpeedRate * SlotEffectParameter::ReelSpeedRate() * kUnitsPerSecond * factor *
           Time::deltaTime;
}

// The cells take the entries in turn, so the one that is due for the next entry is always the lowest.
void Reel::Recycle() {
    // Entry 5 goes to cell 0, entry 6 to cell 1, and so on. The loop lets a long frame rebind
    // several cells, and it ends with the strip, so the last entries stay in place.
    for (; nextEntry_ < reelDatas.size(); ++nextEntry_) {
        ReelItem& lowest = *reelItems[nextEntry_ % reelItems.size()];
        if (lowest.PositionY() > kRecycleY) return;
        Bind(lowest, nextEntry_);
    }
}

void Reel::Bind(ReelItem& item, size_t entry) {
    // The place is worked out from the entry's number, not from where the cell was, so rounding
    // errors do not add up over a long strip.
    item.node->anchoredPosition.y =
        reelItemOriginal->node->anchoredPosition.y + (CellHeight() + Margin) * static_cast<float>(entry);
    item.UpdateData(reelDatas.at(entry));
}

float Reel::EndPointY() const {
    return -CellHeight() * static_cast<float>(std::ssize(reelDatas) - kVisibleRows);
}

void Reel::SetGraphicMotionVectorsEnabler(bool isOn) {
    for (const auto& item : reelItems) item->SetGraphicMotionVectorsEnabler(isOn);
}

void Reel::CenterSetActive(bool isActive) {
    if (!SetMarkedActive(&ReelData::isCenter, isActive)) Log::Info("CenterSetActive is null");
}

void Reel::SpecialSetActive(bool isActive) {
    SetMarkedActive(&ReelData::isSpecial, isActive);
}

bool Reel::SetMarkedActive(bool ReelData::* mark, bool isActive) {
    // Finds the first cell whose current entry bears the mark. A hidden cell must be shown again
    // before SetReel(), since rebinding replaces the mark and does not switch the cell on.
    const auto found = std::ranges::find_if(reelItems, [mark](const auto& item) { return item->ReelData.*mark; });
    if (found == reelItems.end()) return false;
    (*found)->node->SetActive(isActive);
    return true;
}

void ReelManager::InitializeReel() {
    for (int i = 0; i < std::ssize(reels); ++i) reels[i]->CreateReel(i);
}

void ReelManager::SetNextReel(const std::vector<ReelStrip>& reelDatas) {
    const auto& waits = SlotEffectParameter::ReelWaitSecond();
    // A reel without a wait of its own starts at once, but a missing strip throws.
    for (size_t i = 0; i < reels.size(); ++i) reels[i]->SetReel(reelDatas.at(i), i < waits.size() ? waits[i] : 0);
}

void ReelManager::StartReel(Action endAction) {
    SetGraphicMotionVectorsEnabler(true, false);
    onEndAllSpin = std::move(endAction);
}

void ReelManager::UpdateReel() {
    for (const auto& reel : reels) reel->UpdateReel();
    if (std::ranges::any_of(reels, [](const auto& reel) { return reel->IsMoving; })) return;
    // Blur goes off before the end action, so an action that starts the next spin keeps the blur
    // it switches on. The action stays stored, and another update at rest would call it again.
    SetGraphicMotionVectorsEnabler(false, false);
    if (onEndAllSpin) onEndAllSpin();
}

void ReelManager::SetGraphicMotionVectorsEnabler(bool isOn, bool isForceEnable) {
    // If the setting is switched off during a spin, the unforced call at its end returns here, so
    // removing the enablers then takes a forced call.
    if (!isForceEnable && !SlotGameParameter::EnableMotionBlur) return;
    try {
        for (const auto& reel : reels) reel->SetGraphicMotionVectorsEnabler(isOn);
    } catch (const std::exception& error) {
        // Blur is decoration: an error is logged and the spin goes on.
        Log::Error("SetGraphicMotionVectorsEnabler: {0}", error);
    }
}

void ReelManager::CenterSetActive(bool isActive) {
    for (const auto& reel : reels) reel->CenterSetActive(isActive);
}

void ReelManager::SpecialSetActive(bool isActive) {
    for (const auto& reel : reels) reel->SpecialSetActive(isActive);
}
