#include "foundation/tutorial/overlays.h"

#include "foundation/scene_transition.h"
#include "foundation/slots_basic_tool.h"
#include "foundation/task_custom.h"

Task<> TutorialMessage::Show(std::string tutrialNum, std::string tutrialDesc, std::function<bool()> isReady) {
    tutrialNumber->text = std::move(tutrialNum);
    tutrialDescription->text = std::move(tutrialDesc);
    dialog->Open();
    // On quitting it returns before touching the filter.
    if (co_await TaskCustom::WaitUntilStopByAppQuit(std::move(isReady))) co_return;
    _backFilter->raycastTarget = true;
}

Task<> Tutorial1::Initialize(std::string tutrialNum, std::string tutrialDesc) {
    // IsOpened is not virtual, so each message passes its own test to the shared Show.
    return Show(std::move(tutrialNum), std::move(tutrialDesc), [this] { return IsOpened(); });
}

void Tutorial1::TapCloseDialog() {
    _backFilter->raycastTarget = true;
    dialog->Close();
}

Task<> Tutorial3::Initialize(std::string tutrialNum, std::string tutrialDesc) {
    return Show(std::move(tutrialNum), std::move(tutrialDesc), [this] { return IsOpened(); });
}

void Tutorial3::TapCloseDialog() {
    _backFilter->raycastTarget = false;
    dialog->Close();
}

Task<> Tutorial2::Initialize(std::string tutorialTitle, std::string tutrialDesc, Ref<Node> targetRect, bool isArrowUp,
                             Ref<Node> targetParent, float frameY, float arrowY, Ref<Drawable> button, float arrowX,
                             bool isActive) {
    _tutorialTitle->text = std::move(tutorialTitle);
    _tutrialDescription->text = std::move(tutrialDesc);
    _targetRect = targetRect;
    _targetParent = targetParent;
    _isArrowUp = isArrowUp;
    _arrowX = arrowX;
    _arrowY = arrowY;
    _frameY = frameY;

    _dialog->playOpenSE = PlayOpenSE;
    _dialog->Open();
    // The control is lifted before Point, which reads the position of the stored target.
    SetFront(targetRect);
    Point();
    // A tap on the lifted control during the opening would ask for a closing that the window drops.
    if (_dialog->uiCollider) _dialog->uiCollider->node->SetAsLastSibling();

    co_await WaitUntil([this] { return IsOpened(); });
    _backFilter->raycastTarget = true;
    if (button) button->raycastTarget = isActive;
}

void Tutorial2::TapCloseDialog() {
    if (!IsTapClose) return;
    SetOriginalParent(_targetRect, _targetParent);
    // Cleared so that a second tap does nothing; the script must set it again for the next
    // spotlight.
    IsTapClose = false;
    IsFrameActive = PlayOpenSE = true;
    _backFilter->raycastTarget = false;
    _dialog->Close();
}

void Tutorial2::Dismiss() {
    if (!IsOpened()) return;
    // Gets past the guard in TapCloseDialog, which then clears the flag again.
    IsTapClose = true;
    TapCloseDialog();
}

// Keeps the control on its place and the arrow on the control when the screen changes shape under them.
void Tutorial2::LateUpdate() {
    if (!_standIn || !_targetRect) return;
    _targetRect->SetPosition(_standIn->Position());
    // The control may have been lifted out of a window that was still popping up.
    if (_dialog->isAnimated) _targetRect->localScale = _standIn->WorldScale() / node->WorldScale().x;
    Point();
}

void Tutorial2::SetFront(const Ref<Node>& obj) {
    if (obj->Parent() == node) return;
    _standIn = obj->Parent()->AddChild("StandIn");
    // Copies just the Pose part of the node, not its parent or children.
    static_cast<Pose&>(*_standIn) = *obj;
    _standIn->SetSiblingIndex(obj->SiblingIndex());
    obj->SetParent(*node);
}

void Tutorial2::SetOriginalParent(const Ref<Node>& obj, const Ref<Node>& parent) {
    if (obj && parent) {
        obj->SetParent(*parent);
        // The saved pose and place in the row mean something only under the parent they were taken
        // from; under another one the control is merely reparented.
        if (_standIn && _standIn->Parent() == parent) {
            static_cast<Pose&>(*obj) = *_standIn;
            obj->SetSiblingIndex(_standIn->SiblingIndex());
        }
        obj->localScale = Vec3::All(1);
    }
    if (_standIn) _standIn->Destroy();
    _standIn = nullptr;
}

void Tutorial2::Point() {
    // The arrow is set first, because the frame's height is measured from it. With the arrow at
    // 120 and _frameY at 200 the frame goes to 320; without an arrow it goes to 200.
    if (_arrow_rect) SetArrow(_targetRect, _isArrowUp, _arrowY, _arrowX);
    SetFramePosition({0, (_arrow_rect ? _arrow_rect->LocalPosition().y : 0) + _frameY});
}

void Tutorial2::SetArrow(const Ref<Node>& targetRect, bool isArrowUp, float y, float x) {
    // Turns the target's position into the space of the arrow's parent, where the anchored
    // position is set.
    const Vec3 target = _arrow_rect->Parent()->LocalToWorld().Inverse().Point(targetRect->Position());
    _arrow_rect->SetActive(true);
    _arrow_rect->anchoredPosition = target.XY() + Vec2{x, y};
    _arrow_rect->localEulerAngles.z = isArrowUp ? 0 : 180;
    _arrow_rect->SetAsLastSibling();
}

void Tutorial2::SetFramePosition(Vec3 position) {
    Node& frame = *_dialog->window;
    frame.SetActive(IsFrameActive);
    // Whatever the script asks, the message stays on the screen.
    const float reach = std::max((node->Size().y - frame.Size().y) / 2 - 48, 0.f);
    // With a node 1920 high and a frame 600 high, reach is 612, so 700 becomes 612. A frame too
    // tall for the margin gets a reach of 0 and sits at 0; a negative reach would give clamp
    // crossed bounds.
    frame.anchoredPosition = {position.x, std::clamp(position.y, -reach, reach)};
}

void Tutorial5::Initialize(std::string titleText, std::string descriptionText) {
    _tutorialTitleText->text = std::move(titleText);
    _tutorialDescriptionText->text = std::move(descriptionText);
    _dialog->Open();
}

Task<bool> AwaitTutorialStart(Ref<Node> filter) {
    filter->SetActive(true);
    if (SceneTransition::IsChangeScene) co_await WaitUntil([] { return SceneTransition::IsChangeComplete; });
    if (TaskCustom::IsAppQuit) co_return true;
    co_await SlotsBasicTool::WaitUntilTutorialStart();
    filter->SetActive(false);
    // The flag is read again, since the game may have quit during the last wait.
    co_return TaskCustom::IsAppQuit;
}
