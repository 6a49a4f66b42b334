/*
 * Builds the prize window and connects its icon, amount, animator and OK button to a
 * GetItemDialog.
 */
#include "kit/kit.h"
#include "rewards/get_item_dialog.h"

using namespace kit;

Ref<GetItemDialog> BuildGetItemDialog(Node& parent) {
    const auto self = parent.AddChild("GetItem").Add<GetItemDialog>();
    // The paths name children of the Prize box, which carries the animator, so renaming a child
    // breaks its track. The icon grows from 0.1 s and the amount from 0.3 s. The confetti comes on
    // at 0.15 s and is therefore built hidden.
    const AnimationClip reveal = AnimationClip(1)
                                     .Keys("Icon", Channel::Scale, {{0.1f, 0}, {0.9f, 1, Ease::OutElastic}})
                                     .Keys("Amount", Channel::Scale, {{0.3f, 0}, {0.6f, 1, Ease::OutBack}})
                                     .Keys("Confetti", Channel::Active, {{0, 0}, {0.15f, 1}});
    self->_dialog =
        Window(*self, {.title = "prize.title"},
               Box("Prize", Rays(500).At(0, 30), Icon("", 220).Named("Icon").At(0, 40).Into(self->_getItemIcon),
                   Value(kJackpot.Sized(76)).Named("Amount").Width(520).At(0, -130).Into(self->_getValueText),
                   Sparkles().Size(420, 300), Confetti().Hidden())
                   .Size(kWindowContentWidth, 400)
                   .With<Animator>(AnimatorController().State("Idle").State("GetItemDialogOpen", reveal))
                   .Do([self](Node& node) { self->_getItemAnimator = node.Get<Animator>(); }),
               kit::Button("ok", Style::Primary, self, &GetItemDialog::Close));
    // Set on the finished dialog, so it has to follow the Window call that creates it.
    self->_dialog->openSoundName = "fanfare";
    return self;
}
