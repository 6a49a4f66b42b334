/*
 * Brings failures to one shared dialog. Report logs the line, creates the handler on first use and
 * opens its dialog; WatchForBadData leads certain unhandled exceptions to the same place.
 */
#include "server/client/error_handler.h"

#include "core/log.h"
#include "engine/flow/threads.h"
#include "engine/scene/scenes.h"
#include "foundation/localization.h"
#include "foundation/scene_transition.h"
#include "foundation/task_custom.h"
#include "server/records/members.h"

namespace Brightmoor::Error {
namespace {

bool IsOnTitle() {
    return Scenes::ActiveName() == "Title";
}

}  // namespace

void ErrorDialog::Open() {
    errorText->text = Localization::GetText(IsOnTitle() ? "51" : "52");
    dialog->Open();
}

void ErrorDialog::Close() {
    if (!IsOnTitle()) SceneTransition::Change("Title");
    dialog->Close();
}

void ErrorHandler::WatchForBadData() {
    // In the next frame, because the failure may come from the middle of a walk over the scene.
    const auto report = OnMainThread([] {
        // Checked when the posted work runs, so a quit that starts in between opens no dialog.
        if (!TaskCustom::IsAppQuit) DataConsistencyError();
    });
    SetUnhandledListener([report](const std::exception& failure) {
        // std::out_of_range and std::invalid_argument are logic errors, so a malformed version
        // from ParseVersion counts too. The std::runtime_error of a failed request does not.
        if (dynamic_cast<const AbsentRecord*>(&failure) || dynamic_cast<const std::logic_error*>(&failure)) report();
    });
}

void ErrorHandler::Report(const char* line) {
    if (!instance) instance = Resources::Instantiate("ErrorHandler", Scenes::Kept()).Get<ErrorHandler>();
    Log::Error(line);
    if (instance->errorDialog) instance->errorDialog->Open();
}

}  // namespace Brightmoor::Error
