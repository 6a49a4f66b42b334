#pragma once

#include <vector>

#include "core/statics.h"

// How far the player is in each of the three tutorials. The server keeps the steps; a scene replaces TutorialStatus
// from the assets of its reply, and its script moves single steps on in between.
struct TutorialStatusManager {
    enum class TutorialType { Normal = 0, Visit = 1, Shop = 2 };

    static constexpr int NormalEndStatus = 8, VisitEndStatus = 2, ShopEndStatus = 3;

    // -1 for a track that has not been loaded.
    static int GetTutorialState(TutorialType type);
    static bool IsInTutorial(TutorialType type);
    // Does nothing for a track that has not been loaded.
    static void SetTutrialState(TutorialType type, int i);

    // By TutorialType; empty until progress has been loaded.
    static inline auto& TutorialStatus = Static<std::vector<int>>();
};

using TutorialType = TutorialStatusManager::TutorialType;
