/*
 * Builds small views on a running player's screen and checks layout, hit testing, scrolling and
 * animation together. Each test shows its view, which runs one frame so that components wake and
 * layouts settle, and then reads positions back or sends input. Nodes that a test needs later are
 * caught in refs while the view is built.
 */
#include <gmock/gmock.h>

#include "app/player.h"
#include "engine/animation/animator.h"
#include "engine/render/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "kit/lists.h"

namespace {

class Scene : public testing::Test {
protected:
    Node& Show(const View& view) {
        Node& node = view.BuildIn(*screen);
        // Without this frame the caller would read sizes before the layouts had run.
        player.Frames(1);
        return node;
    }

    // Filled by the scene that the player's initializer builds, so it has to be declared before
    // the player.
    Ref<Node> screen;
    Player player{TestScene([this](Node& root) { screen = kit::Screen(root); })};
};

TEST_F(Scene, ANodeKeepsItsPlaceAndSizeUnderANewParent) {
    Ref<Node> moved;
    Show(kit::Box("From", kit::Box("Moved").Stretch({10, 20, 30, 40}).Into(moved)).Size(200, 300).At(50, 60));
    // The new parent has another size, place and scale, so the node's own values must change for
    // it to look the same.
    Node& to = Show(kit::Box("To").Size(80, 80).Pin(Anchor::TopRight, -90, -40).Scale(2));
    const Rect before = LocalToScreen(*moved).Bounds(moved->LocalRect());
    moved->SetParent(to);
    EXPECT_EQ(LocalToScreen(*moved).Bounds(moved->LocalRect()), before);
    // The node is already a child of this one, so the reverse would close a loop.
    EXPECT_THROW(to.SetParent(*moved), std::logic_error);
}

TEST_F(Scene, AColumnFitsWrappedTextThatARowHasSized) {
    Ref<Node> words;
    const View text = kit::Paragraph().Flexible().Into(words).Edit<Text>(
        [](Text& label) { label.text = "Words that cannot stand on one line of so narrow a column."; });
    const View row = kit::Row({.spacing = 10}, kit::Gap(40), text, kit::Gap(99).Hidden()).Width(300).FitHeight();
    Node& column = Show(kit::Column({.padding = Insets::All(5)}, row).Fit());
    // 300 less the gap of 40 and one spacing of 10. The hidden gap takes neither its 99 nor a
    // second spacing.
    EXPECT_EQ(words->Size().x, 250);
    EXPECT_GT(words->Size().y, 3 * 28);
    // The padding of 5 on both sides adds 10 each way.
    EXPECT_EQ(column.Size(), (Vec2{310, words->Size().y + 10}));
}

TEST_F(Scene, AFingerMeetsWhatIsDrawnOnTopAndNothingThatAMaskHides) {
    const View lifted = kit::Box("Lifted").Size(50, 50).TakesHits().With<Canvas>(5).Edit<Canvas>(
        [](Canvas& canvas) { canvas.overrideSorting = true; });
    Show(kit::Box("All", lifted,
                  kit::Box("Mask", kit::Box("Later").Size(400, 400).TakesHits()).Size(200, 200).With<Mask>()));
    // The lifted box comes earlier than the mask and would lie under it, but its canvas sorts by
    // its own order.
    EXPECT_EQ(Stage::HitTest({360, 640})->name, "Lifted");
    EXPECT_EQ(Stage::HitTest({440, 640})->name, "Later");
    // The mask covers x from 260 to 460. The box inside it reaches to 560, but the part at 500 is
    // cut off and takes no finger.
    EXPECT_FALSE(Stage::HitTest({500, 640}));
}

TEST_F(Scene, AFlickedListCoastsAndSpringsBackToItsEnd) {
    Ref<ScrollRect> list;
    Show(kit::ScrollList(400, kit::Repeat(8, [](int) { return kit::ListRow(100); })).Into(list));
    player.Scroll({360, 640}, -1);
    EXPECT_GT(list->content->anchoredPosition.y, 0);
    for (const auto kind :
         {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerMove, InputEvent::Kind::PointerUp}) {
        // The finger goes down at 500, then moves and lifts at 620, so the list is let go while
        // still moving.
        player.Send({kind, {360, kind == InputEvent::Kind::PointerDown ? 500.f : 620.f}});
    }
    player.Wait(3);
    // The three seconds are for the coasting and the spring, which have to come to rest exactly at
    // the end.
    EXPECT_NEAR(list->NormalizedPosition(1), 0, 0.001);
}

TEST_F(Scene, AnAnimatorFollowsItsTransitionsAndPutsBackWhatAStateLeaves) {
    const AnimationClip hop = AnimationClip(0.5f).Keys("", Channel::Y, {{0, 0}, {0.5f, 80}}).Event(0.5f, "Landed");
    Ref<Animator> animator;
    Node& node = Show(kit::Box("Hopper")
                          .At(0, 7)
                          .With<Animator>(AnimatorController()
                                              .State("Idle")
                                              .State("Hop", hop)
                                              .OnTrigger("Idle", "Hop", "hop")
                                              .After("Hop", "Idle"))
                          .Into(animator));
    int landings = 0;
    node.OnMessage("Landed", [&] { ++landings; });
    // At half speed, 30 frames of a sixtieth of a second play 0.25 of the clip's 0.5 seconds. That
    // is halfway, where y is 40 of 80.
    animator->speed = 0.5f;
    animator->SetTrigger("hop");
    player.Frames(30);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.5, 0.001);
    EXPECT_NEAR(node.anchoredPosition.y, 40, 0.1);

    player.Wait(2);
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
    // Idle has no clip, so y returns to the 7 it had before the hop instead of staying where the
    // clip left it.
    EXPECT_EQ(node.anchoredPosition.y, 7);
    EXPECT_EQ(landings, 1);
    animator->Play("Fly");
    // Play accepts the unknown name, and the failure comes out of the next frame.
    EXPECT_ANY_THROW(player.Frames(1));
}

}  // namespace
