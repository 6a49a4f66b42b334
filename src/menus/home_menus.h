#pragma once

#include "menus/my_page.h"
#include "menus/setting_dialog.h"
#include "rewards/login_bonus_dialog.h"
#include "rewards/roulette_dialog.h"

// The windows that the home scene opens, connected to one another.
struct HomeMenus {
    Ref<MyPage> myPage;
    Ref<SettingDialog> settings;
    Ref<InfomationDialog> notices;
    Ref<LoginBonusDialog> loginBonus;
    Ref<RouletteDialog> roulette;
    Ref<AchieveButton> achieveButton;
};

// Under the scene's canvas, all closed.
HomeMenus BuildHomeMenus(Node& canvas);
