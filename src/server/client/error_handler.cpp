#include "server/client/error_handler.h"

#include "core/log.h"
#include "engine/scene/scenes.h"
#include "foundation/localization.h"
#include "foundation/scene_transition.h"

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

void ErrorHandler::Report(const char* line) {
    if (!instance) instance = Resources::Instantiate("ErrorHandler", Scenes::Kept()).Get<ErrorHandler>();
    Log::Error(line);
    if (instance->errorDialog) instance->errorDialog->Open();
}

}  // namespace Brightmoor::Error
