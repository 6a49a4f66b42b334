/*
 * Gives developers controls over the slot game while it runs: speeds, forced results,
 * probabilities, win effects and a frame counter. SlotDebugManager fills the panels at the start,
 * making one input cell for each table value and one button for each effect. Edits go straight
 * into the shared parameters and master tables, so the game reads them from there. The sliders and
 * switches show what those parameters hold. Two of the methods belong to SlotGameManager but serve
 * the same panel.
 */
#include "slot/developer/slot_debug_manager.h"

#include <filesystem>
#include <fstream>

#include "core/log.h"
#include "core/strings.h"
#include "engine/application.h"
#include "engine/scene/time.h"
#include "foundation/helpers/instances.h"
#include "foundation/helpers/object_utility.h"
#include "foundation/scene_transition.h"

using Parameter = SlotGameParameter;
using Tables = SlotMasterDataManager;

void SlotDebugInput::Initialize(float value, int index1, int index2, Change change) {
    inputField->SetValue(ToText(value));
    index = {index1, index2};
    // Stored last, so that on a new cell ChangeValue finds no action and returns if setting the
    // text above reports a change.
    action = std::move(change);
}

void SlotDebugInput::ChangeValue() {
    if (!action) return;
    // Text that cannot be parsed becomes NAN, so the one test below rejects it together with a
    // typed infinity or NAN. The throw comes before the action, so the table keeps its old value.
    const auto value = static_cast<float>(TryParseDouble(inputField->Value()).value_or(NAN));
    if (!std::isfinite(value)) throw std::runtime_error(Format("\"{0}\" is not a number", inputField->Value()));
    action(index.first, index.second, value);
}

void SlotDebugScreenEffect::Initialize(const MstWinEffect& effect) {
    // Keeps a pointer to the table's row, not a copy, so the row must stay in place for as long as
    // the button exists.
    mstWinEffect = &effect;
    node->name = text->text = NameOf(effect.effectType);
}

void SlotDebugScreenEffect::ShowEffectButton() const {
    SlotWinEffectManager& stage = *slotGameManager->slotWinEffectManager;
    // Taps are ignored while the game is busy or another effect plays, so effects started here do
    // not overlap.
    if (slotGameManager->CurrentGameState != SlotGameManager::GameState::Idle || stage.IsEffectPlaying) return;
    stage.StartEffect(*mstWinEffect, nullptr);
}

void DispFrameRate::Update() {
    constexpr double kInterval = 0.5;
    label->SetEnabled(IsDebug);
    if (!IsDebug) return;
    ++frameCount;
    // Averages over at least half a second to keep the number readable: 30 frames in 0.5 s give
    // 60, and 31 frames in 0.51 s give about 60.8, shown as 61. Unscaled time keeps the game speed
    // slider from distorting the result.
    if (const double elapsed = Time::unscaledTime - prevTime; elapsed >= kInterval) {
        fps = frameCount / elapsed;
        frameCount = 0;
        prevTime = Time::unscaledTime;
    }
    label->text = Format("FPS: {0}", static_cast<int>(std::ceil(fps)));
}

void SlotDebugManager::Initialize(int casinoSetting, bool isDebug) {
    dispFrameRate->IsDebug = isDebug;
    debugParent->SetActive(isDebug);
    // Without debugging, no cells or buttons are made and the panel stays hidden.
    if (!isDebug) return;
    InitializeUI(casinoSetting);
    InitializeMaster();
    InitializeScreenEffect();
    // Must come last: while it is false, Slide copies the stored values into the sliders. Set
    // earlier, it would make the sliders' initial positions overwrite the parameters.
    isInitialized = true;
}

void SlotDebugManager::InitializeUI(int casinoSetting) {
    ObjectUtility::SetActive(debugUIs, IsShowDebugUI);
    ChangeGameSpeedRate();
    ChangeReelSpeedRate();
    ChangeWinEffectPlayTime();
    ShowSwitches();
    casinoSettingText->text = Format("設定値:{0}", casinoSetting);
}

// The setters index the tables again at each change instead of holding a row. The index is the
// row's id less 1, so the ids must run from 1 without gaps, in table order: id 3 changes row 2.
// For effects and symbols the second index is 0 and has no meaning.
void SlotDebugManager::InitializeMaster() const {
    const auto setEffect = [](int i, int, float value) {
        Tables::MstWinEffects[i].effectProbability = value;
        Log::Info("changed: i={0}, value={1}", i, value);
    };
    const auto setSetting = [](int i, int j, float value) {
        Tables::MstCasinoSettings[i].winProbabilities[j] = value;
        Log::Info("changed: i={0}, j={1}, value={2}", i, j, value);
    };
    const auto setRate = [](int i, int j, float value) {
        Tables::MstSymbols[i].divideCoinRate = value;
        Log::Info("changed: i={0}, j={1}, value={2}", i, j, value);
    };
    const auto addCell = [](const Ref<SlotDebugInput>& original, float value, int i, int j,
                            SlotDebugInput::Change change) {
        // The cell in the field is a template, and each value gets its own copy, named after its
        // indices, such as Cell2_0.
        const auto cell = CustomGenerate::GenerateObject(original);
        cell->node->name = Format("Cell{0}_{1}", i, j);
        cell->Initialize(value, i, j, std::move(change));
    };

    for (const auto& row : Tables::MstWinEffects) {
        addCell(winEffectProbabilitiesSlotDebugInput, row.effectProbability, row.id - 1, 0, setEffect);
    }
    for (const auto& row : Tables::MstCasinoSettings) {
        for (int j = 0; j < std::ssize(row.winProbabilities); ++j) {
            addCell(casinoSettingSlotDebugInput, row.winProbabilities[j], row.id - 1, j, setSetting);
        }
    }
    for (const auto& row : Tables::MstSymbols)
        addCell(divideRateDebugInput, row.divideCoinRate, row.id - 1, 0, setRate);
}

void SlotDebugManager::InitializeScreenEffect() const {
    for (const auto& effect : Tables::MstWinEffects) {
        CustomGenerate::GenerateObject(slotDebugScreenEffect)->Initialize(effect);
    }
}

void SlotDebugManager::ShowDebugUI() {
    IsShowDebugUI = !IsShowDebugUI;
    ObjectUtility::SetActive(debugUIs, IsShowDebugUI);
}

void SlotDebugManager::ResetScene() {
    Log::Info("{シーンリセット}");
    SceneTransition::Change("Slot", SceneTransition::TransitionType::Normal);
}

void SlotDebugManager::ChangeGameSpeedRate() {
    Slide(*gameSpeedRate, Parameter::GameSpeedRate, "・ゲーム速度倍率 x{0:0.0}");
    // Also runs during InitializeUI, so a rate that was stored earlier takes effect as soon as the
    // scene starts.
    Time::timeScale = Parameter::GameSpeedRate;
}

void SlotDebugManager::ChangeReelSpeedRate() {
    Slide(*reelSpeedRate, Parameter::ReelSpeedRate, "・リール速度倍率 x{0:0.0}");
}

void SlotDebugManager::ChangeWinEffectPlayTime() {
    Slide(*winEffectPlayTime, Parameter::WinEffectPlayTime, "・上部演出時間 {0:0.0}s");
}

void SlotDebugManager::Slide(const SlotDebugUI& control, float& value, std::string_view format) const {
    // The direction depends on the moment: during setup the parameter moves the slider, afterwards
    // the slider sets the parameter. The label is written from the parameter in both cases, so 1.5
    // shows as 1.5 with the unit from `format`.
    if (isInitialized) {
        value = control.GetSlider()->Value();
    } else {
        control.SetSliderValue(value);
    }
    control.SetText(Format(format, value));
}

void SlotDebugManager::ChangeIgnoreNoneWinDebug() {
    Flip(Parameter::IgnoreNoneWinDebug);
}

void SlotDebugManager::ChangeIgnoreInsuranceWinDebug() {
    Flip(Parameter::IgnoreInsuranceWinDebug);
}

void SlotDebugManager::ChangeForceSpecialWin() {
    // The two forced results exclude each other. Turning one on clears the other, and Flip then
    // redraws every switch, so both captions are right. Tapping the active one turns it off and
    // leaves neither set.
    Parameter::ForceShowWinDebug = false;
    Flip(Parameter::ForceSpeialWinDebug);
}

void SlotDebugManager::ChangeForceShowWin() {
    Parameter::ForceSpeialWinDebug = false;
    Flip(Parameter::ForceShowWinDebug);
}

void SlotDebugManager::ChangeEnableMotionBlur() {
    // Goes through the game manager and not through Flip, because the reels also have to be told
    // of the change.
    slotGameManager->DebugUseMotionBlurChangeButton();
    ShowSwitches();
}

void SlotDebugManager::Flip(bool& value) const {
    value = !value;
    ShowSwitches();
}

void SlotDebugManager::ShowSwitches() const {
    // A switch that is on is written in red, one that is off in black.
    const auto show = [](const Ref<SlotDebugUI>& control, const char* caption, bool isOn) {
        control->SetText(Format("<color={0}{1}{2}</color>", isOn ? "red" : "black", caption, isOn ? "On" : "Off"));
    };
    // A caption's first character closes the colour tag.
    show(ignoreNoneWinDebug, ">はずれ除外 ", Parameter::IgnoreNoneWinDebug);
    show(ignoreInsuranceWinDebug, ">保険除外 ", Parameter::IgnoreInsuranceWinDebug);
    show(forceSpeialWinDebug, ">次Special ", Parameter::ForceSpeialWinDebug);
    show(forceShowWinDebug, ">次Show ", Parameter::ForceShowWinDebug);
    show(enableMotionBlur, ">ブラー ", Parameter::EnableMotionBlur);
}

void SlotDebugManager::OpenMaster(int index) {
    for (int i = 0; i < std::ssize(debugMasterUIs); ++i) {
        // Opens the chosen table and closes the others. Choosing the one that is already open
        // closes it too, and an index outside the list closes them all.
        debugMasterUIs[i]->SetActive(i == index && !debugMasterUIs[i]->IsActiveSelf());
    }
}

void SlotDebugManager::OpenScreenEffect() {
    slotScreenEffectDebugParent->SetActive(!slotScreenEffectDebugParent->IsActiveSelf());
}

void SlotGameManager::DebugUseMotionBlurChangeButton() {
    Parameter::EnableMotionBlur = !Parameter::EnableMotionBlur;
    // Passes on the value that was just flipped, so the parameter and the reels agree.
    reelManager->SetGraphicMotionVectorsEnabler(Parameter::EnableMotionBlur, true);
}

void SlotGameManager::DebugLotHistoryExportButton() {
    Log::Error("Editor only");
}

void SlotGameManager::ExportFile(const std::string& fileName, const std::string& text) {
    const std::string folder = CurrentPlatform().facts.dataFolder + "/_DebugObject",
                      path = folder + "/" + fileName + ".csv";
    // Does nothing if the folder exists, and throws if it cannot be made.
    std::filesystem::create_directories(folder);
    // An existing file of that name is replaced. The flush forces the buffered text out before the
    // stream is tested, so a failed write is noticed here, as is a file that could not be opened.
    // The temporary stream closes the file at the end of the condition.
    if (!(std::ofstream(path) << text << '\n').flush()) throw std::runtime_error("Cannot write " + path);
    Log::Info("Export Complete: [{0}]", path);
}
