/*
 * Takes in bought chips and closes the visit. ResultButton sends the totals through SendResult, or
 * goes straight to Result when the game is offline. isSendResult guards the report: it is raised
 * before the first wait, stays up after success, and is lowered on an error so that the retry
 * button works.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/log.h"
#include "foundation/data.h"
#include "foundation/helpers/animation_helpers.h"
#include "foundation/task_custom.h"
#include "server/client/controllers.h"
#include "server/client/error_handler.h"
#include "server/client/loading.h"
#include "server/client/update_induction.h"
#include "services/analytics/analytics.h"
#include "slot/dialogs/slot_buy_chip_dialog.h"
#include "slot/dialogs/slot_result_dialog.h"
#include "slot/dialogs/slot_role_help_manager.h"
#include "slot/game/slot_game_manager.h"

void SlotGameManager::OpenBuyChipContinue() {
    // Unlike the header's button, this passes ContinueConfirm, so that a purchase made from the
    // continue dialog resumes play.
    slotBuyChipDialog->Initialize(Bind(this, &SlotGameManager::ContinueConfirm));
}

void SlotGameManager::BuyChipConfirm(int volume) {
    // As long as the bought chips take to fly to the counter.
    constexpr float kFlightSeconds = 0.49f;
    // Counts purchases, not chips.
    ++history.buy_count;
    // A visit may bring as many chips as a count can hold, and more are held as that many.
    chip = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{chip} + volume, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
    Restart(*effectUI.chipPurchaseEffect);
    // Only the shown number waits; the chips themselves can be bet at once.
    effectUI.ChipCountUpWait = kFlightSeconds;
    CallSound("get", false);
}

void SlotGameManager::ResultButton() {
    if (isTutorial) effectUI.tutorialEndObject->Close();
    VisitSlotMpo ? SendResult().Forget() : Result(nullptr);
}

Task<> SlotGameManager::SendResult() {
    // A second call while the first is waiting, or after it succeeded, ends here.
    if (std::exchange(isSendResult, true)) co_return;
    try {
        Log::Info("win_chips: {0}", history.win_chips);
        // Lives to the end of the try block, and is gone before the catch block opens the failure
        // dialog.
        const LoadingScope loading;
        const auto reply =
            co_await VisitController(Url::Main())
                .Result(User::GenerateId(), totalCoin.ToString(), /*voltage=*/0, /*fever=*/0, history.use_chips,
                        turnCount, history.buy_count, totalInsurance, /*add_voltage=*/0, history.add_fever,
                        history.fever_max, static_cast<int>(history.play_time), AppVersion(), history.win_chips);
        // A refusal by the server arrives as an ordinary reply, not as an exception, so the flag
        // has to be lowered here as well.
        if (!reply->baseParam->error.empty()) {
            Log::Error("error = {0}", reply->baseParam->error);
            ErrorHandler::DataConsistencyError();
            isSendResult = false;
            co_return;
        }
        if (co_await UpdateInduction::WaitOutPrompt(reply->baseParam->versions)) co_return;
        // The app may have quit during either wait, when the scene's objects should not be
        // touched.
        if (TaskCustom::IsAppQuit) co_return;
        Result(reply);
        // Left open by an earlier failed attempt, if this one is a retry.
        communicationFailureDialog->Close();
    } catch (const std::exception& error) {
        // The server settles a visit once and answers a repeat alike, so trying again is always safe.
        Log::Error("リザルト通信エラー: {0}", error);
        isSendResult = false;
        if (!TaskCustom::IsAppQuit) communicationFailureDialog->Open();
    }
}

void SlotGameManager::Result(const Shared<VisitResultMpo>& reply) {
    constexpr int kFunnelStep = 12;
    // Update's steps for spins, fevers and the continue dialog do nothing in this state, so play
    // stops here.
    CurrentGameState = GameState::Result;
    Log::Info("リザルトダイアログ");
    slotResultDialog->Initialize(totalCoin, reply);
    // The visit may be ended from the continue dialog, which would otherwise stay open.
    slotContinueDialog->Close();
    slotRoleHelpManager->Close();
    effectUI.slotUnderAnimator->SetEnabled(true);

    if (chip == 0) FirebaseEventManager::UpdateFirebaseStateEvent(EventName::no_chips_in24h);
    // Follows the steps 8 to 11 that the first four spins report.
    FirebaseEventManager::UpdateFirebaseStateProperty(PropertyName::tutorial, kFunnelStep);
    if (isTutorialNextGame)
        FirebaseEventManager::UpdateFirebaseStateProperty(PropertyName::first_remaining_chips, chip);
}
