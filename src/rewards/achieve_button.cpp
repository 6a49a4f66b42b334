#include "rewards/achieve_button.h"

#include "core/failures.h"
#include "foundation/handoff/home_handoff.h"
#include "foundation/helpers/animation_helpers.h"
#include "foundation/scene_transition.h"
#include "rewards/reward_looks.h"

void AchieveButton::Initialize(const AchieveDataMpo& mpo) {
    _achieveTitleText->text = InPlayersLanguage(mpo.text_jp, mpo.text_en);
    ShowAchieveReward(Item::Create(mpo.reward), *_iconFrame, *_iconItem, *_getNumText);
    node->SetActive(true);
    _achieveButtonAnimator->Play("GetAchieveButton");
    HideAfterAnimation().Forget();
}

void AchieveButton::AnnounceNewlyCleared(const Shared<AchieveMpo>& achieve) {
    // It comes with a reply whose grant has already been made: a banner that cannot be shown must not undo that on
    // the screen.
    RunContained([&] {
        if (const auto cleared = achieve ? achieve->GetNewlyCleared() : nullptr) Initialize(*cleared);
    });
}

Task<> AchieveButton::HideAfterAnimation() {
    co_await WaitForAnimation(_achieveButtonAnimator);
    node->SetActive(false);
}

void AchieveButton::GoAchieveTab(int openType) {
    if (openType == kOpenThroughHome) {
        HomeHandoff::FirstOpenAchieve = true;
        SceneTransition::Change("Home");
    } else if (openType == kOpenHere && _myPageDialog) {
        _myPageDialog();
    }
}
