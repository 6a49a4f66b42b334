/*
 * Builds the home scene's windows under one canvas and links them. Order matters: the achievement
 * button must exist before the login bonus, which is given it.
 */
#include "menus/home_menus.h"

HomeMenus BuildHomeMenus(Node& canvas) {
    HomeMenus menus;
    menus.myPage = BuildMyPage(canvas);
    menus.settings = BuildSettingDialog(canvas);
    menus.notices = menus.settings->infomationDialog;
    menus.achieveButton = BuildAchieveButton(canvas, AchieveButton::kOpenHere);
    menus.achieveButton->_myPageDialog = [myPage = menus.myPage] {
        // Initialize selects the profile tab, so the achievements have to be chosen after it.
        myPage->Initialize();
        myPage->OpenHaveItem();
    };
    menus.loginBonus = BuildLoginBonusDialog(canvas, menus.achieveButton);
    menus.roulette = BuildRouletteDialog(canvas, BuildGetItemDialog(canvas));
    return menus;
}
