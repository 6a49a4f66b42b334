// Deleting the account: on the server, and then everything that this device keeps. All that is left to do afterwards is
// to quit, and the next start is a first one.
#pragma once

#include "engine/ui/controls.h"
#include "foundation/dialog.h"
#include "foundation/preference.h"

class DeleteAccountController : public Component {
public:
    static constexpr std::string_view ApplyFlagKey = "nD5Tk3cg4mVTeZJj";
    // A deletion was asked for and has not gone through.
    static constexpr Preference<bool> ApplyFlag{ApplyFlagKey};
    // The delete button works only after the confirmation has been open this long.
    static constexpr float kArmingSeconds = 2;

    void OpenConfirmDialog();
    void OnClickDelete() { RequestDelete().Forget(); }
    Task<> RequestDelete();
    static void DeleteAllData();
    void OnClickQuit();

    void Update() override;

    Ref<Dialog> confirmDialog, completeDialog;
    Ref<Button> deleteButton;

private:
    float time = 0;
};

Ref<DeleteAccountController> BuildDeleteAccount(Node& parent);
