/*
 * Builds the animated shows on the slot machine's stage and the hosts who stand by it. Performance
 * picks a show for an effect type, while FeverParty and Hosts are asked for directly. Nearly all
 * movement is a pure function of the time handed in: each actor's function returns a full Posture,
 * so no earlier frame has to be remembered; the hosts' ducking is the exception. Parts of a show
 * agree because their times are written to match, so a moved key usually has partners to move with
 * it.
 */
#include "slot/stage/performances.h"

#include "engine/scene/time.h"
#include "slot/stage/stagecraft.h"

namespace {

using namespace stagecraft;
using enum Animal;
using view::Box;
using view::Picture;

// The stories turn at this second, and so do their jingles.
constexpr float kClimax = 7;

View Crown() {
    return Prop("crown", 0, 56).Scale(0.8f).Rotate(6);
}

View Notes(float x, float y) {
    return Particles({.sprites = {"prop_note"},
                      .colors = {kGold, kTeal, kPink},
                      .rate = 2.4f,
                      .direction = {55, 125},
                      .speed = {60, 100},
                      .lifetime = {1.6f},
                      .size = {26, 38},
                      .fadeIn = 0.15f})
        .At(x, y);
}

View Rays(float x, float y, float scale, Color color) {
    return Turning(Picture("slot_rays").At(x, y).Scale(scale).Tint(color), 24);
}

// Five in a row kick to one side and the other, twirl in turn, and finish with their arms up.
View LineDance() {
    const auto dancer = [](int index) {
        constexpr Animal kLine[]{Dog, Bear, Bunny, Pig, Elephant};
        const auto place = static_cast<float>(index);
        const auto dance = [place](float time) -> Posture {
            // At 160 beats a minute, beat 24 falls at 9 seconds, when the caption appears. The
            // homes are 102 apart around the middle: -204, -102, 0, 102 and 204.
            const float beat = time * 160 / 60, home = (place - 2) * 102;
            if (beat >= 24) return Cheering(time + place * 0.08f, home);
            // The twirl passes down the line, each dancer starting 0.6 beats after the last and
            // taking 1.5 beats. The first turns from beat 12 to 13.5, the fifth from 14.4 to 15.9.
            const float kick = Wave(beat / 4), twirl = Clamp01((beat - 12 - place * 0.6f) / 1.5f);
            // The sign of kick decides which leg lifts, and max holds the other at 0. A kick of
            // 0.5 gives legs of 0 and 47.5 and arms of 80 and 96. The cosine takes facing from 1
            // through -1 and back to 1, one full turn per twirl.
            return {.x = home + 14 * Wave(beat / 8),
                    .y = 12 * Hop(beat) + 34 * Hop(twirl),
                    .lean = 11 * kick,
                    .arms = {88 - 16 * kick, 88 + 16 * kick},
                    .legs = {std::max(0.f, -95 * kick), std::max(0.f, 95 * kick)},
                    .headTilt = -7 * kick,
                    .eyes = beat > 12 ? Eyes::Happy : Eyes::Open,
                    .facing = std::cos(2 * kPi * twirl)};
        };
        return Actor({kLine[index], index % 2 == 0 ? kRed : kGold, {Prop("top_hat", 14, 54).Scale(0.8f).Rotate(-14)}},
                     dance, 0.84f);
    };
    return Box("LineDance", Backdrop("cabaret"), Spotlight(-170, kGold, 0), Spotlight(170, kGold, 0.5f),
               view::Repeat(5, dancer), From(6, Confetti()), Caption(9, "bravo"));
}

View Band() {
    // Each plays on the beat, and steps out for a solo in one bar of the tune.
    const auto player = [](const Costume& costume, float x, int soloBar, Posture::Pair arms, Posture::Pair swing) {
        return Actor(
            costume,
            [=](float time) -> Posture {
                // bar counts four-beat bars from the start of this player's solo, so the solo
                // lasts while it is between 0 and 1. With soloBar 1 that is beats 4 to 8, or about
                // 1.7 to 3.3 seconds.
                const float beat = time * 144 / 60, bar = beat / 4 - static_cast<float>(soloBar);
                // Beat 22 is at about 9.2 seconds, together with the caption. Dividing x by 900
                // keeps the players from cheering in step.
                if (beat >= 22) return Cheering(time + x / 900, x);
                const bool isSolo = bar >= 0 && bar < 1;
                return {.x = x,
                        .y = (isSolo ? 26.f : 5.f) * Hop(beat),
                        .lean = (isSolo ? 12.f : 4.f) * Wave(beat / 2),
                        .squash = 0.06f * (1 - Hop(beat)),
                        .arms = {arms.left + swing.left * Wave(beat), arms.right + swing.right * Wave(beat)},
                        .legs = {0, 16 * Hop(beat)},
                        .headTilt = 7 * Wave(beat / 2),
                        .eyes = isSolo ? Eyes::Shut : Eyes::Happy};
            },
            0.92f);
    };
    const View maraca = Prop("maraca", 0, -16).Rotate(180);
    // The soloBar numbers give the pig, bunny, elephant and bear bars 1 to 4 in that order. The
    // bear's solo ends at beat 20, about 8.3 seconds, which is when the confetti starts.
    return Box(
        "Band", Backdrop("club"), Spotlight(-120, kPink, 0), Spotlight(120, kTeal, 0.4f),
        player({Bear, kTeal, {}, {Prop("drum", 0, -32).Scale(0.85f)}}, -190, 4, {-12}, {30, -30}),
        player({Bunny, kViolet, {}, {Prop("guitar", 20, -4).Scale(0.8f).Rotate(22)}}, -68, 2, {-26, 80}, {20, 4}),
        player({Elephant, kGold, {}, {}, {maraca}, {maraca}}, 186, 3, {85}, {26, -26}),
        player({Pig, kRed, {Prop("shades", 0, 4), Prop("trumpet", 44, -26).Scale(0.85f).Rotate(8)}}, 56, 1, {-55, 140},
               {3, 6}),
        Notes(-150, 130), Notes(0, 150), Notes(150, 150), From(8.3f, Confetti()), Caption(9.2f, "bravo"));
}

// The bunny rides a bunch of balloons up to the big one, which bursts into coins.
View BalloonRide() {
    // The three balloons share their bottom pivot and fan out in steps of 19 degrees, at 212, 193
    // and 174.
    const auto bunch = view::Repeat(3, [](int index) {
        constexpr Color kColors[]{kRed, kTeal, kViolet};
        return Prop("balloon")
            .Pivot(Anchor::Bottom)
            .Scale(0.85f)
            .Tint(kColors[index])
            .Rotate(212 - 19.f * static_cast<float>(index));
    });
    const auto ride = [](float time) -> Posture {
        // Grows from 0 to 1 between 1.2 and 3 seconds and scales the height, the lean and the
        // kicking legs, so the bunny stays still on the ground until the lift begins.
        const float aloft = Along(time, {{1.2f, 0}, {3, 1}});
        // The eyes are chosen by the first test that holds, so the later time must come first:
        // open from second 3, wide from 7 to 7.6 as the balloon bursts, then happy.
        return {.x = Along(time, {{1.2f, -40}, {4, -130}, {kClimax, 20}, {9, -10}}),
                .y = aloft * (34 + 10 * Wave(time / 2)),
                .lean = aloft * (8 * Wave(time / 2) + 6),
                .arms = {time > kClimax ? 110 + 25 * Wave(time * 2) : 30, 128},
                .legs = {aloft * 22 * Wave(time), -aloft * 22 * Wave(time)},
                .eyes = time > kClimax + 0.6f || time < 3 ? Eyes::Happy
                        : time > kClimax                  ? Eyes::Wide
                                                          : Eyes::Open};
    };
    const auto friendBelow = [](Animal animal, Color shirt, float x) {
        return Actor({animal, shirt}, [x](float time) { return Cheering(time / 2 + x, x); }, 0.7f);
    };
    // Most of the climb is shown by the ground dropping 200 between seconds 2 and 4.5, while the
    // bunny itself rises only a little.
    const auto sink = [](Node& node, float time) { node.offset.y = Along(time, {{2, 0}, {4.5f, -200}}); };
    const auto cloud = [](int index) {
        const auto place = static_cast<float>(index);
        return Moving(Prop("cloud").Scale(0.6f + 0.12f * place), [place](Node& node, float time) {
            // The larger clouds drift down faster, which makes them seem nearer: 40 a second for
            // the first and 82 for the fourth. Each starts moving at second 2, as the ground does.
            const float climbed = std::max(0.f, time - 2) * (40 + 14 * place);
            // Wrapping the height at 460 brings a cloud that has sunk to -50 back in at 410, so
            // four are enough for the whole ride.
            node.anchoredPosition = {Wrap(place * 290, 520) - 220 + time * 6,
                                     Wrap(290 + place * 97 - climbed, 460) - 50};
        });
    };
    const View prize =
        Moving(Prop("balloon").Tint(kGold).Children(view::Icon("icon_coin", 40).At(0, 44)), [](Node& node, float time) {
            node.anchoredPosition = {150, Along(time, {{3, 520}, {6, 120, Ease::OutQuad}})};
            // Swells from 1.5 to 2 in the second before the climax. The view is then taken away by
            // During at the moment the burst of coins starts.
            node.localScale = Vec3::All(Along(time, {{6, 1.5f}, {kClimax, 2, Ease::InQuad}}));
            node.localEulerAngles.z = 5 * Wave(time / 2);
        });
    return Box(
        "Balloon", Backdrop("sky"), view::Repeat(4, cloud),
        Moving(Box("Ground", Backdrop("meadow"), friendBelow(Pig, kRed, -190), friendBelow(Bear, kBlue, 170)), sink),
        During(0, kClimax, prize), Actor({Bunny, kTeal, {}, {}, {}, bunch}, ride, 0.8f).Do([](Node& node) {
            // The rider hangs in the air, so the puppet's own shadow is switched off. The lookup
            // relies on the puppet having a node of that name.
            node.Find("puppet_shadow")->SetActive(false);
        }),
        From(kClimax,
             Box("Prize", Burst({"icon_coin", "prop_star"}, 40, 150, 200), Shower({"icon_coin"}, 34, 14), Confetti())),
        Caption(kClimax + 0.4f, "jackpot"));
}

// The elephant rolls about on a ball and then leaps for the podium, through a burning hoop or into it.
View Circus(bool lands) {
    constexpr float kLeap = 6, kBallTop = 70, kPodiumX = 170, kPodiumTop = 34;
    // The ball's place at kLeap has to equal the -150 where the flight below starts, or the
    // elephant would jump sideways. Afterwards it rolls off to the left.
    const auto ballX = [](float time) {
        return Along(time, {{0, -170}, {2, -90}, {3.6f, -190}, {5, -150}, {kLeap, -150}, {8, -380}});
    };
    const auto leap = [=](float time) -> Posture {
        if (time < kLeap) {
            // The wobble fades out as the crouch deepens, so at kLeap the lean is 0 and joins the
            // start of the flight without a jerk.
            const float crouch = Along(time, {{5, 0}, {kLeap, 1}}), wobble = Wave(time) * (1 - crouch);
            return {.x = ballX(time),
                    .y = kBallTop,
                    .lean = 9 * wobble,
                    .squash = 0.24f * crouch,
                    .arms = {90 + 28 * wobble - 60 * crouch, 90 - 28 * wobble - 60 * crouch},
                    .legs = {14 * Wave(time * 2), -14 * Wave(time * 2)},
                    .eyes = crouch > 0 ? Eyes::Shut : Eyes::Open};
        }
        if (time < kClimax) {
            // The flight lasts exactly one second, from kLeap to kClimax, so the seconds flown
            // serve directly as the 0 to 1 fraction for Lerp. If either time moves, this must be
            // divided by the new length.
            const float flown = time - kLeap;
            // A success turns once, -360 degrees, and arrives upright. A failure turns -450, a
            // full turn and a quarter more, which matches the -90 of the fallen posture below.
            return {.x = Lerp(-150.f, lands ? kPodiumX : 60, flown),
                    .y = Lerp(kBallTop, lands ? kPodiumTop : 0, flown) + 70 * Hop(flown),
                    .lean = (lands ? -360.f : -450.f) * flown,
                    .arms = {130},
                    .eyes = lands ? Eyes::Shut : Eyes::Wide};
        }
        const float since = time - kClimax;
        if (lands) {
            // The cheer is reckoned from the floor, so the podium's height is added to it.
            Posture bow = Cheering(since, kPodiumX);
            bow.y += kPodiumTop;
            return bow;
        }
        // Having hit the floor, the elephant bounces once, up to 10 after 0.2 seconds and back to
        // -24 by 0.8, and then lies there dizzy.
        return {.x = 60,
                .y = Along(since, {{0, -24}, {0.2f, 10, Ease::OutQuad}, {0.8f, -24, Ease::OutBounce}}),
                .lean = -90,
                .arms = {70 + 14 * Wave(since * 2), 20},
                .legs = {30 + 14 * Wave(since * 3), 10},
                .eyes = Eyes::Dizzy};
    };
    const View ball = Moving(Prop("ball").Scale(0.8f), [=](Node& node, float time) {
        node.anchoredPosition = {ballX(time), kFloor + 35};
        // Ties the turn to the distance, so the ball rolls instead of sliding: the last 230 units
        // to the left turn it 368 degrees, a little over once.
        node.localEulerAngles.z = -1.6f * ballX(time);
    });
    const View hoop = Moving(Prop("hoop", 10, 190), [=](Node& node, float time) {
        node.localScale.x = 1 + 0.05f * Wave(time * 5);
        node.localEulerAngles.z = lands ? 0 : Along(time, {{6.6f, 0}, {7.4f, -400, Ease::Linear}});
        // In the failure the hoop is knocked away with the elephant still in flight, starting at
        // second 6.6 and moving by the full 420 and 120 by 7.4. The spin above uses the same two
        // times.
        node.offset = Vec2{420, 120} * (lands ? 0 : Along(time, {{6.6f, 0}, {7.4f, 1, Ease::Linear}}));
    });
    const auto ringmaster = [lands](float time) -> Posture {
        if (time < kClimax)
            return {.x = 88,
                    .y = 20,
                    .arms = {100 + 14 * Wave(time), 20},
                    .headTilt = 6,
                    .eyes = time > 5 ? Eyes::Wide : Eyes::Open};
        // At the climax the ringmaster runs from 88 to -140 within a second, clearing the space by
        // the podium for the elephant.
        const float x = Along(time, {{kClimax, 88}, {8, -140}});
        if (lands) return Cheering(time, x);
        return {.x = x, .y = 8 * Hop(time * 4), .arms = {160}, .headTilt = 10 * Wave(time * 2), .eyes = Eyes::Wide};
    };
    const auto star = [](int index) {
        return Moving(Prop("star").Scale(0.7f), [index](Node& node, float time) {
            // Offsets of 0, a third and two thirds keep the three stars apart on their shared path
            // around the dizzy elephant's head.
            const float turn = time + static_cast<float>(index) / 3;
            node.anchoredPosition = {116 + 44 * Wave(turn), 140 + 12 * Wave(turn + 0.25f)};
        });
    };
    return Box("Circus", Backdrop("circus"), Spotlight(-150, {}, 0), Spotlight(150, {}, 0.5f),
               Actor({Pig, kRed, {Prop("top_hat", 0, 58)}}, ringmaster, 0.62f), Prop("podium", kPodiumX, 46), ball,
               Actor({Elephant, kViolet}, leap, 0.82f), hoop,
               From(kClimax, Box("Finish", Burst({"prop_star"}, 16, lands ? kPodiumX : 70, 90),
                                 lands ? Confetti() : Box("Stars", view::Repeat(3, star)))),
               Caption(kClimax + 0.2f, lands ? "bravo" : "oops"));
}

// The dog steps, flips, spins on his head and strikes a pose; his crew nods along.
View Breakdance() {
    // One beat is 0.625 seconds at 96 beats a minute. The dance changes at beats 6, 8, 14 and 16,
    // which are 3.75, 5, 8.75 and 10 seconds.
    constexpr float kBeat = 60.f / 96;
    // The tests run in order of time and each gives only its upper limit, so they must stay in
    // this order. Each move ends at the height and angle at which the next begins.
    const auto dance = [](float time) -> Posture {
        const float beat = time / kBeat, step = Wave(beat / 2);
        if (beat < 6) {
            return {.x = 50 * Wave(beat / 4),
                    .y = 12 * Hop(beat),
                    .lean = -12 * step,
                    .squash = 0.1f * (1 - Hop(beat)),
                    .arms = {70 + 65 * step, 70 - 65 * step},
                    .legs = {std::max(0.f, 55 * step), std::max(0.f, -55 * step)},
                    .headTilt = 10 * step};
        }
        // Over two beats the flip turns 540 degrees and rises by 48, which leaves the dog upside
        // down at the height where the head spin starts.
        if (beat < 8)
            return {.y = 70 * Hop(beat / 2) + 24 * (beat - 6), .lean = 270 * (beat - 6), .arms = {120}, .legs = {35}};
        if (beat < 14)
            return {.y = 48,
                    .lean = 180 + 7 * step,
                    .arms = {105},
                    .legs = {50 + 22 * Wave(beat)},
                    .facing = Wave(beat + 0.25f)};
        // The reverse of the flip in: two beats of 270 degrees take the lean from 180 to 720,
        // upright again, while the height falls from 48 to 0.
        if (beat < 16)
            return {.y = 60 * Hop(beat / 2) + 24 * (16 - beat), .lean = 180 + 270 * (beat - 14), .arms = {120}};
        return {.lean = 10, .arms = {-50, 135}, .legs = {10, 34}, .headTilt = -12};
    };
    const auto crew = [](const Costume& costume, float x) {
        return Actor(
            costume,
            [x](float time) -> Posture {
                const float beat = time / kBeat;
                // The crew stops nodding and cheers from beat 8, when the head spin and the burst
                // of stars begin.
                if (beat >= 8) return Cheering(beat / 2, x);
                return {.x = x,
                        .squash = 0.08f * Hop(beat),
                        .arms = {-50},
                        .headTilt = 9 * Wave(beat / 2),
                        .eyes = Eyes::Shut};
            },
            0.74f);
    };
    const View boombox = Moving(Prop("boombox", -130, 56), [](Node& node, float time) {
        // Wrapping at one beat gives a sawtooth: the boombox jumps to 0.72 on each beat and
        // shrinks towards 0.64 until the next.
        node.localScale = Vec3::All(0.72f - 0.08f * Wrap(time / kBeat, 1));
    });
    return Box("HipHop", Backdrop("street"), Spotlight(-140, kViolet, 0), Spotlight(140, kTeal, 0.5f),
               crew({Bear, kGold, {Prop("shades", 0, 4)}}, -205), crew({Bunny, kPink}, 190), boombox, Notes(-130, 100),
               Actor({Dog, kBlue, {Prop("shades", 0, 4), Prop("cap", 2, 38)}}, dance),
               From(8 * kBeat, Burst({"prop_star"}, 14, 0, 60)), From(14 * kBeat, Confetti()));
}

// Two burglars tiptoe to the vault and work its wheel. It opens on gold, or the alarm brings the police.
View Heist(bool opens) {
    // Walks a burglar from startX to vaultX by second 4, has him work the wheel until the climax
    // and then moves him to endX. The outcome only changes what happens from the climax on.
    const auto burglar = [opens](Animal animal, float startX, float vaultX, float endX) {
        const auto act = [=](float time) -> Posture {
            if (time < 4) {
                const float step = Wave(time);
                return {.x = Along(time, {{0, startX}, {4, vaultX, Ease::Linear}}),
                        .y = 9 * Hop(time * 2),
                        .lean = -12,
                        .squash = 0.06f,
                        .arms = {-60, 70},
                        .legs = {-38 * step, 38 * std::abs(step)},
                        .headTilt = 9 * Wave(time / 2)};
            }
            if (time < kClimax)
                return {.x = vaultX,
                        .lean = -7 + 3 * Wave(time * 3),
                        .arms = {-70, 105 + 20 * Wave(time * 3)},
                        .eyes = Eyes::Shut};
            // Both outcomes share this path, which ends 1.2 seconds after the climax, at 8.2. For
            // the failure, endX has to lie under the cage.
            const float x = Along(time, {{kClimax, vaultX}, {kClimax + 1.2f, endX}});
            if (opens) return Cheering(time + endX / 500, x);
            // The burglars run in panic until they are caught and dizzy at 8.7, the second at
            // which the busted caption appears.
            if (time > 8.7f)
                return {.x = x, .squash = 0.06f, .arms = {140}, .headTilt = 8 * Wave(time), .eyes = Eyes::Dizzy};
            return {.x = x,
                    .y = 16 * Hop(time * 4),
                    .lean = 14,
                    .arms = {130 + 30 * Wave(time * 5)},
                    .legs = {45 * Wave(time * 4), -45 * Wave(time * 4)},
                    .eyes = Eyes::Wide};
        };
        return Actor({animal, Color::Hex(0x6d5f8c), {Prop("mask", 0, 4), Prop("beanie", 0, 46).Scale(0.9f)}}, act,
                     0.84f);
    };
    const View wheel = Moving(Prop("vault_wheel"), [](Node& node, float time) {
        // One way to -200, back to -60, then on to -540 at the climax, so the wheel comes to rest
        // just as the door opens or the alarm goes.
        node.localEulerAngles.z = Along(time, {{4, 0}, {5, -200}, {5.8f, -60}, {kClimax, -540}});
    });
    // The wheel is a child of the door, so it travels along when the door rolls away. The door
    // takes 0.8 seconds to move 230 to the side and turn -120 degrees; in the failure rolled stays
    // 0 and the door does not move.
    const View door = Moving(Prop("vault_door", 110, 168).Children(wheel), [opens](Node& node, float time) {
        const float rolled = opens ? Along(time, {{kClimax, 0}, {kClimax + 0.8f, 1}}) : 0;
        node.offset.x = 230 * rolled;
        node.localEulerAngles.z = -120 * rolled;
    });
    const View gold = Box("Gold", Rays(110, 168, 1.5f, kGold), Prop("chest", 110, 172).Scale(0.9f),
                          Prop("hoard", 110, 118).Scale(0.85f));
    const View loot = Box("Loot", Burst({"icon_coin", "icon_diamond", "prop_bill"}, 36, 110, 170),
                          Shower({"icon_coin", "prop_bill"}, 40, 12));

    // A red sheet over the whole stage. Its transparency is set anew each frame, up to 0.22, so
    // the scene stays visible through the flashing.
    const View alarm = Moving(view::Fill(kRed).Size(kStageSize.x, kStageSize.y).At(0, kStageSize.y / 2),
                              [](Node& node, float time) { node.Get<Image>()->color.a = 0.22f * Hop(time * 2); });
    const View cage = Moving(Prop("cage", -120).Scale(0.9f), [](Node& node, float time) {
        // These times count from the start of the arrest, so the drop begins at second 8.2, as the
        // burglars reach -178 and -62. The cage hangs at -120, midway between them.
        node.anchoredPosition.y = Along(time, {{1.2f, 480}, {2, 118, Ease::OutBounce}});
    });
    const View police = Actor({Dog, kBlue, {Prop("police_cap", 0, 44)}}, [](float time) -> Posture {
        const float running = time < 1.5f ? 1 : 0;
        return {.x = Along(time, {{0.3f, 380}, {1.5f, 110, Ease::OutQuad}}),
                .y = 12 * running * Hop(time * 4),
                .lean = 10 * running,
                .arms = {95, 40 + 20 * Wave(time * 2)},
                .legs = {40 * running * Wave(time * 4), -40 * running * Wave(time * 4)},
                .eyes = time > 2 ? Eyes::Happy : Eyes::Open};
    });
    const View arrest = Box("Arrest", Rays(215, 250, 0.9f, kRed), Prop("siren", 215, 250), cage, police, alarm);

    // The gold stands before the door in the list, so it is drawn behind it and comes into view as
    // the door rolls off. An empty box takes its place when the vault stays shut.
    return Box("Heist", Backdrop("vault"), opens ? From(kClimax, gold) : Box("Shut"), door,
               During(0, kClimax, Spotlight(-40, kBlue, 0)), burglar(Bear, -330, -110, -178),
               burglar(Pig, -220, 0, -62), From(kClimax, opens ? loot : arrest),
               Caption(opens ? kClimax + 0.4f : 8.7f, opens ? "jackpot" : "busted"));
}

// The king throws money to either side, and his subjects run for it.
View Largesse() {
    const auto king = [](float time) -> Posture {
        if (time >= 8.5f) return Cheering(time, 0);
        // One value drives both arms in opposite directions. A toss of 1 gives 30 and 140, and -1
        // gives 140 and 30, so the king throws to each side in turn.
        const float toss = Wave(time);
        return {.y = 8 * Hop(time * 2),
                .lean = 8 * toss,
                .arms = {85 - 55 * toss, 85 + 55 * toss},
                .headTilt = -6 * toss,
                .eyes = Eyes::Happy};
    };
    const auto subject = [](Animal animal, Color shirt, float x) {
        return Actor(
            {animal, shirt}, [x](float time) { return Cheering(time + x / 700, x + 26 * Wave(time / 3 + x)); }, 0.7f);
    };
    const auto heap = [](float x) {
        // The bottom pivot keeps the heap's foot in place while it grows from nothing at second 1
        // to 0.9 at second 9.
        return Moving(Prop("hoard", x, -4).Pivot(Anchor::Bottom),
                      [](Node& node, float time) { node.localScale = Vec3::All(Along(time, {{1, 0}, {9, 0.9f}})); });
    };
    // Thrown up within 40 degrees of the vertical and pulled back down. A coin going straight up
    // at 400 turns after 400 / 520, about 0.77 seconds, so it spends the second half of its 1.6
    // seconds falling.
    const View money = Particles({.sprites = {"icon_coin", "prop_bill"},
                                  .rate = 22,
                                  .direction = {50, 130},
                                  .speed = {300, 430},
                                  .lifetime = {1.6f},
                                  .size = {28, 42},
                                  .spin = {-220, 220},
                                  .flip = {0, 1},
                                  .gravity = {0, -520},
                                  .fadeOut = 0.1f});
    return Box("SprinkleMoney", Backdrop("palace"), Rays(0, 150, 1.9f, kGold.WithAlpha(0.7f)),
               From(0.6f, View(money).At(0, 130)), Prop("sack", -84, 66).Scale(0.8f), Prop("sack", 84, 66).Scale(0.8f),
               subject(Bunny, kTeal, -185), subject(Dog, kBlue, 185), Actor({Pig, kRed, {Crown()}}, king), heap(-130),
               heap(130), From(4, Shower({"prop_bill"}, 44, 8)), Caption(8.5f, "jackpot"));
}

// Gives a host's posture for the present mood. The place x is mixed into the times so that the
// three hosts do not move as one.
Posture Hosting(HostMood mood, float time, float x) {
    const float sway = Wave(time / 2.4f + x / 500);
    switch (mood) {
        case HostMood::Cheering: return Cheering(time * 1.3f + x / 600, x);
        case HostMood::Watching: {
            const float pump = Wave(time * 2 + x / 260);
            return {.x = x, .y = 6 * Hop(time * 4), .lean = 4 * pump, .arms = {75 + 35 * pump, 75 - 35 * pump}};
        }
        case HostMood::Tense:
            // Dividing x by 22 tilts the outer hosts in opposite directions, by -6 at -132 and
            // about 6.2 at 136, while the one in the middle stays straight.
            return {
                .x = x + 1.5f * Wave(time * 11), .lean = x / 22, .squash = 0.09f, .arms = {-125}, .eyes = Eyes::Wide};
        // Also covers HostMood::Away, so the hosts keep this idle posture while they go down and
        // while they are below.
        default: {
            // Every 7 seconds each host waves for 1.6 seconds: the arm goes up in 0.3, stays until
            // 1.3 and comes down again. The shift by x / 60 spreads the waves, with the middle
            // host at 0, the left at about 2.2 and the right at about 4.7.
            const float wave = Along(Wrap(time + x / 60, 7), {{0, 0}, {0.3f, 1}, {1.3f, 1}, {1.6f, 0}});
            return {.x = x,
                    .squash = 0.02f * Wave(time / 1.2f),
                    .arms = {18, 18 + wave * (100 + 18 * Wave(time * 3))},
                    .headTilt = 4 * sway};
        }
    }
}

}  // namespace

View Performance(EffectType type) {
    switch (type) {
        case EffectType::LineDance: return LineDance();
        case EffectType::MusicalInstrument: return Band();
        case EffectType::Balloon: return BalloonRide();
        case EffectType::PerformanceSuccess: return Circus(true);
        case EffectType::PerformanceFailure: return Circus(false);
        case EffectType::HipHop: return Breakdance();
        case EffectType::BankSuccess: return Heist(true);
        case EffectType::BankFailure: return Heist(false);
        // Leaves the switch for the return below, which also answers for a value outside the list,
        // so a view is returned in every case.
        case EffectType::SprinkleMoney: break;
    }
    return Largesse();
}

View FeverParty() {
    const auto dancer = [](const Costume& costume, float x, float scale) {
        return Actor(
            costume,
            [x](float time) -> Posture {
                // Every 16 beats, or 6 seconds, the twirl rises from 0 to 1 during the fifteenth
                // beat and holds there. The cosine below is 1 at both ends, so the drop back to 0
                // does not turn the dancer. The shift by x / 200 passes the twirl across the
                // stage, the outer dancers being about a beat from the middle one.
                const float beat = time * 160 / 60, point = Wave(beat / 4),
                            twirl = Clamp01(Wrap(beat + x / 200, 16) - 14);
                return {.x = x + 12 * point,
                        .y = 14 * Hop(beat) + 26 * Hop(twirl),
                        .lean = -9 * point,
                        .squash = 0.08f * (1 - Hop(beat)),
                        .arms = {75 - 65 * point, 75 + 65 * point},
                        .legs = {18 + 18 * point, 18 - 18 * point},
                        .headTilt = 8 * point,
                        .eyes = Eyes::Happy,
                        .facing = std::cos(2 * kPi * twirl)};
            },
            scale);
    };
    const auto mirrorBall = [](float x) {
        return Moving(Prop("mirror_ball", x, 246).Scale(0.8f),
                      [](Node& node, float time) { node.localEulerAngles.z = 12 * Wave(time / 1.5f); });
    };
    return Box("Fever", Backdrop("fever"), Rays(0, 170, 2.6f, Color::Hex(0xfff3b0, 0.75f)), mirrorBall(-200),
               mirrorBall(200), dancer({Dog, kBlue}, -205, 0.7f), dancer({Bear, kGold}, 205, 0.7f),
               dancer({Bunny, kTeal}, -112, 0.86f), dancer({Elephant, kViolet}, 118, 0.86f),
               dancer({Pig, kRed, {Prop("shades", 0, 4), Crown()}}, 0, 1), Confetti());
}

// The mood is asked for again on each update, so the hosts follow a change at once. The function
// must hold a callable, and whatever it refers to must live as long as the view.
View Hosts(std::function<HostMood()> mood) {
    const auto host = [mood](const Costume& costume, float x, float scale) {
        return Actor(costume, [mood, x](float time) { return Hosting(mood(), time, x); }, scale);
    };
    // Their trap takes them down behind the machine while the stage is in use.
    const auto duck = [mood](Node& node, float) {
        constexpr float kDepth = 260, kSpeed = 800;
        // Steps from the present offset by the frame time instead of following a timetable, since
        // the mood can change at any moment; a change halfway turns the hosts round where they
        // are. The full 260 takes about a third of a second, and the clamp stops them at either
        // end.
        node.offset.y =
            std::clamp(node.offset.y + (mood() == HostMood::Away ? -kSpeed : kSpeed) * Time::deltaTime, -kDepth, 0.f);
    };
    return Moving(Box("Hosts", Picture("slot_apron").At(0, 18), host({Bunny, kTeal}, -132, 0.94f),
                      host({Elephant, kViolet}, 136, 0.94f), host({Pig, kGold, {Crown()}}, 0, 1.04f)),
                  duck);
}
