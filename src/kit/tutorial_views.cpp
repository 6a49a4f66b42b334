/*
 * Builds the tutorial overlays, each a component whose own node becomes a dialog with the guide's
 * speech panel in it. Speech describes the panel and fills the component's text fields as it is
 * built, and Overlay makes the dialog and connects taps on its backdrop. Tutorials 1 and 3 share
 * BuildMessage because their fields have the same names, while 2 and 5 are wired by hand. A
 * caller's `onTap` replaces the overlay's own closing.
 */
#include "kit/tutorial_views.h"

#include "kit/motion.h"
#include "kit/window.h"

namespace kit {
namespace {

// The manager, a pig in a bow tie, and what he says.
View Speech(Ref<Text>& heading, Ref<Text>& words, bool promptsTap) {
    // The text fills what the padding leaves of the panel: 172 + 450 + 38 = 660. Change these
    // together. The guide's picture stands in the wide left padding, outside the layout.
    constexpr float kTextWidth = 450;
    View speech = Column(
        {.spacing = 6, .padding = {172, 34, 38, 52}, .align = Anchor::Left},
        Value(kHeading.Left().Sized(28).Colored(palette::kLoss)).Named("Heading").Width(kTextWidth).Into(heading),
        Paragraph({}, kBody.Left().Sized(27), kTextWidth).Named("Message").Into(words),
        Picture("tutorial_guide").IgnoreLayout().Pin(Anchor::Left, 88, 18).Do(Plays(Bob(6, 1.8f))));
    if (promptsTap) {
        speech.Children(Picture("icon_down").IgnoreLayout().Pin(Anchor::BottomRight, -52, 44).Do(Plays(Bob(-7, 0.8f))));
    }
    return speech.Named("Speech").With<Image>(FindSprite("window_frame")).Width(660).FitHeight();
}

// Makes the overlay's own node the dialog, so that a control lifted under it is drawn with it.
Ref<Dialog> Overlay(Component& self, const View& speech, Action onTap) {
    const Ref<Dialog> dialog = MakeDialog(*self.node, speech);
    // The leading colons pick the engine's component, since `Button` in this namespace is the
    // function that makes a button view.
    dialog->background->node->Add<::Button>()->onClick.Connect(std::move(onTap));
    return dialog;
}

template <class Message>
Ref<Message> BuildMessage(Node& parent, std::string name, float y, const Action& onTap) {
    const auto self = parent.AddChild(std::move(name)).Add<Message>();
    // The panel is built inside Overlay, so both texts are set by the time this returns.
    self->dialog = Overlay(*self, Speech(self->tutrialNumber, self->tutrialDescription, true).At(0, y),
                           onTap ? onTap : Bind(self, &Message::TapCloseDialog));
    self->_backFilter = self->dialog->background;
    return self;
}

}  // namespace

Ref<Tutorial1> BuildTutorial1(Node& parent, Action onTap) {
    return BuildMessage<Tutorial1>(parent, "Tutorial1", 0, onTap);
}

// It speaks of what is on screen, so it stands low and dims little.
Ref<Tutorial3> BuildTutorial3(Node& parent, Action onTap) {
    const auto self = BuildMessage<Tutorial3>(parent, "Tutorial3", -400, onTap);
    // Replaces the usual dimming of 0.66 that MakeDialog has set, so it must come after the dialog
    // is built.
    self->dialog->maxAlpha = 0.3f;
    return self;
}

Ref<Tutorial2> BuildTutorial2(Node& parent, Action onTap) {
    const auto self = parent.AddChild("Tutorial2").Add<Tutorial2>();
    // This message shows no sign that prompts a tap.
    self->_dialog = Overlay(*self, Speech(self->_tutorialTitle, self->_tutrialDescription, false),
                            onTap ? std::move(onTap) : Bind(self, &Tutorial2::TapCloseDialog));
    self->_backFilter = self->_dialog->background;
    // Built after the dialog's parts, so it comes later among the node's children and is drawn
    // over the dimming. It stays hidden until something shows it.
    self->_arrow_rect = Box("Arrow", Picture("tutorial_arrow").Do(Plays(Bob(14, 0.7f)))).Hidden().BuildIn(*self->node);
    return self;
}

Ref<Tutorial5> BuildTutorial5(Node& parent, Action onTap) {
    const auto self = parent.AddChild("Tutorial5").Add<Tutorial5>();
    self->_dialog = Overlay(*self, Speech(self->_tutorialTitleText, self->_tutorialDescriptionText, true),
                            onTap ? std::move(onTap) : Bind(self, &Tutorial5::CloseTutorialDialog));
    return self;
}

}  // namespace kit
