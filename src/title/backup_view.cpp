/*
 * Builds the account backup windows: registering a password, changing it, and loading an account
 * by id and password. BuildBackupDialog makes one layer and hangs each form under it as a node
 * with its own component. A form's builder lets the window fill that component's references, then
 * connects the change handlers, once the fields exist. Each form has its own refusal window, while
 * registering and changing share one completion window with the id and password.
 */
#include "kit/kit.h"
#include "title/backup_dialog.h"

using namespace kit;

namespace {

constexpr int kLongestPassword = 64;
constexpr int kLongestId = 32;

// Sixteen narrower than the window's content, the same width as the hint's box in PasswordEntry.
View Caption(const std::string& key) {
    return Label(key, kBody.Left()).Width(kWindowContentWidth - 16);
}

// A caption, a masked field, and under it the room for its hint.
View PasswordEntry(const std::string& name, const std::string& caption) {
    // Hidden at first, inside a box of fixed height, so the entry keeps its size when the hint
    // appears and nothing below it moves.
    const View hint =
        Label("backup.too_short", kCaption.Colored(palette::kLoss).Left()).Named("Hint").Stretch().Hidden();
    return Column({.spacing = 4}, Caption(caption),
                  Field({.placeholder = "backup.password_hint", .characterLimit = kLongestPassword, .masked = true}),
                  Box("Note", hint).Size(kWindowContentWidth - 16, 32))
        .Named(name)
        .Fit()
        .Do([](Node& node) {
            // Each entry carries its own checker, so two entries in one window show their hints
            // independently. The path given to Find follows the names above: renaming the box or
            // the label means changing it too.
            const auto checker = node.Add<InputFieldChecker>();
            checker->error_obj = node.Find("Note/Hint");
            node.GetInChildren<InputField>()->onValueChanged.Connect(checker, &InputFieldChecker::CheckNumOfWords);
        });
}

// A caption, and under it a text to be written down.
View Keepsake(const std::string& name, const std::string& caption, Ref<Text>& text) {
    const TextStyle style = kHeading.Sized(38).Wrapped().Verbatim();
    return Column({.spacing = 4}, Caption(caption),
                  Well(Value(style).Named(name).Stretch(Insets::Axes(16, 4)).Into(text)).Size(kWindowContentWidth, 88))
        .Fit();
}

Ref<Dialog> BuildRefusal(Component& owner, const std::string& message) {
    // The window is not there yet while its button is being described, so the button looks for its
    // dialog among its parents instead of capturing it.
    const auto ok = [](::Button& button) {
        button.onClick.Connect([window = button.node->GetInParent<Dialog>()] { window->Close(); });
    };
    return Window(owner, {.title = "backup.failed_title", .name = "Failed"}, Picture("icon_locked"), Paragraph(message),
                  kit::Button("ok", Style::Primary).Edit<::Button>(ok));
}

Ref<RegisterCompletedDialog> BuildCompleted(Node& parent) {
    auto self = parent.AddChild("Completed").Add<RegisterCompletedDialog>();
    // The ok button captures the component and not the window, because registerCompleteDialog is
    // assigned only after Window returns. By the time of a click it is set.
    self->registerCompleteDialog =
        Window(*self, {.title = "backup.completed_title"}, Paragraph("backup.completed"),
               Keepsake("Id", "backup.id", self->id), Keepsake("Password", "backup.password", self->password),
               Paragraph("backup.secret", kCaption.Colored(palette::kLoss)),
               kit::Button("ok", Style::Primary, [self] { self->registerCompleteDialog->Close(); }));
    return self;
}

Ref<RegisterDialog> BuildRegister(Node& parent) {
    auto self = parent.AddChild("Register").Add<RegisterDialog>();
    self->registerDialog =
        Window(*self, {.title = "backup.register_title", .closable = true}, Icon("icon_key", 120),
               Paragraph("backup.register"),
               PasswordEntry("Password", "backup.password").Into(self->password).Into(self->inputFieldChecker),
               kit::Button("backup.register_send", Style::Primary, self, &RegisterDialog::Register)
                   .Named("Send")
                   .Into(self->sendButton));
    // Has to follow Window: Into fills password during the build, and before that there is no
    // field to connect to.
    self->password->onValueChanged.Connect(self, &RegisterDialog::CheckPassword);
    self->registerFailedDialog = BuildRefusal(*self, "backup.register_failed");
    return self;
}

Ref<ChangePasswordDialog> BuildChangePassword(Node& parent) {
    auto self = parent.AddChild("ChangePassword").Add<ChangePasswordDialog>();
    // Both entries hand their checkers to the same inputFieldCheckers, the old password's first
    // and the new one's second. Keep that order if anything indexes them.
    self->changePasswordDialog = Window(
        *self, {.title = "backup.change_title", .closable = true, .spacing = 14}, Keepsake("Id", "backup.id", self->id),
        Gap(8), PasswordEntry("Old", "backup.old_password").Into(self->oldPassword).Into(self->inputFieldCheckers),
        PasswordEntry("New", "backup.new_password").Into(self->newPassword).Into(self->inputFieldCheckers),
        kit::Button("backup.change_send", Style::Primary, self, &ChangePasswordDialog::ChangePassWord)
            .Named("Send")
            .Into(self->sendButton));
    self->oldPassword->onValueChanged.Connect(self, &ChangePasswordDialog::CheckOldPassword);
    self->newPassword->onValueChanged.Connect(self, &ChangePasswordDialog::CheckNewPassword);
    self->registerFailedDialog = BuildRefusal(*self, "backup.change_failed");
    return self;
}

Ref<LoadDialog> BuildLoad(Node& parent) {
    auto self = parent.AddChild("Load").Add<LoadDialog>();
    self->loadDialog = Window(
        *self, {.title = "backup.load_title", .closable = true, .spacing = 18}, Paragraph("backup.load"),
        Column({.spacing = 4}, Caption("backup.id"),
               Field({.placeholder = "backup.id_hint", .characterLimit = kLongestId}))
            .Named("Id")
            .Fit()
            .Into(self->id),
        PasswordEntry("Password", "backup.password").Into(self->password).Into(self->inputFieldChecker),
        Paragraph("backup.load_warning", kCaption.Colored(palette::kLoss)),
        kit::Button("backup.load_send", Style::Primary, self, &LoadDialog::Load).Named("Send").Into(self->sendButton));
    self->id->onValueChanged.Connect(self, &LoadDialog::CheckId);
    self->password->onValueChanged.Connect(self, &LoadDialog::CheckPassword);
    self->loadFailedDialog = BuildRefusal(*self, "backup.load_failed");

    // This component sits on the same node as the form, and both hold the same window. Its ok
    // button goes to LoadCompleteDialog::Close, not to the form.
    auto complete = self->node->Add<LoadCompleteDialog>();
    self->loadCompleteDialog = complete->loadCompleteDialog =
        Window(*complete, {.title = "backup.loaded_title", .name = "Loaded"}, Icon("icon_restore", 120),
               Paragraph("backup.loaded"), kit::Button("ok", Style::Primary, complete, &LoadCompleteDialog::Close));
    return self;
}

}  // namespace

Ref<BackupDialog> BuildBackupDialog(Node& parent) {
    auto self = Layer("Backup").BuildIn(parent).Add<BackupDialog>();
    self->registerDialog = BuildRegister(*self->node);
    self->changePasswordDialog = BuildChangePassword(*self->node);
    self->loadDialog = BuildLoad(*self->node);
    // Comes last because it writes into both forms, which must exist by then. They share the one
    // window, so whatever one of them fills in replaces what the other left.
    self->registerDialog->registerCompleteDialog = self->changePasswordDialog->registerCompleteDialog =
        BuildCompleted(*self->node);
    return self;
}
