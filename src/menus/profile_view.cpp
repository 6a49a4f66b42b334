/*
 * Builds the profile page with its icon picker and its list of owned guests. Small helpers
 * describe one line or meter each and take a reference to the field that will hold the result.
 * Those fields are filled when the description is applied to a node, so the references must stay
 * valid until then and signals are connected afterwards.
 */
#include "kit/kit.h"
#include "menus/have_item_page.h"
#include "menus/user_data_page.h"

using namespace kit;
using Brightmoor::CasinoSelect::FeverIcon;
using Brightmoor::CasinoSelect::FeverUI;

namespace {

// As long as the server accepts.
constexpr int kLongestName = 20;
// FeverUI lights as many icons as the fever value, so a value of five or more lights the whole
// row.
constexpr int kFeverIcons = 5;

Ref<SettingIconDialog> BuildIconDialog(Node& windows) {
    const auto self = windows.AddChild("IconPicker").Add<SettingIconDialog>();
    // The single icon here is a template, which SettingIconDialog copies when it is initialized.
    self->settingIconDialog =
        Window(*self, {.title = "profile.choose_icon"}, Icon("", 200).Into(self->currentIcon),
               Row({.spacing = 8}, Template(BuildIconBase).Into(self->iconBase)).Fit(),
               Buttons(kit::Button("cancel", Style::Quiet, self, &SettingIconDialog::CancelChange),
                       kit::Button("ok", Style::Primary, self, &SettingIconDialog::ChangeIcon)));
    return self;
}

// One card of the guest list. The pictures and the name stay blank until
// HaveItemPage::GenerateNode fills them.
Ref<NpcNode> BuildGuest(Node& parent) {
    const auto self = parent.AddChild("Guest").Add<NpcNode>();
    Box("", Picture("").Stretch().Into(self->Frame), Icon("", 132).At(0, 22).Into(self->IconNpc),
        Icon("", 68).Pin(Anchor::TopLeft, 28, -28).Into(self->IconItem),
        Value(kBody.Sized(25)).Width(146).Pin(Anchor::Bottom, 0, 29).Into(self->NpcText))
        .ApplyTo(*self->node);
    return self;
}

// Gives what opens it.
Action BuildGuestList(Node& windows) {
    const auto self = windows.AddChild("OwnedGuests").Add<HaveItemPage>();
    // The index is the guest's tier, from 0 to 3, so the order runs from the lowest ranks to the
    // highest.
    self->colors = {Color::Hex(0x8a4b1f), Color::Hex(0x2b62b8), palette::kLoss, Color::Hex(0x67309a)};
    // Three cards of 184, two gaps of 14 and 4 of padding on either side make a row of 588.
    const Ref<Dialog> dialog =
        Window(*self, {.title = "profile.guests", .closable = true},
               Scrolling(Grid({.columns = 3, .size = {184, 216}, .spacing = {14, 14}, .padding = Insets::Axes(4, 10)},
                              Template(BuildGuest).Into(self->npcNode)))
                   .Size(kWindowContentWidth, 470),
               Paragraph("profile.guests_hint", kCaption));
    // The window is built once, while the list is filled again on each opening. Both handles are
    // captured by value because the locals are gone by the time the button is pressed.
    return [self, dialog] {
        self->Initialize();
        dialog->Open();
    };
}

View Fact(const std::string& icon, const std::string& key, const View& value) {
    return Row({.spacing = 14, .padding = Insets::Axes(20, 0)}, Icon(icon, 52),
               Label(key, kBody.Sized(26).Left()).Flexible(), value)
        .Named(key)
        .Size(kWindowContentWidth, 74);
}

View Figure(Ref<Text>& label) {
    return Value(kHeading.Right()).Width(200).Into(label);
}

// The gauge has to be stored before Do runs, since the two pictures are put into its fields there.
View Voltage(Ref<VoltageGauge>& gauge) {
    return Box("Voltage").Size(250, 36).With<VoltageGauge>().Into(gauge).Do([&gauge](Node& node) {
        Picture("").Stretch().Into(gauge->gaugeBG).BuildIn(node);
        Picture("").Stretch(Insets::All(5)).Into(gauge->meter).BuildIn(node);
        // SetMeter changes fillAmount, and this mode makes that amount the visible width.
        gauge->meter->fill = Image::Fill::Horizontal;
    });
}

View Fevers(Ref<FeverUI>& fevers) {
    const View flame = Icon("profile_fever_off", 50).With<FeverIcon>().Edit<FeverIcon>([&fevers](FeverIcon& icon) {
        // The lit flame is a child laid over the unlit one, so switching it off uncovers the unlit
        // picture.
        icon._feverIcon = Icon("profile_fever_on", 50).BuildIn(*icon.node);
        fevers->feverIcons.emplace_back(icon);
    });
    // The parentheses ask for five copies of one description. The edit runs for each copy built,
    // so each adds its own FeverIcon to the list, and FeverUI has to be stored before that.
    return Row({}).Named("Fevers").With<FeverUI>().Into(fevers).Children(std::vector(kFeverIcons, flame)).Fit();
}

}  // namespace

Ref<UserDataPage> BuildUserDataPage(Node& parent, Node& windows) {
    const auto self = parent.AddChild("Profile").Add<UserDataPage>();
    self->settingIconDialog = BuildIconDialog(windows);
    // The dialog needs the way back to the page, because ChangeIcon sets the portrait there.
    self->settingIconDialog->userDataPage = self;

    const View portrait = Box("Icon", Icon("", 176).Into(self->IconImage),
                              Well(Icon("icon_pencil", 42)).Size(56, 56).Pin(Anchor::BottomRight, -20, 24))
                              .Size(176, 176);
    // The text area's right inset is widened to 64, so that a long name doesn't run under the
    // pencil.
    const View name = Field({.placeholder = "profile.name", .characterLimit = kLongestName})
                          .Named("Name")
                          .Width(392)
                          .Into(self->userName)
                          .Do([](Node& field) { field.Find("Area")->Stretch({22, 8, 64, 8}); })
                          .Children(Icon("icon_pencil", 40).Pin(Anchor::Right, -38, 0));
    const View rule = Divider(548);
    // BuildGuestList runs while this is being described, so the guest window already exists when
    // its button is first pressed.
    Column({.spacing = 24},
           Row({.spacing = 20}, Tappable(portrait, self, &UserDataPage::OpenSettingIconDialog).Into(self->iconButton),
               Column({.spacing = 6, .align = Anchor::Left},
                      Value(kJackpot.Sized(52)).Named("Level").Into(self->userLevel), name)
                   .Fit())
               .Fit(),
           Column({.padding = {0, 14, 0, 18}}, Fact("icon_coin", "profile.revenue", Figure(self->revenueText)), rule,
                  Fact("profile_safe", "profile.safe", Figure(self->safeText)), rule,
                  Fact("profile_bolt", "profile.voltage", Voltage(self->voltageGauge)), rule,
                  Fact("profile_fever_on", "profile.fevers", Fevers(self->_feverUI)), rule,
                  Fact("icon_diamond", "profile.free_diamonds", Figure(self->freeDiamond)), rule,
                  Fact("icon_diamond", "profile.paid_diamonds", Figure(self->paidDiamond)))
               .With<Image>(FindSprite("card"))
               .Fit(),
           kit::Button("profile.guests", Style::Plain, BuildGuestList(windows)).Width(400))
        .Size(PageBase::kSize.x, PageBase::kSize.y)
        .ApplyTo(*self->node);
    // The input field exists only once the column has been applied to the node.
    self->userName->onEndEdit.Connect(self, &UserDataPage::EndChangeName);
    return self;
}
