/*
 * Runs the player's window and its three tabs. Opening it fills the profile page and sets the
 * present badges, and each switch of tab goes through ChangePage. Closing sends an edited name or
 * icon first.
 */
#include "menus/my_page.h"

#include "foundation/asset_text.h"
#include "foundation/data.h"
#include "foundation/handoff/home_handoff.h"
#include "foundation/helpers/object_utility.h"
#include "server/client/controllers.h"
#include "services/analytics/web_measurement.h"

void MyPage::Initialize() {
    OpenUserData();
    InitializePresentNotificationImage();
    myPage->Open();
    HomeHandoff::FirstOpenAchieve = false;
    GoogleAnalyticsManager::LogScreen("MyPage");
}

void MyPage::OpenUserData() {
    _achievePage->SwitchActiveAchieveAnimation(false);
    ChangePage(0);
}

void MyPage::OpenPresent() {
    _achievePage->SwitchActiveAchieveAnimation(false);
    ChangePage(2);
}

void MyPage::InitializePresentNotificationImage() {
    ObjectUtility::SetActive(_notificationImages, !HomeHandoff::HomeData->presents.empty());
}

// The buttons, texts and pages are parallel lists, so a tab has the same index in all three. The
// chosen page is initialized again on each switch, before it is shown.
void MyPage::ChangePage(std::size_t index) {
    for (std::size_t i = 0; i < buttonImages.size(); ++i) {
        buttonImages[i]->sprite = i == index ? selectedSprite : unselectedSprite;
        buttonTexts[i]->color = i == index ? selectedColor : unselectedColor;
        if (i == index) pageBases[i]->Initialize();
        pageBases[i]->node->SetActive(i == index);
    }
}

Task<> MyPage::CloseMypage() {
    // Either change sends both values. If the request throws, nothing below it runs: the window
    // stays open and Changed stays set, so closing again retries.
    if (settingIconDialog->Changed || userDataPage->Name != User::AssetsData()->name) {
        User::SetAssetsData(
            co_await HomeController(Url::Main())
                .UpdateUserInfo(User::GenerateId(), settingIconDialog->SelectedIcon, userDataPage->Name));
        AssetText::UpdateText(0.5f);
    }
    AchievePage::IsInitialized = false;
    settingIconDialog->Changed = false;
    myPage->Close();
    _achievePage->SwitchActiveAchieveAnimation(false);
    GoogleAnalyticsLogScreen::LogActiveScene();
}
