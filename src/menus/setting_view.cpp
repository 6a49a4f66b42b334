/*
 * Builds the settings window together with the windows it leads to. Each control is bound to a
 * SettingDialog method, except for deletion, which goes straight to its own controller. The
 * toggles and entries are stored in the dialog's fields, where Initialize sets their state on each
 * opening.
 */
#include "kit/kit.h"
#include "menus/setting_dialog.h"
#include "title/delete_account_controller.h"

using namespace kit;

namespace {

// The flexible label takes up the spare width, which keeps the controls of all rows aligned at the
// right.
View Setting(const std::string& icon, const std::string& key, const View& control) {
    return Row({.spacing = 14, .padding = Insets::Axes(20, 0)}, Icon(icon, 56), Label(key, kBody.Left()).Flexible(),
               control)
        .Size(kWindowContentWidth, 92);
}

// The listener ignores the toggle's new state and just runs the flip, so the toggle must already
// agree with the stored setting. It holds its own copy of the action, which therefore outlives
// this description.
View OnOff(const std::string& name, Ref<Toggle>& toggle, Action flip) {
    return Switch().Named(name).Into(toggle).Edit<Toggle>(
        [flip = std::move(flip)](Toggle& self) { self.onValueChanged.Connect([flip](bool) { flip(); }); });
}

View Entry(const std::string& icon, const std::string& key, Action open) {
    const View face = Layer("Entry", Icon(icon, 54).Pin(Anchor::Left, 30, 0),
                            Label(key, kBody.Sized(25).Wrapped()).Stretch({62, 0, 0, 0}));
    return kit::Button(face, Style::Plain, std::move(open)).Named(key);
}

}  // namespace

Ref<SettingDialog> BuildSettingDialog(Node& parent) {
    const auto self = parent.AddChild("Settings").Add<SettingDialog>();
    // These windows are built under the parent, beside the settings node and not inside it.
    self->infomationDialog = BuildInfomationDialog(parent);
    self->contactManager = BuildContactManager(parent);
    self->backupDialog = BuildBackupDialog(parent);
    const auto deletion = BuildDeleteAccount(parent);
    // Turns a method of the dialog into an action without arguments, the form that the helpers
    // above take.
    const auto call = [self](void (SettingDialog::*operation)()) { return Action(Bind(self, operation)); };

    const View rule = Divider(548);
    const View switches =
        Column(
            {.padding = {0, 8, 0, 14}},
            Setting("icon_music", "settings.music", OnOff("Music", self->bgm, call(&SettingDialog::TapBGMToggle))),
            rule,
            Setting("icon_speaker", "settings.effects", OnOff("Effects", self->se, call(&SettingDialog::TapSEToggle))),
            rule,
            Setting("icon_bell", "settings.notifications",
                    OnOff("Notifications", self->notification, call(&SettingDialog::TapNotificationToggle))),
            rule,
            Setting("icon_globe", "settings.language",
                    TabBar(Tab("settings.japanese", call(&SettingDialog::TapJapaneseToggle)).Into(self->japanese),
                           Tab("settings.english", call(&SettingDialog::TapEnglishToggle)).Into(self->english))
                        .Width(300)))
            .With<Image>(FindSprite("card"))
            .Fit();
    // Two columns of 286 and a gap of 16 make 588. Of the five entries four show at a time, since
    // Initialize activates just one of the register and change-password pair; both open the same
    // dialog.
    const View entries = Grid(
        {.columns = 2, .size = {286, 104}, .spacing = {16, 16}},
        Entry("icon_megaphone", "notice.title", call(&SettingDialog::OpenInfomationDialog)),
        Entry("icon_mail", "contact.title", call(&SettingDialog::OpenContactDialog)),
        Entry("icon_key", "settings.register", call(&SettingDialog::OpenRegisterDialog)).Into(self->registerPassObj),
        Entry("icon_key", "settings.change_password", call(&SettingDialog::OpenRegisterDialog))
            .Into(self->changePassObj),
        Entry("icon_restore", "settings.load", call(&SettingDialog::OpenLoadDialog)));
    const View erase =
        Row({.spacing = 8}, Icon("icon_bin", 44), Label("settings.delete", kBody.Sized(25).Colored(palette::kLoss)))
            .Fit();

    self->settingDialog =
        Window(*self, {.title = "settings.title", .onClose = call(&SettingDialog::Close)}, switches, entries,
               Tappable(erase, deletion, &DeleteAccountController::OpenConfirmDialog).Named("settings.delete"));
    // The backup dialog is given the register entry's label. The entry exists only after the
    // window is built, so this has to stay below it.
    self->backupDialog->registerDialog->registerText = self->registerPassObj->GetInChildren<Text>();
    return self;
}
