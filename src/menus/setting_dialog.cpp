/*
 * Runs the settings window. Initialize sets the switches from the stored values before opening,
 * and each Tap method writes its setting straight away, so closing has nothing to save.
 */
#include "menus/setting_dialog.h"

#include "foundation/data.h"
#include "foundation/handoff/home_handoff.h"
#include "foundation/localization.h"
#include "foundation/sound_manager.h"
#include "services/analytics/web_measurement.h"

namespace {

void SwitchLanguage(SystemLanguage language) {
    Data::SetLanguage(language);
    Localization::Initialize(language);
}

}  // namespace

void SettingDialog::Initialize() {
    // The switches are set silently because their listeners flip the stored value. With a
    // notification, merely opening the window could change a setting.
    bgm->SetIsOnWithoutNotify(!SoundManager::Mute::Bgm());
    se->SetIsOnWithoutNotify(!SoundManager::Mute::Se());
    (Data::Language() == SystemLanguage::Japanese ? japanese : english)->SetIsOnWithoutNotify(true);
    notification->SetIsOnWithoutNotify(Data::IsNotificationOn());
    // A takeover ID means the player has registered, so the entry for changing the password
    // replaces the one for registering.
    const bool isRegistered = !Data::TakeoverId().empty();
    registerPassObj->SetActive(!isRegistered);
    changePassObj->SetActive(isRegistered);
    settingDialog->Open();
    GoogleAnalyticsManager::LogScreen("Settings");
}

void SettingDialog::Close() {
    settingDialog->Close();
    GoogleAnalyticsLogScreen::LogActiveScene();
}

void SettingDialog::TapBGMToggle() {
    SoundManager::Mute::SetBgm(!SoundManager::Mute::Bgm());
}

void SettingDialog::TapSEToggle() {
    SoundManager::Mute::SetSe(!SoundManager::Mute::Se());
}

void SettingDialog::TapNotificationToggle() {
    Data::IsNotificationOn.Set(!Data::IsNotificationOn());
}

void SettingDialog::TapJapaneseToggle() {
    SwitchLanguage(SystemLanguage::Japanese);
}

void SettingDialog::TapEnglishToggle() {
    SwitchLanguage(SystemLanguage::English);
}

void SettingDialog::OpenInfomationDialog() {
    // The notices from the home record are passed along, so they are loaded only if it has none.
    // The task isn't awaited here.
    infomationDialog->Initialize(HomeHandoff::HomeData->notice).Forget();
}
