/*
 * Runs the game frame by frame: a spin is charged and drawn, the reels turn, the win is paid, and
 * the pause after it leads to the next spin, a fever or the continue dialog. CurrentGameState and
 * CurrentFeverState decide which of Update's steps act, while isMoveLaneEffect and
 * isMoveScreenEffect hold the pause open. A draw may be made ahead of its spin; isLotted marks it
 * so that SpinButton does not draw again. Spins are accepted only after Start has reached Idle,
 * which it does not when TakeVisit refuses the record.
 */
#include "slot/game/slot_game_manager.h"

#include <algorithm>
#include <cstdint>

#include "core/log.h"
#include "core/strings.h"
#include "engine/application.h"
#include "engine/scene/time.h"
#include "foundation/data.h"
#include "foundation/helpers/instances.h"
#include "foundation/scene_transition.h"
#include "foundation/slots_basic_tool.h"
#include "foundation/sound_manager.h"
#include "foundation/tutorial/tutorial_status_manager.h"
#include "services/analytics/analytics.h"
#include "slot/developer/slot_debug_manager.h"
#include "slot/dialogs/slot_role_help_manager.h"
#include "slot/game/spin_button_manager.h"

namespace {

constexpr int kOfflineRevenue = 10'000;
constexpr int kBetStepsRow = 2;
constexpr int kMaxBet = 100;
constexpr float kFeverFilterSeconds = 3;
// Where the pay line's cells are, from the highlights' parent.
constexpr float kLanePitch = 208, kLaneY = -320;

// "1_5_10". A step of nothing or less would pay for spinning.
std::vector<int> ParseBetSteps(const std::string& text) {
    std::vector<int> steps;
    for (const auto& part : Split(text, "_")) {
        // Unreadable parts count as 0 and are dropped with the negative ones, so "1_x_-5_250"
        // gives 1 and 100. The result may be empty.
        if (const int step = TryParseInt(part).value_or(0); step > 0) steps.push_back(std::min(step, kMaxBet));
    }
    return steps;
}

}  // namespace

void SlotGameManager::Start() {
    if (dialogs) dialogs->SetActive(true);
    // The static flag outlives the scene, so it is taken and lowered at once; a later game must
    // not count as the first after the tutorial.
    isTutorialNextGame = std::exchange(IsTutorialNextGame, false);
    SlotEffectParameter::Install(slotEffectParameter);

    if (!VisitSlotMpo) {
        const auto& settings = SlotMasterDataManager::MstCasinoSettings;
        chip = SlotGameParameter::InitialChip;
        revenue = kOfflineRevenue;
        casinoSetting = &settings[Random::Range(0, static_cast<int>(settings.size()))];
    } else if (!TakeVisit()) {
        // CurrentGameState is still Start here, so no spin is accepted while the scene is
        // changing.
        return TransitionTitleButton();
    }
    Log::Info("カジノ設定: {0}, 収益値: {1}, 収益倍率: {2}", casinoSetting->id, revenue, magnification);
    // Comes before ShowBet, which shows the bet as fixed during the tutorial.
    EnterTutorialIfDue();

    CurrentGameState = GameState::Idle;
    // Without this the counter would climb from its default to the chips brought, one a frame.
    viewChip = chip;
    InitializeReel();
    UpdateValuesUI();
    feverAnimationController->Initialize();
    effectUI.slotUnderAnimator->SetEnabled(false);
    slotRoleHelpManager->Initialize(revenue, magnification);
    slotDebugManager->Initialize(casinoSetting->id, VisitSlotMpo && VisitSlotMpo->assets->debug);
    // The table has to be settled before ShowBet reads the bet from it.
    InitializeBetTable();
    ShowBet();

    CurrentPlatform().display.verticalSync = false;
    CurrentPlatform().display.targetFrameRate = 60;
    FirebaseEventManager::UpdateFirebaseStateEvent(EventName::play_slots);
    SceneTransition::Complete();
}

bool SlotGameManager::TakeVisit() {
    const auto refuse = [](const auto&... reason) {
        Log::Error(reason...);
        return false;
    };
    const ::VisitSlotMpo& visit = *VisitSlotMpo;
    const auto& settings = SlotMasterDataManager::MstCasinoSettings;
    if (!visit.assets) return refuse("カジノ設定エラー1: {0}", "the visit has no assets");
    // The setting is counted from 1: a value of 3 picks settings[2], and 0 would index before the
    // start.
    if (visit.setting_value < 1 || visit.setting_value > std::ssize(settings)) {
        return refuse("カジノ設定エラー2: setting_value size error");
    }
    if (visit.revenue <= 0) return refuse("カジノ設定エラー4: revenue size error");
    // The finite test is needed beside the other: NaN <= 0 is false, so NaN would pass that one
    // alone.
    if (!std::isfinite(visit.magnification) || visit.magnification <= 0) {
        return refuse("カジノ設定エラー4: magnification size error");
    }
    // Nothing is assigned until the checks have passed, so a refused record leaves the fields as
    // they were.
    chip = visit.bring_chips;
    casinoSetting = &settings[visit.setting_value - 1];
    revenue = visit.revenue;
    magnification = visit.magnification;
    return true;
}

void SlotGameManager::EnterTutorialIfDue() {
    try {
        isTutorial = TutorialStatusManager::IsInTutorial(TutorialType::Normal);
    } catch (const std::exception& error) {
        // A failure to read the tutorial's status is only logged, and isTutorial keeps its value,
        // so the visit can still be played.
        Log::Error("TutorialStatusManager.IsInTutorial is error: {0}", error);
    }
    if (!isTutorial) return;
    effectUI.tutorialFeverObject->node->Parent()->SetActive(true);
    // Hidden until EndFever brings it back, so the tutorial's player stays through the first
    // fever.
    effectUI.exitButton->SetActive(false);
    Log::Info("チュートリアル中");
}

void SlotGameManager::InitializeReel() {
    reelManager->InitializeReel();
    // The first spin is drawn ahead; SpinButton finds isLotted set and plays this draw.
    SetNextReelData(std::nullopt);
}

void SlotGameManager::InitializeBetTable() {
    for (const auto& row : Data::GeneralList) {
        if (!row || row->id != kBetStepsRow || row->string1.empty()) continue;
        // The first row with text decides, even if no step in it can be used; then the table keeps
        // its earlier contents and is never left empty.
        if (auto steps = ParseBetSteps(row->string1); !steps.empty()) betTable = std::move(steps);
        break;
    }
    // A shorter table may end before the current index: with three steps, index 4 becomes 2.
    betIndex = std::min(betIndex, static_cast<int>(betTable.size()) - 1);
}

void SlotGameManager::ShowBet() {
    effectUI.betButtonText->text = Format("BET×{0}", BET());
    effectUI.betPlateText->text = effectUI.betButtonText->text;
    const bool isFixed = isTutorial || isFever;
    effectUI.betButtonObject->SetActive(!isFixed);
    effectUI.betPlateText->node->SetActive(isFixed);
}

// In this order, one frame can end a spin's pause and start the next spin or raise the continue dialog.
void SlotGameManager::Update() {
    UpdateReel();
    UpdateFever();
    UpdateLaneEffect();
    UpdateValuesUI();
    UpdateJudgeNextReel();
    UpdateJudgeResult();
    history.play_time += Time::deltaTime;
}

void SlotGameManager::SpinButton() {
    // FeverStart, FeverEffect and FeverEnd are refused. AfterFeverSwitch takes auto-spin up again
    // once the change is complete.
    const bool isSwitchingFever = CurrentFeverState != FeverState::None && CurrentFeverState != FeverState::Fever;
    if (CurrentGameState != GameState::Idle || isSwitchingFever || isResultJudgeCall) return;
    if (!isFever) {
        if (chip < BET()) {
            Log::Info("チップが足りません!! chip: {0}, bet: {1}", chip, BET());
            // The state stays Idle, and UpdateJudgeResult opens the continue dialog when it next
            // can. Until then the flag refuses further spins.
            isResultJudgeCall = true;
            return;
        }
        chip -= BET();
        history.use_chips += BET();
    }

    if (!isLotted) SetNextReelData(std::nullopt);
    if (const MstSymbol* winner = winLotHistory.back().winner) {
        if (winner->symbolType == SymbolType::Insurance) {
            nextGetInsurance += SlotMasterDataManager::DivideLaneInsuranceRate;
        } else {
            // Worked out now and not at the draw, since the bet may change between a draw made
            // ahead and its spin. It cannot change from here to OnEndSpin, because CanChangeBet
            // needs Idle.
            nextGetCoin = SlotPayout(winner->divideCoinRate, magnification, BET(), revenue);
        }
        Log::Info("{0}: 獲得コイン {1}, 獲得保険 {2}", turnCount, nextGetCoin, nextGetInsurance);
    }

    CurrentGameState = GameState::Spin;
    isGameStart = true;
    SetTutorial(false);
    Log::Info("{0}: 回転開始", turnCount);
    CallSound("spin", false);
    // The first four spins are steps 8 to 11 of the tutorial's funnel.
    if (turnCount <= 4) FirebaseEventManager::UpdateFirebaseStateProperty(PropertyName::tutorial, 7 + turnCount);
    StartReel();
}

void SlotGameManager::SetNextReelData(std::optional<bool> isFeverSwitch) {
    reelDatas = LotteryReel(false, isFeverSwitch);
    reelManager->SetNextReel(reelDatas);
    isLotted = true;
}

void SlotGameManager::StartReel() {
    reelManager->StartReel(Bind(this, &SlotGameManager::OnEndSpin));
}

void SlotGameManager::UpdateReel() {
    if (CurrentGameState == GameState::Spin) reelManager->UpdateReel();
}

bool SlotGameManager::IsInSuspense() const {
    return CurrentGameState == GameState::Spin && SlotEffectParameter::IsNextSlow && !reelManager->reels[1]->IsMoving;
}

void SlotGameManager::OnEndSpin() {
    Log::Info("{0}: 回転停止", turnCount);
    // The draw is used up, so the next SpinButton makes a new one.
    isLotted = false;
    // Called for a losing spin too, so that justGetCoin follows the latest result.
    Pay(nextGetCoin);
    totalInsurance += nextGetInsurance;
    Log::Info("残りチップ {0}, 総獲得コイン {1}, 総獲得保険 {2}", chip, totalCoin, totalInsurance);

    if (const MstSymbol* winner = winLotHistory.back().winner) {
        const SymbolType type = winner->symbolType;
        // Keeps UpdateJudgeNextReel from ending the pause until UpdateLaneEffect has put the
        // highlight away.
        isMoveLaneEffect = true;
        if (type != SymbolType::Show) CallSound(type == SymbolType::Special ? "symbol_special" : "symbol", false);
        SetLaneEffect(type);
        if (type != SymbolType::Insurance)
            CustomGenerate::GenerateObject(effectUI.effectCoinOriginal)->Initialize(type);
    }

    CurrentGameState = GameState::WaitNext;
    reelMinWaitTime = SlotGameParameter::ReelMinWaitTime;
    if (isTutorial && !isAutoSpin && turnCount < SlotMasterDataManager::TutorialSpecialWinCount) {
        effectUI.tutorialSpin2Object->SetActive(true);
    }
}

void SlotGameManager::Pay(const BigInt& coins) {
    justGetCoin = coins;
    totalCoin += coins;
    // A zero still replaces justGetCoin, but does not set off the header's animation.
    if (coins != 0) effectUI.headerTextAnimator->SetTrigger("CoinGetAnimation");
}

void SlotGameManager::SetLaneEffect(SymbolType type) {
    const auto& original = effectUI.laneEffectSymbols.at(static_cast<size_t>(type));
    // Only the references are dropped; UpdateLaneEffect has already destroyed the nodes of the
    // last highlight.
    effectUI.CurrentLaneEffectSymbols.clear();
    for (int reel = 0; reel < kReelCount; ++reel) {
        const auto copy = CustomGenerate::GenerateObject(original);
        // Centred on the middle reel: reels 0, 1 and 2 stand at -208, 0 and 208.
        copy->node->anchoredPosition = {kLanePitch * static_cast<float>(reel - 1), kLaneY};
        // From the strip, since spreading the Specials may have reordered the line that was drawn.
        copy->Initialize(reelDatas[reel].end()[-2].mstSymbol->symbolType);
        effectUI.CurrentLaneEffectSymbols.push_back(copy);
    }
    effectUI.laneEffectFrame->SetActive(true);
    // Hides the reels' own centre symbols, which would otherwise show behind the copies.
    reelManager->CenterSetActive(false);
}

void SlotGameManager::UpdateLaneEffect() {
    auto& copies = effectUI.CurrentLaneEffectSymbols;
    if (CurrentGameState != GameState::WaitNext || !isMoveLaneEffect || copies.size() < kReelCount) return;
    // The first copy's animation is the clock for all of them; 1 means it has played through once.
    if (copies[0]->GetAnimator()->CurrentState().normalizedTime < 1) return;
    for (const auto& copy : copies) copy->node->Destroy();
    effectUI.laneEffectFrame->SetActive(false);
    reelManager->CenterSetActive(true);
    // The list still holds the destroyed copies, and this flag keeps the next frame from touching
    // them.
    isMoveLaneEffect = false;

    // The highlight is raised only for a winner, and no draw is made here during WaitNext, so the
    // last entry is still this spin's and has a winner.
    const SymbolType type = winLotHistory.back().winner->symbolType;
    // If a performance starts, isMoveScreenEffect goes up in the same call that lowered
    // isMoveLaneEffect, so UpdateJudgeNextReel sees no gap between them.
    if (type == SymbolType::Show) JudgeWinEffect();
    if (type != SymbolType::Special) return;
    ++history.add_fever;
    // Only marks the fever as due; UpdateFever begins the entry once the pause is over and the
    // state is Idle.
    CurrentFeverState = FeverState::FeverStart;
    LowerResultJudge();
    slotWinEffectManager->SetSkipEffect(false);
    CallSound("fever_start", true);
    Log::Info("終了判定待ち解除 2");
}

void SlotGameManager::JudgeWinEffect() {
    if (CurrentFeverState != FeverState::None) return Log::Info("フィーバー時は演出追加不可");
    if (slotWinEffectManager->IsEffectPlaying) return;
    const int index = LotteryUtility(SlotMasterDataManager::GetWinEffectProbabilities());
    // Raised before the effect starts, so that the end callback, whenever it comes, has the last
    // word.
    isMoveScreenEffect = true;
    slotWinEffectManager->StartEffect(SlotMasterDataManager::MstWinEffects[index],
                                      Bind(this, &SlotGameManager::OnEndWinEffect));
}

void SlotGameManager::OnEndWinEffect(const MstWinEffect& effect) {
    StopME();
    isMoveScreenEffect = false;
    // The bet is still the one that was spun with, since the state stays WaitNext while the
    // performance holds the pause.
    Pay(SlotPayout(effect.divideCoinRate, magnification, BET(), revenue));
    CustomGenerate::GenerateObject(effectUI.effectCoinOriginal)->Initialize(effect.effectType);
}

void SlotGameManager::UpdateJudgeNextReel() {
    if (CurrentGameState != GameState::WaitNext) return;
    // Runs down while the effects play, so the pause lasts as long as the longer of the two, not
    // their sum: a wait of 1 second under a 2 second highlight adds nothing.
    reelMinWaitTime -= Time::deltaTime;
    if (reelMinWaitTime >= 0 || isMoveLaneEffect || isMoveScreenEffect) return;

    // Set before SpinButton, which refuses any other state.
    CurrentGameState = GameState::Idle;
    if (!isFever && CurrentFeverState != FeverState::FeverEnd && chip < BET()) {
        // A fever that the last chips won is played first.
        if (CurrentFeverState != FeverState::FeverStart) isResultJudgeCall = true;
    } else if (isAutoSpin) {
        SpinButton();
    }
}

void SlotGameManager::UpdateFever() {
    if (CurrentGameState != GameState::Idle) return;
    if (CurrentFeverState == FeverState::FeverStart) {
        if (slotWinEffectManager->IsEffectPlaying) return Log::Error("演出中フィーバー開始待機");
        // Falls through to the next test, so the entry begins in this same frame.
        CurrentFeverState = FeverState::FeverEffect;
        feverEffectWaitTime = kFeverFilterSeconds;
        Log::Info("フィーバー開始演出");
    }
    if (CurrentFeverState == FeverState::FeverEffect) {
        FeverAnimationController& entry = *feverAnimationController;
        if (entry.CallStartAnimation()) slotWinEffectManager->StartFeverEffect(nullptr);
        // The countdown stands still while an animation is being waited for; the 3 seconds come on
        // top of it.
        if (entry.IsAnimationWaiting) return;
        feverEffectWaitTime -= Time::deltaTime;
        if (feverEffectWaitTime > 0) return;
        entry.CallEndScreenAnimation();
        // If the closing animation has to be waited for, later frames return above until it ends.
        // The countdown is already spent by then, so the next pass comes straight through to here.
        if (!entry.IsAnimationWaiting) StartFever();
    } else if (CurrentFeverState == FeverState::FeverEnd) {
        EndFever();
    }
}

void SlotGameManager::StartFever() {
    // State and isFever change before AfterFeverSwitch: the bet display, the draw and SpinButton
    // read them, and SpinButton would still refuse in FeverEffect.
    CurrentFeverState = FeverState::Fever;
    isFever = true;
    feverCount = 0;
    FirebaseEventManager::UpdateFirebaseStateEvent(EventName::fever_in24h);
    FirebaseEventManager::UpdateFirebaseStateEvent(EventName::fever);
    if (isTutorial) effectUI.tutorialFeverObject->Open();
    Log::Info("フィーバー開始");
    AfterFeverSwitch("slots_fever_bgm");
}

void SlotGameManager::EndFever() {
    feverAnimationController->EndAnimation();
    slotWinEffectManager->SetFeverFinish();
    CurrentFeverState = FeverState::None;
    isFever = false;
    if (isTutorial) {
        effectUI.tutorialEndObject->Open();
        effectUI.exitButton->SetActive(true);
    }
    Log::Info("フィーバー終了");
    AfterFeverSwitch("slots_bgm");
}

void SlotGameManager::AfterFeverSwitch(const std::string& music) {
    // Comes first because the last line here tests isAutoSpin.
    if (isTutorial) spinButtonManager->CancelAutoSpin();
    ShowBet();
    SoundManager::PlayBgm(music);
    // Replaces a draw made for the old mode, passing true on entering the fever and false on
    // leaving it.
    SetNextReelData(isFever);
    if (isAutoSpin) SpinButton();
}

void SlotGameManager::UpdateJudgeResult() {
    if (CurrentGameState != GameState::Idle || !isResultJudgeCall) return;
    // A win effect still playing may yet add to the total, so the dialog waits for it.
    if (slotWinEffectManager->IsEffectPlaying && !isFever) return;
    // A purchase that still falls short of the bet gets here while the dialog is closing, when it cannot be opened.
    if (slotContinueDialog->isAnimated) return;
    LowerResultJudge();
    Log::Info("終了判定待ち解除 1");
    // Leaving Idle shuts out spins and the header's controls while the question is open.
    CurrentGameState = GameState::Continue;
    Log::Info("コンティニューダイアログ");
    slotContinueDialog->Open();
    slotRoleHelpManager->Close();
}

void SlotGameManager::LowerResultJudge() {
    isResultJudgeCall = isSkipWinEffect = false;
    skipButton->SetActive(false);
}

void SlotGameManager::ContinueConfirm() {
    isSkipWinEffect = false;
    slotWinEffectManager->SetSkipEffect(false);
    CurrentGameState = GameState::Idle;
    slotContinueDialog->Close();
    // If the chips are still short, this only raises the request again, and the dialog comes back
    // once it has closed.
    if (isAutoSpin) SpinButton();
}

void SlotGameManager::ContinueCancel() {
    // The header's controls stay refused while auto-spin is on, so giving up the purchase has to
    // end it.
    spinButtonManager->CancelAutoSpin();
    slotContinueDialog->Close();
    CurrentGameState = GameState::Idle;
}

void SlotGameManager::UpdateValuesUI() {
    if (effectUI.ChipCountUpWait > 0) effectUI.ChipCountUpWait -= Time::deltaTime;
    // While the hold lasts the text is left alone too, so bought chips start to count only
    // afterwards. From then on 50 reaches 53 in three frames.
    if (effectUI.ChipCountUpWait <= 0) {
        // One step a frame towards the chips; in 64 bits, since either may be at the end of its range.
        viewChip =
            static_cast<int>(std::clamp<std::int64_t>(chip, std::int64_t{viewChip} - 1, std::int64_t{viewChip} + 1));
        valuesUI.chipText->text = isFever ? "Free" : ToText(viewChip);
    }
    valuesUI.totalCoinText->text = SlotsBasicTool::CoinAbbreviatedNotation(totalCoin);
    valuesUI.totalInsuranceText->text = Format("{0}min", totalInsurance);
    valuesUI.justGetCoinText->text = SlotsBasicTool::GetSlotCoinString(justGetCoin);
}

void SlotGameManager::SetAutoSpin(bool isOn) {
    isAutoSpin = isOn;
    SetSleep(!isOn);
}

void SlotGameManager::SetTutorial(bool isActive) {
    if (!isTutorial) return;
    effectUI.tutorialSpinObject->SetActive(isActive);
    effectUI.tutorialSpin2Object->SetActive(false);
}

void SlotGameManager::SetSleep(bool isDefaultSetting) {
    // True means the platform's usual behaviour, hence the inversion.
    CurrentPlatform().display.neverSleep = !isDefaultSetting;
}
