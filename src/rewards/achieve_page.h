// The achievements: a row for each category, filled from the home record, whose list the collect replies replace.
#pragma once

#include <array>

#include "core/statics.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "items/item.h"
#include "rewards/page_base.h"

// Its step is reached, and the reward has not been taken yet.
bool IsCollectable(const AchieveDataMpo& mpo);

class AchieveContent : public Component {
public:
    // True when the row's reward can be collected. A reload does not replay the effect that says so.
    bool Initialize(Shared<AchieveDataMpo> mpo, bool isReload);
    // The receive button.
    void GetAchieveReward();
    Task<> PlayReceiveAnimation();
    // After a collect-all: the receive effect, if this row had something to collect.
    Task<> CheckPlayRecieveAnimation();
    void DisableRecieveButton() { _receiveButton->interactable = false; }
    void SwitchActiveAllAnimations(bool value);

    bool SetReceiveButton(const AchieveDataMpo& mpo, bool isReload);
    void SetAchieveTitleText(const AchieveDataMpo& mpo);
    void SetExplanationText(const AchieveDataMpo& mpo);
    void SetProgressText(int nowValue, int completeValue);
    void SetRewardItemData(const std::optional<Item>& itemdata);
    void SetProgressSlider(const AchieveDataMpo& mpo);

    Ref<Text> _achieveTitleText, _explanationText, _progressText, _getItemNumText, _receiveButtonText;
    Ref<Image> _getItemFrame, _getItemImage, _completeImage, _progressBarImage, _imageLine, _imageCompleteLine;
    Ref<Button> _receiveButton;
    // Collectable, and in progress.
    std::array<Color, 2> _setReceiveButtonColor;
    Ref<Slider> _progressSlider;
    Ref<Animator> _completeAnimator, _canReceiveAnimator, _receiveTextAnimator, _receiveButtonAnimator,
        _receiveEffectAnimator;
    std::function<void(Shared<AchieveDataMpo>)> GetAchieveRewardAction;

private:
    Shared<AchieveDataMpo> _achieveDataMpo;
    // The row has celebrated being done, or was done from the start.
    bool _playCompleteAnimation = true;
};

class AchievePage : public PageBase {
public:
    // The rows are filled; clearing it makes the next Initialize fill them again.
    static inline bool& IsInitialized = Static(false);

    void Initialize() override;
    Task<> GetAchieveReward(Shared<AchieveDataMpo> mpo);
    void StartAchieveRewardAll() { GetAchieveRewardAll().Forget(); }
    void ReloadAchieve();
    void SwitchActiveAchieveAnimation(bool value);

    Ref<AchieveContent> _achieveContentBase;
    Ref<Node> _createAchieveContentTransform;
    Ref<Button> _getAllRewardButton;
    Ref<Animator> _getAllTextAnimator;

private:
    Task<> GetAchieveRewardAll();
    void ApplyCollected(const HomeMpo& reply);

    std::vector<Ref<AchieveContent>> _achieveList;
    bool _isReload = false;
    int fillCount_ = 0;
};

// On a row's receive effect, whose animation has the page filled again as it ends.
class RecieveEffectEvent : public Component {
public:
    void CallAchieveTabReload() { _achievePage->ReloadAchieve(); }

    Ref<AchievePage> _achievePage;
};

Ref<AchievePage> BuildAchievePage(Node& parent);
