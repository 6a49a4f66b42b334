// The window that every pop-up holds. It is closed, opening, open or closing, and a request made while it animates is
// dropped: wait for IsFullyOpened or IsClosed before asking for the opposite. kit::Window builds one.
#pragma once

#include "core/statics.h"
#include "engine/animation/clip.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

// Nothing beneath it can be tapped while it is enabled.
class UICollider : public HitArea {};

class DialogBase : public Component {
public:
    // The state last asked for.
    virtual bool OpenFlag() = 0;
    virtual void SetOpenFlag(bool open) = 0;
    // From the start of an opening until a closing has completed.
    virtual bool IsOpened() const { return canvas->IsEnabled(); }
    virtual void Open() { SetOpenFlag(true); }
    // Those nodes are hidden while the window is open.
    virtual void Open(std::vector<Ref<Node>> nodes);
    virtual void Close() { SetOpenFlag(false); }

    bool IsFullyOpened() const { return IsOpened() && !isAnimated; }
    bool IsClosed() const { return !IsOpened() && !isAnimated; }
    int SortingOrder() const { return canvas->sortingOrder; }

    static int GetOpenedWindowNum();

    void OnDestroy() override { LeaveRegistries(); }

    Ref<Canvas> canvas;
    Signal<> openCompleteEvent, closeCompleteEvent;
    // An opening puts the window above all other show-on-top windows.
    bool showTop = false;
    bool isAnimated = false;

protected:
    void JoinRegistries();
    void LeaveRegistries();
    // Animations run on this, so that they end even when the window's own node is switched off.
    static Component& Runner();

    bool openFlagValue = false;
    std::vector<Ref<Node>> hideObjects;

private:
    static inline auto& openWindowList = Static<std::vector<Ref<DialogBase>>>();
    static inline auto& showTopWindowList = Static<std::vector<Ref<DialogBase>>>();
    static inline int& currentOrderLayer = Static(1);
};

class Dialog : public DialogBase {
public:
    enum class AnimType { None, PoppingScale, Slide_Up, Curtain, ScaleY, LinearScale, Alpha, AnimationClip };

    static constexpr Vec2 SupposeScreenSize = Canvas::kReferenceSize;
    static constexpr float closedScale = 0.8f;
    // The screen's height in reference units.
    static float ScreenY();

    bool OpenFlag() override;
    void SetOpenFlag(bool open) override;
    using DialogBase::Close;
    using DialogBase::Open;
    // With another animation, for this call only.
    void Open(AnimType animType, std::vector<Ref<Node>> nodesToHide = {});
    void Close(AnimType animType);
    void OpenOrClose() { SetOpenFlag(!OpenFlag()); }
    // Counts from the next completed opening; 0 is never.
    void SetAutoCloseTime(float time) { autoCloseTime = time; }

    void Update() override;

    // The panel that moves; the dialog's own node if not set.
    Ref<Node> window;
    Ref<Drawable> background;
    Ref<UICollider> uiCollider;
    Ref<CanvasGroup> canvasGroup;
    AnimType openAnimType = AnimType::PoppingScale, closeAnimType = AnimType::PoppingScale;
    std::optional<AnimationClip> openAnimationClip, closeAnimationClip;
    float openAnimTime = 0.5f, closeAnimTime = 0.5f;
    bool ignoreTimeScale = false;
    float maxAlpha = 0.55f;
    float autoCloseTime = 0;
    std::string openSoundName = "dialog";
    bool playOpenSE = true;

private:
    void Request(bool open, AnimType animType);
    void RestoreWindow(bool open);
    Task<> RunAnimation(bool open, AnimType animType);
    Task<> RunSteps(float duration, std::function<void(float t)> apply);
    void PoseWindow(AnimType animType, bool open, float t);
    void CompleteOpening();
    void CompleteClosing();

    float autoCloseCount = 0;
    bool isInitialized = false;
    Vec2 defaultPos;
    Vec3 defaultScl, defaultRot;
};
