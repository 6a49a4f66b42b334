/*
 * Fills the profile and handles edits to the name and icon. Both edits are held in the page and
 * its icon dialog until MyPage closes and sends them. Initialize runs again on each return to the
 * tab, so it takes the name and icon from the record only while none is held yet.
 */
#include "menus/user_data_page.h"

#include "core/format.h"
#include "core/strings.h"
#include "foundation/atlas_manager.h"
#include "foundation/data.h"
#include "foundation/handoff/home_handoff.h"
#include "foundation/helpers/object_utility.h"
#include "foundation/slots_basic_tool.h"

namespace {

// Numbers 1 to 5 have a picture of their own; anything else, such as 0 or 6, gets the unknown one.
const Sprite* UserIcon(int number) {
    const bool isKnown = number >= 1 && number <= SettingIconDialog::kIcons;
    return AtlasManager::UI().GetSprite(isKnown ? Format("icon_user_{0}", number) : "icon_user_unknown");
}

}  // namespace

namespace Brightmoor::CasinoSelect {

void FeverUI::SetFeverValues() {
    SetFeverIconStatus(HomeHandoff::HomeData->assets->fever);
}

void FeverUI::SetFeverIconStatus(int value) {
    // A value of 3 lights icons 0, 1 and 2 and turns the others off.
    for (int i = 0; i < std::ssize(feverIcons); ++i) feverIcons[i]->SwitchActiveFeverIcon(i < value);
}

}  // namespace Brightmoor::CasinoSelect

void VoltageGauge::SetMeter(int voltage) {
    // The cast prevents integer division, which would give 0 for anything below 100. A voltage of
    // 59 gives 0.59 and the first meter picture, 60 the second.
    const float ratio = static_cast<float>(voltage) / 100;
    gaugeBG->sprite = AtlasManager::Slot().GetSprite("meter_slot_1_4");
    meter->sprite = AtlasManager::Slot().GetSprite(ratio < 0.6f ? "meter_slot_2_3" : "meter_slot_2_4");
    meter->fillAmount = ratio;
}

void SettingIconDialog::Initialize() {
    // The number is the count after the push, so the first icon is 1. This needs the callback to
    // run just once for each icon, or images would no longer match the numbers.
    ObjectUtility::CreateNode(iconBase, kIcons, iconList, [this](const Ref<IconBase>& icon) {
        images.push_back(icon->picture);
        const int number = static_cast<int>(images.size());
        icon->node->name = Format("Icon{0}", number);
        icon->Initialize(number, Bind(this, &SettingIconDialog::OnSelectIcon));
    });
    // Marks the held icon as selected again, so the picker opens on the current choice.
    OnSelectIcon(SelectedIcon);
    settingIconDialog->Open();
}

void SettingIconDialog::OnSelectIcon(int id) {
    SelectedIcon = id;
    for (const Ref<IconBase>& icon : iconList) icon->UpdateSelectState(id);
    currentIcon->sprite = id >= 1 && id <= std::ssize(images) ? images[id - 1]->sprite : UserIcon(id);
}

void SettingIconDialog::CancelChange() {
    // Collecting a reward replaces the record with one that lacks an icon decided since my page opened.
    SelectedIcon = Changed ? decidedIcon_ : User::AssetsData()->icon;
    settingIconDialog->Close();
}

void SettingIconDialog::ChangeIcon() {
    // The choice goes into the local record and also into decidedIcon_, which CancelChange falls
    // back on if that record has been replaced.
    User::AssetsData()->icon = decidedIcon_ = SelectedIcon;
    userDataPage->IconImage->sprite = currentIcon->sprite;
    Changed = true;
    settingIconDialog->Close();
}

void UserDataPage::Initialize() {
    const UserAssetsMpo& assets = *User::AssetsData();
    if (Name.empty()) Name = assets.name;
    if (settingIconDialog->SelectedIcon == 0) settingIconDialog->SelectedIcon = assets.icon;

    // Emoji lie beyond the basic plane.
    userName->filter = [](char32_t code) { return code <= 0xffff; };
    userName->SetValue(Name);
    userLevel->text = Format("Lv.{0}", assets.level);
    revenueText->text = SlotsBasicTool::CoinAbbreviatedNotation(assets.revenue_total * 60);
    safeText->text = SlotsBasicTool::CoinAbbreviatedNotation(assets.storage_limit);
    IconImage->sprite = UserIcon(settingIconDialog->SelectedIcon);
    voltageGauge->SetMeter(assets.voltage);
    freeDiamond->text = ToText(assets.free_diamond);
    paidDiamond->text = ToText(assets.paid_diamond_android);
    _feverUI->SetFeverValues();
}

void UserDataPage::EndChangeName(const std::string& text) {
    // Spaces around the name are dropped, and a name of nothing but spaces counts as blank. The
    // result is written back so that the field shows what will be sent.
    Name = Trim(text);
    if (Name.empty()) Name = User::AssetsData()->name;
    userName->SetValue(Name);
}
