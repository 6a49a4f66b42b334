/*
 * Turns places in the scene into screen pixels, through the camera attached last or, under a
 * canvas, without one.
 */
#include "engine/render/drawable.h"

#include "core/statics.h"
#include "engine/application.h"
#include "engine/ui/canvas.h"

namespace {
auto& mainCamera = Static<Ref<Camera>>();
}

Ref<Camera> Camera::Main() {
    return mainCamera;
}
void Camera::OnAttached() {
    mainCamera = this;
}

Rect Camera::View() const {
    return {viewRect.min * ScreenSize(), viewRect.max * ScreenSize()};
}

Affine Camera::WorldToScreen() const {
    const Rect view = View();
    // The tighter side decides: 900 by 1600 pixels with half sizes 4.5 and 8 give 200 / 2 = 100
    // pixels a unit.
    const float scale = std::min(view.Width() / halfSize.x, view.Height() / halfSize.y) / 2;
    return Affine::FromPose(view.Center() - node->Position().XY() * scale, {}, Vec3::All(scale));
}

Affine LocalToScreen(const Node& node) {
    if (!mainCamera || node.GetInParent<Canvas>()) return node.LocalToWorld();
    return mainCamera->WorldToScreen() * node.LocalToWorld();
}
