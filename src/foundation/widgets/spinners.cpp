/*
 * Adds up real frame time and turns a mark about z by a fixed angle, at most one step a frame.
 */
#include "foundation/widgets/spinners.h"

#include "engine/scene/time.h"

namespace {

void Turn(Node& mark, float angle) {
    mark.SetEulerAngles({0, 0, Wrap(mark.EulerAngles().z + angle, 360)});
}

}  // namespace

void Rotate::Update() {
    timeCount += Time::unscaledDeltaTime;
    if (timeCount < rotateTimer) return;
    // Time beyond the interval is dropped, not carried over.
    timeCount = 0;
    Turn(*loadingImage, angle);
}

void RotateLoadingEffect::Update() {
    rotateTimer -= Time::unscaledDeltaTime;
    if (rotateTimer >= 0) return;
    rotateTimer = 0.05f;
    Turn(*loadingImage, angle);
}
