// What a win does to the reels: its symbols dance on the pay line, and coins burst out.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/ui/image.h"
#include "slot/lottery/slot_master_data.h"

// Stands in for one pay-line cell until its animation has played.
class SlotSymbolEffect : public Component {
public:
    // A Show's line may hold Specials too, so these two bring their own pictures; the rest keep the template's.
    void Initialize(SymbolType symbolType);
    Ref<Animator> GetAnimator() const { return animator; }

    Ref<Animator> animator;
    Ref<Image> imageSymbol, imageSpecial, imageSpecialLight, imageSpecial2;
};

// Removes itself once its coins have fallen.
class EffectCoinParticle : public Component {
public:
    void Initialize(SymbolType symbolType);
    void Initialize(EffectType effectType);
    void Update() override;

    Ref<ParticleSystem> effectParticleSystem;
    float destroyTime = 5;

private:
    void Burst(const std::string& sound, float rate, float radius);

    bool isInitialized = false;
};
