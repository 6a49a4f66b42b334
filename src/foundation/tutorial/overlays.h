// The four ways in which a tutorial speaks; kit/tutorial_views.h builds them. The scripts belong to the scenes.
#pragma once

#include "engine/ui/text.h"
#include "foundation/dialog.h"

// What the two numbered messages share.
class TutorialMessage : public Component {
public:
    bool IsClosed() const { return dialog->IsClosed(); }

    Ref<Dialog> dialog;
    Ref<Text> tutrialNumber, tutrialDescription;
    Ref<Drawable> _backFilter;

protected:
    Task<> Show(std::string tutrialNum, std::string tutrialDesc, std::function<bool()> isReady);
};

// Its Initialize completes once it is fully open.
class Tutorial1 : public TutorialMessage {
public:
    Task<> Initialize(std::string tutrialNum, std::string tutrialDesc);
    void TapCloseDialog();
    bool IsOpened() const { return dialog->IsFullyOpened(); }
};

// Its Initialize completes as soon as it has begun to open.
class Tutorial3 : public TutorialMessage {
public:
    Task<> Initialize(std::string tutrialNum, std::string tutrialDesc);
    void TapCloseDialog();
    bool IsOpened() const { return dialog->IsOpened(); }
};

// The spotlight: lifts one control above the dim and points at it.
class Tutorial2 : public Component {
public:
    // The arrow stands at (arrowX, arrowY) from the target, and the message `frameY` above the arrow. Once it is open,
    // `button`, if given, takes hits exactly when `isActive`.
    Task<> Initialize(std::string tutorialTitle, std::string tutrialDesc, Ref<Node> targetRect, bool isArrowUp,
                      Ref<Node> targetParent, float frameY, float arrowY, Ref<Drawable> button = nullptr,
                      float arrowX = 0, bool isActive = true);
    // Only while IsTapClose is set.
    void TapCloseDialog();
    // Closes an open spotlight, whether or not a tap could.
    void Dismiss();
    bool IsOpened() const { return _dialog->IsFullyOpened(); }
    bool IsClosed() const { return _dialog->IsClosed(); }

    void LateUpdate() override;

    bool IsTapClose = false;
    // Cleared before Initialize, they hold for that one spotlight.
    bool IsFrameActive = true, PlayOpenSE = true;

    Ref<Dialog> _dialog;
    Ref<Text> _tutorialTitle, _tutrialDescription;
    Ref<Drawable> _backFilter;
    Ref<Node> _arrow_rect;

private:
    void SetFront(const Ref<Node>& obj);
    void SetOriginalParent(const Ref<Node>& obj, const Ref<Node>& parent);
    void SetArrow(const Ref<Node>& targetRect, bool isArrowUp, float y, float x);
    void SetFramePosition(Vec3 position);
    void Point();

    Ref<Node> _targetRect, _targetParent;
    // Holds the lifted control's place in its row, and goes on being laid out for it.
    Ref<Node> _standIn;
    bool _isArrowUp = false;
    float _arrowX = 0, _arrowY = 0, _frameY = 0;
};

// A plain message with a title.
class Tutorial5 : public Component {
public:
    void Initialize(std::string titleText, std::string descriptionText);
    void CloseTutorialDialog() { _dialog->Close(); }

    Ref<Dialog> _dialog;
    Ref<Text> _tutorialTitleText, _tutorialDescriptionText;
};

// A tutorial begins a moment after the scene's cover has lifted; until then `filter` is shown, to keep taps away. True
// when the game quit instead.
Task<bool> AwaitTutorialStart(Ref<Node> filter);
