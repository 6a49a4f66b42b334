// The player's own window: profile, achievements and presents. A new name or icon is sent when it closes, not before.
#pragma once

#include "menus/user_data_page.h"
#include "rewards/achieve_page.h"

class MyPage : public Component {
public:
    // Opens it on the profile.
    void Initialize();
    void OpenUserData();
    // The achievements.
    void OpenHaveItem() { ChangePage(1); }
    void OpenPresent();
    void InitializePresentNotificationImage();
    // Stays open if the change cannot be sent.
    Task<> CloseMypage();

    Ref<Dialog> myPage;
    // One for each tab.
    std::vector<Ref<Image>> buttonImages;
    std::vector<Ref<Text>> buttonTexts;
    std::vector<Ref<PageBase>> pageBases;
    const Sprite* selectedSprite = nullptr;
    const Sprite* unselectedSprite = nullptr;
    Color selectedColor, unselectedColor;
    Ref<SettingIconDialog> settingIconDialog;
    Ref<UserDataPage> userDataPage;
    // Shown while presents wait; a scene may add badges of its own.
    std::vector<Ref<Image>> _notificationImages;
    Ref<AchievePage> _achievePage;

private:
    void ChangePage(std::size_t index);
};

Ref<MyPage> BuildMyPage(Node& parent);
