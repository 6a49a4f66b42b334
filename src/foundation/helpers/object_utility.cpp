#include "foundation/helpers/object_utility.h"

#include <charconv>
#include <utility>

#include "engine/flow/waits.h"
#include "engine/scene/time.h"
#include "foundation/helpers/pose_setters.h"

namespace ObjectUtility {
namespace {

template <class T>
Task<> Tween(T from, T to, float time, std::type_identity_t<std::function<void(T)>> apply) {
    for (float elapsed = 0; elapsed < time;) {
        elapsed += Time::deltaTime;
        apply(Lerp(from, to, elapsed / time));
        co_await NextFrame();
    }
    apply(to);
}

Task<> TweenAxis(Ref<Component> component, int axis, float target, float time) {
    if (!component) return {};
    const Ref<Node> node = component->node;
    return Tween(node->LocalPosition()[axis], target, time,
                 [=](float value) { pose::Change<pose::LocalPosition>(*node, pose::Verb::Set, axis, {value}); });
}

std::optional<Color> ParseHexColor(std::string_view digits) {
    std::string wide;
    for (const char digit : digits) wide.append(digits.size() <= 4 ? 2 : 1, digit);
    if (wide.size() == 6) wide += "ff";
    std::uint32_t value = 0;
    const char* end = wide.data() + wide.size();
    if (wide.size() != 8 || std::from_chars(wide.data(), end, value, 16).ptr != end) return std::nullopt;
    return Color::Hex(value >> 8, static_cast<float>(value & 255) / 255);
}

}  // namespace

void SetText(const std::vector<Ref<Text>>& labels, const std::string& text) {
    for (const Ref<Text>& label : labels) {
        if (label) label->text = text;
    }
}

Color ToColor(std::string_view text) {
    if (text.starts_with('#')) return ParseHexColor(text.substr(1)).value_or(Color());
    constexpr std::pair<std::string_view, std::uint32_t> kNames[] = {
        {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},    {"brown", 0xa52a2a},
        {"cyan", 0x00ffff},    {"darkblue", 0x00008b}, {"fuchsia", 0xff00ff}, {"gray", 0x808080},
        {"green", 0x008000},   {"grey", 0x808080},     {"lime", 0x00ff00},    {"lightblue", 0xadd8e6},
        {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},    {"olive", 0x808000},
        {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},     {"silver", 0xc0c0c0},
        {"teal", 0x008080},    {"yellow", 0xffff00}};
    const auto isSameLetter = [](unsigned char a, char b) { return std::tolower(a) == b; };
    for (const auto& [name, rgb] : kNames) {
        if (std::ranges::equal(text, name, isSameLetter)) return Color::Hex(rgb);
    }
    return {};
}

std::vector<Ref<Node>> FindContainsName(Node& root, std::string_view name, bool includeInactive) {
    std::vector<Ref<Node>> found;
    root.Visit([&](Node& node) {
        if ((includeInactive || node.IsActiveInHierarchy()) && node.name.find(name) != name.npos)
            found.emplace_back(node);
    });
    return found;
}

Task<> UpdateAlpha(Ref<Drawable> graphic, float targetAlpha, float time) {
    if (!graphic) return {};
    return Tween(GetAlpha(*graphic), targetAlpha, time, [=](float alpha) { SetAlpha(*graphic, alpha); });
}

Task<> UpdateAlpha(Ref<CanvasGroup> group, float targetAlpha, float time) {
    if (!group) return {};
    return Tween(group->alpha, targetAlpha, time, [=](float alpha) { group->alpha = alpha; });
}

Task<> UpdateColor(Ref<Drawable> graphic, Color targetColor, float time) {
    if (!graphic) return {};
    return Tween(graphic->color, targetColor, time, [=](Color color) { graphic->color = color; });
}

Task<> UpdateLocalPos(Ref<Component> component, Vec3 targetPos, float time) {
    if (!component) return {};
    const Ref<Node> node = component->node;
    return Tween(node->LocalPosition(), targetPos, time, [=](Vec3 position) { node->SetLocalPosition(position); });
}

Task<> UpdateLocalPosX(Ref<Component> component, float targetPos, float time) {
    return TweenAxis(std::move(component), 0, targetPos, time);
}

Task<> UpdateLocalPosY(Ref<Component> component, float targetPos, float time) {
    return TweenAxis(std::move(component), 1, targetPos, time);
}

Task<> UpdateLocalScale(Ref<Node> node, float targetScl, float time) {
    if (!node) return {};
    return Tween(node->localScale.x, targetScl, time,
                 [=](float scale) { TransformExtensions::SetLocalScale(*node, scale); });
}

Task<> UpdateLocalScale(Ref<Component> component, float targetScl, float time) {
    return component ? UpdateLocalScale(component->node, targetScl, time) : Task<>();
}

Task<> UpdateTextValue(Ref<Text> label, int before, int after, float time, std::string addString) {
    return Tween<double>(before, after, time, [label, prefix = std::move(addString)](double value) {
        label->text = prefix + std::to_string(static_cast<int>(value));
    });
}

Task<> UpdateValue(int before, int after, float time, std::function<void(int)> valueAction) {
    return Tween<double>(before, after, time, [action = std::move(valueAction)](double value) {
        if (action) action(static_cast<int>(std::nearbyint(value)));
    });
}

Task<> AdjustScroll(Ref<ScrollRect> scrollRect, Ref<Node> node) {
    scrollRect->velocity = {};
    co_await NextFrame();
    const auto movementType = std::exchange(scrollRect->movementType, ScrollRect::MovementType::Clamped);
    scrollRect->content->anchoredPosition.y = -scrollRect->viewport->Size().y / 2 - node->LocalPosition().y;
    co_await NextFrame();
    scrollRect->movementType = movementType;
}

}  // namespace ObjectUtility
