// The speech balloon over the cashier: it shows the coins in the safe, and a tap collects them all. It is also what
// brings the stored coins up to the clock and hands new income to the machines.
#pragma once

#include "engine/ui/controls.h"
#include "town/floor/casino_manager.h"

class HomeManager;

class MainObjectManager : public Component {
public:
    // The balloon shows only while this is set and there are coins.
    bool IsDisplay() const { return _isDisplay; }
    void SetIsDisplay(bool display);
    void SwitchDisplaySpeechBaloon(bool state) { speechBaloon->SetActive(state); }
    void SwitchPushableSpeechBaloon(bool state) { _speechBaloonButton->interactable = state; }

    Task<> Click();
    Task<> ClickDebugButton();

    void Update() override;

    Ref<Text> textNum, textMaxNum;
    Ref<Node> speechBaloon;
    Ref<Button> _speechBaloonButton;
    Ref<Animator> effect;
    // Where the coin flies to, and the coin.
    Ref<Node> headerCoinRect, coinEffectRect;
    Ref<Node> _debugButton;
    Ref<Text> _debugNum;
    Ref<HomeManager> _homeManager;
    Ref<CasinoManager> _casinoManager;

    Action TapSpeechBaloonInTutrialAction;
    bool FailTapSpeechBaloon = false;

private:
    void SpreadIncome(const UserAssetsMpo& assets);
    Task<> FireEffect();
    Task<> MoveCoinsAnime();

    bool _isDisplay = true;
    bool isCollecting_ = false;
    // Seconds since income was last spread.
    float _waitTimeCount = 0;
};
