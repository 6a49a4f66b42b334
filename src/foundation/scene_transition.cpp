/*
 * Runs a scene change in two halves. Change starts RunChange, which raises the cover, waits for
 * the old scene's last work and loads the new one; Complete starts RunClosing, which plays the
 * cover out and hides it. The two share the animators, the canvas group and IsFading, so a new
 * change stops a closing that is still running. The routines look for an app quit after their
 * waits and then end without touching the scene further.
 */
#include "foundation/scene_transition.h"

#include <utility>

#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "foundation/sound_manager.h"
#include "foundation/task_custom.h"

namespace {

// True when the game quit instead.
Task<bool> WaitUntilPlayed(Ref<Animator> animator) {
    return TaskCustom::WaitUntilStopByAppQuit([animator] { return animator->CurrentState().normalizedTime >= 1; });
}

}  // namespace

SceneTransition& SceneTransition::Instance() {
    if (!instance) {
        instance = Resources::Instantiate("SceneTransition", Scenes::Kept()).Get<SceneTransition>();
        instance->node->SetActive(false);
        // Filled in only when empty, so a name that Change has just stored is kept.
        if (SceneName.empty()) SceneName = Scenes::ActiveName();
    }
    return *instance;
}

void SceneTransition::Change(std::string name, TransitionType type) {
    // The names are swapped first because RunChange loads whatever SceneName holds.
    PrevSceneName = std::exchange(SceneName, std::move(name));
    Instance().RunChange(type).Forget();
}

void SceneTransition::Complete() {
    SceneTransition& transition = Instance();
    // A second call while the cover is lifting does not start another closing.
    if (transition.closing_.IsDone()) transition.closing_ = transition.RunClosing();
    SoundManager::PlayBgm(GetSceneBGMName(SceneName));
}

std::string SceneTransition::GetSceneBGMName(std::string_view sceneName) {
    return sceneName == "Slot" ? "slots_bgm" : "home_bgm";
}

Task<> SceneTransition::RunChange(TransitionType type) {
    NowTransitionType = type;
    IsChangeComplete = false;
    IsChangeScene = true;
    if (TaskCustom::IsAppQuit) co_return;
    const Task<> leaving = BeforeLeaving ? std::exchange(BeforeLeaving, {})() : Task<>();

    // Left to run, the last change's closing would switch off the animation that this one is about to wait for.
    if (!closing_.IsDone()) {
        std::exchange(closing_, {}).Stop();
        HideAnimations();
        // FadeIn returns at once while this is set, and the stopped closing can no longer clear
        // it. The new fade starts from whatever alpha the old one had reached.
        IsFading = false;
    }

    const bool byTaxi = type == TransitionType::Taxi;
    (byTaxi ? specialAnim : normalAnim)->node->SetActive(true);
    if (byTaxi) SoundManager::PlaySe("taxi");
    co_await FadeIn();
    if (TaskCustom::IsAppQuit) co_return;
    // The taxi animation is not waited for here; it may play on across the load, and RunClosing
    // waits for its end.
    if (!byTaxi && co_await WaitUntilPlayed(normalAnim)) co_return;
    try {
        co_await leaving;
    } catch (const std::exception&) {
        // Shown to the player already, by the dialog that then leads back to the title.
    }
    if (TaskCustom::IsAppQuit) co_return;
    Scenes::Load(SceneName);
}

Task<> SceneTransition::RunClosing() {
    // With the node inactive there is no cover to lift, as in a scene that was not entered through
    // Change.
    if (!node->IsActiveSelf() || TaskCustom::IsAppQuit) co_return;
    const bool byTaxi = NowTransitionType == TransitionType::Taxi;
    if (!byTaxi) {
        normalAnim->Play("LoadNormalOut");
        // Gives the animator a frame to enter the new state; otherwise the finished opening
        // animation could still be read as played.
        co_await NextFrame();
    }
    if (co_await WaitUntilPlayed(byTaxi ? specialAnim : normalAnim)) co_return;
    co_await FadeOut();
    if (TaskCustom::IsAppQuit) co_return;
    HideAnimations();
    IsChangeComplete = true;
}

Task<> SceneTransition::FadeIn() {
    // The flag stays set from here until FadeOut ends, so it means that the cover is up, not just
    // moving.
    if (std::exchange(IsFading, true)) co_return;
    node->SetActive(true);
    co_await Fade(1);
}

Task<> SceneTransition::FadeOut() {
    if (!IsFading) co_return;
    co_await Fade(0);
    if (TaskCustom::IsAppQuit) co_return;
    node->SetActive(false);
    IsFading = false;
}

Task<> SceneTransition::Fade(float to) {
    const float from = canvasGroup->alpha;
    for (float elapsed = 0; elapsed < fadeTime;) {
        if (TaskCustom::IsAppQuit) co_return;
        elapsed += Time::deltaTime;
        canvasGroup->alpha = Lerp(from, to, elapsed / fadeTime);
        co_await NextFrame();
    }
    // Sets the exact end value, which also makes a fadeTime of 0 switch at once.
    canvasGroup->alpha = to;
}

void SceneTransition::HideAnimations() {
    specialAnim->node->SetActive(false);
    normalAnim->node->SetActive(false);
}
