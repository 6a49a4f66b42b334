/*
 * Reads and writes tutorial steps through StepOf, which gives null for a track that has no entry.
 */
#include "foundation/tutorial/tutorial_status_manager.h"

namespace {

// Indexed by TutorialType, so the order must match the enum.
constexpr int kEndSteps[] = {TutorialStatusManager::NormalEndStatus, TutorialStatusManager::VisitEndStatus,
                             TutorialStatusManager::ShopEndStatus};

int* StepOf(TutorialType type) {
    std::vector<int>& steps = TutorialStatusManager::TutorialStatus;
    // A negative type becomes a huge unsigned number and fails the same upper check.
    const auto track = static_cast<size_t>(type);
    return track < std::size(kEndSteps) && track < steps.size() ? &steps[track] : nullptr;
}

}  // namespace

int TutorialStatusManager::GetTutorialState(TutorialType type) {
    const int* step = StepOf(type);
    return step ? *step : -1;
}

bool TutorialStatusManager::IsInTutorial(TutorialType type) {
    const int step = GetTutorialState(type);
    // An unknown track gives -1 and stops before the array is indexed. For Visit, step 1 is inside
    // and step 2 is over.
    return step >= 0 && step < kEndSteps[static_cast<size_t>(type)];
}

void TutorialStatusManager::SetTutrialState(TutorialType type, int i) {
    if (int* step = StepOf(type)) *step = i;
}
