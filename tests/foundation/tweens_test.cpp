/*
 * Checks tweens at three levels: a helper stepped by hand, an animation component, and transitions
 * that react to parents and touches. Stepping by hand gives exact values, while the tests that run
 * on simulated frames allow a tolerance for values caught in mid-movement. Transitions share one
 * preset and differ only in their own options, so expected heights and scales follow from the same
 * few movements.
 */
#include "engine/scene/time.h"
#include "foundation/blank_screen.h"
#include "foundation/tweens/ui_transition.h"

namespace {

using namespace Vellum::Birch::Transition;
using testing::ElementsAre, testing::Pointwise, testing::FloatNear;
using Loop = UITweenData::LoopMode;
using Property = UITweenData::PropertyType;

// Moves relative to the node's own place, so a negative height starts or ends below it.
UITweenData Rise(float height, float duration = 1) {
    return {.relative = true, .duration = duration, .movement = {0, height}};
}

class Tweens : public BlankScreen {
protected:
    // The preset is static and shared by the transitions made here; changing it in one test would
    // reach the others.
    static Ref<UITransition> AddTransition(Node& node) {
        static const auto preset = std::make_shared<UITransitionPreset>(UITransitionPreset{
            {.m_AnimationDatas = {
                 {State::Show, {}, {Rise(-100)}},
                 {State::Hide, {}, {Rise(200)}},
                 {State::Press, {}, {{.duration = 0.2f, .propertyType = Property::Scale, .movement = Vec3::All(0.5f)}}},
                 {State::Click, {}, {Rise(10, 0.2f)}}}}});
        const auto transition = node.Add<UITransition>();
        transition->m_TransitionData.m_Preset = preset;
        return transition;
    }
};

TEST_F(Tweens, EachLoopModeFollowsItsCourse) {
    struct Case {
        Loop loop;
        float delay;
        std::vector<float> heights;
        bool finishes = false;
    };
    // A step of 0.25 raises the node by 1. Once reports its finish only on a fifth step, after the
    // end is reached, and Loop shows 0 where 4 would be. The numbers are exact in binary, so plain
    // equality works.
    const Case cases[] = {{Loop::Once, 0, {1, 2, 3, 4}},
                          {Loop::Once, 0, {1, 2, 3, 4, 4}, true},
                          {Loop::Loop, 0, {1, 2, 3, 0, 1}},
                          {Loop::PingPong, 0, {1, 2, 3, 4, 3, 2, 1, 0, 1}},
                          {Loop::DelayedLoop, 0.375f, {0, 1.5f, 2.5f, 3.5f, 4, 4, 1.5f}},
                          {Loop::DelayedPingPong, 0.375f, {0, 1.5f, 2.5f, 3.5f, 3.5f, 2.5f, 1.5f, 0.5f, 0, 0, 1.5f}}};
    for (const Case& each : cases) {
        Node& node = Put(View("Node"));
        UITweenData tween = Rise(4);
        tween.loop = each.loop;
        tween.delay = each.delay;
        // Made anew for each case, so no elapsed time or direction carries over.
        UIAnimationHelper helper;
        bool finished = false;
        helper.Play(PlayDirection::Forward, PlayMode::Replay, [&] { finished = true; }, 0);
        Time::deltaTime = 0.25f;
        std::vector<float> heights;
        while (heights.size() < each.heights.size()) {
            helper.Step(node, {tween}, {});
            heights.push_back(node.anchoredPosition.y);
        }
        EXPECT_EQ(heights, each.heights);
        EXPECT_EQ(finished, each.finishes);
    }
}

TEST_F(Tweens, AnAnimationPausesResumesAndStopsInItsBasePose) {
    const auto animation = Put(View("Node").With<CanvasGroup>()).Add<UIAnimation>();
    const auto group = animation->node->Get<CanvasGroup>();
    animation->m_AnimationData.m_TweenDatas = {{.duration = 1, .propertyType = Property::Alpha}};
    animation->m_PlayOnAwake = true;
    // The animation still advances with the scale at 0, so it runs on unscaled time.
    Time::timeScale = 0;
    player.Wait(0.25f);
    animation->Pause();
    player.Wait(1);
    animation->Resume();
    player.Wait(0.25f);
    // Two quarters of a second were played; the paused second does not count.
    EXPECT_NEAR(group->alpha, 0.5f, 0.01f);
    animation->Stop();
    // Stopping restores the alpha from before the animation instead of keeping the current value.
    EXPECT_EQ(group->alpha, 1);
}

TEST_F(Tweens, ChildrenAreShownInTurnFromLeftToRightAndHiddenWithTheirParent) {
    const auto parent = AddTransition(Put(View("Parent")));
    parent->m_StateOnEnable = UITransition::StateOnEnable::ShowAlways;
    // Children are ordered by x, not by creation, and start 0.1 seconds apart.
    parent->m_ShowStateOption = {.m_SortChildrenBy = UITransition::StateOption::SortChildrenBy::PositionX,
                                 .m_ChildDelaySequencial = 0.1f};
    std::vector<Ref<UITransition>> children;
    for (const float x : {30.f, 10.f, 0.f, 20.f})
        children.push_back(AddTransition(View("Child").At(x, 0).BuildIn(*parent->node)));
    children[2]->m_ShowStateOption.m_IgnoreParent = true;
    const auto heights = [&] {
        std::vector<float> all;
        for (const auto& child : children) all.push_back(child->node->anchoredPosition.y);
        return all;
    };
    player.Wait(0.5f);
    // Showing runs from -100 up to 0. The child that ignores its parent is halfway at -50; those
    // at x 10, 20 and 30 lag by 0.1, 0.2 and 0.3 seconds, giving -60, -70 and -80.
    EXPECT_THAT(heights(), Pointwise(FloatNear(4), {-80, -60, -50, -70}));
    player.Wait(1);
    // Showing a parent that is already shown must not start its animation again.
    parent->Show();
    EXPECT_EQ(parent->state, State::Idle);

    // Once moved to the canvas this child no longer follows the parent, so it stays at 0 while the
    // others jump to 200.
    children[3]->node->SetParent(*player.Find("Canvas"));
    int hidden = 0;
    parent->Hide(PlayMode::Skip, 0, [&] { ++hidden; });
    player.Frames(3);
    EXPECT_THAT(heights(), ElementsAre(200, 200, 200, 0));
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(parent->isShow());
}

TEST_F(Tweens, AControlPlaysItsPressThenItsClickOrBackWhenTheFingerLeaves) {
    const auto transition = AddTransition(Put(Plate("Button").With<Button>()));
    player.Frames(1);
    player.Hold("Button", 0.5f);
    EXPECT_EQ(transition->state, State::Click);
    // The press has long reached half size; the click begins from there and the scale returns to 1
    // afterwards.
    EXPECT_EQ(transition->node->localScale.x, 0.5f);
    player.Wait(0.5f);
    EXPECT_EQ(transition->node->localScale.x, 1);

    // The finger leaves the button before it is lifted, so the press is undone without a click.
    player.Drag({360, 640}, {600, 640});
    EXPECT_EQ(transition->state, State::Press);
    player.Wait(0.5f);
    EXPECT_EQ(transition->state, State::Idle);
    EXPECT_EQ(transition->node->localScale.x, 1);
}

TEST_F(Tweens, ATransitionThatIgnoresTheHierarchyFollowsItsPermanentParent) {
    const auto near = Put(View("Near")).Add<UITransition>(), far = Put(View("Far")).Add<UITransition>();
    const auto child = near->node->AddChild("Child").Add<UITransition>();
    player.Frames(1);
    // Set before the switch below, which makes this the parent that the child follows.
    child->m_PermanentParent = far;
    child->SetIgnoreHierarchy(true);
    near->Hide();
    EXPECT_TRUE(child->isShow());
    far->Hide();
    EXPECT_FALSE(child->isShow());
    child->SetIgnoreHierarchy(false);
    // Turning the option off finds the parent in the node tree again.
    EXPECT_EQ(child->parent(), near);
}

TEST_F(Tweens, AnAnimationPlaysBackFromWhereItIs) {
    const auto animation = Put(View("Node")).Add<UIAnimation>();
    animation->m_AnimationData.m_TweenDatas = {{.duration = 1, .movement = {100, 0}}};
    animation->PlayForward();
    player.Wait(0.5f);
    animation->PlayReverse();
    player.Wait(0.25f);
    // Half a second forward reaches 50, and a quarter back leaves 25. Starting the reverse from
    // the end would give 75.
    EXPECT_NEAR(animation->node->anchoredPosition.x, 25, 3);
}

}  // namespace
