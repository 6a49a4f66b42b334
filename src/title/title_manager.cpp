/*
 * Takes a tap on the title through to the next scene. TapTitle shows the terms first when they are
 * due and otherwise starts LoginFlow, as agreeing to them does. LoginFlow gets its data from LogIn
 * or RegisterNewPlayer, stops if there is none, and stores it before reporting and leaving.
 * Registration is a separate task that shares a Registration record with the flow, so it can
 * finish its slower work after the scene has changed.
 */
#include "title/title_manager.h"

#include "core/log.h"
#include "core/scope_guard.h"
#include "engine/application.h"
#include "foundation/data.h"
#include "foundation/scene_transition.h"
#include "foundation/sound_manager.h"
#include "foundation/task_custom.h"
#include "foundation/tutorial/tutorial_status_manager.h"
#include "server/client/controllers.h"
#include "server/client/error_handler.h"
#include "server/client/loading.h"
#include "server/client/update_induction.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/continuous_measurement.h"
#include "services/analytics/firebase_event_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/play_statistics.h"
#include "services/purchase/purchase_manager.h"
#include "services/startup/install_referrer.h"
#include "title/delete_account_controller.h"

namespace {

constexpr float kReferrerSeconds = 3;
// The step of the first tutorial that is played in the casino-select scene.
constexpr int kVisitStep = 2;

// The first-run milestones of the funnel that the title reports.
enum Milestone { kTermsShown = 1, kTermsAgreed, kRegistrationSent };

void Reach(Milestone milestone) {
    FirebaseEventManager::UpdateFirebaseStateProperty(PropertyName::tutorial, milestone);
}

bool IsUpdateForced() {
    return UpdateInduction::Status == UpdateInduction::InductionStatus::ForceShow;
}

// An identity that is only in memory would take its account with it when the game quits.
void StoreIdentity(const Shared<UserMpo>& user) {
    // All three must hold: a user in the answer, a successful save, and an identity that reads
    // back as registered. Otherwise the id is blanked, and the throw ends RunRegistration before
    // mpo is set, so the flow goes no further.
    if (user && User::RegisterUser(*user) && User::IsRegistered()) return;
    User::GenerateId.Set("");
    ErrorHandler::DataConsistencyError();
    throw std::runtime_error("The new identity could not be stored");
}

// Reads the player's id, so it has to run after StoreIdentity. Without a referrer nothing is
// posted.
Task<> PostInstallReferrer() {
    const Kestrel::InstallReferrer::InstallReferrerManager manager(Url::Main());
    const auto answer = co_await manager.GetInstallReferrer(kReferrerSeconds);
    if (answer.referrer.empty()) co_return;
    co_await manager.InsertInstallReferrer(User::GenerateId(), answer.referrer, answer.click_datetime,
                                           answer.install_begin_datetime);
}

// The handler around the whole body keeps a failed report from ending LoginFlow, which still has
// to start purchases and leave the title.
void ReportLogin() try {
    FirebaseManager::Analytics::SendEventLogin();
    Brightmoor::Firebase::ContinuousMeasurement(8, 24, "Login_8_24").Measure();
    Log::Info("ContinuousMeasurement Complete");
    if (!FirebaseEventManager::IsFirstLogin) {
        FirebaseEventManager::UpdateFirebaseStateEvent(EventName::start_in24h);
        FirebaseEventManager::UpdateFirebaseStateEvent(EventName::start_over24h);
        const BigInt minutes = BigInt::FromDouble(FirebaseEventManager::SecondBootMinutes());
        FirebaseEventManager::UpdateFirebaseStateProperty(PropertyName::second_boot_time_m, minutes.ClampToInt());
    }
    Log::Info("UpdateFirebaseState Complete");
} catch (const std::exception& failure) {
    Log::Error("Firebase Exception: {0}", failure);
}

// This run goes on as a new player's, in the language and with the sound that it has: those are the device's.
void WipeForANewPlayer() {
    // Read before the wipe, since DeleteAllData clears all preferences, and written back after it.
    const SystemLanguage language = Data::Language();
    const bool isBgmMuted = SoundManager::Mute::Bgm(), isSeMuted = SoundManager::Mute::Se();
    DeleteAccountController::DeleteAllData();
    Data::SetLanguage(language);
    SoundManager::Mute::SetBgm(isBgmMuted);
    SoundManager::Mute::SetSe(isSeMuted);
    PlayTimeMeasurer::Initialize();
    FirebaseEventManager::Forget();
}

void LeaveTitle() try {
    // Comes from the assets that LoginFlow has just stored, and is needed for the test below. If
    // reading it throws, no transition starts and the player stays on the title.
    TutorialStatusManager::TutorialStatus = User::AssetsData()->GetTutorialState();
    if (TutorialStatusManager::GetTutorialState(TutorialType::Normal) == kVisitStep) {
        SceneTransition::Change("CasinoSelect", SceneTransition::TransitionType::Taxi);
    } else {
        SceneTransition::Change("Home");
    }
} catch (const std::exception&) {
    Log::Error("ユーザーデータが取得できなかった");
}

}  // namespace

void TitleManager::Start() {
    versionText->text = "ver " + AppVersion();
    // Once set, it holds for the rest of the run: a new player whose way home failed comes back here registered,
    // and that run is still the first start.
    if (!User::IsRegistered()) FirebaseEventManager::IsFirstLogin = true;
    SceneTransition::Complete();
}

void TitleManager::TapTitle() {
    // A device that holds a takeover id skips the terms, even when they are flagged to be shown.
    if (Data::TakeoverId().empty() && Data::IsForceShowTermsOfService()) {
        Reach(kTermsShown);
        return confirmTermsDialog->Open();
    }
    Data::IsForceShowTermsOfService.Set(false);
    SoundManager::PlaySe("button_pos");
    LoginFlow().Forget();
}

Task<> TitleManager::TapAgreeButton() {
    Data::IsForceShowTermsOfService.Set(false);
    confirmTermsDialog->Close();
    if (co_await TaskCustom::WaitUntilStopByAppQuit([this] { return !confirmTermsDialog->IsOpened(); })) co_return;
    Reach(kTermsAgreed);
    LoginFlow().Forget();
}

void TitleManager::OpenTermsOfService() {
    termsScroll->ScrollToTop();
    termsOfServiceDialog->Open();
}

void TitleManager::TapPlivacyPolicyButton() {
    CurrentPlatform().openUrl(Data::PlivacyPolicyURL());
}

Task<> TitleManager::LoginFlow() {
    const Shared<InitializeMpo> mpo = co_await (User::IsRegistered() ? LogIn() : RegisterNewPlayer());
    if (!mpo) co_return;
    AdManager::SetAd(mpo->ad);
    Data::GeneralList = mpo->generals;
    // Has to come before LeaveTitle, which reads the tutorial state from these assets.
    User::SetAssetsData(mpo->assets);
    ReportLogin();
    PurchaseManager::Initialize(nullptr, nullptr).Forget();
    LeaveTitle();
}

Task<Shared<InitializeMpo>> TitleManager::LogIn() try {
    const LoadingScope loading;
    const Shared<InitializeMpo> mpo =
        co_await InitializeController(Url::Main())
            .Login(User::GenerateId(), DeviceModel(), DeviceLanguageName(), AppVersion(), AdManager::DataVer());
    Data::TakeoverId.Set(mpo->takeover_id);
    if (UpdateInduction::CheckInduction(mpo->baseParam->versions)) {
        // A forced update ends the login at once. Otherwise the login waits, and goes on only if
        // the wait gives false.
        if (IsUpdateForced() || co_await UpdateInduction::WaitUntilCancelled()) co_return nullptr;
    }
    co_return mpo;
} catch (const std::runtime_error& failure) {
    // The player asked for the account to be deleted, and it was, but the reply never came. Without this the device
    // would try the dead identity for ever.
    if (DeleteAccountController::ApplyFlag() && std::string_view(failure.what()).ends_with(kUnknownPlayerError)) {
        WipeForANewPlayer();
    }
    throw;
}

Task<Shared<InitializeMpo>> TitleManager::RegisterNewPlayer() {
    const auto registration = std::make_shared<Registration>();
    // OpenSkip sets the name and the icon before it runs the action, so RunRegistration finds them
    // filled in.
    firstSettingDialog->OpenSkip(Bind(this, &TitleManager::RunRegistration, registration));
    // Either the identity is stored, or the task has ended without one, which leaves mpo null and
    // stops LoginFlow.
    const auto isDecided = [registration] { return registration->mpo || registration->hasEnded; };
    if (co_await TaskCustom::WaitUntilStopByAppQuit(isDecided)) co_return nullptr;
    co_return registration->mpo;
}

Task<> TitleManager::RunRegistration(std::shared_ptr<Registration> registration) {
    co_await OutliveScene();
    // Runs on every way out, throws included. Without it a failed request would leave
    // RegisterNewPlayer waiting.
    const ScopeGuard end([&] { registration->hasEnded = true; });
    const LoadingScope loading;
    Reach(kRegistrationSent);
    const Shared<InitializeMpo> mpo =
        co_await InitializeController(Url::Main())
            .Register(firstSettingDialog->InputName(), firstSettingDialog->SelectedIcon, DeviceModel(),
                      DeviceLanguageName(), AppVersion(), AdManager::DataVer());
    const bool updateInduction = UpdateInduction::CheckInduction(mpo->baseParam->versions);
    // Returns before StoreIdentity, so a forced update stores no new identity and leaves mpo null.
    if (updateInduction && IsUpdateForced()) co_return;
    StoreIdentity(mpo->user);
    // Also when this run began with an identity that the server no longer knew.
    FirebaseEventManager::IsFirstLogin = true;
    // Releases the waiting flow. The referrer, which is allowed three seconds, comes after this so
    // that it does not hold the player on the title.
    registration->mpo = mpo;

    co_await PostInstallReferrer();
    if (updateInduction && co_await UpdateInduction::WaitUntilCancelled()) co_return;
    // The title may have been left during the waits above, and its dialog with it.
    if (firstSettingDialog) firstSettingDialog->Close();
}
