/*
 * Builds the roulette window: two wheels with their canned spins, the flip from one to the other,
 * and the label templates from which prizes are made. BuildRouletteDialog puts the views together,
 * and Into stores their nodes, animators and buttons in the fields of RouletteDialog, which drives
 * them from there. Angles are in degrees and clockwise is negative, so a spin ends far below zero.
 */
#include <utility>

#include "core/format.h"
#include "engine/scene/time.h"
#include "kit/kit.h"
#include "rewards/roulette_dialog.h"

using namespace kit;

namespace {

// 360 degrees over 12 slots. The base angles 240, 0 and 300 are whole multiples of it, so a spin
// stops with the middle of a slot at the pointer, not a peg.
constexpr float kSlotAngle = 30, kBulbRadius = 288;

// The pointer: every peg that passes flicks it, with a tick.
class Flapper : public Component {
public:
    void LateUpdate() override {
        // The carrier hangs under the turning disc and can have a turn of its own, so its angle
        // tells where the labels are, not just how far the spin has played.
        const float angle = carrier->EulerAngles().z;
        // The rounded value changes halfway between two slots: from 14 to 16 degrees it goes from
        // 0 to 1, so a peg has passed, while from 16 to 40 it stays 1.
        const bool pegPassed = std::lround(angle / kSlotAngle) != std::lround(lastAngle_ / kSlotAngle);
        const AnimatorStateInfo spin = spinner->CurrentState();
        // At full speed the wheel turns 1230 degrees in 1.4 s, some 29 pegs a second; the gap of
        // 0.05 s keeps the ticks under 20. From a normalizedTime of 1 the spin is over and the
        // pointer is left to settle.
        if (pegPassed && spin.normalizedTime < 1 && Time::time - lastTick_ > 0.05) {
            SoundManager::PlaySe("roulette_tick");
            node->localEulerAngles.z = angle < lastAngle_ ? 24 : -24;
            lastTick_ = Time::time;
        }
        // The decay follows the frame time, so the pointer springs back alike at any frame rate:
        // after 0.05 s about half is left, 24 having become 12.
        node->localEulerAngles.z *= std::exp(-14 * Time::deltaTime);
        lastAngle_ = angle;
    }

    Ref<Node> carrier;
    Ref<Animator> spinner;

private:
    float lastAngle_ = 0;
    double lastTick_ = 0;
};

// All wind up and race alike. The first glides to its slot, the second nearly tips over into the next one, and the
// third stalls a slot short and creeps on.
AnimatorController Spins() {
    // Six whole turns and the base angle, clockwise: -2400, -2160 and -2460. All lie beyond the
    // -1500 at which the race ends, so each ending carries on in the same direction.
    const auto end = [](int index) { return -(6 * 360 + RouletteDialog::kBaseAngles[index]); };
    // The second runs 13 degrees past its end, to -2173, and rolls back; that is less than half a
    // slot, so no peg goes by. The third halts 19 short, at -2441, which is more than half a slot,
    // so the slot before is at the pointer until it creeps on.
    const std::vector<AnimationClip::Key> endings[] = {
        {{5.2f, end(0), Ease::OutCubic}},
        {{5, end(1) - 13, Ease::OutCubic}, {5.7f, end(1)}},
        {{4.8f, end(2) + 19, Ease::OutCubic}, {5.8f, end(2)}},
    };
    AnimatorController controller;
    controller.State("Idle");
    for (int index = 0; index < 3; ++index) {
        std::vector<AnimationClip::Key> keys{
            {0, 0}, {0.3f, 12}, {0.9f, -270, Ease::InQuad}, {2.3f, -1500, Ease::Linear}};
        keys.insert(keys.end(), endings[index].begin(), endings[index].end());
        // State names count from 1 and kBaseAngles from 0, so Roulette3 ends at kBaseAngles[2].
        // The clip lasts until its last key: 5.2, 5.7 or 5.8 s.
        controller.State(Format("{0}{1}", RouletteDialog::_animationName, index + 1),
                         AnimationClip(keys.back().time).Keys("", Channel::Rotation, keys));
    }
    return controller;
}

// Every other bulb is lit, and they take turns.
View Bulbs() {
    const auto bulb = [](int index) {
        const Vec2 at = Vec2{kBulbRadius, 0}.Rotated(kSlotAngle * static_cast<float>(index));
        return Picture("roulette_bulb").At(at.x, at.y);
    };
    // The bulbs stand 30 degrees apart, so a jump of 15 puts them in the gaps. Step keeps them
    // from sliding there, and each place is held for 0.4 s.
    const AnimationClip chase =
        AnimationClip(0.8f).Loop().Keys("", Channel::Rotation, {{0, 0}, {0.4f, 15, Ease::Step}});
    return Box("Bulbs", Repeat(12, bulb)).Do(Plays(chase));
}

// Only the disc has the spinning animator; rim, bulbs, hub and pointer are its siblings, so the
// spin does not carry them along. The lambda for Flapper captures spinner and carrier by
// reference, so the caller must pass variables that outlive the building of the view, as the
// dialog's fields do.
View Wheel(const std::string& kind, Ref<Animator>& spinner, Ref<Node>& carrier) {
    return Box("Wheel",
               Box("Disc", Picture("roulette_wheel_" + kind).Named("Carrier").Into(carrier))
                   .With<Animator>(Spins())
                   .Into(spinner),
               Picture("roulette_rim"), Bulbs(), Picture("roulette_hub_" + kind),
               Picture("roulette_pointer")
                   .Pivot({0.5f, 0.64f})
                   .At(0, 312)
                   .With<Flapper>()
                   .Edit<Flapper>([&](Flapper& flapper) {
                       flapper.carrier = carrier;
                       flapper.spinner = spinner;
                   }));
}

// With no turn it stands at the top, under the pointer.
View LabelTemplate(const std::string& icon) {
    // The label's node is at the centre, with the text 222 and the icon 164 above it, so turning
    // that one node swings both round the wheel. The icon's name is captured by value because the
    // template can run after this function has returned.
    return Template([icon](Node& parent) {
        const auto self = parent.AddChild("Label").Add<RouletteContent>();
        self->_contentTransform = self->node;
        Value(kOutlined.Sized(34)).Width(104).At(0, 222).Into(self->_getNumText).BuildIn(*self->node);
        Icon(icon, 68).At(0, 164).BuildIn(*self->node);
        return self;
    });
}

// The free wheel flips away and the paid one flips in.
AnimationClip Change() {
    // The wheels swap their Active state at 0.35 s, when both have no width, so the swap is not
    // seen. The free one regains its width at 0.9 s, while hidden. The paths must match the names
    // of the two boxes inside Wheels.
    return AnimationClip(1)
        .Keys("Free", Channel::ScaleX, {{0, 1}, {0.35f, 0, Ease::InBack}, {0.9f, 1, Ease::Step}})
        .Keys("Free", Channel::Active, {{0, 1}, {0.35f, 0}})
        .Keys("Paid", Channel::Active, {{0, 0}, {0.35f, 1}})
        .Keys("Paid", Channel::ScaleX, {{0.35f, 0}, {0.8f, 1, Ease::OutBack}});
}

}  // namespace

Ref<RouletteDialog> BuildRouletteDialog(Node& parent, Ref<GetItemDialog> getItemDialog) {
    const auto self = parent.AddChild("Roulette").Add<RouletteDialog>();
    self->_getItemDialog = std::move(getItemDialog);
    const auto side = [](const std::string& name, const std::string& key, const View& wheel, View button) {
        return Box(name, Ribbon(Label(key, kTitle), 520).At(0, 470),
                   Label(key + ".note", kOutlined.Sized(27)).Width(660).At(0, 388), wheel,
                   button.Named("Spin").Size(400, 112).At(0, -400));
    };
    const View price = Row({.spacing = 20}, Label("roulette.spin", kTitle),
                           Value(kTitle).Named("Price").Into(self->_paidRoulettePriceText))
                           .Fit();

    // The close button looks up _rouletteDialog through self when it is tapped, since that field
    // is set only after the panel has been described.
    const View panel =
        Box("Panel", Picture("glow").Size(860, 860).Tint(palette::kGold.WithAlpha(0.55f)),
            Box("Wheels",
                side("Free", "roulette.free", Wheel("free", self->_freeRouletteAnimator, self->_freeRotateFixObject),
                     kit::Button(Label("roulette.spin_free", kTitle).Stretch(), Style::Primary, self,
                                 &RouletteDialog::StartSpinRoulette, RouletteDialog::kFreeWheel)
                         .Into(self->_freeSpinButton))
                    .Into(self->_freeRouletteTransform),
                side("Paid", "roulette.paid", Wheel("paid", self->_paidRouletteAnimator, self->_paidRotateFixObject),
                     kit::Button(price, Style::Plain, self, &RouletteDialog::StartRoulettePurchase)
                         .Into(self->_paidSpinButton))
                    .Hidden()
                    .Into(self->_paidRouletteTransform))
                .With<Animator>(AnimatorController().State("Idle").State("RouletteChange", Change()))
                .Into(self->_transitionRouletteAnimator),
            CloseButton([self] { self->_rouletteDialog->Close(); }).At(306, 478).Into(self->_closeDialogButton),
            LabelTemplate("icon_item_diamond").Into(self->_rouletteContentDiamond),
            LabelTemplate("icon_item_coin").Into(self->_rouletteContentCoin),
            LabelTemplate("icon_item_goldticket").Into(self->_rouletteContentChips),
            LabelTemplate("icon_insurance_5").Into(self->_rouletteContentInsurance));
    self->_rouletteDialog = Popup(*self, View(panel).At(0, -40));
    self->_rouletteDialog->maxAlpha = 0.82f;
    // While this animator is off, Change cannot alter which wheel is shown or how wide it is.
    self->_transitionRouletteAnimator->SetEnabled(false);
    // The prizes are not on the wheels yet, so neither spin button reacts until other code enables
    // it.
    self->_freeSpinButton->interactable = self->_paidSpinButton->interactable = false;
    return self;
}
