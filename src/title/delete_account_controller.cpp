/*
 * Takes a deletion from the confirmation to quitting. Opening the window restarts a clock that
 * Update advances, and the delete button works once it passes kArmingSeconds. RequestDelete then
 * asks the server, wipes the preferences and shows the closing window.
 */
#include "title/delete_account_controller.h"

#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "foundation/data.h"
#include "server/client/controllers.h"
#include "server/client/loading.h"
#include "services/analytics/play_statistics.h"

namespace {

template <class Keeper>
void Dismiss() {
    if (const Ref<Keeper> keeper = Scenes::Find<Keeper>()) keeper->node->Destroy();
}

}  // namespace

void DeleteAccountController::OpenConfirmDialog() {
    time = 0;
    confirmDialog->Open();
}

void DeleteAccountController::Update() {
    if (confirmDialog->IsOpened()) time += Time::deltaTime;
    deleteButton->interactable = time > kArmingSeconds;
}

Task<> DeleteAccountController::RequestDelete() {
    const LoadingScope loading;
    // Set before the request, so that it is still there if the reply is lost, and
    // TitleManager::LogIn can recognise the dead account. Success clears it along with the other
    // preferences.
    ApplyFlag.Set(true);
    if (!CurrentPlatform().http.IsReachable()) co_return;
    co_await HomeController(Url::Main()).RequestDeleteAccount(User::GenerateId());
    // These would write the old account's figures back before the game has quit.
    Dismiss<PlayTimeMeasurer>();
    Dismiss<BootCountManager>();
    DeleteAllData();
    confirmDialog->Close();
    completeDialog->Open();
}

void DeleteAccountController::DeleteAllData() {
    Preferences::DeleteAll();
    Preferences::Save();
}

void DeleteAccountController::OnClickQuit() {
    Application::Current().Quit();
}
