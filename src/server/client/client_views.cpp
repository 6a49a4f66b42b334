/*
 * Builds the overlay and the dialogs that requests to the server bring up, and registers them by
 * name. RegisterServerClient hands Resources a builder for each; a builder adds its component
 * under the given parent, lays out the view and stores the parts in the component's fields.
 * Sorting orders decide what lies on top: the error dialog is one step above the update prompt.
 */
#include "server/client/client_views.h"

#include "engine/scene/scenes.h"
#include "foundation/sorting_orders.h"
#include "foundation/widgets/spinners.h"
#include "kit/kit.h"
#include "server/client/error_handler.h"
#include "server/client/loading.h"
#include "server/client/update_induction.h"
#include "server/client/url.h"

using namespace kit;

namespace {

// It takes taps at once, but shows only after a moment, so that a quick reply does not flash the screen.
Ref<Loading> BuildLoading(Node& parent) {
    auto self = Screen(parent, "Loading", SortingOrder::kLoading).Add<Loading>();
    // Alpha stays 0 for 0.3 s and is full at 0.5 s. The clip fades only the inner Veil, so the
    // outer layer can take taps from the start. It runs on unscaled time, so it appears even while
    // game time is stopped.
    const auto appear = AnimationClip(0.5f).Keys("Veil", Channel::Alpha, {{0, 0}, {0.3f, 0}, {0.5f, 1}});
    self->loadingObject = Layer("LoadingOverlay", Layer("Veil", Fill(palette::kDim.WithAlpha(0.45f)), LoadingMark()))
                              .TakesHits()
                              .Do(Plays(appear))
                              .Edit<Animator>([](Animator& animator) { animator.unscaledTime = true; })
                              .Hidden()
                              .BuildIn(*self->node);
    return self;
}

Ref<ErrorHandler> BuildErrorHandler(Node& parent) {
    using Brightmoor::Error::ErrorDialog;
    auto handler = parent.AddChild("ErrorHandler").Add<ErrorHandler>();
    auto self = handler->errorDialog = handler->node->Add<ErrorDialog>();
    self->dialog = Window(*self, {.title = "error.title", .name = "Error", .sortingOrder = SortingOrder::kAlert + 1},
                          Picture("icon_offline"), Paragraph().Into(self->errorText),
                          Buttons(kit::Button("ok", Style::Primary, self, &ErrorDialog::Close)));
    // An error can come up while game time is stopped, and the window must still open and close
    // then.
    self->dialog->ignoreTimeScale = true;
    return handler;
}

Ref<UpdateInduction> BuildUpdateInduction(Node& parent) {
    auto induction = parent.AddChild("UpdateInduction").Add<UpdateInduction>();
    auto self = induction->updateDialog = induction->node->Add<UpdateDialog>();
    self->dialog = Window(
        *self, {.title = "update.title", .name = "Update", .sortingOrder = SortingOrder::kAlert},
        Box("Picture", Picture("icon_update").Do(Plays(Bob(6))), Sparkles().Stretch()).Size(200, 170),
        Paragraph().Into(self->inductionText),
        Buttons(kit::Button("update.later", Style::Quiet, self, &UpdateDialog::TapCloseButton).Into(self->closeButton),
                kit::Button("update.go", Style::Primary, self, &UpdateDialog::TapUpdateButton)));
    return induction;
}

}  // namespace

View LoadingMark() {
    // Runs on the ring's node as the picture is built, so each mark has a Rotate of its own that
    // turns just the ring, not the coin in its middle.
    const auto turn = [](Node& node) {
        const auto rotate = node.Add<Rotate>();
        rotate->loadingImage = node;
        rotate->rotateTimer = 0.07f;
    };
    return Picture("panel_plum")
        .Named("Mark")
        .Size(250, 236)
        .Children(Picture("loading_ring").At(0, 26).Do(turn),
                  Icon("icon_coin", 62).At(0, 26).Do(Plays(Pulse(1.12f, 0.84f))),
                  Label("loading", kLight.Sized(26)).Width(220).At(0, -76));
}

// The builders are passed uncalled, so building is left to Resources. The names are the keys by
// which it is asked for them.
void RegisterServerClient() {
    Url::Register();
    ErrorHandler::WatchForBadData();
    Resources::Register("Loading", BuildLoading);
    Resources::Register("ErrorHandler", BuildErrorHandler);
    Resources::Register("UpdateInduction", BuildUpdateInduction);
}
