/*
 * Builds the node tree of the diamond shop and fills in the references that PurchaseShopDialog and
 * ProductButton work with. Each piece is described as a view, and Into stores the finished
 * component in the reference it is given. The texts and pictures of the rows are left for
 * ProductButton::Initialize to set. Two featured cards, a scrolling list with a row template, a
 * failure dialog and the purchase effect all hang below one "DiamondShop" node.
 */
#include "foundation/sorting_orders.h"
#include "kit/kit.h"
#include "services/purchase/purchase_shop_dialog.h"

using namespace kit;

namespace {

// The icon grows with the text: a size of 44 on the featured cards gives an icon of 48.4.
View Volume(ProductButton& row, const TextStyle& style) {
    return Row({.spacing = 6}, Icon("icon_diamond", style.size * 1.1f), Value(style).Into(row.volumeText)).Fit();
}

// The button's label is the price text itself, so Initialize changes the label by writing to
// priceText.
View PriceButton(Ref<ProductButton> row) {
    return kit::Button(Value(kOutlined).Stretch().Into(row->priceText), Style::Primary, row,
                       &ProductButton::TapPurchaseButton)
        .Named("Buy");
}

// One of the two large cards at the top.
View FeaturedCard(const std::string& name, const std::string& ground, const std::string& tag) {
    // Captures by value, since the view may be built after this function has returned and its
    // string references have ended.
    return View(name).Size(286, 412).Do([=](Node& node) {
        // The component has to exist before the views below, as they write into its references.
        auto self = node.Add<ProductButton>();
        self->node->Add<Image>(FindSprite(ground));
        Box("", Rays(270).At(0, 70), Icon("", 190).At(0, 70).Into(self->productImage).Do(Plays(Bob(5, 2))),
            Sparkles(4).Size(220, 160).At(0, 70),
            Picture("diamond_tag").At(0, 186).Children(Label(tag, kOutlined.Sized(26)).Stretch({22, 0, 22, 6})),
            Volume(*self, kOutlined.Sized(44)).At(0, -42),
            Value(kLight.Sized(22)).Width(262).At(0, -88).Into(self->textPart),
            PriceButton(self).Size(240, 84).At(0, -150))
            .Named(name)
            .ApplyTo(node);
    });
}

// FillRows copies this row through normalProductBase for the products that the two cards don't
// take.
Ref<ProductButton> BuildPlainRow(Node& parent) {
    auto self = parent.AddChild("Pack").Add<ProductButton>();
    ListRow(128, IconWell("", 104).Into(self->productImage),
            Column({.align = Anchor::Left}, Volume(*self, kHeading.Sized(38)),
                   Value(kCaption.Left()).Width(236).Into(self->textPart))
                .Flexible()
                .FitHeight(),
            PriceButton(self).Width(184))
        .ApplyTo(*self->node);
    return self;
}

// The pack pops up, showers diamonds, and flies off to the counter.
View PurchasedEffect(PurchaseShopDialog& shop) {
    // The diamonds leave in an upward fan and fall back. One shot straight up at 1100 slows by
    // 1700 a second, so it peaks after about 0.65 seconds and is back at its start after 1.3,
    // within the longest lifetime.
    const ParticleSettings shower{.sprites = {"icon_diamond"},
                                  .burst = 26,
                                  .direction = {30, 150},
                                  .speed = {500, 1100},
                                  .lifetime = {1.1f, 1.5f},
                                  .size = {36, 66},
                                  .spin = {-200, 200},
                                  .gravity = {0, -1700}};
    // The tracks name their nodes, so "Dim" and "Prize" must match the names used below. The prize
    // pops in by 0.4 seconds and holds until 1.4, then shrinks to a tenth while it rises 560 and
    // the dim fades. PurchaseSuccess hides the layer after one full pass.
    const auto clip =
        AnimationClip(1.9f)
            .Keys("Dim", Channel::Alpha, {{0, 0}, {0.2f, 1}, {1.4f, 1}, {1.9f, 0}})
            .Keys("Prize", Channel::Scale, {{0, 0}, {0.4f, 1, Ease::OutBack}, {1.4f, 1}, {1.9f, 0.1f, Ease::InBack}})
            .Keys("Prize", Channel::OffsetY, {{1.4f, 0}, {1.9f, 560, Ease::InBack}});
    return Layer("Purchased", Fill(palette::kDim.WithAlpha(0.85f)).Named("Dim").TakesHits(),
                 View("Shower").With<ParticleSystem>(shower),
                 Box("Prize", Rays(620), Icon("", 340).Into(shop.diamondEffectImage),
                     Label("diamond_shop.thanks", kJackpot).At(0, -230)),
                 StarBurst())
        .With<Canvas>(SortingOrder::kEffects)
        .Edit<Canvas>([](Canvas& canvas) { canvas.overrideSorting = true; })
        .Do(Plays(clip))
        .Into(shop.diamondPurchasedEffect)
        .Hidden();
}

}  // namespace

Ref<PurchaseShopDialog> BuildPurchaseShopDialog(Node& parent) {
    auto self = parent.AddChild("DiamondShop").Add<PurchaseShopDialog>();
    // Closing goes through PurchaseShopDialog::Close and not straight to the window, so the
    // analytics return to the active scene.
    self->dialog =
        Window(*self, {.title = "diamond_shop.title", .onClose = Bind(self, &PurchaseShopDialog::Close), .spacing = 12},
               Row({.spacing = 16, .padding = {0, 8, 0, 0}},
                   FeaturedCard("Bargain", "diamond_card_red", "diamond_shop.bargain").Into(self->bargainProduct),
                   FeaturedCard("Popular", "diamond_card_violet", "diamond_shop.popular").Into(self->popularProduct))
                   .Fit(),
               ScrollList(416, Template(BuildPlainRow).Into(self->normalProductBase)),
               Paragraph("diamond_shop.note", kCaption));
    // The button looks up failDialog when it is tapped, by which time this assignment is done.
    self->failDialog = Window(*self, {.title = "diamond_shop.failed_title", .name = "Failed"}, Picture("icon_offline"),
                              Paragraph("diamond_shop.failed"),
                              Buttons(kit::Button("ok", Style::Primary, [self] { self->failDialog->Close(); })));
    PurchasedEffect(*self).BuildIn(*self->node);
    return self;
}
