/*
 * Sizes and centres the outermost canvas on the screen when it is attached, with one scale for
 * both axes.
 */
#include "engine/ui/canvas.h"

#include "engine/application.h"

float Canvas::Scale() {
    const Vec2 screen = ScreenSize();
    // The floor keeps FitScreen from dividing by zero on an empty screen.
    return std::max(std::min(screen.x / kReferenceSize.x, screen.y / kReferenceSize.y), 0.001f);
}

void Canvas::FitScreen() {
    node->SetAnchor({0.5f, 0.5f});
    node->sizeDelta = ScreenSize() / Scale();
    node->localScale = Vec3::All(Scale());
    node->anchoredPosition = ScreenSize() / 2;
}

void Canvas::OnAttached() {
    if (!node->Parent()->GetInParent<Canvas>()) FitScreen();
}
