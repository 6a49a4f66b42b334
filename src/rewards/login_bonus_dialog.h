// The calendar of daily rewards. Today's is taken plainly, or doubled after a video.
#pragma once

#include "foundation/dialog.h"
#include "items/item_icon.h"
#include "rewards/achieve_button.h"

// One day of the calendar.
class LoginBonusItemIcon : public Component {
public:
    Ref<::ItemIcon> ItemIcon;
    Ref<Text> dayText;
    Ref<Node> ImageCheckMark;
    // Enabling it plays the stamp.
    Ref<Animator> StampAnime;
};

// Shows what was received.
class GetLoginBonusDialog : public Component {
public:
    // `i` is 1 after a video, 0 otherwise.
    void Initialize(int i);
    bool IsOpened() const { return getLoginBonusDialog->IsOpened(); }
    void CloseButton() { getLoginBonusDialog->Close(); }

    Ref<Dialog> getLoginBonusDialog;
    Ref<ItemIcon> itemIcon;
    Ref<Text> textDes;
};

class LoginBonusDialog : public Component {
public:
    // From the home record's bonus.
    void Initialize();
    bool IsOpened() const { return loginBonusDialog->IsOpened(); }
    void ReceiveItem() { GetLoginBonus(0).Forget(); }
    void WatchVideo();
    // The result opens before the calendar closes, so that one of the two is open throughout.
    Task<> GetLoginBonus(int i);

    // A longer calendar is shown a page of these at a time.
    std::vector<Ref<LoginBonusItemIcon>> itemIcons;
    Ref<Dialog> loginBonusDialog;
    Ref<GetLoginBonusDialog> getLoginBonusDialog;
    Ref<AchieveButton> _achieveButton;

private:
    void InitializeLoginDialog();

    bool isReceiving_ = false;
};

// With its result dialog.
Ref<LoginBonusDialog> BuildLoginBonusDialog(Node& parent, Ref<AchieveButton> achieveButton);
