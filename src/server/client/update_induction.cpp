/*
 * Looks for a version window that covers the running version, opens the prompt for it and keeps
 * the prompt's state in Status. Closing the prompt runs the stored action, which sets Status to
 * Cancel and so releases a flow held in WaitUntilCancelled.
 */
#include "server/client/update_induction.h"

#include "core/strings.h"
#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "foundation/data.h"
#include "foundation/task_custom.h"
#include "server/client/url.h"

namespace {

// Compared number by number, so 1.2 is lower than 1.2.0.
using Version = std::vector<int>;

Version ParseVersion(const std::string& text) {
    Version version;
    // A part that is not a number becomes -1, which the check below turns into a throw, as for
    // "1.x". That check tests the size first, so min never sees an empty list.
    for (const std::string& part : Split(text, ".")) version.push_back(TryParseInt(part).value_or(-1));
    if (version.size() < 2 || version.size() > 4 || std::ranges::min(version) < 0) {
        throw std::invalid_argument("Not a version: " + text);
    }
    return version;
}

bool Covers(const VersionMpo& window, const Version& version) {
    // Without max_ver the window is exactly min_ver, and without both it covers nothing. Otherwise
    // both ends count: 1.2 to 1.4 covers 1.2 and 1.3.9, but not 1.4.0, which is higher than 1.4.
    if (window.max_ver.empty()) return !window.min_ver.empty() && version == ParseVersion(window.min_ver);
    return (window.min_ver.empty() || ParseVersion(window.min_ver) <= version) &&
           version <= ParseVersion(window.max_ver);
}

}  // namespace

void UpdateDialog::Open(const Shared<VersionMpo>& mpo, Action onCancel) {
    if (!mpo) return;
    if (mpo->force) closeButton->node->SetActive(false);
    inductionText->text = Data::Language() == SystemLanguage::Japanese ? mpo->text_jp : mpo->text_en;
    cancelAction = std::move(onCancel);
    dialog->Open();
}

void UpdateDialog::TapUpdateButton() {
    CurrentPlatform().openUrl(Data::StoreURL());
}

void UpdateDialog::TapCloseButton() {
    dialog->Close();
    if (cancelAction) cancelAction();
}

UpdateInduction& UpdateInduction::Instance() {
    if (!instance) instance = Resources::Instantiate("UpdateInduction", Scenes::Kept()).Get<UpdateInduction>();
    return *instance;
}

bool UpdateInduction::CheckInduction(const RecordList<VersionMpo>& versions) {
    if (versions.empty()) return false;
    const Version running = ParseVersion(AppVersion());
    const Shared<VersionMpo> window = versions.Find([&](const VersionMpo& each) { return Covers(each, running); });
    if (!window || (Status == InductionStatus::Cancel && !window->force)) return false;
    Instance().updateDialog->Open(window, CancelInduction);
    // A forced window overwrites an earlier Cancel here; if Cancel stayed, WaitUntilCancelled
    // would end at once.
    Status = window->force ? InductionStatus::ForceShow : InductionStatus::Show;
    return true;
}

Task<bool> UpdateInduction::WaitUntilCancelled() {
    return TaskCustom::WaitUntilStopByAppQuit([] { return Status == InductionStatus::Cancel; });
}

Task<bool> UpdateInduction::WaitOutPrompt(RecordList<VersionMpo> versions) {
    // False means go on: either no prompt opened, and nothing was awaited, or the player closed
    // it.
    co_return CheckInduction(versions) && co_await WaitUntilCancelled();
}
