/*
 * Builds the windows shown to a player who is short of coins or diamonds. Each builder adds a node
 * with its owner component, then a window with a picture of what is wanted, a line of text and the
 * buttons that lead on. The two coin windows keep their slots button in a field, because their
 * components switch it on or off each time they open.
 */
#include "kit/kit.h"
#include "shop/shortage_dialogs.h"

namespace {

using kit::Style;

View Wanted(const std::string& sprite) {
    return kit::Box("Wanted", kit::Icon("glow", 260), kit::Icon(sprite, 168).Do(kit::Plays(kit::Wiggle())))
        .Size(200, 180);
}

}  // namespace

namespace Brightmoor::Shop {

Ref<ShopNotEnoughDialog> BuildShopNotEnoughDialog(Node& parent) {
    // The component comes first because the buttons are bound to its methods and Into writes to
    // its fields. The paragraph is kept as well, since InitializeDialog may replace its text.
    auto self = parent.AddChild("ShopNotEnough").Add<ShopNotEnoughDialog>();
    self->_dialog = kit::Window(
        *self, {.title = "shop.short_of_coins", .closable = true}, Wanted("icon_coinpack"),
        kit::Paragraph("shop.earn_coins").Into(self->_notenoughItemText),
        kit::Buttons(kit::Button("shop.to_packs", Style::Plain, self, &ShopNotEnoughDialog::SwitchShopNotEnoughtItemTab)
                         .Named("ToPacks"),
                     kit::Button("shop.to_slots", Style::Primary, self, &ShopNotEnoughDialog::MoveToSlot)
                         .Named("ToSlots")
                         .Into(self->_toSlotButton)));
    return self;
}

Ref<Dialog> BuildDiamondShortage(Node& parent, Action toDiamondShop) {
    const auto owner = parent.AddChild("DiamondShortage").Add<Component>();
    // The window is created after this action, so the action looks it up under the owner when the
    // button is tapped. It closes the window before running `toDiamondShop`, so that the two
    // windows are not both open. The action owns its copy of the callback, which therefore
    // outlives this call.
    const auto leave = [owner, toDiamondShop = std::move(toDiamondShop)] {
        owner->node->GetInChildren<Dialog>()->Close();
        toDiamondShop();
    };
    return kit::Window(*owner, {.title = "shop.short_of_diamonds", .closable = true}, Wanted("icon_item_diamond"),
                       kit::Paragraph("shop.get_diamonds"),
                       kit::Button("shop.to_diamonds", Style::Primary, leave).Named("ToDiamonds").Width(320));
}

}  // namespace Brightmoor::Shop

Ref<CoinNotEnoughDialog> BuildCoinNotEnoughDialog(Node& parent) {
    auto self = parent.AddChild("CoinNotEnough").Add<CoinNotEnoughDialog>();
    // Here the paragraph is not stored: this window's text does not depend on what is lacking.
    self->_dialog = kit::Window(
        *self, {.title = "shop.short_of_coins", .closable = true}, Wanted("icon_coinpack"),
        kit::Paragraph("shop.earn_coins"),
        kit::Buttons(kit::Button("shop.to_shop", Style::Plain, self, &CoinNotEnoughDialog::ToShop).Named("ToShop"),
                     kit::Button("shop.to_slots", Style::Primary, self, &CoinNotEnoughDialog::ToSlot)
                         .Named("ToSlots")
                         .Into(self->_toSlotButton)));
    return self;
}
