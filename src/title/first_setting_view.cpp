/*
 * Builds the form for a new player's name and icon and connects it to FirstSettingDialog.
 */
#include "kit/kit.h"
#include "title/first_setting_dialog.h"

using namespace kit;

namespace {

constexpr int kLongestName = 20;

}  // namespace

Ref<FirstSettingDialog> BuildFirstSettingDialog(Node& parent) {
    auto self = parent.AddChild("FirstSetting").Add<FirstSettingDialog>();
    // The row holds only a template for the icons; FirstSettingDialog::Open copies it once for
    // each id.
    self->dialog = Window(
        *self, {.title = "first_setting.title"}, Label("first_setting.name", kHeading),
        Field({.placeholder = "first_setting.name_hint", .characterLimit = kLongestName}).Into(self->nameInputField),
        Label("first_setting.icon", kHeading), Row({.spacing = 10}, Template(BuildIconBase).Into(self->iconBase)).Fit(),
        kit::Button("first_setting.submit", Style::Primary, self, &FirstSettingDialog::TapSubmitButton)
            .Into(self->submitButton));
    // The event's text is dropped, since OnEndEdit reads the field itself and writes the trimmed
    // name back.
    self->nameInputField->onEndEdit.Connect([self](const std::string&) { self->OnEndEdit(); });
    return self;
}
