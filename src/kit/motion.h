// Stock movement. A clip here animates the node that plays it: `kit::Picture("icon_gift").Do(kit::Plays(kit::Bob()))`.
// A button dips by its own scale, so let a box around it do the pulsing.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/ui/view.h"

namespace kit {

// The node plays the clip from the start whenever it becomes active.
View::Step Plays(const AnimationClip& clip);

// These loop.
AnimationClip Pulse(float scale = 1.08f, float seconds = 1.1f);
AnimationClip Bob(float height = 10, float seconds = 1.4f);
AnimationClip Blink(float lowAlpha = 0.35f, float seconds = 1.4f);
// Clockwise.
AnimationClip Spin(float seconds = 12);
// A short rattle, and then a rest.
AnimationClip Wiggle(float seconds = 2.4f);

// These play once.
AnimationClip PopIn(float delay = 0);
AnimationClip Punch(float scale = 1.3f);

// Twinkles within the node's rectangle for as long as it is active.
View Sparkles(float rate = 7);
// Each of these bursts from its place whenever it becomes active, or is told to Play.
View StarBurst();
View Confetti();
// Slowly turning rays, to stand behind a prize.
View Rays(float size = 420);

}  // namespace kit
