#pragma once

#include "engine/animation/curve.h"
#include "engine/ui/text.h"

// Bends the label on its node: the characters keep their spacing, and each is turned to the curve's slope at its
// place in the text.
class ArchedText : public Component {
public:
    // Which point of the arc lies on the first baseline: its start, its highest or its lowest.
    enum class TextVAlignment { Base, Top, Bottom };

    void Awake() override;
    void OnEnable() override { Rebuild(); }
    void OnDisable() override { Rebuild(); }

    TextVAlignment vAlignment = TextVAlignment::Base;
    // Which point of the text stays where it was.
    HAlign hAlignment = HAlign::Left;
    AnimationCurve vertexCurve{{0, 0}, {0.5f, 0.25f}, {1, 0}};
    Ref<Text> textComponent;

private:
    void Rebuild();
    void Bend(TextLayout& layout) const;
};
