/*
 * Lays out the three kinds of shop card: guest, insurance and pack. Each builder hands Card a
 * function that draws the face and, through Into, stores the parts it makes in the ShopProduct's
 * fields. Card creates the component first, then runs that function and turns the whole face into
 * one button that opens the purchase check. Product names, prices and product pictures start out
 * blank, to be filled in per product.
 */
#include "kit/kit.h"
#include "shop/shop_views.h"

namespace Brightmoor::Shop {
namespace {

View Price(ShopProduct& self) {
    // The coin is just the starting picture. Look leaves an image alone when its sprite is
    // missing, so a product paid for in diamonds has to bring its own icon.
    return kit::Amount("icon_coin").Named("Price").Into(self._paymentTypeIcon).Into(self._priceText);
}

// Only a picture of a button: the whole card takes the tap.
View BuyFace(ShopProduct& self, const std::string& key) {
    return kit::Faced(kit::Style::Primary, kit::Captioned(key, kit::Style::Primary))
        .Size(172, 68)
        .Into(self._buyButtonImage)
        .Into(self._buyText);
}

// `face` fills the card's node, which the shelf places.
Ref<ShopProduct> Card(Node& parent, const std::function<View(ShopProduct&)>& face) {
    // The component has to exist before the face is drawn, because `face` writes the parts it
    // makes into the component's fields.
    auto self = parent.AddChild("Product").Add<ShopProduct>();
    self->purphaseableSprite = {FindSprite("bt_13_on"), FindSprite("bt_13_off")};
    self->_buyButtonTextColor = {kit::palette::kWhite, Color::Hex(0xefe3fa)};
    kit::Tappable(face(*self), self, &ShopProduct::OpenBuyCheckDialog)
        .Named("Card")
        .Into(self->card)
        .BuildIn(*self->node);
    return self;
}

}  // namespace

Ref<ShopProduct> BuildGuestCard(Node& parent) {
    // The tutorial's arrow stands just under the pivot, which so lies an arrow's length above the button, and
    // to the side of the price.
    constexpr float kPivotHeight = 156, kPivotX = 66;
    // At shifts the card by as much as the pivot left the centre, so the card stays centred: 66 to
    // the right, and 156 - 370 / 2 = -29 in height. Change one without the other and the card
    // moves. The lambda captures nothing, so both constants must stay constexpr.
    return Card(parent, [](ShopProduct& self) {
        return kit::Box(
                   "Card",
                   kit::Picture("frame_ticket_2_1")
                       .Dock(Anchor::Top)
                       .Into(self._frameUp)
                       .Children(kit::Icon("", 160).At(-8, 19).Into(self._characterIcon),
                                 kit::Icon("", 92).At(62, -18).Into(self._productIcon),
                                 kit::Value(kit::kBody.Sized(25)).Width(176).At(0, -86).Into(self._productNameText)),
                   kit::Picture("frame_ticket_2_2")
                       .Dock(Anchor::Bottom)
                       .Into(self._frameButtom)
                       .Children(Price(self).At(0, 38), BuyFace(self, "shop.invite").At(0, -20)),
                   kit::Picture("shop_sold_out")
                       .Named("SoldOut")
                       .Dock(Anchor::Bottom)
                       .Hidden()
                       .Into(self._complate)
                       .Children(kit::Label("shop.top_rank", kit::kBody.Sized(26)).Width(176).At(0, -34)))
            .Size(kTallCardSize.x, kTallCardSize.y)
            .Pivot({0.5f + kPivotX / kTallCardSize.x, kPivotHeight / kTallCardSize.y})
            .At(kPivotX, kPivotHeight - kTallCardSize.y / 2);
    });
}

Ref<ShopProduct> BuildInsuranceCard(Node& parent) {
    return Card(parent, [](ShopProduct& self) {
        // This kind sets no product name, product icon or sold-out mark, so code shared by the
        // cards must expect those references to be empty.
        return kit::Picture("icon_ticket_1")
            .Into(self._frameUp)
            .Children(kit::Label("shop.cover", kit::kOutlined.Sized(23)).Width(156).At(64, 86),
                      kit::Value(kit::kOutlined.Sized(36)).Width(156).At(64, 42).Into(self.coverText),
                      Price(self).At(-84, -93), BuyFace(self, "shop.buy").Width(152).At(62, -94));
    });
}

Ref<ShopProduct> BuildPackCard(Node& parent) {
    return Card(parent, [](ShopProduct& self) {
        return kit::Picture("shop_pack_card")
            .Children(kit::Value(kit::kOutlined.Sized(26)).Width(176).At(0, 148).Into(self._productNameText),
                      kit::Icon("", 140).At(0, 62).Into(self._productIcon),
                      kit::Value(kit::kOutlined.Sized(32)).Width(176).At(0, -18).Into(self._productNum),
                      Price(self).At(0, -72), BuyFace(self, "shop.buy").At(0, -133));
    });
}

}  // namespace Brightmoor::Shop
