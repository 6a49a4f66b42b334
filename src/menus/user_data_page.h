// The profile, with its icon dialog and its two meters. What is being edited lives as long as the scene.
#pragma once

#include "engine/ui/input_field.h"
#include "foundation/dialog.h"
#include "rewards/page_base.h"
#include "title/icon_base.h"

namespace Brightmoor::CasinoSelect {

class FeverIcon : public Component {
public:
    void SwitchActiveFeverIcon(bool active) { _feverIcon->SetActive(active); }

    Ref<Node> _feverIcon;
};

class FeverUI : public Component {
public:
    // From the home record.
    void SetFeverValues();
    void SetFeverIconStatus(int value);

    std::vector<Ref<FeverIcon>> feverIcons;
};

}  // namespace Brightmoor::CasinoSelect

class VoltageGauge : public Component {
public:
    // From 0 to 100.
    void SetMeter(int voltage);

    Ref<Image> gaugeBG, meter;
};

class UserDataPage;

class SettingIconDialog : public Component {
public:
    static constexpr int kIcons = 5;

    void Initialize();
    void OnSelectIcon(int id);
    void CancelChange();
    // Decides on the selected icon. The server learns of it when my page closes.
    void ChangeIcon();

    // The template.
    Ref<IconBase> iconBase;
    Ref<Image> currentIcon;
    Ref<UserDataPage> userDataPage;
    Ref<Dialog> settingIconDialog;
    // 0 until the profile first shows.
    int SelectedIcon = 0;
    // An icon was decided since my page last closed.
    bool Changed = false;

private:
    std::vector<Ref<IconBase>> iconList;
    std::vector<Ref<Image>> images;
    int decidedIcon_ = 0;
};

class UserDataPage : public PageBase {
public:
    void Initialize() override;
    void OpenSettingIconDialog() { settingIconDialog->Initialize(); }
    // A blank name gives way to the one on record.
    void EndChangeName(const std::string& text);

    Ref<InputField> userName;
    Ref<Button> iconButton;
    Ref<Text> userLevel, revenueText, safeText, freeDiamond, paidDiamond;
    Ref<VoltageGauge> voltageGauge;
    Ref<Image> IconImage;
    Ref<SettingIconDialog> settingIconDialog;
    Ref<Brightmoor::CasinoSelect::FeverUI> _feverUI;
    // Empty until the page first shows.
    std::string Name;
};

// The page goes under `parent`, and its windows under `windows`, which fills the screen.
Ref<UserDataPage> BuildUserDataPage(Node& parent, Node& windows);
