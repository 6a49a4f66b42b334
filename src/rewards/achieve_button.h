#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "server/records/records.h"

// The banner that announces a cleared achievement. A tap on it leads to the achievements.
class AchieveButton : public Component {
public:
    static constexpr int kOpenHere = 0, kOpenThroughHome = 1;

    // Shows the banner for as long as its animation plays. Throws for a reward that no achievement may give.
    void Initialize(const AchieveDataMpo& mpo);
    // Does that if the list, which may be absent, has a newly cleared one. A banner that cannot be shown is logged.
    void AnnounceNewlyCleared(const Shared<AchieveMpo>& achieve);
    void GoAchieveTab(int openType);

    Ref<Text> _achieveTitleText, _getNumText;
    Ref<Animator> _achieveButtonAnimator;
    Ref<Image> _iconFrame, _iconItem;
    // Opens my page on its achievements; set only in the home scene.
    Action _myPageDialog;

private:
    Task<> HideAfterAnimation();
};

// Hidden, under a canvas, and above its windows. `openType` is what a tap passes to GoAchieveTab.
Ref<AchieveButton> BuildAchieveButton(Node& parent, int openType);
