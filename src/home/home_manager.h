// The root of the scene "Home". Every entry logs in again, builds the town from the reply, and then runs either the
// first tutorial or the chain of start-up dialogs, each of which waits for the one before to close.
//
// home_manager.cpp has the start-up, the badges and the ways out; home_rewards.cpp the two video rewards;
// home_tutorials.cpp the scripts; home_view.cpp builds the scene.
#pragma once

#include "foundation/handoff/home_handoff.h"
#include "foundation/scene_transition.h"
#include "foundation/tutorial/overlays.h"
#include "foundation/tutorial/tutorial_status_manager.h"
#include "home/casino_reinforce_dialog.h"
#include "home/main_object_manager.h"
#include "home/report_dialog.h"
#include "home/reward_dialogs.h"
#include "town/guests/npc_move_manager.h"

class InfomationDialog;
class LoginBonusDialog;
class MyPage;
class ReviewManager;
class RouletteDialog;
namespace Brightmoor {
class CasinoNotEnoughDialog;
}

class HomeManager : public Component, public HomeHandoff {
public:
    // The footer's buttons.
    void LoadShop();
    void LoadCasinoSelect();
    void LoadEdit();
    void OpenMyPage();

    // The three badges together.
    void CheckBadges();
    void CheckReinforceable();
    void CheckBuyableNPC();
    void CheckMyPageInduction();
    // Notes whether an achievement waits to be collected.
    void CheckReceiveAchieve();

    // These two clear the screen for a transformation.
    void SwitchHideNPC(bool hide) { npcMoveManager->SetHideNPC(hide); }
    void SwitchDisplayAllButton(bool state);

    // The celebrity's bubble.
    void OpenChipReward();
    // The offers' watch buttons, and what follows a video that was watched to its end.
    void PushRewardButton();
    void PushChipRewardButton();
    Task<> GetCoinReward();
    Task<> GetChipReward();
    void CheckDisplayCoinRewardUI();
    void UpdateChipReward();
    void UpdateRewardValue(std::string valueText) { _getRewardNum->text = std::move(valueText); }

    Task<> PlayNormalTutorial(int i);
    Task<> PlayVisitTutorial();
    void CloseTutrialDialog();

    // For developers. They take effect at the next entry.
    void ResetRoulette();
    void ResetAchieve(int category);
    void ResetAchieveAll();

    void Start() override { StartUp().Forget(); }
    void Update() override { casinoManager->CollectUpdate(); }

    Ref<CasinoManager> casinoManager;
    Ref<Brightmoor::NPC::NPCMoveManager> npcMoveManager;
    Ref<MainObjectManager> mainObjectManager;
    Ref<Brightmoor::CasinoReinforce::CasinoReinforceDialog> casinoReinforceDialog;
    Ref<ReportDialog> reportDialog;
    Ref<Brightmoor::CasinoNotEnoughDialog> casinoNotEnoughDialog;
    Ref<MyPage> myPage;
    Ref<InfomationDialog> informationDialog;
    Ref<LoginBonusDialog> loginBonusDialog;
    Ref<RouletteDialog> _rouletteDialog;
    Ref<ReviewManager> reviewManager;

    Ref<Node> _footer, _reinforceableIcon, _buyableIcon, _mypageInductionIcon, _notificationImage;
    // Nothing beneath either can be tapped.
    Ref<Node> _disableTouchBackFilter, _transparentFilter;
    std::vector<Ref<Node>> debugObjects;

    bool DisplayCoinReward = false;
    Ref<Node> _coinReward, _rewardParticle, _coinRewardCollectParticle, _toCoinMovePosition;
    Ref<Text> _getRewardNum;
    Ref<Dialog> _coinRewardDialogObject, _chipRewardDialogObject;
    Ref<Brightmoor::CoinRewardDialog> _rewardDialog;
    Ref<Brightmoor::ChipRewardDialog> _chipRewardDialog;
    Ref<Node> _chipReward;
    Ref<Animator> _coinAddAnimation, _chipRewardAnimator;

    Ref<Tutorial1> tutorial_1;
    Ref<Tutorial2> tutorial_2;
    Ref<Tutorial3> tutorial_3;
    Ref<Tutorial5> tutorial_5;
    // What a spotlight can lift.
    Ref<Drawable> casinoSelectButton, speechBaloon, reinforceButton, floorReinforceButton;
    Ref<Node> headerCoinRect, headerTipRect;

private:
    // The keys of a spotlight's texts, and where its arrow and message stand.
    struct Spotlight {
        const char *title = "", *message = "";
        float frameY = 0, arrowY = 0;
        bool isArrowUp = false;
    };

    Task<> StartUp();
    void BuildScene(const Shared<HomeMpo>& reply);
    Task<> RunFirstTutorial();
    Task<> RunStartUpChain();
    // Like all the steps of a chain or script, these are true when the game is quitting.
    Task<bool> ShowAchievements();
    Task<bool> ShowNotices();
    Task<bool> ShowLoginBonus();
    Task<bool> ShowReport();
    void LeaveFor(std::string scene, SceneTransition::TransitionType transition);

    void OfferCoinReward();
    Task<> PlayCoinRewardCollectEffect();
    // True while there are claims left.
    bool LabelChipReward();

    void InitializeTutrialParent();
    void SwitchRaycastTarget(bool on);
    Task<> Point(Spotlight spotlight, Ref<Node> target, Ref<Node> parent, Ref<Drawable> button = nullptr);
    Task<bool> UntilSpotlightCloses();
    Task<> PointAtTaxi(Spotlight spotlight, int progress = 0);
    Task<> TeachCollecting();
    Task<> TeachUpgrading();

    Ref<Node> casinoSelectButtonParent, speechBaloonParent, reinforceButtonRectParent, floorReinforceButtonRectParent;
    Ref<Node> headerCoinRectParent, headerTipRectParent;
};

Ref<HomeManager> BuildHome(Node& root);
