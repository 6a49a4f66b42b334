/*
 * Builds the player's window: a row of tabs above a box that holds the three pages. The window
 * comes first because the pages need that box as their parent. The lists filled here are what
 * MyPage::ChangePage indexes.
 */
#include "kit/kit.h"
#include "menus/my_page.h"
#include "rewards/present_page.h"

using namespace kit;

Ref<MyPage> BuildMyPage(Node& parent) {
    const auto self = parent.AddChild("MyPage").Add<MyPage>();
    self->selectedSprite = FindSprite("button_gold");
    self->unselectedSprite = FindSprite("tab_off");
    self->selectedColor = palette::kInk;
    self->unselectedColor = palette::kMuted;

    // Each tab adds its picture and its text to the lists, which keeps the two in step.
    const auto tab = [self](const std::string& key, void (MyPage::*open)()) {
        return Tappable(Picture("tab_off").Named(key).Children(Label(key, kBody.Sized(26)).Stretch({10, 2, 10, 8})),
                        self, open)
            .Size(180, 76)
            .Flexible()
            .Into(self->buttonImages)
            .Into(self->buttonTexts);
    };
    Ref<Node> pages;
    self->myPage =
        Window(*self, {.title = "my_page.title", .onClose = Bind(self, &MyPage::CloseMypage), .spacing = 16},
               Row({.spacing = 10}, tab("my_page.profile", &MyPage::OpenUserData),
                   tab("my_page.achievements", &MyPage::OpenHaveItem),
                   tab("present.title", &MyPage::OpenPresent).Children(Badge().Into(self->_notificationImages)))
                   .Named("Tabs")
                   .Size(kWindowContentWidth, 76),
               Box("Pages").Size(PageBase::kSize.x, PageBase::kSize.y).Into(pages));

    // The page goes into the box, but its dialogs go under the window's own node, so they aren't
    // confined to the page area or hidden with the page.
    self->userDataPage = BuildUserDataPage(*pages, *self->node);
    self->settingIconDialog = self->userDataPage->settingIconDialog;
    self->_achievePage = BuildAchievePage(*pages);
    const Ref<PresentPage> presents = BuildPresentPage(*pages, *self->node);
    presents->received.Connect(self, &MyPage::InitializePresentNotificationImage);
    // This order must match the tabs and the numbers in MyPage: 0 is the profile, 1 the
    // achievements and 2 the presents.
    self->pageBases = {self->userDataPage, self->_achievePage, presents};
    return self;
}
