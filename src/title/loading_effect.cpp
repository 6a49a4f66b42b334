/*
 * Fades the scene's loading layer in and out, with one running fade at a time.
 */
#include "title/loading_effect.h"

#include <utility>

#include "engine/flow/waits.h"
#include "engine/scene/time.h"

void LoadingEffect::SetLoading(bool loading) {
    // The flag is stored even when no effect exists. A repeated call with the same value leaves
    // the running fade alone.
    if (std::exchange(isLoading, loading) == loading || !instance) return;
    instance->ShowLayer(true);
    instance->fading.Stop();
    instance->fading = instance->StartRoutine(instance->Fade(loading ? 1 : 0));
}

void LoadingEffect::ShowLayer(bool shown) {
    if (animator) animator->SetEnabled(shown);
    layer->SetActive(shown);
}

Task<> LoadingEffect::Fade(float target) {
    const float step = (target > 0 ? 1 : -1) / animTime;
    while (group->alpha != target) {
        // Clamping makes alpha land exactly on 0 or 1, which the loop's test relies on. At 5 per
        // second, a fade turned round at 0.5 needs 0.1 seconds.
        group->alpha = Clamp01(group->alpha + step * Time::deltaTime);
        co_await NextFrame();
    }
    if (target == 0) ShowLayer(false);
}
