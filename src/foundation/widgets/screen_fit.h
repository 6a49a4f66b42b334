// Two ways to meet the device's screen. Each acts when it is enabled, and does not follow later changes.
#pragma once

#include "engine/render/drawable.h"

// Fits its node, which must be a canvas's child, to the part of the screen that no notch covers.
class SafeAreaPanel : public Component {
public:
    void OnEnable() override;

private:
    Rect m_currentArea;
};

// Narrows a camera's view to a fixed shape in the middle of the screen; the rest shows bars.
class AdjustAspect : public Component {
public:
    static constexpr float Width = 9, Height = 16;

    static void Adjust(const Ref<Camera>& camera, float width = Width, float height = Height);
    static void Adjust(const Ref<Node>& object, float width = Width, float height = Height);

    void OnEnable() override;

    // Unless set, the one on this node.
    Ref<Camera> target;
    float width = Width, height = Height;
};
