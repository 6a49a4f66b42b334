// A short effect at every touch, in every scene.
#pragma once

#include "foundation/helpers/instances.h"

// One effect. Its animation starts when its node becomes active.
class TapAnime : public Component {
public:
    // Shows it for `wait` seconds of real time.
    void SetUp();

    float wait = 1.2f;

private:
    Task<> HideLater();
};

class TapAnimeController : public Component {
public:
    void Start() override;
    void Update() override;

    // The template.
    Ref<TapAnime> tapAnime;
    // Under a canvas.
    Ref<Node> content;

private:
    std::optional<ObjectPool<TapAnime>> objectPool;
};
