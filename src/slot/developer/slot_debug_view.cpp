/*
 * Builds the developers' panel and returns the component that runs it. BuildSlotDebugPanel adds
 * that component to a layer first, then describes the controls as views whose build steps write
 * the finished nodes, texts and sliders into its fields. Local builders turn a name, a field and a
 * handler into a slider row, a switch or a table editor. The fields are filled once the views are
 * built, so nothing may use them before the last BuildIn has run.
 */
#include "kit/kit.h"
#include "slot/developer/slot_debug_manager.h"

namespace {

using namespace kit;
using Panel = SlotDebugManager;

constexpr TextStyle kSmall{.size = 22, .minSize = 16};
// The column's contents have to fit this width: ten editor cells of 64 with nine gaps of 4 take
// 676, four keys 652, three effect buttons 668.
constexpr float kWidth = 680, kKeyWidth = 160;

// What follows the caption goes on to Tappable, so a key can take an object with a method, the
// same with an argument, or a static function.
View Key(const std::string& name, const std::string& caption, auto&&... action) {
    return Tappable(Card(Value(kSmall, caption).Stretch(Insets::Axes(8, 0))), action...)
        .Named(name)
        .Size(kKeyWidth, 72);
}

// Runs on the finished node, since the text and the slider are looked up among its children. The
// target is held by reference and must outlive the build.
View::Step AsDebugUI(Ref<SlotDebugUI>& target) {
    return [&target](Node& node) {
        target = node.Add<SlotDebugUI>();
        target->text = node.GetInChildren<Text>();
        target->slider = node.GetInChildren<Slider>();
    };
}

View Tiles(int columns, Vec2 size, const auto&... members) {
    return Grid({.columns = columns, .size = size, .spacing = {4, 4}}, members...);
}

Ref<SlotDebugInput> BuildCell(Node& parent) {
    const auto self = Field({.characterLimit = 8}).BuildIn(parent).Add<SlotDebugInput>();
    self->inputField = self->node->Get<InputField>();
    self->inputField->label->format.size = 18;
    self->inputField->label->node->Parent()->Stretch(Insets::Axes(10, 4));
    // The text is ignored, because ChangeValue works from the field itself.
    self->inputField->onEndEdit.Connect([self](const std::string&) { self->ChangeValue(); });
    return self;
}

}  // namespace

Ref<SlotDebugManager> BuildSlotDebugPanel(Node& parent, Ref<SlotGameManager> game) {
    const auto self = Layer("Developer").BuildIn(parent).Add<Panel>();
    self->slotGameManager = game;
    self->dispFrameRate = self->node->Add<DispFrameRate>();

    // The handlers take no argument, so the new value is dropped here and has to be fetched from
    // the slider. The inner lambdas copy self and the method, as they run long after these locals
    // are gone.
    const auto slider = [&](const std::string& name, Ref<SlotDebugUI>& ui, float min, float max,
                            void (Panel::*changed)()) {
        return Row({.spacing = 24}, Value(kSmall.Left()).Width(290), SliderBar(320, min, max).Named(name))
            .Size(kWidth, 64)
            .Do(AsDebugUI(ui))
            .Edit<Slider>(
                [=](Slider& bar) { bar.onValueChanged.Connect([=](float) { std::invoke(changed, *self); }); });
    };
    const auto toggle = [&](const std::string& name, Ref<SlotDebugUI>& ui, void (Panel::*flip)()) {
        return Key(name, "", self, flip).Do(AsDebugUI(ui));
    };
    const auto editor = [&](const std::string& name, int columns, Ref<SlotDebugInput>& original) {
        return Tiles(columns, {64, 52}, Template(BuildCell).Into(original))
            .Named(name)
            .Hidden()
            .Into(self->debugMasterUIs);
    };
    // The component is added first, since the views below write into its text field and call its
    // method. ApplyTo then dresses the button's own node.
    const auto effectButton = [game](Node& list) {
        const auto button = list.AddChild("Effect").Add<SlotDebugScreenEffect>();
        button->slotGameManager = game;
        button->node->Add<Image>(FindSprite("card"));
        Tappable(Box("Effect", Value(kSmall).Stretch(Insets::Axes(8, 0)).Into(button->text)), button,
                 &SlotDebugScreenEffect::ShowEffectButton)
            .ApplyTo(*button->node);
        return button;
    };

    // The numbers given to OpenMaster follow the order of the editors below: 0 effects, 1
    // settings, 2 rates.
    const View controls = Column(
        {.spacing = 8, .padding = Insets::Axes(0, 16)}, Value(kSmall).Into(self->casinoSettingText),
        slider("GameSpeed", self->gameSpeedRate, 0.2f, 5, &Panel::ChangeGameSpeedRate),
        slider("ReelSpeed", self->reelSpeedRate, 0.2f, 5, &Panel::ChangeReelSpeedRate),
        slider("EffectTime", self->winEffectPlayTime, 1, 20, &Panel::ChangeWinEffectPlayTime),
        Tiles(4, {kKeyWidth, 72}, toggle("NoLosses", self->ignoreNoneWinDebug, &Panel::ChangeIgnoreNoneWinDebug),
              toggle("NoInsurance", self->ignoreInsuranceWinDebug, &Panel::ChangeIgnoreInsuranceWinDebug),
              toggle("ForceSpecial", self->forceSpeialWinDebug, &Panel::ChangeForceSpecialWin),
              toggle("ForceShow", self->forceShowWinDebug, &Panel::ChangeForceShowWin),
              toggle("Blur", self->enableMotionBlur, &Panel::ChangeEnableMotionBlur),
              Key("EditEffects", "演出確率", self, &Panel::OpenMaster, 0),
              Key("EditSettings", "設定別確率", self, &Panel::OpenMaster, 1),
              Key("EditRates", "配当倍率", self, &Panel::OpenMaster, 2),
              Key("PlayEffects", "演出再生", self, &Panel::OpenScreenEffect),
              Key("Export", "履歴出力", SlotGameManager::DebugLotHistoryExportButton),
              Key("Reset", "リセット", Panel::ResetScene),
              Key("Reload", "再読み込み", game, &SlotGameManager::TransitionSlotButton),
              Key("Title", "タイトルへ", game, &SlotGameManager::TransitionTitleButton)),
        editor("Effects", 9, self->winEffectProbabilitiesSlotDebugInput),
        editor("Settings", 10, self->casinoSettingSlotDebugInput), editor("Rates", 9, self->divideRateDebugInput),
        Tiles(3, {220, 64}, Template(effectButton).Into(self->slotDebugScreenEffect))
            .Named("Shows")
            .Hidden()
            .Into(self->slotScreenEffectDebugParent));

    // The Show key stands beside the controls and not among debugUIs, so it stays within reach
    // when it has hidden them.
    Layer("Panel",
          View(controls)
              .Named("Controls")
              .With<Image>(FindSprite("slot_hint"))
              .TakesHits()
              .Width(kWidth + 24)
              .FitHeight()
              .Dock(Anchor::Bottom, 0, 190)
              .Into(self->debugUIs),
          Key("Show", "DEBUG", self, &Panel::ShowDebugUI).Width(120).Dock(Anchor::TopRight, -8, -120))
        .Hidden()
        .Into(self->debugParent)
        .BuildIn(*self->node);
    // Built outside the hidden panel layer, so the frame rate does not depend on the panel being
    // shown.
    Value(kOutlined.Left())
        .Named("FrameRate")
        .Width(200)
        .Dock(Anchor::TopLeft, 12, -120)
        .Into(self->dispFrameRate->label)
        .BuildIn(*self->node);
    return self;
}
