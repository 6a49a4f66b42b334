/*
 * Exercises the helper functions on a blank screen, from cloning, pooling and tweening nodes to
 * colours, enum descriptions, random picks and text files. Tests put small views on the canvas,
 * call a helper, and compare the nodes at once or after simulated time. Tweens and delayed
 * destruction need that time to pass, while tweens of duration 0 are checked without a frame
 * between. Failure cases are covered beside the normal ones, since the helpers differ in how they
 * answer: an exception, a default value or a log entry.
 */
#include <fstream>

#include "core/files.h"
#include "engine/scene/time.h"
#include "foundation/blank_screen.h"
#include "foundation/helpers/animation_helpers.h"
#include "foundation/helpers/descriptions.h"
#include "foundation/helpers/file_extensions.h"
#include "foundation/helpers/instances.h"
#include "foundation/helpers/object_utility.h"
#include "foundation/helpers/pose_setters.h"

namespace {

using testing::ElementsAre, testing::IsEmpty, testing::SizeIs, testing::ThrowsMessage, testing::StrEq;
using Helpers = BlankScreen;

// Tin has no description of its own, so GetDescription has to fall back to its name.
enum class Medal { Gold, Tin };
// The unnamed argument only selects the overload by its type; its value is not read.
constexpr auto MembersOf(Medal) {
    return std::to_array<EnumMember<Medal>>({{Medal::Gold, "Gold", "First place"}, {Medal::Tin, "Tin"}});
}

TEST_F(Helpers, CreateNodeGrowsItsListAndShowsExactlyTheFirstNodes) {
    const Ref<Image> original = Put(view::Template(Plate("Cell"))).Get<Image>();
    std::vector<Ref<Image>> list;
    int made = 0;
    // Pairs the count asked for with the nodes made so far. Going from 5 to 3 hides two and makes
    // none, 6 then adds a single node, and -1 shows none.
    for (const auto [wanted, total] : {std::pair{5, 5}, {3, 5}, {6, 6}, {-1, 6}}) {
        const auto shown = ObjectUtility::CreateNode(original, wanted, list, [&](const Ref<Image>&) { ++made; });
        EXPECT_EQ(std::ssize(shown), std::max(wanted, 0));
        EXPECT_EQ(Sight::Nodes("Cell").size(), shown.size());
        EXPECT_EQ(made, total);
    }

    original->node->SetActive(true);
    // A count of 0 returns before the original is hidden, whereas two copies leave it inactive. A
    // null original throws even for a count of 0.
    EXPECT_THAT(ObjectUtility::Clone(original, 0), IsEmpty());
    EXPECT_TRUE(original->node->IsActiveSelf());
    EXPECT_THAT(ObjectUtility::Clone(2, original->node), SizeIs(2));
    EXPECT_FALSE(original->node->IsActiveSelf());
    EXPECT_THAT([] { ObjectUtility::Clone(Ref<Node>(), 0); }, ThrowsMessage<std::exception>(StrEq("nullだぞ")));
}

TEST_F(Helpers, CopiesKeepTheLocalOrTheWorldPoseAndACleanDestroyHidesAtOnce) {
    const Ref<Node> original = Put(view::Template(Plate("Cell")).At(10, 20).Rotate(30));
    const Ref<Node> other = Put(View("Other").At(100, 0));
    // GenerateObject keeps the world position under the new parent; Clone keeps the local one, so
    // its copy lands 100 further right.
    EXPECT_EQ(CustomGenerate::GenerateObject(original, other)->Position(), original->Position());
    const Ref<Node> copy = ObjectExtensions::Clone(original, true, other);
    EXPECT_EQ(copy->Position(), original->Position() + Vec3(100, 0));

    // The copy leaves its parent and is hidden at once, but the node itself lives until the second
    // is over. The reference then tests false.
    ObjectExtensions::Destroy(copy, 1);
    EXPECT_EQ(other->ChildCount(), 1);
    player.Wait(0.9f);
    EXPECT_FALSE(copy->IsActiveSelf());
    player.Wait(0.2f);
    EXPECT_FALSE(copy);
}

TEST_F(Helpers, PoolReusesItsFirstFreeInstanceAndDropsDestroyedOnes) {
    ObjectPool<Image> pool(Put(view::Template(Plate("Cell"))).Get<Image>(), player.Find("Canvas"));
    const Ref<Image> first = pool.GetObject(), second = pool.GetObject();
    // Clear frees the instances without destroying them, which is why the first one comes back
    // next.
    pool.Clear();
    EXPECT_EQ(pool.GetObject(), first);
    first->node->Destroy();
    // Gives the destruction a frame to take effect before the pool is asked again.
    player.Frames(1);
    EXPECT_EQ(pool.GetObject(), second);
    EXPECT_THAT(pool.ActiveObjeList(), ElementsAre(second));
}

TEST_F(Helpers, TweensStepAtOnceEndExactlyAndHaltWithTheirNode) {
    std::vector<int> values;
    // Set by hand because the first step runs inside the call, before a frame has passed: 10 *
    // 0.25 = 2.5, rounded to 2.
    Time::deltaTime = 0.25f;
    ObjectUtility::UpdateValue(0, 10, 1, [&](int value) { values.push_back(value); }).Forget();
    EXPECT_THAT(values, ElementsAre(2)) << "2.5 goes to the even neighbour";

    const Ref<Text> label = Put(View("Label").At(5, 7)).Add<Text>();
    const Ref<Image> halted = Put(Plate("Halted")).Get<Image>();
    player.Frames(1);
    label->StartRoutine(ObjectUtility::UpdateTextValue(label, 0, 10, 1, "x"));
    label->StartRoutine(ObjectUtility::UpdateLocalPosY(label, 50, 1));
    label->StartRoutine(ObjectUtility::UpdateLocalScale(label, 3, 0));
    // A null image is passed on purpose; the label's other routines must still reach their ends.
    label->StartRoutine(ObjectUtility::UpdateColor(Ref<Image>(), {}, 1));
    halted->StartRoutine(ObjectUtility::UpdateAlpha(halted, 0, 1));
    player.Wait(0.55f);
    EXPECT_EQ(label->text, "x5");
    // Deactivating the node stops its routine, so alpha stays where 0.55 of the second brought it:
    // 1 - 0.55 = 0.45.
    halted->node->SetActive(false);
    player.Wait(1);
    EXPECT_EQ(values.back(), 10);
    EXPECT_EQ(label->text, "x10");
    EXPECT_EQ(label->node->LocalPosition(), Vec3(5, 50));
    EXPECT_EQ(label->node->localScale, Vec3::All(3));
    EXPECT_NEAR(halted->color.a, 0.45f, 0.03f);
}

TEST_F(Helpers, SettersChangeOnlyTheAxesThatTheyName) {
    Node& node = Put(View("Node").Depth(5).Size(10, 20));
    // The form with two numbers keeps the depth of 5, while the Vec2 form below resets it to 0.
    TransformExtensions::SetLocalPosition(node, 1, 2);
    TransformExtensions::AddPositionY(node, 3);
    EXPECT_EQ(node.LocalPosition(), Vec3(1, 5, 5));
    TransformExtensions::SetLocalPosition(node, Vec2{1, 2});
    EXPECT_EQ(node.LocalPosition(), Vec3(1, 2, 0));
    RectTransformExtensions::AddSizeDeltaY(node, 1);
    EXPECT_EQ(node.sizeDelta, (Vec2{10, 21}));
}

// Wraps the awaitable in a task that a test can poll. The reference is taken by value so that it
// lives as long as the coroutine.
Task<> AwaitEnd(Ref<Animator> animator) {
    co_await WaitForAnimation(animator);
}

TEST_F(Helpers, AnimationsSendTheirEventsAreAwaitedAndPutTheirNodeAway) {
    Node& node = Put(Plate("Effect").With<Animator>(AnimationClip(1).Event(0.5f, "CallEvent2")));
    std::string heard;
    node.Add<AnimationCallEvent>()->event2.Connect([&] { heard += "event "; });
    const auto finish = node.Add<AnimationFinishObject>();
    finish->endEvent.Connect([&] { heard += "end "; });
    // Kept off during the wait, as this component deactivates the node when the animation ends.
    finish->SetEnabled(false);
    const Task<> wait = AwaitEnd(node.Get<Animator>());
    player.Wait(0.9f);
    EXPECT_FALSE(wait.IsDone());
    player.Wait(0.2f);
    EXPECT_TRUE(wait.IsDone());
    finish->SetEnabled(true);
    player.Wait(1);
    EXPECT_EQ(heard, "event end ");
    EXPECT_FALSE(node.IsActiveSelf());
}

TEST_F(Helpers, ReadsColoursDescriptionsAndRandomPicks) {
    // Eight digits carry alpha last, so this is red with alpha 0. Three digits are the short form,
    // and malformed input gives the default colour.
    EXPECT_EQ(ObjectUtility::ToColor("#ff000000"), (Color{1, 0, 0, 0}));
    EXPECT_EQ(ObjectUtility::ToColor("#0f0"), (Color{0, 1, 0}));
    EXPECT_EQ(ObjectUtility::ToColor("Blue"), (Color{0, 0, 1}));
    for (const char* bad : {"", "#", "#12345", "#gg0000", "mud"}) EXPECT_EQ(ObjectUtility::ToColor(bad), Color());
    EXPECT_EQ(EnumExtensions::GetDescription(Medal::Gold), "First place");
    EXPECT_EQ(EnumExtensions::GetDescription(Medal::Tin), "Tin");

    // The scripted source makes the pick repeatable: 1 selects the element at index 1, which is 5.
    Random::SetSource(std::make_shared<ScriptedRandom>(std::deque<double>{1}));
    std::vector list{4, 5, 6};
    EXPECT_EQ(ObjectUtility::GetRemoveRandom(list), 5);
    EXPECT_THAT(list, ElementsAre(4, 6));
    EXPECT_EQ(ObjectUtility::GetRandom(std::vector<int>()), 0);
}

TEST_F(Helpers, TextFilesGetTheirEndingOnceAndFailQuietlyWhereNoneCanBeMade) {
    FileExtensions::WriteTextFile("notes/a", "a longer text");
    // Names the same file as the line above, since the ending is added only where it is missing.
    // The shorter text must replace the longer one entirely.
    FileExtensions::WriteTextFile("notes/a.txt", "メモ");
    EXPECT_EQ(FileExtensions::ReadTextFile("notes/a"), "メモ");
    EXPECT_EQ(FileExtensions::ReadTextFile("notes/a.txt.bak"), "");
    // With false, an existing file counts as success and keeps its content.
    EXPECT_TRUE(FileExtensions::CreateFile(FileExtensions::BasePath() + "/notes/a.txt", false));
    EXPECT_EQ(ReadFile(FileExtensions::BasePath() + "/notes/a.txt"), "メモ");

    // The folder cannot be made because a file already has that name; this is logged instead of
    // thrown.
    FileExtensions::WriteTextFile("notes/a.txt/b", "x");
    EXPECT_TRUE(player.Logged("フォルダ作成失敗"));
}

TEST_F(Helpers, ListSettersPassOverWhatIsMissingAndSearchesOverWhatIsInactive) {
    Node& shelf = Put(view::Box("Shelf", Plate("Red cup"), Plate("Blue cup").Hidden(), Plate("Cupboard")));
    // The search respects case, so "Cupboard" does not match, and the last argument decides
    // whether the hidden cup counts.
    EXPECT_THAT(ObjectUtility::FindContainsName(shelf, "cup", false), SizeIs(1));
    EXPECT_THAT(ObjectUtility::FindContainsName(shelf, "cup", true), SizeIs(2));

    const auto image = ObjectUtility::GetComponentCreateIfMissing<Image>(shelf.Child(0));
    const auto label = ObjectUtility::GetComponentCreateIfMissing<Text>(shelf);
    // Null entries in the list are skipped and the remaining ones still set.
    ObjectUtility::SetSprite<Image>({nullptr, image}, FindSprite("icon_coin"));
    ObjectUtility::SetText({nullptr, label}, "cups");
    EXPECT_EQ(shelf.Child(0).Get<Image>()->sprite, FindSprite("icon_coin"));
    EXPECT_EQ(label->text, "cups");

    ObjectUtility::UpdateLocalPos(image, {1, 2, 3}, 0).Forget();
    ObjectUtility::UpdateLocalPosX(image, 9, 0).Forget();
    EXPECT_EQ(image->node->LocalPosition(), Vec3(9, 2, 3));

    ToDo::Log("saucers", ObjectExtensions::CreateFromResources("Loading"));
    EXPECT_TRUE(player.Logged("Unfinished</color> : saucers (Loading)"));
}

}  // namespace
