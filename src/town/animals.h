// The five animals as 3D figures, for the town's guests and for anyone who wants one on a stage:
//
//     Animals::Portrait({.kind = Animal::Pig, .outfit = {"crown"}}).Scale(3).At(0, -200)
//         .With<Animator>(Animals::Cheer(Animal::Pig))
//
// A figure stands on its node's origin and is 75 units tall, ears aside. A clip keys its bones by the paths below.
// About x, a positive angle tips a head forward and swings a limb back; about z it raises the right arm sideways.
#pragma once

#include "engine/animation/animator.h"
#include "engine/render/model_renderer.h"
#include "engine/ui/view.h"

enum class Animal { Bear, Bunny, Dog, Elephant, Pig };

namespace Animals {

inline constexpr int kKinds = 5, kVariants = 4;

// Turn the root about y: 180 faces the viewer, 90 the right.
inline constexpr const char* kRoot = "Root";
inline constexpr const char* kHips = "Root/Hips";
inline constexpr const char* kHead = "Root/Hips/Neck/Head";
inline constexpr const char* kEyes = "Root/Hips/Neck/Head/Eyes";
inline constexpr const char *kEarL = "Root/Hips/Neck/Head/EarL", *kEarR = "Root/Hips/Neck/Head/EarR";
inline constexpr const char *kArmL = "Root/Hips/ArmL", *kArmR = "Root/Hips/ArmR";
inline constexpr const char *kLegL = "Root/Hips/LegL", *kLegR = "Root/Hips/LegR";
inline constexpr const char* kTail = "Root/Hips/Tail";

struct Look {
    Animal kind = Animal::Pig;
    // The colours, 1 to 4.
    int variant = 1;
    // Any of "crown", "top_hat", "bow_tie" and "sunglasses".
    std::vector<std::string> outfit;
    float facing = 180;
    // For a part with colours of its own, in place of the variant.
    std::string costume;
};

inline Look Celebrity() {
    return {.kind = Animal::Dog, .outfit = {"top_hat", "sunglasses", "bow_tie"}, .costume = "mat_celebrity"};
}

inline Look Clerk() {
    return {.kind = Animal::Dog, .outfit = {"bow_tie"}, .costume = "mat_cashier"};
}

// "bear", "bunny" and so on.
std::string NameOf(Animal kind);
// `part` is "head" or "body".
std::string MaterialName(Animal kind, std::string_view part, int variant);

// Gives the node the animal's bones, its head and body (the node's first two skinned meshes) and its outfit.
Ref<ModelRenderer> AddFigure(Node& node, const Look& look, float detail);
// For the town, where a figure keeps under 800 triangles: one with an outfit is made coarser to pay for it.
inline float TownDetail(const Look& look) {
    return look.outfit.empty() ? 1 : 0.85f;
}
// A figure that is smooth enough to fill a third of the screen. It has no shadow; "guest_shadow" is one. A crowd of
// them can take less detail: each then has about half the triangles.
constexpr float kPortraitDetail = 2, kCrowdDetail = 1.5f;
View Portrait(const Look& look, float detail = kPortraitDetail);

// All of these loop.
AnimationClip Idle(Animal kind);
AnimationClip Walk(Animal kind);
// On a stool, working a slot machine.
AnimationClip Sit(Animal kind);
AnimationClip Wave(Animal kind);
// Jumping with both arms up.
AnimationClip Cheer(Animal kind);
AnimationClip Dance(Animal kind);

}  // namespace Animals
