// Loading marks that turn in steps, on real time.
#pragma once

#include "engine/scene/node.h"

// Takes its first step after `rotateTimer` seconds.
class Rotate : public Component {
public:
    void Update() override;

    Ref<Node> loadingImage;
    float rotateTimer = 0.05f;
    float angle = 30;

private:
    float timeCount = 0;
};

// Takes its first step at once.
class RotateLoadingEffect : public Component {
public:
    void Update() override;

    Ref<Node> loadingImage;
    float angle = 30;

private:
    float rotateTimer = 0;
};
