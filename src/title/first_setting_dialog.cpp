/*
 * Fills in a new player's name and icon, either made up by OpenSkip or entered in the form that
 * Open shows. Both end in the caller's action, which reads the result from InputName and
 * SelectedIcon.
 */
#include "title/first_setting_dialog.h"

#include "core/format.h"
#include "core/random.h"
#include "core/strings.h"

void FirstSettingDialog::OpenSkip(const Action& action) {
    nameInputField->SetValue(Format("Guest{0}", Random::Range(10000, 100000)));
    // Starts at 1, because 0 stands for no choice.
    SelectedIcon = Random::Range(1, kIconCount + 1);
    action();
}

void FirstSettingDialog::Open(Action action) {
    // Counts on from the icons already made: the first Open makes ids 1 to 5, a second one starts
    // at 6 and adds none.
    for (int id = static_cast<int>(iconList.size()) + 1; id <= kIconCount; ++id) {
        const Ref<IconBase> icon = iconList.emplace_back(Instantiate(*iconBase, *iconBase->node->Parent()));
        icon->Initialize(id, Bind(this, &FirstSettingDialog::OnSelectIcon));
        icon->node->SetActive(true);
    }
    OnSelectIcon(SelectedIcon);
    nameInputField->SetValue("");
    nameInputField->filter = OnValidateInput;
    submitAction = std::move(action);
    dialog->Open();
}

void FirstSettingDialog::Update() {
    submitButton->interactable = SelectedIcon > 0 && !Trim(InputName()).empty();
}

void FirstSettingDialog::TapSubmitButton() {
    if (submitAction) submitAction();
}

void FirstSettingDialog::OnSelectIcon(int id) {
    SelectedIcon = id;
    for (const Ref<IconBase>& icon : iconList) icon->UpdateSelectState(id);
}

void FirstSettingDialog::OnEndEdit() {
    nameInputField->SetValue(Trim(InputName()));
}
