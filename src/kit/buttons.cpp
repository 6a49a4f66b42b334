#include "kit/buttons.h"

#include "engine/scene/time.h"

namespace kit {
namespace {

constexpr float kMinTouchSize = 88;

// Shrinks the node under a finger and lets it spring back.
class Tactile : public Component {
public:
    Tactile(Ref<Selectable> control, Ref<Drawable> touch) : control_(std::move(control)), touch_(std::move(touch)) {}

    void LateUpdate() override {
        const Vec2 size = node->sizeDelta;
        const float target = control_->IsPressed() && control_->IsInteractable() ? DippedScale(size) : 1;
        if (scale_ != target) Spring(target);
        // The touch area does not dip with the picture, or a finger on the edge would slide off.
        const auto margin = [this](float length) {
            return length > 0 ? (std::max(length, kMinTouchSize) / std::min(scale_, 1.f) - length) / 2 : 0;
        };
        touch_->hitMargin = Insets::Axes(margin(size.x), margin(size.y));
    }

    void OnDisable() override {
        if (scale_ != 1) node->localScale = rest_;
        scale_ = 1;
        speed_ = 0;
    }

private:
    // Large things dip less, so that every edge moves about as far.
    static float DippedScale(Vec2 size) { return 1 - std::min(0.08f, 18 / std::max({size.x, size.y, 1.f})); }

    void Spring(float target) {
        if (scale_ == 1) rest_ = node->localScale;
        const float seconds = std::min(Time::unscaledDeltaTime, 1.f / 40);
        speed_ += ((target - scale_) * 900 - speed_ * 26) * seconds;
        scale_ += speed_ * seconds;
        if (std::abs(target - scale_) < 0.001f && std::abs(speed_) < 0.02f) {
            scale_ = target;
            speed_ = 0;
        }
        node->localScale = rest_ * scale_;
    }

    Ref<Selectable> control_;
    Ref<Drawable> touch_;
    Vec3 rest_;
    float scale_ = 1, speed_ = 0;
};

// Shows the grey face while the node's control is switched off. It acts only on a change, so code may set a face of
// its own.
class GreyWhenOff : public Component {
public:
    void Start() override {
        control_ = node->Get<Selectable>();
        SetEnabled(static_cast<bool>(control_));
    }

    void LateUpdate() override {
        if (control_->interactable == wasOn_) return;
        wasOn_ = control_->interactable;
        const Sprite*& face = control_->image->sprite;
        const Sprite* grey = FindSprite("bt_13_off");
        if (!wasOn_ && face == usual) face = grey;
        if (wasOn_ && face == grey) face = usual;
    }

    const Sprite* usual = nullptr;

private:
    Ref<Selectable> control_;
    bool wasOn_ = true;
};

}  // namespace

void MakeTactile(Selectable& control) {
    Node& node = *control.node;
    control.image = node.Get<Image>();
    const Ref<Drawable> touch = node.Get<Drawable>() ? node.Get<Drawable>() : node.Add<HitArea>();
    touch->raycastTarget = true;
    node.Add<Tactile>(control, touch);
}

View Faced(Style style, const View& content) {
    constexpr const char* kFaces[] = {"bt_13_on", "button_gold", "button_violet", "button_red", "button_teal"};
    return Picture(kFaces[static_cast<int>(style)])
        .Named("Button")
        .Size(kButtonSize.x, kButtonSize.y)
        .Do([](Node& node) { node.Add<GreyWhenOff>()->usual = node.Get<Image>()->sprite; })
        // The face's lower edge is its shadow.
        .Children(Box("Content", content).Stretch({14, 2, 14, 10}));
}

View Captioned(const std::string& key, Style style) {
    const View label = Label(key, kOutlined).Named("Label");
    if (style != Style::Video) return View(label).Stretch();
    return Layer("Caption", Icon("icon_video", 48).Pin(Anchor::Left, 28, 0), View(label).Stretch({56, 0, 0, 0}));
}

View WithClick(View face, Action action, std::string sound) {
    return face.Do(AsControl<::Button>(std::move(sound))).Do([action = std::move(action)](Node& node) {
        node.Get<::Button>()->onClick.Connect(action);
    });
}

}  // namespace kit
