// Every scene change after the first. Change covers the screen and loads the scene; the new scene's manager calls
// Complete once it is ready to be seen, which lifts the cover and starts the scene's music.
#pragma once

#include <functional>

#include "core/statics.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"

class SceneTransition : public Component {
public:
    enum class TransitionType { Normal = 0, Taxi = 1 };

    static SceneTransition& Instance();

    static void Change(std::string name, TransitionType type = TransitionType::Normal);
    static void Back(TransitionType type = TransitionType::Normal) { Change(PrevSceneName, type); }
    static void Complete();
    static std::string GetSceneBGMName(std::string_view sceneName);

    // For the scene managers to read. False from the start of a change until its cover has lifted.
    static inline bool& IsChangeComplete = Static(false);
    // A change has been made in this run, so the present scene was entered behind the cover.
    static inline bool& IsChangeScene = Static(false);
    // What the present scene must have finished before the next one is loaded, such as telling the server of what
    // the player did there. A change starts it at once and loads the next scene once it has ended, failed or not;
    // each change takes it, so a scene sets it again whenever it is entered.
    static inline auto& BeforeLeaving = Static<std::function<Task<>()>>();

    Ref<CanvasGroup> canvasGroup;
    Ref<Animator> normalAnim, specialAnim;
    float fadeTime = 0.5f;

private:
    Task<> RunChange(TransitionType type);
    Task<> RunClosing();
    Task<> FadeIn();
    Task<> FadeOut();
    Task<> Fade(float to);
    void HideAnimations();

    static inline auto& instance = Static<Ref<SceneTransition>>();
    static inline bool& IsFading = Static(false);
    static inline auto& SceneName = Static<std::string>();
    static inline auto& PrevSceneName = Static<std::string>("Home");
    static inline auto& NowTransitionType = Static(TransitionType::Normal);

    Task<> closing_;
};
