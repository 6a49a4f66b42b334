/*
 * Builds the upgrade screen as a tree of views and writes handles to its parts into the dialog and
 * row components. The building and the other objects share one row layout; the building's row is
 * made once, while the object row is kept as a template. The dialog component is added before the
 * views, because they bind to its methods and members. The level-up effect comes last, because one
 * of its handles lives in the building's row, which the main window fills in.
 */
#include "foundation/sorting_orders.h"
#include "home/casino_reinforce_dialog.h"
#include "kit/kit.h"

namespace Brightmoor::CasinoReinforce {
namespace {

using namespace kit;

// Price, button and max-level picture share kButtonX, so they stay in one column when it changes.
// With the gap, rows follow each other every 136 units.
constexpr float kRowHeight = 126, kRowGap = 10, kButtonX = -112;

// One view fills two handles: frame gets the node and amount its text, so the line and its number
// can be handled apart.
View Gain(const char* name, const char* icon, Ref<Node>& frame, Ref<Text>& amount) {
    return Amount(icon, kBody.Sized(23).Colored(palette::kGain)).Named(name).Into(frame).Into(amount);
}

// Only describes the row. The callers apply it to a node that already exists, and the handles land
// in the row passed in.
View RowOf(CasinoReinforceRow& row, const Action& upgrade) {
    return View("")
        .With<Image>(FindSprite("card"))
        .Size(kWindowContentWidth, kRowHeight)
        .Children(
            IconWell("", 104).Pin(Anchor::Left, 64, 2).Into(row._icon),
            Column({.spacing = -1, .align = Anchor::Left},
                   Row({.spacing = 10, .align = Anchor::Left}, Value(kBody.Left()).Named("Name").Into(row._nameText),
                       Value(kCaption.Left()).Named("Level").Into(row._levelText))
                       .Fit(),
                   Gain("Revenue", "icon_coin", row._frameRevenue, row._revenueNum),
                   Gain("Storage", "icon_storage", row._frameSafe, row._safeNum))
                .Stretch({128, 4, 214, 8}),
            Amount("icon_coin", kBody.Sized(25))
                .Named("Price")
                .Pin(Anchor::Right, kButtonX, 38)
                .Into(row.framePrice)
                .Into(row._levelup_priceText),
            kit::Button(Label("upgrade.level_up", kOutlined.Sized(26)).Stretch().Into(row._reinforceText),
                        Style::Primary, upgrade)
                .Named("LevelUp")
                .Size(196, 70)
                .Pin(Anchor::Right, kButtonX, -17)
                .Into(row._reinforceButton),
            Picture("max_level").Pin(Anchor::Right, kButtonX, 4).Hidden().Into(row._maxLevelIcon));
}

Ref<CasinoReinforceInterior> BuildBuildingRow(Node& parent) {
    const auto self = parent.AddChild("Object1").Add<CasinoReinforceInterior>();
    RowOf(*self, Bind(self, &CasinoReinforceInterior::ReinforceInterior)).ApplyTo(*self->node);
    return self;
}

// The component has to exist before RowOf runs, since the layout writes into its members and the
// button binds to it. The divider's offset is -5, half the gap of 10, which puts it midway between
// two rows.
Ref<CasinoReinforceContent> BuildObjectRow(Node& parent) {
    const auto self = parent.AddChild("Object").Add<CasinoReinforceContent>();
    RowOf(*self, Bind(self, &CasinoReinforceContent::Reinforce))
        .Children(Divider(kWindowContentWidth - 60).Pin(Anchor::Bottom, 0, -kRowGap / 2).Into(self->_underLine),
                  StarBurst().Pin(Anchor::Left, 64, 0).Scale(0.55f).Hidden().Into(self->particle))
        .ApplyTo(*self->node);
    return self;
}

// The building leaps out of the list for a moment. Taps go through it.
View BuildingEffect(CasinoReinforceDialog& self) {
    // Pops up from 0.2 to full size in 0.3 s, holds until 1.05 s, then swells to 1.2 while fading
    // out over the last 0.25 s.
    const auto leap = AnimationClip(1.3f)
                          .Keys("", Channel::Scale, {{0, 0.2f}, {0.3f, 1, Ease::OutBack}, {1.05f, 1}, {1.3f, 1.2f}})
                          .Keys("", Channel::Alpha, {{1.05f, 1}, {1.3f, 0}});
    return Box("LevelUpEffect", Rays(720), Picture("level_up_medal").At(0, 10), StarBurst(),
               Picture("").Size(224, 224).At(0, 20).Into(self._interiorObj->effectIicon),
               Ribbon(Label("upgrade.done", kJackpot.Sized(46)), 500).At(0, -150))
        .At(0, 60)
        .With<Animator>(leap)
        .Into(self.effectAnime)
        .Hidden();
}

}  // namespace

Ref<CasinoReinforceDialog> BuildCasinoReinforceDialog(Node& root) {
    const auto self = Screen(root, "Upgrades").Add<CasinoReinforceDialog>();
    self->_reinforceCanvas = self->node->Get<Canvas>();
    self->_reinforceButtonSprite = {FindSprite("bt_13_on"), FindSprite("bt_13_off")};
    self->_reinforceTextColor = {palette::kWhite, Color::Hex(0xece4f2)};

    self->_dialog = Window(
        *self, {.title = "upgrade.title", .onClose = Bind(self, &CasinoReinforceDialog::CloseDialog), .spacing = 14},
        Column({.spacing = kRowGap}, Part(BuildBuildingRow).Into(self->_interiorObj),
               Template(BuildObjectRow).Into(self->_contentObj))
            .Named("Rows")
            .Fit(),
        Row({.spacing = 40}, Counter(AssetText::AssetType::Coin, 230).Named("Purse"),
            kit::Button("upgrade.get_coins", Style::Plain, self, &CasinoReinforceDialog::ToShopScene).Height(72))
            .Fit());

    // The handler captures self and looks up _levelLimitDialog at the tap, because the member is
    // assigned only after Window has returned.
    self->_levelLimitDialog = Window(*self, {.title = "upgrade.limit.title", .name = "LevelLimit"},
                                     Picture("level_lock"), Paragraph("upgrade.limit.text"),
                                     kit::Button("ok", Style::Primary, [self] { self->_levelLimitDialog->Close(); }));
    BuildingEffect(*self).BuildIn(Screen(root, "UpgradeEffects", SortingOrder::kEffects));
    return self;
}

}  // namespace Brightmoor::CasinoReinforce
