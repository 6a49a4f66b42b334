/*
 * Builds the town as one tree of views: sky, skyline and neighbourhood behind, then trees, lamps
 * and butterflies, and last a camera and the floor whose manager is returned. Places are given in
 * the plan's pixels, and the plan's sorting orders keep the backdrop behind whatever stands. What
 * moves does so by looping clips, each made so that its loop doesn't show.
 */
#include "town/town_view.h"

#include "town/floor/floor_parts.h"

using namespace TownParts;
using namespace TownPlan;
using namespace view;
using enum Channel;

namespace {

// The scenery reaches this far to each side of the casino, in copies of the neighbourhood.
constexpr int kNeighbourhoods = 3;
constexpr float kNeighbourhoodWidth = 608, kCasinoLeft = -20, kCasinoWidth = 760;
// 760 + 2 * 3 * 608 = 4408 pixels.
constexpr float kTownWidth = kCasinoWidth + 2 * kNeighbourhoods * kNeighbourhoodWidth;
constexpr Color kGrass = Color::Hex(0x8fd672), kZenith = Color::Hex(0x6fcdf7);

// The remainder spreads the heights: clouds 0 to 3 lie at -150, 54, -14 and -82, then the pattern
// repeats. With the eight that Backdrop asks for, step / 8 runs from 0 to 0.875, a different value
// for each.
View Cloud(int index) {
    constexpr float kCrossing = 110;
    const auto step = static_cast<float>(index);
    // When the clip loops, the cloud jumps from 900 right of its place to 900 left of it, well
    // outside the reference screen, which reaches 360 to each side.
    const auto drift = AnimationClip(kCrossing).Loop().Keys("", OffsetX, {{0, -900}, {kCrossing, 900, Ease::Linear}});
    return Ordered(Picture("town_cloud"), kSkyline)
        .At(360, -150 + 68 * static_cast<float>(index * 3 % 4))
        .Scale(0.7f + 0.15f * static_cast<float>(index % 3))
        .With<Animator>(drift)
        .Edit<Animator>([step](Animator& animator) { animator.Play("Default", step / 8); });
}

View Backdrop() {
    const auto neighbourhood = [](int index) {
        const int distance = index / 2;
        // Even indices go left and odd ones right, moving outward in pairs. Every second copy on a
        // side is mirrored, so neighbouring copies meet at the same edge of the picture. Index 0
        // is mirrored, 1 isn't, 2 isn't and 3 is.
        const bool isLeft = index % 2 == 0, isMirrored = isLeft == (distance % 2 == 0);
        // Measured from the casino's middle to the copy's middle: 380 + 304 = 684 for the nearest
        // pair, 1292 for the next.
        const float away = kCasinoWidth / 2 + (static_cast<float>(distance) + 0.5f) * kNeighbourhoodWidth;
        return Ordered(Picture("neighbourhood"), kGround)
            .Pivot(Anchor::Top)
            .At(360 + (isLeft ? -away : away), -130)
            .Do([isMirrored](Node& node) { node.localScale.x = isMirrored ? -1 : 1; });
    };
    const auto skyline = [](int index) {
        // Index 3 falls on the casino itself, with three copies to each side.
        return Laid("skyline", {kCasinoLeft + kCasinoWidth * static_cast<float>(index - 3), 0}, kSkyline).Height(240);
    };
    // The sky stops where the hall begins, and the camera's own green does for any ground beyond the pictures.
    return At("Backdrop", {0, 0},
              Ordered(Picture("white").Tint(kZenith), kSky).Size(kTownWidth, 1200).Pivot(Anchor::Bottom).At(360, 159),
              Ordered(Picture("town_sky"), kSky).Size(kTownWidth, 390).Pivot(Anchor::Top).At(360, 160),
              Repeat(8, Cloud), Repeat(7, skyline), Repeat(2 * kNeighbourhoods, neighbourhood),
              Laid("plaza", {kCasinoLeft, 834}, kGround));
}

View Tree(Vec2 place, float lean) {
    // The first and last keys are equal, so the loop has no jump.
    const auto sway = AnimationClip(4.6f).Loop().Keys("", Rotation, {{0, lean}, {2.3f, -lean}, {4.6f, lean}});
    return At("Tree", place, Standing("town_tree", 16).With<Animator>(sway));
}

View Butterfly(Vec2 place, Color color, float seconds) {
    const auto wander = AnimationClip(seconds).Loop().Drive("", [seconds](Node& node, float time) {
        // Each sine and cosine takes a whole number of turns per loop, so the end meets the start.
        // One swing across for two up and down draws a figure of eight, the ninefold term adds a
        // flutter, and the wings beat 40 times, between 0.3 and 1 of their width.
        const float turn = 2 * kPi * time / seconds;
        node.offset = {46 * std::sin(turn), 20 * std::sin(2 * turn) + 5 * std::sin(9 * turn)};
        node.localEulerAngles.z = -25 * std::cos(turn);
        node.localScale.x = 0.65f + 0.35f * std::sin(40 * turn);
    });
    return At("Butterfly", place, Picture("butterfly").Tint(color).At(0, 40).With<Animator>(wander));
}

}  // namespace

Ref<CasinoManager> BuildTown(Node& parent) {
    Node& town =
        Box("Town", Backdrop(), Tree({50, 936}, 1.2f), Tree({672, 936}, -1.2f),
            At("Lamp", {100, 984}, Standing("street_lamp", 8)), At("Lamp", {620, 984}, Standing("street_lamp", 8)),
            Butterfly({64, 992}, Color::Hex(0xffe680), 9), Butterfly({660, 990}, Color::Hex(0xffc2e0), 11))
            .BuildIn(parent);
    const auto camera = town.AddChild("Camera").Add<Camera>();
    // Half of the 720 by 1280 reference screen in world units, 3.6 by 6.4, so that the plan's
    // pixels match the canvas's.
    camera->halfSize = Vec2{360, 640} / kPixelsPerUnit;
    camera->background = kGrass;
    return town.AddChild("Floor").Add<CasinoManager>();
}
