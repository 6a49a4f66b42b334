// Helpers for lists of nodes and for short tweens. `T` is Node or a component; whatever is gone is skipped.
#pragma once

#include <stdexcept>

#include "core/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace ObjectUtility {

inline void SetAlpha(Drawable& graphic, float alpha) {
    graphic.color.a = alpha;
}
inline float GetAlpha(const Drawable& graphic) {
    return graphic.color.a;
}

template <std::derived_from<Image> T>
void SetSprite(const std::vector<Ref<T>>& images, const Sprite* sprite) {
    for (const Ref<T>& image : images) {
        if (image) image->sprite = sprite;
    }
}

void SetText(const std::vector<Ref<Text>>& labels, const std::string& text);

template <class T>
void SetActive(const std::vector<Ref<T>>& objects, bool active) {
    for (const Ref<T>& object : objects) {
        if (object) NodeOf(object).SetActive(active);
    }
}

// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or an HTML colour name; white for anything else.
Color ToColor(std::string_view text);

// The root too, depth first.
std::vector<Ref<Node>> FindContainsName(Node& root, std::string_view name, bool includeInactive);

template <class T>
Ref<T> GetComponentCreateIfMissing(Node& node) {
    return node.GetOrAdd<T>();
}

// An empty list gives T().
template <class T>
T GetRandom(const std::vector<T>& list) {
    return list.empty() ? T() : list[Random::Range(0, static_cast<int>(list.size()))];
}

template <class T>
T GetRemoveRandom(std::vector<T>& list) {
    if (list.empty()) return T();
    const auto drawn = list.begin() + Random::Range(0, static_cast<int>(list.size()));
    T element = std::move(*drawn);
    list.erase(drawn);
    return element;
}

template <class T>
using CreateAction = std::type_identity_t<std::function<void(const Ref<T>&)>>;

// Shows exactly the first `nodeNum` nodes of the list and gives them, adding copies of the template beside it as
// needed. The list only grows, and the template ends up hidden.
template <class T>
std::vector<Ref<T>> CreateNode(const Ref<T>& original, int nodeNum, std::vector<Ref<T>>& nodeList,
                               const CreateAction<T>& createAction = {}) {
    if (!original) throw std::invalid_argument("nullだぞ");
    NodeOf(original).SetActive(false);
    const int shown = std::max(nodeNum, 0);
    while (std::ssize(nodeList) < shown) {
        const Ref<T> copy = Instantiate(*original, *NodeOf(original).Parent());
        NodeOf(copy).SetActive(true);
        if (createAction) createAction(copy);
        nodeList.push_back(copy);
    }
    for (int i = 0; i < std::ssize(nodeList); ++i) NodeOf(nodeList[i]).SetActive(i < shown);
    return {nodeList.begin(), nodeList.begin() + shown};
}

template <class T>
std::vector<Ref<T>> CreateNode(int nodeNum, const Ref<T>& original, std::vector<Ref<T>>& nodeList,
                               const CreateAction<T>& createAction = {}) {
    return CreateNode(original, nodeNum, nodeList, createAction);
}

// Active copies beside the template, which is hidden if there are any.
template <class T>
std::vector<Ref<T>> Clone(const Ref<T>& original, int cloneNum) {
    std::vector<Ref<T>> copies;
    return original && cloneNum <= 0 ? copies : CreateNode(original, cloneNum, copies);
}

template <class T>
std::vector<Ref<T>> Clone(int cloneNum, const Ref<T>& original) {
    return Clone(original, cloneNum);
}

// Linear tweens on scaled time, to be run with StartRoutine. Each takes its first step at once and ends exactly on
// its target.
Task<> UpdateAlpha(Ref<Drawable> graphic, float targetAlpha, float time);
Task<> UpdateAlpha(Ref<CanvasGroup> group, float targetAlpha, float time);
Task<> UpdateColor(Ref<Drawable> graphic, Color targetColor, float time);
Task<> UpdateLocalPos(Ref<Component> component, Vec3 targetPos, float time);
Task<> UpdateLocalPosX(Ref<Component> component, float targetPos, float time);
Task<> UpdateLocalPosY(Ref<Component> component, float targetPos, float time);
Task<> UpdateLocalScale(Ref<Node> node, float targetScl, float time);
Task<> UpdateLocalScale(Ref<Component> component, float targetScl, float time);
// Shows `addString` followed by the number, truncated on the way.
Task<> UpdateTextValue(Ref<Text> label, int before, int after, float time, std::string addString = {});
// Rounded on the way, halves to the even neighbour.
Task<> UpdateValue(int before, int after, float time, std::function<void(int)> valueAction);

// Brings a node of a top-anchored vertical list to the middle of the viewport, over three frames.
Task<> AdjustScroll(Ref<ScrollRect> scrollRect, Ref<Node> node);

}  // namespace ObjectUtility
