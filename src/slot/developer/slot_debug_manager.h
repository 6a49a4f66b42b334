// The developers' panel of the slot scene. What it changes lives in memory, and lasts until the application ends.
#pragma once

#include "engine/ui/input_field.h"
#include "slot/game/slot_game_manager.h"

// A label, with a slider for a number or alone for a switch.
class SlotDebugUI : public Component {
public:
    void SetSliderValue(float value) const {
        if (slider) slider->SetValueWithoutNotify(value);
    }
    void SetText(std::string value) const { text->text = std::move(value); }
    Ref<Slider> GetSlider() const { return slider; }

    Ref<Text> text;
    Ref<Slider> slider;
};

// One number of a table.
class SlotDebugInput : public Component {
public:
    using Change = std::function<void(int row, int column, float value)>;

    void Initialize(float value, int index1, int index2, Change action);
    // Throws, and changes nothing, when the field holds no number.
    void ChangeValue();

    Ref<InputField> inputField;

private:
    Change action;
    std::pair<int, int> index;
};

// Plays one performance, which pays nothing.
class SlotDebugScreenEffect : public Component {
public:
    void Initialize(const MstWinEffect& effect);
    void ShowEffectButton() const;

    Ref<SlotGameManager> slotGameManager;
    Ref<Text> text;

private:
    const MstWinEffect* mstWinEffect = nullptr;
};

class DispFrameRate : public Component {
public:
    void Update() override;

    bool IsDebug = true;
    Ref<Text> label;

private:
    int frameCount = 0;
    double prevTime = 0;
    double fps = 0;
};

class SlotDebugManager : public Component {
public:
    // The panel stays hidden unless `isDebug`.
    void Initialize(int casinoSetting, bool isDebug);

    void ShowDebugUI();
    static void ResetScene();
    // Until the panel is built, the three sliders' handlers only show the present values.
    void ChangeGameSpeedRate();
    void ChangeReelSpeedRate();
    void ChangeWinEffectPlayTime();
    void ChangeIgnoreNoneWinDebug();
    void ChangeIgnoreInsuranceWinDebug();
    void ChangeForceSpecialWin();
    void ChangeForceShowWin();
    void ChangeEnableMotionBlur();
    void OpenMaster(int index);
    void OpenScreenEffect();

    static inline bool& IsShowDebugUI = Static(false);

    Ref<SlotGameManager> slotGameManager;
    Ref<Node> debugParent;
    // What the show button shows and hides.
    std::vector<Ref<Node>> debugUIs;
    Ref<SlotDebugUI> gameSpeedRate, reelSpeedRate, winEffectPlayTime;
    Ref<SlotDebugUI> ignoreNoneWinDebug, ignoreInsuranceWinDebug, forceSpeialWinDebug, forceShowWinDebug,
        enableMotionBlur;
    // The three table editors, and the template of each one's cells.
    std::vector<Ref<Node>> debugMasterUIs;
    Ref<SlotDebugInput> winEffectProbabilitiesSlotDebugInput, casinoSettingSlotDebugInput, divideRateDebugInput;
    Ref<SlotDebugScreenEffect> slotDebugScreenEffect;
    Ref<Node> slotScreenEffectDebugParent;
    Ref<Text> casinoSettingText;
    Ref<DispFrameRate> dispFrameRate;

private:
    void InitializeUI(int casinoSetting);
    void InitializeMaster() const;
    void InitializeScreenEffect() const;
    void Slide(const SlotDebugUI& control, float& value, std::string_view format) const;
    void Flip(bool& value) const;
    void ShowSwitches() const;

    bool isInitialized = false;
};

Ref<SlotDebugManager> BuildSlotDebugPanel(Node& parent, Ref<SlotGameManager> game);
