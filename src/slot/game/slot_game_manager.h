// The root of the "Slot" scene. A spin goes Idle -> Spin -> WaitNext -> Idle; when the chips no longer cover the bet
// the game asks whether to Continue, and it ends in Result. Beside that runs the fever, which a line of Specials
// starts and the draw ends; spins are refused while it is being entered or left.
//
// Everything won and spent stays here until the one report at the end of the visit (slot_result_report.cpp). Without
// a visit record the game runs offline and reports nothing.
#pragma once

#include "engine/ui/text.h"
#include "foundation/dialog.h"
#include "server/records/records.h"
#include "slot/lottery/slot_effect_parameter.h"
#include "slot/lottery/slot_lottery.h"
#include "slot/reels/reel.h"
#include "slot/reels/win_highlights.h"
#include "slot/slot_media.h"
#include "slot/stage/slot_win_effect.h"

class SlotBuyChipDialog;
class SlotDebugManager;
class SlotResultDialog;
class SlotRoleHelpManager;
class SpinButtonManager;

class SlotGameManager : public Component, public SlotLottery, public SlotMedia {
public:
    enum class GameState { Start, Idle, Spin, WaitNext, Continue, Result };

    struct EffectUI {
        Ref<Node> laneEffectFrame;
        // Templates, by symbol type.
        std::vector<Ref<SlotSymbolEffect>> laneEffectSymbols;
        std::vector<Ref<SlotSymbolEffect>> CurrentLaneEffectSymbols;
        Ref<EffectCoinParticle> effectCoinOriginal;
        // Clears the controls away for the result.
        Ref<Animator> slotUnderAnimator;
        Ref<Animator> headerTextAnimator;
        Ref<Node> betButtonObject, betEffect;
        Ref<Text> betButtonText, betPlateText, betChangeText;
        // Say why the header's buttons, and the bet, cannot be used just now.
        Ref<Node> tapExplanation1, tapExplanation2;
        // The press began while the control could be used.
        bool IsBetChangePressed = false, IsOpenBuyChipHeaderPressed = false, IsReturnOrForceResultPressed = false;
        Ref<Node> chipPurchaseEffect;
        // Seconds for which the chip number holds still.
        float ChipCountUpWait = 0;
        Ref<Node> tutorialSpinObject, tutorialSpin2Object;
        Ref<Dialog> tutorialFeverObject, tutorialEndObject;
        Ref<Node> exitButton;
    };

    struct ValuesUI {
        Ref<Text> chipText, totalCoinText, totalInsuranceText, justGetCoinText;
    };

    // Set before the scene is loaded.
    static inline auto& VisitSlotMpo = Static<Shared<::VisitSlotMpo>>();
    // The coming game is the first after the tutorial.
    static inline bool& IsTutorialNextGame = Static(false);

    void Start() override;
    void Update() override;

    // --- Spins (slot_game_manager.cpp)

    // Asks for a spin; ignored while one cannot start.
    void SpinButton();
    void SetNextReelData(std::optional<bool> isFeverSwitch);
    void ContinueConfirm();
    void ContinueCancel();
    void SetAutoSpin(bool isOn);
    void SetTutorial(bool isActive);
    // Two reels have stopped on a match, and the third is a slow one.
    bool IsInSuspense() const;
    static void SetSleep(bool isDefaultSetting);

    // --- The other controls and the ways out (slot_game_controls.cpp)

    // These three act on release, so that a press can explain why it will not work.
    void OpenBuyChipHeaderButtonDown();
    void OpenBuyChipHeaderButtonUp();
    void ChangeBetButtonDown();
    void ChangeBetButtonUp();
    void ReturnOrForceResultButtonDown();
    void ReturnOrForceResultButtonUp();
    void SkipWinEffectButton();
    void TransitionTitleButton();
    void TransitionHomeButton();
    void TransitionSlotButton();

    // --- Chips and the report (slot_result_report.cpp)

    void OpenBuyChipContinue();
    void BuyChipConfirm(int volume);
    void ResultButton();
    // Once, unless it fails.
    Task<> SendResult();
    void RetrySendResultButton() { SendResult().Forget(); }
    // Without a reply for an offline game.
    void Result(const Shared<VisitResultMpo>& reply);

    // --- For developers (slot_debug_manager.cpp)

    void DebugUseMotionBlurChangeButton();
    static void DebugLotHistoryExportButton();
    static void ExportFile(const std::string& fileName, const std::string& text);

    GameState CurrentGameState = GameState::Start;
    // The visited casino's coins a minute, and its factor on every win.
    BigInt revenue = 1;
    float magnification = 1;
    int chip = 50;
    BigInt totalCoin, justGetCoin;
    // Minutes.
    int totalInsurance = 0;
    bool isAutoSpin = false;
    // The pay line's highlight, and a Show's performance, are playing.
    bool isMoveLaneEffect = false, isMoveScreenEffect = false;

    Ref<ReelManager> reelManager;
    Ref<SpinButtonManager> spinButtonManager;
    Ref<SlotWinEffectManager> slotWinEffectManager;
    Ref<FeverAnimationController> feverAnimationController;
    SlotEffectParameter slotEffectParameter;
    Ref<SlotRoleHelpManager> slotRoleHelpManager;
    Ref<SlotResultDialog> slotResultDialog;
    Ref<SlotBuyChipDialog> slotBuyChipDialog;
    Ref<Dialog> slotContinueDialog, communicationFailureDialog;
    Ref<SlotDebugManager> slotDebugManager;
    Ref<Node> skipButton, dialogs;
    EffectUI effectUI;
    ValuesUI valuesUI;

private:
    // False, with the reason logged, when the record cannot be played.
    bool TakeVisit();
    void EnterTutorialIfDue();
    void InitializeReel();
    void InitializeBetTable();
    void ShowBet();

    void StartReel();
    void OnEndSpin();
    void SetLaneEffect(SymbolType type);
    void JudgeWinEffect();
    void OnEndWinEffect(const MstWinEffect& effect);
    void Pay(const BigInt& coins);
    void StartFever();
    void EndFever();
    void AfterFeverSwitch(const std::string& music);
    void LowerResultJudge();

    void UpdateReel();
    void UpdateFever();
    void UpdateLaneEffect();
    void UpdateValuesUI();
    void UpdateJudgeNextReel();
    void UpdateJudgeResult();

    bool IsAtRest() const;
    bool CanChangeBet() const { return IsAtRest() && CurrentFeverState == FeverState::None; }
    void Press(bool& isPressed, bool isAllowed, Node& explanation) const;
    bool Release(bool& isPressed, bool isAllowed) const;
    void Leave(const std::string& scene);

    bool isTutorialNextGame = false;
    // Counts towards `chip`.
    int viewChip = 50;
    // A drawn spin has yet to be played out.
    bool isLotted = false;
    bool isSkipWinEffect = false;
    bool isGameStart = false;
    // The chips ran out; the continue dialog is due.
    bool isResultJudgeCall = false;
    // The report is under way or done.
    bool isSendResult = false;
    float feverEffectWaitTime = 2;
    float reelMinWaitTime = 0;
};
