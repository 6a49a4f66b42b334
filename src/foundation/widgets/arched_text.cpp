/*
 * Lays a text along a curve by moving the corners of its characters. Awake hands Bend to the text
 * as its reshape step, and enabling or disabling only invalidates the text, so that it is laid out
 * again with or without the bend.
 */
#include "foundation/widgets/arched_text.h"

void ArchedText::Awake() {
    textComponent = node->Get<Text>();
    if (textComponent) textComponent->reshape = Bind(this, &ArchedText::Bend);
}

void ArchedText::Rebuild() {
    if (textComponent) textComponent->Invalidate();
}

void ArchedText::Bend(TextLayout& layout) const {
    if (!IsRunning()) return;
    constexpr float kProbe = 0.0001f;
    std::vector<PlacedCharacter>& characters = layout.characters;
    // Of the last visible character: where it stood in the flat text, where it stands now, and its direction.
    Vec2 flat, point, tangent;
    std::optional<float> firstBaseline;
    float lowest = 0, highest = 0;

    for (std::size_t i = 0; i < characters.size(); ++i) {
        PlacedCharacter& character = characters[i];
        if (!character.visible) continue;
        // Places depend on the index, not the width: three characters sit at 0.25, 0.5 and 0.75.
        const float x = static_cast<float>(i + 1) / static_cast<float>(characters.size() + 1);
        const Vec2 slope = Vec2{kProbe, vertexCurve.Evaluate(x + kProbe) - vertexCurve.Evaluate(x)}.Normalized();
        const Vec2 foot{(character.corners[0].x + character.corners[2].x) / 2, character.pen.y};
        if (firstBaseline) {
            // Steps the flat distance along the mean of both directions: 10 apart, between slopes
            // (1, 0) and (0, 1), moves by about (7.07, 7.07). Both slopes point right, so their
            // sum is never zero.
            point += (tangent + slope).Normalized() * (foot - flat).Length();
        } else {
            point = foot;
            firstBaseline = lowest = highest = foot.y;
        }
        const float angle = std::atan2(slope.y, slope.x) / kDegreesToRadians;
        for (Vec2& corner : character.corners) corner = (corner - foot).Rotated(angle) + point;
        lowest = std::min(lowest, point.y);
        highest = std::max(highest, point.y);
        flat = foot;
        tangent = slope;
    }
    if (!firstBaseline) return;

    // If the last character stood at 100 and now stands at 90, alignment values 0, 1 and 2 shift
    // the text by 0, 5 and 10.
    Vec2 shift{(flat.x - point.x) * static_cast<float>(hAlignment) / 2, 0};
    if (vAlignment != TextVAlignment::Base)
        shift.y = *firstBaseline - (vAlignment == TextVAlignment::Top ? highest : lowest);
    for (PlacedCharacter& character : characters) {
        for (Vec2& corner : character.corners) corner += shift;
    }
}
