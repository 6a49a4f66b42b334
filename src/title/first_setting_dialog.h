// A new player's name and icon. The login flow skips the form and makes both up; Open shows it in full.
#pragma once

#include "engine/ui/input_field.h"
#include "foundation/dialog.h"
#include "title/icon_base.h"

class FirstSettingDialog : public Component {
public:
    static constexpr int kIconCount = 5;

    // Runs the action at once, with a guest's name and a random icon.
    void OpenSkip(const Action& submitAction);
    void Open(Action submitAction);
    void Close() { dialog->Close(); }
    void TapSubmitButton();
    void OnSelectIcon(int id);
    // Keeps out what lies beyond the basic plane, such as most emoji.
    static bool OnValidateInput(char32_t addedChar) { return addedChar <= 0xffff; }
    void OnEndEdit();

    bool IsOpened() const { return dialog->IsOpened(); }
    std::string InputName() const { return nameInputField->Value(); }

    void Update() override;

    // 0 while none is chosen.
    int SelectedIcon = 0;

    Ref<Dialog> dialog;
    Ref<InputField> nameInputField;
    Ref<IconBase> iconBase;
    Ref<Button> submitButton;

private:
    std::vector<Ref<IconBase>> iconList;
    Action submitAction;
};

Ref<FirstSettingDialog> BuildFirstSettingDialog(Node& parent);
