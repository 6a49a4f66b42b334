// The settings. They are read whenever the window opens, and every switch writes its own at once.
#pragma once

#include "menus/contact_manager.h"
#include "menus/infomation_dialog.h"
#include "title/backup_dialog.h"

class SettingDialog : public Component {
public:
    void Initialize();
    void Close();

    void TapBGMToggle();
    void TapSEToggle();
    void TapNotificationToggle();
    void TapJapaneseToggle();
    void TapEnglishToggle();

    void OpenRegisterDialog() { backupDialog->Register(); }
    void OpenLoadDialog() { backupDialog->Load(); }
    void OpenInfomationDialog();
    void OpenContactDialog() { contactManager->Open(); }

    Ref<Dialog> settingDialog;
    Ref<Toggle> bgm, se, notification, japanese, english;
    Ref<Node> changePassObj, registerPassObj;
    Ref<InfomationDialog> infomationDialog;
    Ref<ContactManager> contactManager;
    Ref<BackupDialog> backupDialog;
};

// With the notices, the contact form and the account's windows.
Ref<SettingDialog> BuildSettingDialog(Node& parent);
