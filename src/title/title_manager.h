// The title: the first screen of every start, and where the game returns after an error or a takeover. A tap logs a
// known player in, or registers a new one under a made-up name, and goes on to wherever that player's tutorial stands.
#pragma once

#include "engine/ui/scroll_rect.h"
#include "server/records/account_records.h"
#include "title/first_setting_dialog.h"

class TitleManager : public Component {
public:
    void TapTitle();
    Task<> TapAgreeButton();
    void OpenTermsOfService();
    void TapPlivacyPolicyButton();
    Task<> LoginFlow();

    void Start() override;

    Ref<Text> versionText;
    Ref<Dialog> confirmTermsDialog, termsOfServiceDialog;
    Ref<ScrollRect> termsScroll;
    Ref<FirstSettingDialog> firstSettingDialog;

private:
    struct Registration {
        // Set once the new identity has been stored.
        Shared<InitializeMpo> mpo;
        bool hasEnded = false;
    };

    // Both give nothing when the flow is not to go on.
    Task<Shared<InitializeMpo>> LogIn();
    Task<Shared<InitializeMpo>> RegisterNewPlayer();
    // Runs beside the flow, and may go on after the title has been left.
    Task<> RunRegistration(std::shared_ptr<Registration> registration);
};

// Registers the scene "Title".
void RegisterTitle();
