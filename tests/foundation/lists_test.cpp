/*
 * Checks how layout groups place their children and how scroll lists bring items into view. Most
 * tests build a scroll view around cells 100 units in size, move it by dragging or by a call, and
 * compare label texts or positions. The recycling lists reuse a handful of nodes for thousands of
 * items, so the labels tell which items are bound at the moment. The view spans 350 units, a
 * figure many expected values rest on.
 */
#include "foundation/blank_screen.h"
#include "foundation/helpers/object_utility.h"
#include "foundation/layout/alignment_layout_group.h"
#include "foundation/layout/recycle_grid_layout.h"
#include "foundation/layout/scroll_set.h"

namespace {

using testing::UnorderedElementsAre;
using Layout = RecycleGridLayout::Layout;

class Lists : public BlankScreen {
protected:
    // Configures the list completely before Initialize, with the content's first child as the
    // template to copy. The handler writes the index into the label, so texts and lookups such as
    // "5000" identify items.
    Ref<RecycleGridLayout> PutRecycling(Layout layout, int columns = 1) {
        const View cell = Plate("Cell").Children(View("Label").With<Text>().Stretch());
        const auto scroll = PutScrollView(view::Box("Content", view::Template(cell)).Fit());
        const auto list = scroll->content->Add<RecycleGridLayout>();
        list->layout = layout;
        list->direction = RecycleGridLayout::Direction::Vertical;
        list->columnNum = columns;
        list->spacing = {};
        list->dispNodeNum = 10'000;
        list->baseNode = scroll->content->Child(0);
        list->onDispNode.Connect([](int index, Node& node) { node.GetInChildren<Text>()->text = ToText(index); });
        list->Initialize();
        player.Frames(2);
        return list;
    }
};

TEST_F(Lists, AlignmentPlansSymmetricLinesAndCentresThem) {
    const auto group =
        Put(view::Box("Group", view::Repeat(4, [](int) { return Plate("Cell"); }))).Add<AlignmentLayoutGroup>();
    // The expected plans use as few lines as the maximum allows, with lengths at most one apart.
    // 13 items with at most 5 need three lines: 4, 5, 4.
    const std::tuple<int, int, std::vector<int>> cases[] = {
        {5, 0, {0}},        {5, 5, {5}},           {5, 6, {3, 3}},        {5, 7, {4, 3}},       {5, 13, {4, 5, 4}},
        {5, 14, {5, 4, 5}}, {3, 10, {3, 2, 3, 2}}, {3, 11, {3, 3, 3, 2}}, {4, 13, {4, 3, 3, 3}}};
    for (const auto& [most, count, lines] : cases) {
        group->maxNum = most;
        EXPECT_EQ(group->GetCalcedList(count), lines);
    }

    // One of four children is inactive, so three are placed: two in the first line and the last
    // one centred alone below.
    group->maxNum = 2;
    group->node->Child(1).SetActive(false);
    player.Frames(1);
    EXPECT_EQ(group->node->Child(0).anchoredPosition, (Vec2{-100, 100}));
    EXPECT_EQ(group->node->Child(3).anchoredPosition, (Vec2{0, -100}));
    group->layout = AlignmentLayoutGroup::Layout::Vertical;
    player.Frames(1);
    EXPECT_EQ(group->node->Child(2).anchoredPosition, (Vec2{-100, -100}));
}

TEST_F(Lists, FiveNodesShowTenThousandItems) {
    const auto list = PutRecycling(Layout::Vertical);
    // Moves the content by 120, which hides item 0; the span from 120 to 470 touches items 1 to 4.
    player.Drag({360, 700}, {360, 580});
    EXPECT_THAT(player.Texts(), UnorderedElementsAre("1", "2", "3", "4"));
    EXPECT_EQ(list->currentNodeIdx, 1);

    list->AdjustScroll(5000);
    player.Frames(1);
    EXPECT_EQ(player.Find("5000")->Position().y, 640);
    list->AdjustScroll(9999);
    // Scrolling on at the end must not bind items past 9999.
    player.Scroll({360, 640}, -5);
    EXPECT_THAT(player.Texts(), UnorderedElementsAre("9996", "9997", "9998", "9999"));
    list->AdjustScroll(0);
    player.Frames(1);
    EXPECT_THAT(player.Texts(), UnorderedElementsAre("0", "1", "2", "3"));
    // Five recycled nodes plus the template, however far the list has moved.
    EXPECT_EQ(list->node->ChildCount(), 5 + 1);
}

TEST_F(Lists, AGridRecyclesWholeLines) {
    const auto grid = PutRecycling(Layout::Grid, 3);
    player.Drag({360, 700}, {360, 580});
    // The index advances by a whole line of three, not by single items.
    EXPECT_EQ(grid->currentNodeIdx, 3);
    EXPECT_EQ(player.Find("17")->anchoredPosition, (Vec2{100, -550}));
    EXPECT_EQ(grid->GetAnchoredPosition(-1), (Vec2{100, 50}));
    // 10,000 items in three columns take 3,334 lines of 100.
    EXPECT_EQ(grid->node->Size().y, 333'400);
}

TEST_F(Lists, ARowRecyclesSideways) {
    const auto row = PutRecycling(Layout::Horizontal);
    // A shift of 250 shows the span from 250 to 600, which is items 2 to 5.
    player.Drag({480, 640}, {230, 640});
    EXPECT_THAT(player.Texts(), UnorderedElementsAre("2", "3", "4", "5"));
    row->AdjustScroll(70);
    player.Frames(1);
    EXPECT_EQ(player.Find("70")->Position().x, 360);
}

TEST_F(Lists, AListShorterThanItsViewStaysAtItsStart) {
    const auto list = PutRecycling(Layout::Vertical);
    list->dispNodeNum = 3;
    list->AdjustScroll(2);
    player.Frames(1);
    // Three items fill 300 of the 350 units, so there is nothing to scroll and the request for
    // item 2 is held at the start.
    EXPECT_EQ(list->node->anchoredPosition, Vec2{});
    EXPECT_THAT(player.Texts(), UnorderedElementsAre("0", "1", "2", "3"));
}

TEST_F(Lists, ItemsAreBroughtIntoPlaceAtOnceOrSteadily) {
    const auto scroll =
        PutScrollView(view::Column({}, view::Repeat(20, [](int) { return Plate("Cell"); })).Dock(Anchor::Top).Fit());
    const auto set = scroll->node->Add<ScrollSet>();
    const Ref<Node> content = scroll->content;
    player.Frames(1);
    set->AdjusVerticalWarp(scroll, content->Child(4));
    player.Wait(0.1f);
    EXPECT_EQ(content->anchoredPosition.y, 400);

    // Speed 5 moves about 500 units in a second here, from 400 to 900. The end stops the movement
    // at 2000 - 350, before item 19 can reach the top.
    set->AdjusVerticalScroll(scroll, content->Child(19), 5);
    player.Wait(1);
    EXPECT_NEAR(content->anchoredPosition.y, 900, 10);
    player.Wait(2);
    EXPECT_EQ(content->anchoredPosition.y, 2000 - 350);

    set->StartRoutine(ObjectUtility::AdjustScroll(scroll, content->Child(10)));
    player.Wait(0.1f);
    EXPECT_EQ(content->Child(10).Position().y, 640);
    // The scroll view must be left with its elastic movement after the adjustment.
    EXPECT_EQ(scroll->movementType, ScrollRect::MovementType::Elastic);
}

TEST_F(Lists, ItemsOfARowAreBroughtToTheMiddle) {
    const auto scroll =
        PutScrollView(view::Row({}, view::Repeat(20, [](int) { return Plate("Cell"); })).Dock(Anchor::Left).Fit());
    const auto set = scroll->node->Add<ScrollSet>();
    scroll->horizontal = true;
    player.Frames(1);
    set->AdjusHorizontalWarp(scroll, scroll->content->Child(9));
    player.Wait(0.1f);
    EXPECT_EQ(scroll->content->Child(9).Position().x, 360);
    // Horizontal speed is in units per second, unlike the vertical call. Item 4 starts 500 left of
    // the middle at -140 and is at 110 after half a second.
    set->AdjusHorizontalScroll(scroll, scroll->content->Child(4), 500);
    player.Wait(0.5f);
    EXPECT_NEAR(scroll->content->Child(4).Position().x, 110, 10);
    player.Wait(1);
    EXPECT_EQ(scroll->content->Child(4).Position().x, 360);
}

TEST_F(Lists, AListFillsItsNodesAgainAndRefitsOnDemand) {
    const auto row = PutRecycling(Layout::Horizontal);
    player.Drag({480, 640}, {230, 640});
    std::vector<int> filled;
    row->onDispNode.Connect([&](int index, Node&) { filled.push_back(index); });
    // Refills only the nodes in view, in index order, without any scrolling.
    row->CallOnDispNode();
    EXPECT_THAT(filled, testing::ElementsAre(2, 3, 4, 5));
    row->dispNodeNum = 7;
    // The new count reaches the content size within this call: 7 * 100.
    row->SetDirty();
    EXPECT_EQ(row->node->Size().x, 700);
}

TEST_F(Lists, AnUpdaterEnablesItsGroupAnewInEveryFrame) {
    struct Counting : AlignmentLayoutGroup {
        // Replaces the base behaviour and just counts: once when the component is added, then once
        // in each of the three frames.
        void OnEnable() override { ++timesEnabled; }
        int timesEnabled = 0;
    };
    const auto group = Put(View("Group")).Add<Counting>();
    group->node->Add<LayoutUpdater>()->layoutGroup = group;
    player.Frames(3);
    EXPECT_EQ(group->timesEnabled, 4);
}

}  // namespace
