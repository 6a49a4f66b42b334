// Setters for one part of a node's pose, all from one rule: Set or Add, the property, and optionally the axis.
//
//     TransformExtensions::SetLocalScaleY(node, 0.5f);    RectTransformExtensions::AddSizeDelta(node, 10, 0);
#pragma once

#include "engine/scene/node.h"

namespace pose {

template <auto Member>
struct Field {
    static auto Get(const Node& node) { return node.*Member; }
    static void Set(Node& node, auto value) { node.*Member = value; }
};

template <auto Getter, auto Setter>
struct Derived {
    static Vec3 Get(const Node& node) { return (node.*Getter)(); }
    static void Set(Node& node, Vec3 value) { (node.*Setter)(value); }
};

using AnchoredPosition = Field<&Node::anchoredPosition>;
using SizeDelta = Field<&Node::sizeDelta>;
using Pivot = Field<&Node::pivot>;
using LocalScale = Field<&Node::localScale>;
using LocalEulerAngles = Field<&Node::localEulerAngles>;
using Position = Derived<&Node::Position, &Node::SetPosition>;
using LocalPosition = Derived<&Node::LocalPosition, &Node::SetLocalPosition>;
using EulerAngles = Derived<&Node::EulerAngles, &Node::SetEulerAngles>;

enum class Verb { Set, Add };

// Changes the axes from `first` on, one for each value.
template <class Property>
void Change(Node& node, Verb verb, int first, std::initializer_list<float> values) {
    auto vector = Property::Get(node);
    for (const float value : values) {
        vector[first] = verb == Verb::Add ? vector[first] + value : value;
        ++first;
    }
    Property::Set(node, vector);
}

}  // namespace pose

// clang-format off
#define POSE_SETTER(verb, property, suffix, first, parameters, ...) \
    inline void verb##property##suffix parameters { \
        pose::Change<pose::property>(node, pose::Verb::verb, first, {__VA_ARGS__}); \
    }
#define POSE_SETTERS_2(verb, property) \
    POSE_SETTER(verb, property, , 0, (Node& node, Vec2 v), v.x, v.y) \
    POSE_SETTER(verb, property, , 0, (Node& node, float x, float y), x, y) \
    POSE_SETTER(verb, property, X, 0, (Node& node, float x), x) \
    POSE_SETTER(verb, property, Y, 1, (Node& node, float y), y)
#define POSE_SETTERS_3(verb, property) \
    POSE_SETTER(verb, property, , 0, (Node& node, Vec3 v), v.x, v.y, v.z) \
    POSE_SETTER(verb, property, , 0, (Node& node, float x, float y, float z), x, y, z) \
    POSE_SETTER(verb, property, X, 0, (Node& node, float x), x) \
    POSE_SETTER(verb, property, Y, 1, (Node& node, float y), y) \
    POSE_SETTER(verb, property, Z, 2, (Node& node, float z), z)

namespace RectTransformExtensions {
POSE_SETTERS_2(Set, AnchoredPosition) POSE_SETTERS_2(Add, AnchoredPosition)
POSE_SETTERS_2(Set, SizeDelta)        POSE_SETTERS_2(Add, SizeDelta)
POSE_SETTERS_2(Set, Pivot)
}  // namespace RectTransformExtensions

namespace TransformExtensions {
POSE_SETTERS_3(Set, Position)         POSE_SETTERS_3(Add, Position)
POSE_SETTERS_3(Set, LocalPosition)    POSE_SETTERS_3(Add, LocalPosition)
POSE_SETTERS_3(Set, LocalScale)       POSE_SETTERS_3(Add, LocalScale)
POSE_SETTERS_3(Set, EulerAngles)      POSE_SETTERS_3(Add, EulerAngles)
POSE_SETTERS_3(Set, LocalEulerAngles) POSE_SETTERS_3(Add, LocalEulerAngles)

POSE_SETTER(Set, LocalScale, , 0, (Node& node, float scale), scale, scale, scale)
// A point of the plane has z 0; two numbers leave z alone.
POSE_SETTER(Set, LocalPosition, , 0, (Node& node, Vec2 v), v.x, v.y, 0.f)
POSE_SETTER(Set, LocalPosition, , 0, (Node& node, float x, float y), x, y)
}  // namespace TransformExtensions
// clang-format on

#undef POSE_SETTERS_3
#undef POSE_SETTERS_2
#undef POSE_SETTER
