/*
 * Dresses the symbol effects and coin bursts of a win according to what won. Both are set up
 * through Initialize(); a coin burst then counts down in Update() and destroys its own node.
 */
#include "slot/reels/win_highlights.h"

#include "engine/scene/time.h"
#include "slot/slot_media.h"

void SlotSymbolEffect::Initialize(SymbolType symbolType) {
    // All four images are needed, so an effect with one missing keeps its pictures as they are.
    if (!imageSymbol || !imageSpecial || !imageSpecialLight || !imageSpecial2) return;
    if (symbolType != SymbolType::Show && symbolType != SymbolType::Special) return;
    const bool isShow = symbolType == SymbolType::Show;
    imageSymbol->sprite = SlotMedia::GetSprite(SymbolOf(symbolType).spriteName);
    imageSpecial->sprite = imageSpecialLight->sprite = SlotMedia::GetSprite(isShow ? "ef_special_3" : "ef_special");
    imageSpecial2->sprite = SlotMedia::GetSprite(isShow ? "ef_special_4" : "ef_special_1");
}

void EffectCoinParticle::Initialize(SymbolType symbolType) {
    using enum SymbolType;
    switch (symbolType) {
        case Low:
        case Middle:
        case Insurance: return Burst("low_coin_get", 30, 0.5f);
        case High:
        case Special: return Burst("mid_coin_get", 50, 1);
        case FeverLow:
        case FeverMiddle:
        case FeverHigh: return Burst("high_coin_get", 80, 1.5f);
        // The empty name means that this burst plays no sound.
        case Show: return Burst("", 30, 0.5f);
    }
}

// The burst is the same for every effect, and larger than for any symbol.
void EffectCoinParticle::Initialize(EffectType /*effectType*/) {
    Burst("high_coin_get", 100, 3);
}

void EffectCoinParticle::Burst(const std::string& sound, float rate, float radius) {
    constexpr float kPixelsPerUnit = 80;
    if (!sound.empty()) SlotMedia::CallSound(sound, false);
    effectParticleSystem->settings.rate = rate;
    // The radius is given in units: 1.5 becomes 120 pixels.
    effectParticleSystem->settings.radius = radius * kPixelsPerUnit;
    isInitialized = true;
}

void EffectCoinParticle::Update() {
    // The countdown waits for Initialize(), so a burst that has not been set up is not removed.
    if (!isInitialized) return;
    destroyTime -= Time::deltaTime;
    if (destroyTime <= 0) node->Destroy();
}
