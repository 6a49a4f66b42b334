/*
 * Lays out the confirmation window, the thank-you window and the three effects that follow a
 * purchase. Both builders first add their component to a new child node, then pass its fields to
 * Into, so that the finished images, texts and animators can be reached from there. The second
 * builder also takes the header, because bought insurance and tickets fly to icons that live in
 * it.
 */
#include "core/format.h"
#include "foundation/sorting_orders.h"
#include "kit/kit.h"
#include "shop/shop_views.h"
#include "town/animals.h"

namespace Brightmoor::Shop {
namespace {

// The effects play above the middle of the screen, where a tutorial's message may stand at the same time.
constexpr float kEffectY = 330;

// The label is flexible and takes what the amount leaves of the 420 width, so the numbers of both
// rows line up. The caller's two references receive the icon and the number.
View Sum(const std::string& key, const kit::TextStyle& style, Ref<Image>& icon, Ref<Text>& amount) {
    return kit::Row({}, kit::Label(key, style.Left()).Flexible(),
                    kit::Amount("icon_coin", style).Into(icon).Into(amount))
        .Size(420, 46);
}

// The prize pops up, is admired, and flies to its place in the header.
View Delivery(const std::string& name, const View& prize, const Ref<Node>& place) {
    // In seconds: the flight takes the last half second, and the clip ends as the prize lands.
    constexpr float kLeaves = 0.95f, kLands = 1.45f;
    // `place` is captured by value because the clip still calls this after Delivery has returned.
    const auto fly = [place](Node& node, float time) {
        // The target hangs elsewhere in the tree, so its world position is turned into the space
        // of the prize's parent, anew on each call. At 1.2 s the easing gets (1.2 - 0.95) / 0.5 =
        // 0.5; at 1.45 s it gets 1, and the prize has arrived.
        const Vec3 way = node.Parent()->LocalToWorld().Inverse().Point(place->Position());
        node.anchoredPosition = way.XY() * Eased(Ease::InBack, (time - kLeaves) / (kLands - kLeaves));
    };
    // Keys and Drive find their nodes by name, so "Prize" has to match the Named call below.
    const AnimationClip clip =
        AnimationClip(kLands)
            .Keys("Prize", Channel::Scale,
                  {{0, 0}, {0.4f, 1, Ease::OutBack}, {kLeaves, 1}, {kLands, 0.2f, Ease::InCubic}})
            .Keys("Rays", Channel::Scale, {{0, 0}, {0.3f, 1, Ease::OutQuad}, {kLeaves, 1}, {kLeaves + 0.2f, 0}})
            .Drive("Prize", fly);
    return kit::Box(name, kit::Rays(520), kit::StarBurst(), View(prize).Named("Prize"))
        .At(0, kEffectY)
        .With<Animator>(clip)
        .Hidden();
}

View Welcome(ShopPurchaseComplete& self) {
    const auto cheering = [](Animal kind, float x) {
        return Animals::Portrait({.kind = kind}).Scale(1.9f).At(x, -110).With<Animator>(Animals::Cheer(kind));
    };
    // The stage has grown by 0.4 s, holds until 2.1 s and is gone at 2.4 s. The confetti lies
    // outside it and is not scaled along.
    const AnimationClip clip = AnimationClip(2.4f).Keys(
        "Stage", Channel::Scale, {{0, 0}, {0.4f, 1, Ease::OutBack}, {2.1f, 1}, {2.4f, 0, Ease::InBack}});
    const View gain = kit::Row({.spacing = 12}, kit::Label("shop.revenue_up", kit::kTitle.Sized(36)),
                               kit::Value(kit::kTitle.Colored(kit::palette::kBrightGain)).Into(self._increseText));
    return kit::Box("GuestEffect",
                    kit::Box("Stage", kit::Rays(560), cheering(Animal::Bunny, -190), cheering(Animal::Bear, 190),
                             kit::Icon("", 240).At(0, 20).Into(self._npcEffectImage),
                             kit::Ribbon(View(gain), 560).At(0, -140)),
                    kit::Confetti())
        .At(0, kEffectY)
        .With<Animator>(AnimatorController().State("NpcPurchaseEffect", clip))
        .Hidden();
}

}  // namespace

Ref<BuyDialog> BuildBuyDialog(Node& parent) {
    // The component has to exist before the layout, which writes into its fields and binds the
    // button to its StartPurphase.
    auto self = parent.AddChild("Buy").Add<BuyDialog>();
    const View product =
        kit::Row({.spacing = 8}, kit::Icon("", 176).Into(self->_characterIcon),
                 kit::Icon("", 160).Into(self->_npcProductIcon), kit::Value(kit::kTitle).Into(self->_itemNumText));
    self->_dialog = kit::Window(
        *self, {.title = "shop.confirm_title", .closable = true, .spacing = 18},
        kit::Well(kit::Icon("glow", 200), View(product).Stretch()).Size(460, 208),
        kit::Paragraph().Named("Question").Into(self->_purchaseText),
        kit::Column(
            {}, Sum("shop.price", kit::kHeading, self->_paymentTypeIcon, self->_valueText).Named("Price"),
            kit::Divider(420),
            Sum("shop.held", kit::kCaption.Sized(25), self->_useCurrencyIcon, self->_useCurrencyNumText).Named("Held"))
            .Fit(),
        kit::Button("shop.buy", kit::Style::Primary, self, &BuyDialog::StartPurphase)
            .Named("Confirm")
            .Width(300)
            .Into(self->_buyButtonImage));
    return self;
}

Ref<ShopPurchaseComplete> BuildShopPurchaseComplete(Node& parent, const UserInfoHeader& header) {
    auto self = parent.AddChild("PurchaseComplete").Add<ShopPurchaseComplete>();
    // The order of both lists matters, as they count from 0: the sprite of rank 3 is at index 2,
    // and that of 24 hours, the second grade, at index 1.
    for (int rank = 1; rank <= 8; ++rank) self->_npcEffectSprites.push_back(FindSprite(Format("npc_{0}", rank)));
    for (int grade = 1; grade <= 4; ++grade) {
        self->_insuranceEffectSprites.push_back(FindSprite(Format("icon_insurance_{0}", grade)));
    }

    // The window is told to close before the task starts, since the effect waits for it to be
    // closed. A button cannot await, so the task is let go with Forget.
    const auto close = [self] {
        self->TapCloseDialog();
        self->SetPurchaseCompleteEvent().Forget();
    };
    self->_dialog = kit::Window(
        *self, {.title = "shop.complete_title"}, kit::Paragraph().Named("Thanks").Into(self->_completeText),
        kit::Box("Bought", kit::Rays(320), kit::Icon("", 176).Into(self->itemImage).Do(kit::Plays(kit::Bob())),
                 kit::Sparkles().Size(300, 200))
            .Size(300, 220),
        kit::Button("ok", kit::Style::Primary, close));
    self->_dialog->openSoundName = "fanfare";

    // The effects are kept out of the window's contents because they play after it has closed.
    // Their canvas overrides the sorting, so kEffects decides what they cover and not their place
    // in the tree.
    kit::Layer("Effects", Welcome(*self).Into(self->_npcPurchaseEffect),
               Delivery("InsuranceEffect", kit::Icon("icon_insurance_5", 220).Into(self->_insuranceEffectImage),
                        header.insuranceIcon)
                   .Into(self->_insurancePurchaseEffect),
               Delivery("TicketEffect", kit::Icon("icon_chiptower", 240), header.ticketIcon->node)
                   .Into(self->_goldTicketPurchaseEffect))
        .With<Canvas>(SortingOrder::kEffects)
        .Edit<Canvas>([](Canvas& canvas) { canvas.overrideSorting = true; })
        .BuildIn(*self->node);
    return self;
}

}  // namespace Brightmoor::Shop
