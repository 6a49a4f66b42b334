/*
 * Turns pixel sizes into shares of the screen, for a node's anchors or a camera's view.
 */
#include "foundation/widgets/screen_fit.h"

#include <utility>

#include "core/log.h"
#include "engine/application.h"

void SafeAreaPanel::OnEnable() {
    const Rect area = CurrentPlatform().display.SafeArea();
    // Stores the new area and stops if it equals the last one applied.
    if (std::exchange(m_currentArea, area) == area) return;
    const Vec2 perPixel{1 / ScreenSize().x, 1 / ScreenSize().y};
    node->anchoredPosition = node->sizeDelta = {};
    // With offset and size at zero, the anchors alone set the edges: a left inset of 50 on a width
    // of 1000 gives 0.05.
    node->anchorMin = area.min * perPixel;
    node->anchorMax = area.max * perPixel;
}

void AdjustAspect::OnEnable() {
    if (!target) target = node->Get<Camera>();
    Adjust(target, width, height);
}

void AdjustAspect::Adjust(const Ref<Camera>& camera, float width, float height) {
    if (!camera) return Log::Info("cameraが設定されていません。");
    const Vec2 screen = ScreenSize();
    const auto squareness = [](float a, float b) { return std::min(a, b) / std::max(a, b); };
    // For 9:16 on a 1080 x 2400 screen, 0.5625 > 0.45, so the width is filled and the height share
    // is 1920 / 2400 = 0.8. On 1536 x 2048 the height is filled and the width share is 0.75.
    const bool screenIsLonger = squareness(width, height) > squareness(screen.x, screen.y);
    const bool fillsWidth = screenIsLonger ? screen.x <= screen.y : width > height;
    const Vec2 share =
        fillsWidth ? Vec2{1, screen.x * height / width / screen.y} : Vec2{screen.y * width / height / screen.x, 1};
    // A size of zero can give 0 / 0; the view then stays as it was.
    if (!std::isnan(share.x) && !std::isnan(share.y)) camera->viewRect = Rect::FromCenter({0.5f, 0.5f}, share);
}

void AdjustAspect::Adjust(const Ref<Node>& object, float width, float height) {
    const Ref<Camera> camera = object ? object->Get<Camera>() : nullptr;
    if (object && !camera) return Log::Info("{0}にCameraがありません。", object->name);
    Adjust(camera, width, height);
}
