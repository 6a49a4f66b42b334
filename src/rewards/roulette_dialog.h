// Two prize wheels of twelve slots: a free one, and one whose spins are bought. The server says what is on a wheel and
// what a spin wins. A spin plays one of three canned animations, each of which ends at an angle of its own; while the
// wheel is too fast to read, its labels are turned so that the prize will stop under the pointer.
#pragma once

#include "engine/ui/controls.h"
#include "items/item.h"
#include "rewards/get_item_dialog.h"
#include "services/purchase/purchase_manager.h"

// One prize on a wheel.
class RouletteContent : public Component {
public:
    void InitializeText(std::string setText) { _getNumText->text = std::move(setText); }
    void InitializeRotate(float rad) { _contentTransform->localEulerAngles = {0, 0, ContentRad = rad}; }

    Ref<Node> _contentTransform;
    Ref<Text> _getNumText;
    // The server's id of the prize.
    int Id = -1;
    // In degrees, for all its name.
    float ContentRad = 0;
};

class RouletteDialog : public Component {
public:
    static constexpr int kFreeWheel = 0, kPaidWheel = 1, kNoWheel = 2;
    // The spin states are this followed by 1, 2 or 3. Each leaves the wheel turned clockwise by its base angle.
    static constexpr std::string_view _animationName = "Roulette";
    static constexpr float kBaseAngles[] = {240, 0, 300};

    // The free one comes first.
    static int WheelWithSpinsLeft();

    // Done once the window has begun to open. A wheel that is built already is shown without a request.
    Task<> Initialize();
    void StartInitialize() { Initialize().Forget(); }
    void StartSpinRoulette(int type);
    void StartRoulettePurchase();
    static void ResetRoulette();

    Ref<Dialog> _rouletteDialog;
    Ref<GetItemDialog> _getItemDialog;
    Ref<Node> _freeRouletteTransform, _paidRouletteTransform;
    Ref<Animator> _freeRouletteAnimator, _paidRouletteAnimator, _transitionRouletteAnimator;
    // What carries each wheel's labels.
    Ref<Node> _freeRotateFixObject, _paidRotateFixObject;
    Ref<Button> _freeSpinButton, _paidSpinButton, _closeDialogButton;
    Ref<Text> _paidRoulettePriceText;
    Ref<RouletteContent> _rouletteContentDiamond, _rouletteContentCoin, _rouletteContentChips,
        _rouletteContentInsurance;
    // Told after every prize which wheel still has spins.
    std::function<void(int wheel)> SwitchRouletteUIAction;

private:
    static constexpr float _fixRotateStartFrame = 1.5f, _fixRotateEndFrame = 2.5f;

    void ChooseWheel(int wheel);
    // False when the prizes do not fit the wheel.
    bool PlaceLabels(const RecordList<RouletteDataMpo>& items, int wheel);
    Task<> SpinRoulette(int type);
    Task<> TurnTo(int prizeId, Ref<Animator> animator, Ref<Node> carrier);
    void ShowPrize(const Item& item);
    void RestoreControls();
    Task<> ClosedGetDialog();
    Task<> TransitionPaidRoulette();
    void RoulettePurchaseSuccess(Shared<ProductInfo> productInfo);
    void RoulettePurchaseFailure();

    std::vector<Ref<RouletteContent>> _rouletteContentList;
    // The free wheel is on show, so the change to the paid one is still to be played.
    bool _swapablePaidRoulette = false;
    Shared<ProductInfo> _paidRouletteProductInfo;
    bool _initializeComplete = false;
};

Ref<RouletteDialog> BuildRouletteDialog(Node& parent, Ref<GetItemDialog> getItemDialog);
