// The prompt to update the game. Every reply's header lists the versions that should; a scene hands that list over
// and holds still while the prompt is up:
//
//     if (co_await UpdateInduction::WaitOutPrompt(reply->baseParam->versions)) co_return;
#pragma once

#include "engine/ui/controls.h"
#include "foundation/dialog.h"
#include "server/records/header_records.h"

class UpdateDialog : public Component {
public:
    void Open(const Shared<VersionMpo>& mpo, Action cancelAction);
    void TapUpdateButton();
    void TapCloseButton();
    bool IsOpened() const { return dialog->IsOpened(); }

    Ref<Dialog> dialog;
    Ref<Text> inductionText;
    Ref<Button> closeButton;

private:
    Action cancelAction;
};

class UpdateInduction : public Component {
public:
    enum class InductionStatus { None, Show, ForceShow, Cancel };

    static UpdateInduction& Instance();

    // True when it opened the prompt. An optional one that the player has closed stays closed for the run. Throws
    // for a version that is not two to four numbers joined by points.
    static bool CheckInduction(const RecordList<VersionMpo>& versions);
    static void CancelInduction() { Status = InductionStatus::Cancel; }

    // Until the player closes the prompt, which a forced one does not allow. True when the game quit instead.
    static Task<bool> WaitUntilCancelled();
    // CheckInduction, and then that wait if it opened the prompt.
    static Task<bool> WaitOutPrompt(RecordList<VersionMpo> versions);

    static inline auto& Status = Static(InductionStatus::None);

    Ref<UpdateDialog> updateDialog;

private:
    static inline auto& instance = Static<Ref<UpdateInduction>>();
};
