/*
 * Lays out the three review dialogs and the developer's reset button, and connects each button to
 * its ReviewManager handler. The enjoy dialog comes first; its two answers lead to the rating
 * dialog or the opinion form. The references stored here are the ones those handlers open, close
 * and read.
 */
#include "engine/application.h"
#include "kit/kit.h"
#include "services/review/review_manager.h"

using namespace kit;

namespace {

constexpr int kLongestOpinion = 1000;

View FiveStars() {
    const auto star = [](int index) {
        // Runs from -2 to 2, so the stars form an arch. The first sits at x -200 and y -18, is
        // turned by 18 and has size 84; the middle one sits at x 0 and y 10, upright, with size
        // 100.
        const float offCentre = static_cast<float>(index - 2);
        return Box("Star", Icon("icon_star", 100 - 8 * std::abs(offCentre)).Do(Plays(Pulse(1.1f, 1.2f + 0.1f * index))))
            .At(offCentre * 100, 10 - 7 * offCentre * offCentre)
            .Rotate(-9 * offCentre);
    };
    return Box("Stars", Repeat(5, star), Sparkles().Stretch()).Size(520, 140);
}

}  // namespace

Ref<ReviewManager> BuildReviewManager(Node& parent) {
    auto self = parent.AddChild("Review").Add<ReviewManager>();
    // This switch alone is not enough for the fast-forward key: Update also wants a developer's
    // account.
    self->isDebug = CurrentPlatform().settings.Flag("development.review_keys");
    self->enjoyConfirmDialog =
        Window(*self, {.title = "review.enjoy_title", .name = "Enjoy"},
               Box("Picture", Picture("review_heart").Do(Plays(Pulse()))).Size(200, 170), Paragraph("review.enjoy"),
               Buttons(kit::Button("review.not_really", Style::Quiet, self, &ReviewManager::EnjoyConfirmNoButton),
                       kit::Button("review.love_it", Style::Primary, self, &ReviewManager::EnjoyConfirmYesButton)));
    self->reviewDialog =
        Window(*self, {.title = "review.rate_title", .name = "Rate"}, FiveStars(), Paragraph("review.rate"),
               kit::Button("review.write", Style::Primary, self, &ReviewManager::ReviewYesButton).Width(552),
               Buttons(kit::Button("review.never", Style::Quiet, self, &ReviewManager::ReviewNoButton),
                       kit::Button("review.later", Style::Plain, self, &ReviewManager::ReviewLaterButton)));
    // The player may close this one without sending, as the "no" was already saved when it opened.
    self->opinionDialog = Window(
        *self, {.title = "review.opinion_title", .closable = true, .name = "Opinion"}, Paragraph("review.opinion"),
        Field({.placeholder = "review.opinion_hint", .characterLimit = kLongestOpinion, .lines = 6})
            .Into(self->opinionInputField),
        Buttons(kit::Button("review.send", Style::Primary, self, &ReviewManager::OpinionSendButton)));
    // Built hidden; ReviewManager::Start shows it to developers.
    self->debugRestButton = kit::Button("review.reset", Style::Quiet, self, &ReviewManager::DebugReset)
                                .Size(200, 64)
                                .Dock(Anchor::BottomRight, -12, 190)
                                .Hidden()
                                .BuildIn(*self->node);
    return self;
}
