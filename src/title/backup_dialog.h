// Moving an account to another device. The player sets a password here and is given a takeover id; the two together,
// typed in on the other device, replace that device's identity with this account's.
#pragma once

#include "engine/ui/input_field.h"
#include "foundation/dialog.h"
#include "server/records/account_records.h"

// Shows a hint for as long as its field's text is too short.
class InputFieldChecker : public Component {
public:
    // In UTF-16 code units, as on every device that an account may come from.
    static constexpr int kShortestPassword = 8;
    static int Length(const std::string& text);

    void CheckNumOfWords(const std::string& text) { error_obj->SetActive(Length(text) < minimum); }

    Ref<Node> error_obj;
    int minimum = kShortestPassword;
};

// The only place where the password is shown.
class RegisterCompletedDialog : public Component {
public:
    void Initialize(const TakeoverMpo& takeoverMpo);

    Ref<Text> password, id;
    Ref<Dialog> registerCompleteDialog;
};

class RegisterDialog : public Component {
public:
    void Initialize();
    void CheckPassword(const std::string& text);
    Task<> Register();

    Ref<Dialog> registerDialog, registerFailedDialog;
    Ref<InputField> password;
    Ref<RegisterCompletedDialog> registerCompleteDialog;
    Ref<Button> sendButton;
    // The caption of whatever opened this. After a registration it offers to change the password.
    Ref<Text> registerText;
    Ref<InputFieldChecker> inputFieldChecker;
};

class ChangePasswordDialog : public Component {
public:
    void Initialize();
    void CheckOldPassword(const std::string& text);
    void CheckNewPassword(const std::string& text);
    void CheckPassword(bool oldPass, bool newPass) { sendButton->interactable = oldPass && newPass; }
    Task<> ChangePassWord();

    Ref<Dialog> changePasswordDialog, registerFailedDialog;
    Ref<RegisterCompletedDialog> registerCompleteDialog;
    Ref<Button> sendButton;
    Ref<InputField> oldPassword, newPassword;
    Ref<Text> id;
    std::vector<Ref<InputFieldChecker>> inputFieldCheckers;

private:
    bool olpPassFilled = false, newPassFilled = false;
};

class LoadDialog : public Component {
public:
    void Initialize();
    void CheckId(const std::string& text);
    void CheckPassword(const std::string& pass);
    void IsInteractable(bool hasId, bool hasPass) { sendButton->interactable = hasId && hasPass; }
    Task<> Load();

    Ref<Dialog> loadDialog, loadCompleteDialog, loadFailedDialog;
    Ref<Button> sendButton;
    Ref<InputField> password, id;
    Ref<InputFieldChecker> inputFieldChecker;

private:
    bool passFilled = false, idFilled = false;
};

class LoadCompleteDialog : public Component {
public:
    // Goes to the title, whose next login is the loaded player's.
    void Close();

    Ref<Dialog> loadCompleteDialog;
};

class BackupDialog : public Component {
public:
    // Sets a password, or changes it once there is a takeover id.
    void Register();
    void Load() { loadDialog->Initialize(); }

    Ref<RegisterDialog> registerDialog;
    Ref<ChangePasswordDialog> changePasswordDialog;
    Ref<LoadDialog> loadDialog;
};

// All the windows, closed. Whoever opens them sets `registerDialog->registerText`.
Ref<BackupDialog> BuildBackupDialog(Node& parent);
