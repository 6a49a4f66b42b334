/*
 * Builds the title scene as a tree of views and registers it by name. One layer holds the scenery,
 * guests, logo and prompt, and acts as a single button for TitleManager::TapTitle. The terms, the
 * first-setting form and a loading layer follow. Views fill the manager's references as they are
 * built, so the manager is added to the screen before them.
 */
#include "engine/scene/scenes.h"
#include "foundation/sorting_orders.h"
#include "foundation/widgets/screen_fit.h"
#include "kit/kit.h"
#include "server/client/client_views.h"
#include "services/analytics/web_measurement.h"
#include "title/loading_effect.h"
#include "title/title_manager.h"
#include "town/animals.h"

using namespace kit;

namespace {

// Where the casino stands, from the middle of the screen. The sky and the ground run on from there to its edges.
constexpr float kHorizon = -150;

View Half(const std::string& sprite, bool upper) {
    return Picture(sprite).Do([upper](Node& node) {
        // Both are measured from the middle of the screen. An inset of -150 carries the upper half
        // 150 below it, and an inset of 150 starts the lower half at the same height, so they meet
        // at the horizon whatever the screen's height.
        node.Stretch(upper ? Insets{0, 0, 0, kHorizon} : Insets{0, -kHorizon, 0, 0});
        (upper ? node.anchorMin : node.anchorMax).y = 0.5f;
    });
}

View Searchlight(float x, float from, float to, float seconds) {
    // Ends on the angle it began with, so the loop does not jump. The two beams take 7 and 8.5
    // seconds, and so start a sweep together only every 119 seconds.
    const auto sweep =
        AnimationClip(seconds).Loop().Keys("", Channel::Rotation, {{0, from}, {seconds / 2, to}, {seconds, from}});
    return Picture("title_beam").Pivot(Anchor::Bottom).At(x, kHorizon + 80).Additive().Do(Plays(sweep));
}

// Two sets of bulbs that take turns.
View ChasingLights(const std::string& sprite) {
    // The keys address the two children below by name, so Odd and Even must match. They swap at
    // 0.45 of 0.9 seconds, which leaves one set lit at any time.
    const auto chase = AnimationClip(0.9f)
                           .Loop()
                           .Keys("Odd", Channel::Active, {{0, 1}, {0.45f, 0}})
                           .Keys("Even", Channel::Active, {{0, 0}, {0.45f, 1}});
    return Box("Lights", Picture(sprite + "_odd").Named("Odd"), Picture(sprite + "_even").Named("Even"))
        .Do(Plays(chase));
}

View Scenery() {
    const auto tiled = [](Image& image) { image.tiled = true; };
    // The carpet's top lies 6 above the horizon and the casino's foot 14 below it, so both overlap
    // the line where sky and ground meet.
    return Layer("Scenery", Half("title_sky", true), Sparkles(9).Stretch({0, 0, 0, 760}), Searchlight(-230, 26, -8, 7),
                 Searchlight(230, -26, 8, 8.5f),
                 Picture("title_skyline").Edit<Image>(tiled).Pivot(Anchor::Bottom).At(0, kHorizon).StretchX(),
                 Half("title_ground", false), Picture("title_carpet").Pivot(Anchor::Top).At(0, kHorizon + 6),
                 Picture("title_casino")
                     .Pivot(Anchor::Bottom)
                     .At(0, kHorizon - 14)
                     .Children(ChasingLights("title_casino_lights")));
}

View Guest(const Animals::Look& look, const AnimationClip& clip, float x, float y, float scale) {
    return Box("Guest", Picture("title_shadow").Scale(scale / 3),
               Animals::Portrait(look, Animals::kCrowdDetail).Scale(scale).With<Animator>(clip))
        .At(x, y);
}

View Guests() {
    using enum Animal;
    // Down the list the guests stand lower and larger, from scale 2.05 at -336 to 2.75 at -456,
    // which gives the crowd its depth. Keep the two in step when moving one.
    return Box("Guests", Guest({Elephant, 1, {"top_hat"}, 160}, Animals::Dance(Elephant), -262, -336, 2.05f),
               Guest({Bear, 1, {"sunglasses"}, 200}, Animals::Dance(Bear), 262, -336, 2.05f),
               Guest({Bunny, 1, {}, 170}, Animals::Wave(Bunny), -156, -412, 2.3f),
               Guest({Dog, 1, {"bow_tie"}, 190}, Animals::Wave(Dog), 156, -412, 2.3f),
               Guest({Pig, 1, {"crown"}}, Animals::Cheer(Pig), 0, -456, 2.75f));
}

View Logo() {
    // Three pieces a second, living 1.9 seconds each, keep about six in the air. One thrown
    // straight up at 420 rises for 420 / 400 = 1.05 seconds, about 220 units, before it falls.
    const ParticleSettings coins{.sprites = {"icon_coin", "icon_coin", "icon_diamond", "icon_ticket"},
                                 .rate = 3,
                                 .prewarm = 2,
                                 .direction = {35, 145},
                                 .speed = {300, 420},
                                 .lifetime = {1.9f},
                                 .size = {34, 54},
                                 .spin = {-90, 90},
                                 .gravity = {0, -400}};
    return Box("Logo", Rays(760).At(0, 10), View("Coins").With<ParticleSystem>(coins),
               Picture("title_logo")
                   .Do(Plays(Bob(6, 3)))
                   .Children(ChasingLights("title_logo_lights"), Sparkles(5).Size(600, 200).At(0, 20),
                             Ribbon(Label("title.tagline", kOutlined.Sized(28)), 560).Scale(0.9f).At(0, -178)))
        .At(0, 408);
}

Ref<LoadingEffect> BuildLoadingEffect(Node& parent) {
    auto self = Screen(parent, "LoadingEffect", SortingOrder::kLoading).Add<LoadingEffect>();
    self->layer =
        Layer("Layer", Fill(palette::kDim.WithAlpha(0.45f)).TakesHits(), LoadingMark()).Hidden().BuildIn(*self->node);
    self->group = self->layer->Add<CanvasGroup>();
    // Transparent and hidden, to agree with isLoading, which starts as false. The first
    // LoadingShow then fades in from 0.
    self->group->alpha = 0;
    return self;
}

void BuildTerms(Ref<TitleManager> self) {
    self->confirmTermsDialog = Window(
        *self, {.title = "terms.confirm_title", .closable = true, .name = "ConfirmTerms"}, Paragraph("terms.confirm"),
        Buttons(kit::Button("terms.title", Style::Plain, self, &TitleManager::OpenTermsOfService).Width(282),
                kit::Button("terms.privacy", Style::Plain, self, &TitleManager::TapPlivacyPolicyButton).Width(282)),
        Divider(), kit::Button("terms.agree", Style::Primary, self, &TitleManager::TapAgreeButton).Size(420, 100));

    // Index 0 gives the keys terms.1.title and terms.1, and index 6 those of terms.7. A further
    // clause needs both texts and a higher count in Repeat.
    const auto clause = [](int index) {
        const std::string key = "terms." + std::to_string(index + 1);
        return Column({.spacing = 6, .padding = {0, 0, 0, 12}}, Paragraph(key + ".title", kBody.Left(), 570),
                      Paragraph(key, kCaption.Sized(24).Left(), 570))
            .Fit();
    };
    self->termsOfServiceDialog = Window(*self, {.title = "terms.title", .closable = true, .name = "Terms"},
                                        ScrollList(800, Repeat(7, clause)).Into(self->termsScroll));
}

void BuildTitleScene(Node& root) {
    Node& screen = Screen(root, "Title");
    auto self = screen.Add<TitleManager>();
    screen.Add<GoogleAnalyticsLogScreen>();
    // The whole screen is the button, and the manager sounds it.
    Layer("Start", Scenery(), Guests(), Logo(),
          Box("Prompt", Label("title.prompt", kTitle.Sized(46)).Do(Plays(Blink(0.55f))))
              .At(0, -538)
              .Do(Plays(Pulse(1.06f, 1.4f))))
        .TakesHits()
        .With<::Button>()
        .Edit<::Button>([self](::Button& button) { button.onClick.Connect(self, &TitleManager::TapTitle); })
        .BuildIn(screen);
    // Only this layer has the safe-area panel, so the scenery still runs to the screen's edges.
    // TitleManager::Start writes the version.
    Layer("Small print", Value(kOutlined.Sized(22), "© Tallowmere").Dock(Anchor::BottomLeft, 18, 10),
          Value(kOutlined.Sized(22)).Named("Version").Dock(Anchor::BottomRight, -18, 10).Into(self->versionText))
        .With<SafeAreaPanel>()
        .BuildIn(screen);
    BuildTerms(self);
    self->firstSettingDialog = BuildFirstSettingDialog(screen);
    // Hung on the root and not on the title's screen, because it makes a screen of its own with
    // the loading sorting order.
    BuildLoadingEffect(root);
}

}  // namespace

void RegisterTitle() {
    Scenes::Register("Title", BuildTitleScene);
}
