/*
 * Draws the house ad, the banner and the purchase sheet over the game. Each Show function
 * describes its screen as a View, and Present builds it on a canvas of its own with a sorting
 * order. The full-screen ad and the sheet are closed through Answerable, which lets a single
 * answer through, while the banner stays until its owner destroys the returned node. For a
 * rewarded ad, Countdown measures the time watched and then pays out.
 */
#include "platform/stand_ins/stand_in_views.h"

#include <utility>

#include "core/format.h"
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/view.h"

namespace StandInViews {
namespace {

using namespace view;

// Over the game's loading overlay, and under its alerts.
constexpr int kSortingOrder = 250;
// Lower than kSortingOrder, so a full-screen ad or the purchase sheet covers a banner.
constexpr int kBannerSortingOrder = 60;

constexpr Color kDark = Color::Hex(0x22242e), kGrey = Color::Hex(0x5c6070), kWhite = Color::Hex(0xffffff);
constexpr Color kBlue = Color::Hex(0x1f66d6), kPaleBlue = Color::Hex(0xe6effc);

// A caption in both languages. The language is chosen each time it is converted to a string, so
// the constant tables below need not know it.
struct Words {
    const char *english, *japanese;

    operator std::string() const { return IsJapanese() ? japanese : english; }
};

struct Advertiser {
    const char* picture;
    Color ground;
    Words name, slogan;
};

constexpr Advertiser kAdvertisers[] = {
    {"ad_bakery",
     Color::Hex(0xc9502e),
     {"Truffle's Bakery", "トリュフのパン屋さん"},
     {"Strawberry cake, fresh every morning!", "毎朝できたて、いちごのケーキ！"}},
    {"ad_taxi",
     Color::Hex(0x17807f),
     {"Brightmoor Cabs", "ブライトムーア・タクシー"},
     {"To any casino in town, in a flash!", "町じゅうのカジノへひとっ走り！"}},
};

// The box is 1.4 times as high as the text size, so size 50 gives 70. The width of 600 is a
// starting value, and a caller that needs another sets it afterwards.
View Line(const std::string& text, float size, Color color, HAlign align = HAlign::Center) {
    return View("Text").With<Text>(text).Tint(color).Size(600, size * 1.4f).Edit<Text>([=](Text& label) {
        label.format = {.size = size, .minSize = 20, .align = align, .wrap = true};
    });
}

View Plate(Color color) {
    return Picture("stand_in_plate").Tint(color);
}

View OnTap(View face, const std::string& name, const Action& action) {
    return face.Named(name).TakesHits().With<Button>().Edit<Button>(
        [=](Button& button) { button.onClick.Connect(action); });
}

Node& Present(const View& view, int sortingOrder = kSortingOrder) {
    return Spawn([=](Node& parent) -> Node& { return View(view).With<Canvas>(sortingOrder).BuildIn(parent); },
                 Scenes::Kept());
}

// A screen that one answer takes away.
class Answerable : public Component {
public:
    // The node is made inactive before the action runs, so a second answer, such as Buy tapped
    // right after Cancel, stops at the first line. Buttons that exclude one another must therefore
    // share one Answerable.
    void Answer(const Action& action) {
        if (!node->IsActiveSelf()) return;
        node->SetActive(false);
        node->Destroy();
        action();
    }
};

// Adds up the time watched and calls `earned` once when it reaches `seconds`. AddCountdown has to
// fill label, bar and claim before the first Update, which uses them unchecked.
class Countdown : public Component {
public:
    Countdown(float seconds, Action earned) : seconds_(seconds), earned_(std::move(earned)) {}

    void Update() override {
        // Time spent minimised is not time spent watching.
        watched_ = std::min(watched_ + std::min(Time::unscaledDeltaTime, Time::kMaxDeltaTime), seconds_);
        // The bar's right edge is the share watched: 2 of 5 seconds put it at 0.4.
        bar->anchorMax.x = watched_ / seconds_;
        // Rounding up keeps the label from reaching zero early: with 0.8 of 5 seconds watched, 4.2
        // are left and it says 5. It gets to 0 only when watched_ equals seconds_, which the limit
        // above makes exact.
        const int left = static_cast<int>(std::ceil(seconds_ - watched_));
        label->text = left > 0 ? Format(std::string(Words{"Reward in {0} s", "報酬まで あと{0}秒"}), left)
                               : Words{"Reward earned!", "報酬を獲得しました！"};
        if (left > 0) return;
        // Disabling the component ends the updates, so the reward is not paid again in the next
        // frame.
        SetEnabled(false);
        claim->SetActive(true);
        earned_();
    }

    Ref<Text> label;
    Ref<Node> bar, claim;

private:
    float seconds_, watched_ = 0;
    Action earned_;
};

// Builds the moving picture of an ad. The clips find their targets by node name, with an empty
// name for the animated node itself, so the keys \"Name\" and \"Slogan\" must match the names
// given to the two lines below.
View Commercial(const Advertiser& advertiser) {
    const auto turn = AnimationClip(16).Loop().Keys("", Channel::Rotation, {{0, 0}, {16, -360, Ease::Linear}});
    // The picture tilts once and hops twice in each 1.6 seconds. Both tracks end on the value they
    // began with, so the loop has no jump.
    const auto sway = AnimationClip(1.6f)
                          .Loop()
                          .Keys("", Channel::Rotation, {{0, -3}, {0.8f, 3}, {1.6f, -3}})
                          .Keys("", Channel::OffsetY, {{0, 0}, {0.4f, 18}, {0.8f, 0}, {1.2f, 18}, {1.6f, 0}});
    const auto enter = AnimationClip(1.3f)
                           .Keys("Name", Channel::Scale, {{0.1f, 0}, {0.55f, 1, Ease::OutBack}})
                           .Keys("Slogan", Channel::Alpha, {{0.7f, 0}, {1.3f, 1}});
    const ParticleSettings twinkle{.sprites = {"spark"}, .rate = 10, .speed = {0}, .size = {24, 56}, .fadeIn = 0.3f};
    return Layer("Commercial", Fill(advertiser.ground), Icon("rays", 900).At(0, 20).With<Animator>(turn),
                 View("Twinkle").Size(620, 560).With<ParticleSystem>(twinkle),
                 Picture(advertiser.picture).At(0, 20).With<Animator>(sway),
                 Line(advertiser.name, 62, kWhite).Named("Name").Size(680, 90).At(0, 380),
                 Line(advertiser.slogan, 34, kWhite).Named("Slogan").Width(680).At(0, -300))
        .With<Animator>(enter);
}

// Adds the reward's label, progress bar and claim button to an ad's screen. Into hands the built
// parts to the Countdown, which reveals the hidden button at the end. That button runs the same
// `close` as the corner button, so the ad reports its closing once, whichever is tapped.
void AddCountdown(Node& screen, const HouseAd& ad, const Action& close) {
    const auto self = screen.Add<Countdown>(ad.rewardSeconds, ad.earned);
    Plate(kDark.WithAlpha(0.7f))
        .Size(340, 60)
        .Dock(Anchor::TopLeft, 24, -38)
        .Children(Line("", 26, kWhite).Stretch().Into(self->label))
        .BuildIn(screen);
    Box("Progress", Fill(kDark), Fill(Color::Hex(0xffc93c)).Into(self->bar))
        .Height(12)
        .Dock(Anchor::Top)
        .StretchX()
        .BuildIn(screen);
    OnTap(Plate(kWhite).Size(420, 96).At(0, -440), "Claim", close)
        .Children(Line(Words{"Back to the game", "ゲームにもどる"}, 32, kDark).Stretch())
        .Hidden()
        .Into(self->claim)
        .BuildIn(screen);
}

}  // namespace

bool IsJapanese() {
    return CurrentPlatform().facts.language == SystemLanguage::Japanese;
}

Ref<Node> ShowHouseAd(const HouseAd& ad) {
    return Present(View("HouseAd").Do([ad](Node& screen) {
        // Closing the screen early destroys the Countdown with it, so a reward that has not been
        // earned by then is not paid.
        const Action close = Bind(screen.Add<Answerable>(), &Answerable::Answer, ad.closed);
        // The remainder makes the advertisers take turns: ads 0 and 2 show the first, ad 1 the
        // second. A tap on the picture does not go through Answerable, so the ad stays open and
        // can be tapped again.
        OnTap(Commercial(kAdvertisers[ad.number % std::size(kAdvertisers)]), "Commercial", ad.clicked).BuildIn(screen);
        Line(Words{"Advertisement", "広告"}, 22, kWhite).Pin(Anchor::Bottom, 0, 44).BuildIn(screen);
        OnTap(Picture("stand_in_close").Dock(Anchor::TopRight, -20, -24), "Close", close).BuildIn(screen);
        // Countdown divides by these seconds, so it is added only when they are above zero.
        if (ad.rewardSeconds > 0) AddCountdown(screen, ad, close);
    }));
}

// `height` is in canvas units. The picture is 8 smaller than the strip, so a strip of 100 holds
// one of 92. The caller needs the returned node to hide or remove the banner.
Ref<Node> ShowBanner(float height, bool atTop, Action clicked) {
    const Advertiser& advertiser = kAdvertisers[0];
    const View strip = Box("Strip", Fill(advertiser.ground), Icon(advertiser.picture, height - 8).At(-280, 0),
                           Line(advertiser.name, 36, kWhite).Width(520).At(50, 0));
    return Present(
        Box("Banner",
            OnTap(strip, "Strip", clicked).Height(height).Dock(atTop ? Anchor::Top : Anchor::Bottom).StretchX()),
        kBannerSortingOrder);
}

// Shows the sheet and returns at once. One of `buy` and `cancel` runs later, when its button is
// tapped and the sheet has been taken away.
void ShowPurchaseSheet(const StoreProduct& product, Action buy, Action cancel) {
    const auto rise = AnimationClip(0.25f).Keys("", Channel::OffsetY, {{0, -620}, {0.25f, 0, Ease::OutCubic}});
    const Words notice{"This is a practice store.\nNo money is charged.",
                       "これはテスト用のストアです。\n実際の料金はかかりません。"};
    Present(View("StoreSheet").Do([=](Node& screen) {
        const auto self = screen.Add<Answerable>();
        // Both buttons are bound to the same Answerable, so a purchase cannot be both confirmed
        // and cancelled.
        const auto choice = [&](const std::string& name, Words caption, Color ground, Color ink, const Action& action) {
            return OnTap(Plate(ground).Size(300, 92), name, Bind(self, &Answerable::Answer, action))
                .Children(Line(caption, 30, ink).Stretch());
        };
        // The dark ground takes the taps beside the sheet, so they do not reach the game behind
        // it. It has no button, so such a tap does not cancel either.
        Fill(kDark.WithAlpha(0.55f)).TakesHits().BuildIn(screen);
        // The contents are 624 wide, which is the sheet's 720 less a padding of 48 on both sides.
        // The two buttons fill that exactly, with 300 + 24 + 300. A change to one of these numbers
        // needs the others changed too.
        Column({.spacing = 26, .padding = {48, 40, 48, 84}},
               Line(Words{"Confirm your purchase", "購入の確認"}, 26, kGrey, HAlign::Left).Width(624),
               Row({.spacing = 22}, Icon("stand_in_store", 104),
                   Column({.stretch = true}, Line(product.title, 32, kDark, HAlign::Left),
                          Line(CurrentPlatform().facts.productName, 24, kGrey, HAlign::Left))
                       .Flexible()
                       .FitHeight(),
                   Line(product.priceText, 34, kDark, HAlign::Right).Width(140))
                   .Size(624, 104),
               Plate(kPaleBlue).Size(624, 116).Children(Line(notice, 27, kDark).Stretch()),
               Row({.spacing = 24}, choice("Cancel", {"Cancel", "キャンセル"}, kPaleBlue, kBlue, cancel),
                   choice("Confirm", {"Buy", "購入する"}, kBlue, kWhite, buy))
                   .Fit())
            .Named("Sheet")
            .With<Image>(FindSprite("stand_in_plate"))
            .Width(720)
            .FitHeight()
            .Dock(Anchor::Bottom, 0, -36)
            .With<Animator>(rise)
            .BuildIn(screen);
    }));
}

}  // namespace StandInViews
