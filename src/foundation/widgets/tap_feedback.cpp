/*
 * Takes an effect from a pool at each press, shows it at the pointer and lets it hide itself after
 * its wait.
 */
#include "foundation/widgets/tap_feedback.h"

#include "engine/flow/waits.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input.h"

void TapAnime::SetUp() {
    node->SetActive(true);
    StartRoutine(HideLater());
}

Task<> TapAnime::HideLater() {
    co_await WaitRealSeconds(wait);
    node->SetActive(false);
}

void TapAnimeController::Start() {
    if (!node->IsWithin(Scenes::Kept())) Scenes::KeepAcrossLoads(*node);
}

void TapAnimeController::Update() {
    if (!Input::WasPressedThisFrame()) return;
    // Built at the first press, so the template and its parent can be set until then.
    if (!objectPool) objectPool.emplace(tapAnime, content);
    const Ref<TapAnime> effect = objectPool->GetObject();
    effect->SetUp();
    effect->node->SetPosition(Input::PointerPosition());
}
