/*
 * Runs the free and the paid prize wheel, from loading the prizes to showing what was won.
 * Initialize picks the wheel, places its labels and opens the window. SpinRoulette asks the server
 * for the result before the wheel turns, so TurnTo merely steers to a prize already decided.
 * Closing the prize dialog leads to ClosedGetDialog, which closes the window, allows another spin
 * or swaps in the paid wheel. _swapablePaidRoulette is true while the free wheel is the chosen
 * one, and several steps depend on when it changes.
 */
#include "rewards/roulette_dialog.h"

#include <deque>
#include <map>

#include "core/log.h"
#include "core/random.h"
#include "engine/scene/time.h"
#include "foundation/asset_text.h"
#include "foundation/data.h"
#include "foundation/helpers/animation_helpers.h"
#include "foundation/sound_manager.h"
#include "items/user_info_header.h"
#include "rewards/reward_looks.h"
#include "rewards/sole_product.h"
#include "server/client/controllers.h"
#include "server/client/loading.h"

namespace {

using Angles = std::deque<float>;

// Each wheel's twelve slots by what they may hold; a category's prizes take its angles in order.
const Angles _setChipContentRadsFree{90, 0, 270, 180}, _setChipContentRadsPaid{150, 60, 330, 240};
const Angles _setInsuaranceContentRadsFree{210, 330, 120}, _setInsuaranceContentRadsPaid{90, 180, 270, 0};
// The paid wheel has no angles for coins, so a coin prize in its data makes PlaceLabels give up.
const Angles _setCoinContentRadsFree{30, 240}, _setCoinContentRadsPaid;
const Angles _setDiamondContentRadsFree{150, 300, 60}, _setDiamondContentRadsPaid{210, 300, 30, 120};

// Returns copies, so that PlaceLabels can use up the angles while the constants stay whole for the
// next load.
std::map<ItemCategory, Angles> SlotAngles(int wheel) {
    const bool isPaid = wheel == RouletteDialog::kPaidWheel;
    return {{ItemCategory::Chips, isPaid ? _setChipContentRadsPaid : _setChipContentRadsFree},
            {ItemCategory::Insuarance, isPaid ? _setInsuaranceContentRadsPaid : _setInsuaranceContentRadsFree},
            {ItemCategory::RevenuedCoin, isPaid ? _setCoinContentRadsPaid : _setCoinContentRadsFree},
            {ItemCategory::Diamond, isPaid ? _setDiamondContentRadsPaid : _setDiamondContentRadsFree}};
}

// The normalised linear blend of two turns about one axis, the short way round.
float BlendAngles(float from, float to, float t) {
    // Halving the difference keeps the two vectors at most 90 degrees apart, so their blend never
    // shrinks to nothing. From 350 to 10 the remainder is 20 and its half 10. At t = 0.5 the blend
    // points to 5, which doubled gives 350 + 10 = 360, midway on the short path.
    const Vec2 halfway = Lerp(Vec2{1, 0}, Vec2{1, 0}.Rotated(std::remainder(to - from, 360.f) / 2), t);
    return from + 2 * std::atan2(halfway.y, halfway.x) / kDegreesToRadians;
}

void RemoveLabels(Node& carrier) {
    for (const Ref<RouletteContent>& label : carrier.GetAllInChildren<RouletteContent>()) label->node->Destroy();
}

}  // namespace

// Free spins go first, and the paid wheel has its turn when they are used up. The assets must be
// loaded, as they are read without a check.
int RouletteDialog::WheelWithSpinsLeft() {
    const UserAssetsMpo& assets = *User::AssetsData();
    if (assets.free_roulette_play < assets.free_roulette_limit) return kFreeWheel;
    return assets.paid_roulette_buy < assets.paid_roulette_sell ? kPaidWheel : kNoWheel;
}

Task<> RouletteDialog::Initialize() {
    // Already filled and not spun since, so the window opens again without a request.
    if (_initializeComplete) co_return _rouletteDialog->Open();
    const LoadingScope overlay;
    if (!_getItemDialog) co_return;
    try {
        _getItemDialog->CloseRouletteAction = Bind(this, &RouletteDialog::ClosedGetDialog);
        _rouletteContentList.clear();
        const auto reply = co_await RouletteController(Url::Main()).LoadData(User::GenerateId(), AppVersion());

        const int wheel = WheelWithSpinsLeft();
        // Twelve slots of 30 degrees make a full turn, so a multiple of 30 varies the start and
        // still lines up with the slots.
        const Vec3 turn{0, 0, 30.f * static_cast<float>(Random::Range(0, 12))};
        // A free wheel that is about to give way stays on the prize that it has just given.
        if (!_swapablePaidRoulette || wheel == kFreeWheel) _freeRotateFixObject->localEulerAngles = turn;
        _paidRotateFixObject->localEulerAngles = turn;
        // The order matters: the test above needs the old value of _swapablePaidRoulette, this
        // call replaces it, and PlaceLabels uses the new one to pick the wheel.
        ChooseWheel(wheel);
        // If the labels do not fit, the window is not opened here and _initializeComplete stays
        // false, so the next call loads again.
        if (!PlaceLabels(reply->items, wheel)) co_return;

        _closeDialogButton->node->SetActive(true);
        _initializeComplete = true;
        _rouletteDialog->Open();
    } catch (const std::exception& failure) {
        Log::Info("{0}", failure);
        _rouletteDialog->Close();
        throw std::runtime_error("ルーレット初期化失敗");
    }
}

void RouletteDialog::ChooseWheel(int wheel) {
    if (wheel == kNoWheel) return;
    const bool isFree = wheel == kFreeWheel;
    // True when the free spins have just run out while the window is open. The free wheel then
    // stays in view, and TransitionPaidRoulette performs the swap.
    const bool isChanging = !isFree && _swapablePaidRoulette && _rouletteDialog->IsOpened();
    if (!isChanging) {
        _transitionRouletteAnimator->SetEnabled(false);
        _freeRouletteTransform->SetActive(isFree);
        _paidRouletteTransform->SetActive(!isFree);
        _freeSpinButton->interactable = isFree;
        _paidSpinButton->interactable = !isFree;
    }
    _swapablePaidRoulette = isFree;
    if (isFree) return;
    // The product is looked up for the paid wheel alone. StartRoulettePurchase does nothing until
    // it is there.
    _paidRouletteProductInfo = SoleProduct(ProductCategory::Roulette, "ルーレット");
    _paidRoulettePriceText->text = _paidRouletteProductInfo->product->priceText;
}

bool RouletteDialog::PlaceLabels(const RecordList<RouletteDataMpo>& items, int wheel) {
    const auto templateFor = [this](ItemCategory category) {
        switch (category) {
            case ItemCategory::Diamond: return _rouletteContentDiamond;
            case ItemCategory::Chips: return _rouletteContentChips;
            case ItemCategory::Insuarance: return _rouletteContentInsurance;
            case ItemCategory::RevenuedCoin: return _rouletteContentCoin;
            case ItemCategory::NPC: throw std::runtime_error("ルーレット要素データに集客のデータが含まれている");
            default: throw std::runtime_error("異常なルーレット要素データが含まれています。");
        }
    };

    // Old labels are cleared from the chosen wheel only, so during a change the free wheel keeps
    // its labels until it has gone.
    Node& carrier = _swapablePaidRoulette ? *_freeRotateFixObject : *_paidRotateFixObject;
    RemoveLabels(carrier);
    auto freeAngles = SlotAngles(wheel);
    for (const Shared<RouletteDataMpo>& prize : items) {
        // A text that makes no item throws here, and Initialize turns that into its own error.
        const Item item = Item::Create(prize->item).value();
        const Ref<RouletteContent> original = templateFor(item.category);
        Angles& angles = freeAngles[item.category];
        // There are more prizes of this kind than slots. On the free wheel, coins take 30 and 240,
        // and a third coin ends the placing here.
        if (angles.empty()) return false;

        const Ref<RouletteContent> label = Instantiate(*original, carrier);
        label->InitializeRotate(angles.front());
        angles.pop_front();
        label->Id = prize->id;
        label->InitializeText(RewardLook::Of(item).amount);
        label->node->SetActive(true);
        _rouletteContentList.push_back(label);
    }
    return true;
}

void RouletteDialog::StartSpinRoulette(int type) {
    // Just the free wheel starts from here. A paid spin starts from RoulettePurchaseSuccess.
    if (type == kFreeWheel) SpinRoulette(type).Forget();
}

Task<> RouletteDialog::SpinRoulette(int type) {
    // Stays off for the whole spin. ClosedGetDialog turns it on again, or the handler below if
    // something throws.
    UserInfoHeader::AllowInsuaranceChange = false;
    _freeSpinButton->interactable = _paidSpinButton->interactable = false;
    try {
        Shared<RouletteMpo> reply;
        {
            // The inner block ends the overlay as soon as the reply is in, so that it does not
            // cover the turning wheel.
            const LoadingScope overlay;
            reply = co_await RouletteController(Url::Main()).Play(User::GenerateId(), AppVersion());
        }
        // The new assets are stored at once, but the call to update the counters waits for
        // ClosedGetDialog, after the prize has been shown.
        User::SetAssetsData(reply->assets);
        const bool isFree = type == kFreeWheel;
        co_await TurnTo(reply->get_item->id, isFree ? _freeRouletteAnimator : _paidRouletteAnimator,
                        isFree ? _freeRotateFixObject : _paidRotateFixObject);
        co_await WaitFrames(30);
        ShowPrize(Item::Create(reply->get_item->item).value());
    } catch (const std::exception& failure) {
        Log::Info("{0}", failure);
        UserInfoHeader::AllowInsuaranceChange = true;
        AssetText::UpdateText(0.5f);
        // Makes the next opening load the wheel afresh, while the controls come back at once for
        // the window that is still open.
        _initializeComplete = false;
        RestoreControls();
    }
}

Task<> RouletteDialog::TurnTo(int prizeId, Ref<Animator> animator, Ref<Node> carrier) {
    // A prize without a label on the wheel counts as angle 0, so the wheel still turns and stops.
    const auto label = std::ranges::find(_rouletteContentList, prizeId, [](const auto& each) { return each->Id; });
    const float prizeAngle = label == _rouletteContentList.end() ? 0 : (*label)->ContentRad;
    const int k = Random::Range(1, 4);
    // The label's angle and the wheel's turn add up to the base angle. If that were 90 and the
    // prize sat at 30, the wheel would stop at 60. The same k picks the animation and the base
    // angle, so the two must be kept in step.
    const float start = carrier->EulerAngles().z, target = kBaseAngles[k - 1] - prizeAngle;
    Log::Info("入手アイテムId：{0}", prizeId);

    animator->Play(Format("{0}{1}", _animationName, k));
    // The animation starts from no turn at all; this keeps the labels where the last spin left them.
    carrier->localEulerAngles.z = start;
    _closeDialogButton->node->SetActive(false);
    co_await NextFrame();
    float t = 0;
    // The loop ends with the animation and not with the blend, so the blend's end has to come
    // before the animation's for the wheel to reach its target.
    do {
        t += Time::deltaTime;
        // Despite their names, the two frame limits are compared with a sum of deltaTime, so they
        // are in its unit and not in frames.
        const float progress = (t - _fixRotateStartFrame) / (_fixRotateEndFrame - _fixRotateStartFrame);
        // From the end of the blend on, the exact target is written in each frame.
        carrier->localEulerAngles.z = progress >= 1 ? target : BlendAngles(start, target, progress);
        co_await NextFrame();
    } while (animator->CurrentState().normalizedTime < 1);
}

void RouletteDialog::ShowPrize(const Item& item) {
    // These kinds are refused, and the exception goes to the handler in SpinRoulette, which gives
    // the controls back.
    switch (item.category) {
        case ItemCategory::Coin: throw std::runtime_error("ルーレット結果データに固定コインのデータが含まれています");
        case ItemCategory::Missing: throw std::runtime_error("異常なルーレット結果データです");
        case ItemCategory::NPC: throw std::runtime_error("ルーレット結果データに集客のデータが含まれています");
        default: break;
    }
    const RewardLook look = RewardLook::Of(item);
    if (_getItemDialog)
        _getItemDialog->Initialize(FindSprite(look.sprite), look.amount, GetItemDialog::OpenedType::Roulette);
}

void RouletteDialog::RestoreControls() {
    const int wheel = WheelWithSpinsLeft();
    _freeSpinButton->interactable = wheel == kFreeWheel;
    // The paid button stays off while the free wheel is still in view. TransitionPaidRoulette
    // enables it after the swap.
    _paidSpinButton->interactable = wheel == kPaidWheel && !_swapablePaidRoulette;
    _closeDialogButton->node->SetActive(true);
}

Task<> RouletteDialog::ClosedGetDialog() {
    // A spin makes the loaded wheel out of date. Clearing this also lets the Initialize call in
    // TransitionPaidRoulette do its work instead of just opening the window.
    _initializeComplete = false;
    UserInfoHeader::AllowInsuaranceChange = true;
    AssetText::UpdateText(0.5f);

    const int wheel = WheelWithSpinsLeft();
    if (SwitchRouletteUIAction) SwitchRouletteUIAction(wheel);
    if (wheel == kNoWheel) co_return _rouletteDialog->Close();
    RestoreControls();
    if (wheel == kPaidWheel && _swapablePaidRoulette) co_await TransitionPaidRoulette();
}

Task<> RouletteDialog::TransitionPaidRoulette() {
    // Loads the paid wheel's labels, price and starting turn while the free wheel is still
    // showing.
    co_await Initialize();
    co_await WaitFrames(60);
    if (_rouletteDialog->IsOpened()) SoundManager::PlaySe("change_roullete");
    _transitionRouletteAnimator->SetEnabled(true);
    _transitionRouletteAnimator->Play("RouletteChange");
    co_await WaitForAnimation(_transitionRouletteAnimator);
    // Waits for the end of the animation, so that the free wheel does not lose its labels while it
    // can still be seen.
    RemoveLabels(*_freeRotateFixObject);
    _paidSpinButton->interactable = true;
}

void RouletteDialog::StartRoulettePurchase() {
    if (!_paidRouletteProductInfo) return;
    // Both purchase callbacks close this again. On success it closes before the spin, which brings
    // an overlay of its own.
    Loading::Open();
    PurchaseManager::Purchasing(_paidRouletteProductInfo, Bind(this, &RouletteDialog::RoulettePurchaseSuccess),
                                Bind(this, &RouletteDialog::RoulettePurchaseFailure));
}

void RouletteDialog::RoulettePurchaseSuccess(Shared<ProductInfo> /*productInfo*/) {
    Loading::Close();
    SpinRoulette(kPaidWheel).Forget();
}

void RouletteDialog::RoulettePurchaseFailure() {
    Loading::Close();
}

void RouletteDialog::ResetRoulette() {
    // Nothing waits for the reply or reads it, so the wheel on screen does not change here.
    RouletteController(Url::Main()).Reset(User::GenerateId()).Forget();
}
