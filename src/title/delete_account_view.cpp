/*
 * Builds the confirmation and completion windows of the account deletion and ties their buttons to
 * the controller.
 */
#include "kit/kit.h"
#include "title/delete_account_controller.h"

using namespace kit;

Ref<DeleteAccountController> BuildDeleteAccount(Node& parent) {
    auto self = parent.AddChild("DeleteAccount").Add<DeleteAccountController>();
    // The cancel button reads confirmDialog through self at the click, since the member is
    // assigned only when Window returns. Into supplies the deleteButton that Update arms.
    self->confirmDialog = Window(
        *self, {.title = "delete_account.title", .name = "Confirm"}, Icon("icon_bin", 120),
        Paragraph("delete_account.confirm"), Paragraph("delete_account.warning", kBody.Colored(palette::kLoss)),
        Buttons(kit::Button("cancel", Style::Quiet, [self] { self->confirmDialog->Close(); }),
                kit::Button("delete_account.delete", Style::Danger, self, &DeleteAccountController::OnClickDelete)
                    .Into(self->deleteButton)));
    self->completeDialog =
        Window(*self, {.title = "delete_account.done_title", .name = "Done"}, Picture("tutorial_guide"),
               Paragraph("delete_account.done"),
               kit::Button("delete_account.quit", Style::Plain, self, &DeleteAccountController::OnClickQuit));
    return self;
}
