/*
 * Decides when to ask the player about the game and records the answer. ShowReview asks IsDue,
 * which uses up the flags left by other scenes, then checks the tutorial, the saved state and the
 * play time. The button handlers lead from one dialog to the next and save the state: an answered
 * player is not asked again, while "later" puts the question off by a further stretch of play.
 */
#include "services/review/review_manager.h"

#include <utility>

#include "core/log.h"
#include "engine/application.h"
#include "engine/scene/time.h"
#include "foundation/data.h"
#include "foundation/tutorial/tutorial_status_manager.h"
#include "server/client/url.h"
#include "services/analytics/play_statistics.h"

namespace {

// The values of Data::ReviewState.
enum State { kNotAsked, kAnswered, kLater };

constexpr int kReviewRow = 1;
constexpr int kOpinionType = 1;
constexpr float kFastForward = 100;

// Without loaded user data, nobody counts as a developer.
bool IsDeveloper() {
    return User::AssetsData() && User::AssetsData()->debug;
}

}  // namespace

void ReviewManager::Start() {
    TakeSlotFlag();
    debugRestButton->SetActive(IsDeveloper());
}

void ReviewManager::Update() {
    const bool isHeld = isDebug && IsDeveloper() && Input::IsLetterHeld('s');
    // Goes on only in the frame where the key goes down or up, so the time scale is written once
    // per change and other code's value is left alone in between.
    if (std::exchange(isFastForwarding, isHeld) == isHeld) return;
    Time::timeScale = isHeld ? kFastForward : 1;
    if (!isHeld) return;
    Log::Info("Review: {0} {1} {2} {3}", Data::ReviewState(), PlayTimeMeasurer::WholeSeconds(),
              static_cast<std::int64_t>(PlayTimeMeasurer::OnePlayTime), static_cast<std::int64_t>(RedisplayPoint()));
}

// The key may still be held when the scene goes.
void ReviewManager::OnDisable() {
    if (std::exchange(isFastForwarding, false)) Time::timeScale = 1;
}

void ReviewManager::TakeSlotFlag() {
    // Start and IsDue both call this, and whichever comes first takes the flag. Later calls change
    // nothing, so the answer holds for this component's whole life.
    if (!std::exchange(isInitialized, true)) isLastSceneSlotGame = std::exchange(SetLastSceneSlotGame, false);
}

void ReviewManager::TakeThresholds() {
    if (Data::GeneralList.empty()) Log::Error("Data.GeneralList size error");
    for (const Shared<GeneralMpo>& row : Data::GeneralList) {
        // If no row matches, the thresholds keep the defaults from the class.
        if (!row || row->id != kReviewRow) continue;
        reviewTotalPlayTime = row->int1;
        reviewOneStartPlayTime = row->int2;
        reviewRedisplayPlayTime = row->int3;
        Log::Info("Review General: {0} {1} {2}", row->int1, row->int2, row->int3);
    }
}

double ReviewManager::RedisplayPoint() const {
    // With the default of 3600, a "later" chosen at 900 seconds of play comes due at 4500.
    return static_cast<double>(Data::ReviewRedisplayStartTime()) + reviewRedisplayPlayTime;
}

bool ReviewManager::IsDue(int spot) {
    // Used up before any check, so an upgrade doesn't linger for a later call even when this one
    // shows nothing.
    isReinforced = std::exchange(SetReinforced, false);
    TakeSlotFlag();
    const bool hasOccasion = (spot == kAfterSlotGame && isLastSceneSlotGame) || (spot == kAfterUpgrade && isReinforced);
    if (!hasOccasion || TutorialStatusManager::IsInTutorial(TutorialType::Normal) || Data::ReviewState() == kAnswered) {
        return false;
    }
    TakeThresholds();
    // With the defaults, 700 seconds in all and 200 in this run are enough; 700 and 100 are not.
    // After "later", the redisplay point must be reached as well.
    return PlayTimeMeasurer::time >= reviewTotalPlayTime && PlayTimeMeasurer::OnePlayTime >= reviewOneStartPlayTime &&
           (Data::ReviewState() != kLater || PlayTimeMeasurer::time >= RedisplayPoint());
}

void ReviewManager::ShowReview(int spot) try {
    if (IsDue(spot)) enjoyConfirmDialog->Open();
} catch (const std::exception& failure) {
    Log::Info("JudgeReview error: {0}", failure);
}

void ReviewManager::EnjoyConfirmYesButton() {
    // Nothing is saved yet, so a player who leaves before answering the next dialog can be asked
    // again.
    reviewDialog->Open();
    enjoyConfirmDialog->Close();
}

void ReviewManager::EnjoyConfirmNoButton() {
    // Saved before the form opens: the "no" counts even if no opinion is ever sent.
    Data::ReviewState.Set(kAnswered);
    opinionDialog->Open();
    enjoyConfirmDialog->Close();
}

void ReviewManager::ReviewYesButton() {
    Data::ReviewState.Set(kAnswered);
    CurrentPlatform().openUrl(Data::StoreURL());
    reviewDialog->Close();
}

void ReviewManager::ReviewNoButton() {
    Data::ReviewState.Set(kAnswered);
    reviewDialog->Close();
}

void ReviewManager::ReviewLaterButton() {
    Data::ReviewState.Set(kLater);
    Data::ReviewRedisplayStartTime.Set(PlayTimeMeasurer::WholeSeconds());
    reviewDialog->Close();
}

void ReviewManager::OpinionSendButton() {
    const std::string text = opinionInputField->Value();
    // The form stays open on empty text, so the player can still write something.
    if (text.empty()) return Log::Info("textが空です");
    opinionDialog->Close();
    Kestrel::Feedback::FeedbackController(Url::Main())
        .InsertFeedback(User::GenerateId(), kOpinionType, text, AppVersion())
        .Forget();
}

void ReviewManager::DebugReset() {
    Data::ReviewState.Set(kNotAsked);
    Data::ReviewRedisplayStartTime.Set(0);
    Log::Info("評価誘導リセット");
}
