/*
 * Handles the buttons around the spin: buying chips, changing the bet, ending or leaving the
 * visit, and skipping a win effect. The first three work in two halves: Press records whether the
 * control could be used and otherwise shows why not, and Release consumes that record and tests
 * the condition again. The exits here go through Leave, which puts back the settings that outlast
 * the scene before it asks for the transition.
 */
#include "core/log.h"
#include "engine/scene/time.h"
#include "foundation/helpers/animation_helpers.h"
#include "foundation/localization.h"
#include "foundation/scene_transition.h"
#include "services/analytics/analytics.h"
#include "services/review/review_manager.h"
#include "slot/dialogs/slot_buy_chip_dialog.h"
#include "slot/dialogs/slot_result_dialog.h"
#include "slot/game/slot_game_manager.h"

bool SlotGameManager::IsAtRest() const {
    return !isAutoSpin && CurrentGameState == GameState::Idle && !slotWinEffectManager->IsEffectPlaying;
}

void SlotGameManager::Press(bool& isPressed, bool isAllowed, Node& explanation) const {
    // Once the report is under way a press is dropped without an explanation.
    if (isSendResult) return;
    isPressed = isAllowed;
    explanation.SetActive(!isAllowed);
}

bool SlotGameManager::Release(bool& isPressed, bool isAllowed) const {
    effectUI.tapExplanation1->SetActive(false);
    effectUI.tapExplanation2->SetActive(false);
    // The flag is cleared before the other tests, so a refused release cannot leave it set for a
    // later one. A press at rest followed by auto-spin starting gives true && false, and nothing
    // happens.
    return std::exchange(isPressed, false) && isAllowed && !isSendResult;
}

void SlotGameManager::OpenBuyChipHeaderButtonDown() {
    Press(effectUI.IsOpenBuyChipHeaderPressed, IsAtRest(), *effectUI.tapExplanation1);
}

void SlotGameManager::OpenBuyChipHeaderButtonUp() {
    if (Release(effectUI.IsOpenBuyChipHeaderPressed, IsAtRest())) slotBuyChipDialog->Initialize(nullptr);
}

void SlotGameManager::ChangeBetButtonDown() {
    Press(effectUI.IsBetChangePressed, CanChangeBet(), *effectUI.tapExplanation2);
}

void SlotGameManager::ChangeBetButtonUp() {
    if (!Release(effectUI.IsBetChangePressed, CanChangeBet())) return;
    // Wraps to the first step: with three steps, index 2 becomes 3 % 3 = 0. The table must not be
    // empty.
    betIndex = (betIndex + 1) % static_cast<int>(betTable.size());
    ShowBet();
    effectUI.betChangeText->text = Localization::GetText("210", BET());
    Restart(*effectUI.betEffect);
    CallSound("button_pos", false);
}

void SlotGameManager::ReturnOrForceResultButtonDown() {
    Press(effectUI.IsReturnOrForceResultPressed, IsAtRest(), *effectUI.tapExplanation1);
}

void SlotGameManager::ReturnOrForceResultButtonUp() {
    if (!Release(effectUI.IsReturnOrForceResultPressed, IsAtRest())) return;
    // Raised by the first spin. From then on there is something to settle, so the button ends the
    // visit instead of leaving it.
    if (isGameStart) {
        ResultButton();
    } else if (VisitSlotMpo) {
        // Nothing was played, so there is nothing to report.
        Log::Info("CasinoSelectシーンに遷移");
        if (isTutorialNextGame) FirebaseEventManager::UpdateFirebaseStateProperty(PropertyName::first_no_spin, 1);
        Leave("CasinoSelect");
    } else {
        Log::Error("シーン直接起動しているので戻るカジノがありません");
    }
    CallSound("button_pos", false);
}

void SlotGameManager::SkipWinEffectButton() {
    if (isSkipWinEffect || !slotWinEffectManager->IsEffectPlaying) return;
    isSkipWinEffect = true;
    slotWinEffectManager->SetSkipEffect(true);
}

void SlotGameManager::TransitionTitleButton() {
    Log::Info("Titleシーンに遷移");
    Leave("Title");
}

void SlotGameManager::TransitionHomeButton() {
    if (!VisitSlotMpo) {
        Log::Info("シーンを直接起動していたためHomeではなくSlotシーンを再読み込み");
        return Leave("Slot");
    }
    Log::Info("Homeシーンに遷移");
    ReviewManager::SetLastSceneSlotGame = true;
    Leave("Home");
}

void SlotGameManager::TransitionSlotButton() {
    Log::Info("Slotシーンの再読み込み");
    Leave("Slot");
}

void SlotGameManager::Leave(const std::string& scene) {
    slotResultDialog->IsSceneEnd = true;
    // A developer's game speed lasts through a reload.
    if (scene != "Slot") Time::timeScale = 1;
    // Lets the screen sleep again, which auto-spin prevents.
    SetSleep(true);
    StopME();
    SceneTransition::Change(scene, SceneTransition::TransitionType::Normal);
}
