/*
 * Builds the animal figures and the looping clips that move them. AddFigure loads the model for a
 * kind and puts materials and outfit meshes on it, and Portrait wraps the result in a view. Each
 * clip starts from Lively, which keys ears, tail and trunk, and then adds keys for hips, head,
 * eyes or limbs. Bones are found by path, and models and materials by name, so the strings have to
 * match the assets.
 */
#include "town/animals.h"

#include "core/format.h"

namespace Animals {
namespace {

using enum Channel;
using Keys = std::vector<AnimationClip::Key>;

// From one value to the other and back, `times` times over.
Keys Swing(float length, int times, float from, float to) {
    Keys keys;
    // There are 2 * times + 1 evenly spaced keys: a length of 2.4 and 3 times give keys at 0, 0.4,
    // 0.8 and so on to 2.4. The odd count makes the first and last key both hold `from`, so a loop
    // closes without a jump. `times` must be at least 1, as it is divided by.
    for (int half = 0; half <= 2 * times; ++half) {
        keys.push_back({length * static_cast<float>(half) / static_cast<float>(2 * times), half % 2 ? to : from});
    }
    return keys;
}

// The same keys on a right bone and, mirrored about z, on its left one.
void Pair(AnimationClip& clip, const std::string& right, const std::string& left, Keys keys) {
    clip.Keys(right, Rotation, keys);
    // Only the values of the local copy change, not times or easing: a right arm going from 25 to
    // 92 gives a left one going from -25 to -92.
    for (AnimationClip::Key& key : keys) key.value = -key.value;
    clip.Keys(left, Rotation, keys);
}

// A looping clip in which ears, tail and trunk follow the body's beat.
AnimationClip Lively(Animal kind, float length, int beats, float vigour) {
    // A negative angle starts the swing on the other side. The elephant's 14 and -14 thus mirror
    // its ears just as Pair does.
    const auto swing = [&](float degrees) { return Swing(length, beats, -degrees * vigour, degrees * vigour); };
    AnimationClip clip(length);
    clip.Loop().Keys(kTail, RotationY, swing(kind == Animal::Dog ? 35 : 18));
    if (kind == Animal::Elephant) {
        clip.Keys(kEarR, RotationY, swing(14)).Keys(kEarL, RotationY, swing(-14));
        clip.Keys(std::string(kHead) + "/Trunk", RotationX, swing(14));
    } else {
        Pair(clip, kEarR, kEarL, swing(kind == Animal::Dog ? 9 : 5));
    }
    // The tips are children of the ears, so their 9 degrees come on top of the ears' own 5.
    if (kind == Animal::Bunny) Pair(clip, kEarR + std::string("/EarTipR"), kEarL + std::string("/EarTipL"), swing(9));
    return clip;
}

// Shut 0.07 s after `time` and open again at 0.16 s. The clip has to last at least that much
// longer: Idle's blink runs from 2.6 to 2.76 of 3.6 s.
Keys Blink(float time) {
    return {{time, 1}, {time + 0.07f, 0.12f}, {time + 0.16f, 1}};
}

}  // namespace

std::string NameOf(Animal kind) {
    // In the order of Animal, whose value is the index. A value outside it makes `at` throw.
    constexpr std::array<const char*, kKinds> kNames{"bear", "bunny", "dog", "elephant", "pig"};
    return kNames.at(static_cast<size_t>(kind));
}

// A pig's head in variant 2 is "mat_pig_head2".
std::string MaterialName(Animal kind, std::string_view part, int variant) {
    return Format("mat_{0}_{1}{2}", NameOf(kind), part, variant);
}

Ref<ModelRenderer> AddFigure(Node& node, const Look& look, float detail) {
    const auto figure = node.Add<ModelRenderer>(Model::Load(NameOf(look.kind), detail));
    for (const char* part : {"head", "body"}) {
        // A costume is one whole material name, which head and body then share.
        const std::string material = look.costume.empty() ? MaterialName(look.kind, part, look.variant) : look.costume;
        figure->AddMesh(part, Material::Find("Material/" + material));
    }
    for (const std::string& piece : look.outfit) figure->AddMesh(piece);
    figure->FindBone(kRoot)->localEulerAngles.y = look.facing;
    return figure;
}

View Portrait(const Look& look, float detail) {
    // The lambda holds its own copy of the look, so it does not depend on the caller's staying
    // alive.
    return View(NameOf(look.kind)).Do([look, detail](Node& node) {
        const auto figure = AddFigure(node, look, detail);
        figure->viewPitch = 6;
        figure->outlineWidth = 1.35f;
    });
}

AnimationClip Idle(Animal kind) {
    constexpr float kLength = 3.6f;
    AnimationClip clip = Lively(kind, kLength, 3, 0.5f);
    Pair(clip, kArmR, kArmL, Swing(kLength, 2, 0, 7));
    return clip.Keys(kHips, ScaleY, Swing(kLength, 2, 1, 1.035f))
        .Keys(kHead, Rotation, Swing(kLength, 1, -4, 4))
        .Keys(kHead, RotationX, {{0, 0}, {0.9f, 0}, {1.1f, 8}, {1.3f, 0}, {1.5f, 7}, {1.75f, 0}})
        .Keys(kEyes, ScaleY, Blink(2.6f));
}

// In 0.56 s the hips bob twice, once for each step, while each limb swings once. An arm opposes
// the leg on its side: at 0 the right leg is at -42, forward, and the right arm at 45, back. At
// 0.28 s all four have changed over.
AnimationClip Walk(Animal kind) {
    constexpr float kLength = 0.56f;
    return Lively(kind, kLength, 2, 1)
        .Keys(kHips, OffsetY, Swing(kLength, 2, -0.5f, 3))
        .Keys(kHips, Rotation, Swing(kLength, 1, -3.5f, 3.5f))
        .Keys(kHead, Rotation, Swing(kLength, 1, 2, -2))
        .Keys(kLegR, RotationX, Swing(kLength, 1, -42, 42))
        .Keys(kLegL, RotationX, Swing(kLength, 1, 42, -42))
        .Keys(kArmR, RotationX, Swing(kLength, 1, 45, -45))
        .Keys(kArmL, RotationX, Swing(kLength, 1, -45, 45));
}

// The parts take turns. Until 1 s the right arm pulls and the hips lean at the same key times,
// then the head shakes until 1.8 s, and hops fill the rest. Moving one set of times means moving
// the others.
AnimationClip Sit(Animal kind) {
    constexpr float kLength = 2.4f;
    return Lively(kind, kLength, 3, 0.8f)
        .Keys(kHips, OffsetY, {{0, -1}, {1.7f, -1}, {1.85f, 3}, {2, -1}, {2.15f, 2}, {2.3f, -1}})
        .Keys(kHips, Rotation, {{0, 0}, {0.35f, 5}, {0.65f, -6}, {1, 0}})
        .Keys(kHead, Rotation, {{0.9f, 0}, {1.2f, 6}, {1.5f, -6}, {1.8f, 0}})
        .Keys(kLegR, RotationX, Swing(kLength, 3, -80, -60))
        .Keys(kLegL, RotationX, Swing(kLength, 3, -60, -80))
        .Keys(kArmR, Rotation, {{0, 25}, {0.35f, 95}, {0.65f, 15, Ease::InQuad}, {1, 25}})
        .Keys(kArmR, RotationX, {{0, -35}})
        .Keys(kArmL, RotationX, Swing(kLength, 4, -70, -50));
}

AnimationClip Wave(Animal kind) {
    constexpr float kLength = 2.4f;
    return Lively(kind, kLength, 3, 0.8f)
        .Keys(kArmR, Rotation, Swing(kLength, 4, 55, 95))
        .Keys(kArmR, RotationX, {{0, -25}})
        .Keys(kHead, Rotation, Swing(kLength, 1, 3, 10))
        .Keys(kHips, Rotation, Swing(kLength, 2, 0, 3))
        .Keys(kEyes, ScaleY, Blink(1.5f));
}

AnimationClip Cheer(Animal kind) {
    constexpr float kLength = 0.6f;
    AnimationClip clip = Lively(kind, kLength, 1, 1.8f);
    Pair(clip, kArmR, kArmL, Swing(kLength, 1, 25, 92));
    Pair(clip, kLegR, kLegL, Swing(kLength, 1, 0, 24));
    // The hips peak at 0.3 s, just when the single swing of arms and legs reaches its far end. The
    // easing slows the rise and speeds up the fall, and the squash to 0.9 falls on the lowest
    // point at both ends of the loop.
    return clip.Keys(kHips, OffsetY, {{0, -1.5f}, {0.3f, 16, Ease::OutQuad}, {kLength, -1.5f, Ease::InQuad}})
        .Keys(kHips, ScaleY, {{0, 0.9f}, {0.12f, 1.06f}, {0.5f, 1}, {kLength, 0.9f}})
        .Keys(kHead, RotationX, Swing(kLength, 1, 4, -10));
}

// The arms are keyed singly because Pair would raise both together. Here the right one is up at 90
// while the left hangs at -5, and half a clip later the left is up at -90 and the right down at 5.
// The legs alternate likewise.
AnimationClip Dance(Animal kind) {
    constexpr float kLength = 0.96f;
    return Lively(kind, kLength, 2, 1.5f)
        .Keys(kHips, OffsetX, Swing(kLength, 1, -4, 4))
        .Keys(kHips, OffsetY, Swing(kLength, 2, 0, 4))
        .Keys(kHips, Rotation, Swing(kLength, 1, 9, -9))
        .Keys(kHead, Rotation, Swing(kLength, 1, 5, -5))
        .Keys(kArmR, Rotation, Swing(kLength, 1, 90, 5))
        .Keys(kArmL, Rotation, Swing(kLength, 1, -5, -90))
        .Keys(kLegR, Rotation, Swing(kLength, 1, 22, 6))
        .Keys(kLegL, Rotation, Swing(kLength, 1, -6, -22));
}

}  // namespace Animals
