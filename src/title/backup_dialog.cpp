/*
 * Drives the windows for registering a password, changing it and loading an account. Each window
 * clears its fields and disables its send button before it opens, and the checks on the typed text
 * enable the button again. Sending waits for the server, closes the window and opens one for
 * success or failure. The stored takeover id links them: registering or loading sets it, and its
 * presence makes BackupDialog offer a change of password instead of a registration.
 */
#include "title/backup_dialog.h"

#include "core/strings.h"
#include "foundation/data.h"
#include "foundation/localization.h"
#include "foundation/scene_transition.h"
#include "server/client/controllers.h"
#include "server/client/loading.h"
#include "services/analytics/analytics.h"

namespace {

bool IsLongEnough(const std::string& password) {
    return InputFieldChecker::Length(password) >= InputFieldChecker::kShortestPassword;
}

// Only a positive status is a refusal; 0 and below count as accepted.
bool IsRefused(const TakeoverMpo& reply) {
    return reply.status > 0;
}

// Switches the identity first, then takes over the account's figures. A zero or empty value leaves
// what this device has stored.
void BecomeLoadedPlayer(const UserMpo& user) {
    User::RegisterUser(user);
    if (user.play_time > 0) {
        Data::PlayTime.Set(user.play_time);
        PlayTimeMeasurer::Initialize();
    }
    if (!user.firebase_data.empty()) {
        Data::AnalyticsData.Set(user.firebase_data);
        // The identity has changed by now: damaged bookkeeping must not keep the player from being told.
        RunContained(FirebaseEventManager::LoadFirebaseProperty);
    }
    if (user.boot_count > 0) Data::BootCount.Set(user.boot_count);
}

}  // namespace

int InputFieldChecker::Length(const std::string& text) {
    int length = 0;
    // Characters beyond U+FFFF take two UTF-16 units, so four such emoji already make a password
    // of 8.
    for (const char32_t character : DecodeUtf8(text)) length += character > 0xffff ? 2 : 1;
    return length;
}

void BackupDialog::Register() {
    Data::TakeoverId().empty() ? registerDialog->Initialize() : changePasswordDialog->Initialize();
}

void RegisterCompletedDialog::Initialize(const TakeoverMpo& takeoverMpo) {
    // Shows the password and id from the server's reply, not the text in the input field.
    password->text = takeoverMpo.password;
    id->text = takeoverMpo.takeover_id;
    registerCompleteDialog->Open();
}

void RegisterDialog::Initialize() {
    password->SetValue("");
    // An empty field is too short as well, but the hint stays hidden until the player types.
    // Hiding it after the field is cleared also covers a hint that the clearing itself may raise.
    inputFieldChecker->error_obj->SetActive(false);
    CheckPassword("");
    registerDialog->Open();
}

void RegisterDialog::CheckPassword(const std::string& text) {
    sendButton->interactable = IsLongEnough(text);
}

Task<> RegisterDialog::Register() {
    // Lives until the coroutine ends, so it spans the wait for the server and every way out.
    const LoadingScope loading;
    const auto reply = co_await TakeoverController(Url::Main()).Register(User::GenerateId(), password->Value());
    // Stored before any window opens, so the next BackupDialog::Register leads to the change of
    // password.
    if (!IsRefused(*reply)) Data::TakeoverId.Set(reply->takeover_id);
    registerDialog->Close();
    if (IsRefused(*reply)) co_return registerFailedDialog->Open();
    // The caption is optional; without one, only the completed window follows.
    if (registerText) Localization::SetLocalizationText("58", registerText);
    registerCompleteDialog->Initialize(*reply);
}

void ChangePasswordDialog::Initialize() {
    id->text = Data::TakeoverId();
    oldPassword->SetValue("");
    newPassword->SetValue("");
    for (const Ref<InputFieldChecker>& checker : inputFieldCheckers) checker->error_obj->SetActive(false);
    sendButton->interactable = false;
    changePasswordDialog->Open();
}

// Each field reports only its own text, so the result is remembered and combined with that of the
// other field.
void ChangePasswordDialog::CheckOldPassword(const std::string& text) {
    olpPassFilled = IsLongEnough(text);
    CheckPassword(olpPassFilled, newPassFilled);
}

void ChangePasswordDialog::CheckNewPassword(const std::string& text) {
    newPassFilled = IsLongEnough(text);
    CheckPassword(olpPassFilled, newPassFilled);
}

Task<> ChangePasswordDialog::ChangePassWord() {
    const LoadingScope loading;
    const auto reply = co_await TakeoverController(Url::Main())
                           .ChangePassword(User::GenerateId(), oldPassword->Value(), newPassword->Value());
    changePasswordDialog->Close();
    // Unlike Register, this leaves the stored takeover id alone; the completed window shows the
    // one in the reply.
    IsRefused(*reply) ? registerFailedDialog->Open() : registerCompleteDialog->Initialize(*reply);
}

void LoadDialog::Initialize() {
    password->SetValue("");
    id->SetValue("");
    inputFieldChecker->error_obj->SetActive(false);
    sendButton->interactable = false;
    loadDialog->Open();
}

void LoadDialog::CheckId(const std::string& text) {
    // Any id that is not empty will do here; whether it exists is for the server to decide.
    idFilled = !text.empty();
    IsInteractable(idFilled, passFilled);
}

void LoadDialog::CheckPassword(const std::string& pass) {
    passFilled = IsLongEnough(pass);
    IsInteractable(idFilled, passFilled);
}

Task<> LoadDialog::Load() {
    const LoadingScope loading;
    const auto reply =
        co_await TakeoverController(Url::Main()).Load(User::GenerateId(), password->Value(), id->Value());
    // A refusal changes nothing on this device. On success the identity is replaced before the
    // completed window opens, so closing that window only has to change the scene.
    if (!IsRefused(*reply)) {
        Data::TakeoverId.Set(reply->takeover_id);
        if (reply->user) BecomeLoadedPlayer(*reply->user);
    }
    loadDialog->Close();
    (IsRefused(*reply) ? loadFailedDialog : loadCompleteDialog)->Open();
}

void LoadCompleteDialog::Close() {
    loadCompleteDialog->Close();
    SceneTransition::Change("Title");
}
