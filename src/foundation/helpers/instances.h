// Ways to copy a template, and to be rid of a copy. `T` is Node or a component.
#pragma once

#include <algorithm>
#include <optional>

#include "engine/scene/node.h"

namespace ObjectExtensions {

Ref<Node> CreateFromResources(std::string_view path);

// The node vanishes and lets go of its picture at once, and is destroyed after that many seconds.
void Destroy(const Ref<Node>& node, float time = 0);

// With the template's name and local pose, under `parent` or else beside the template.
Ref<Node> Clone(const Ref<Node>& original, std::optional<bool> active = {}, const Ref<Node>& parent = {});

template <std::derived_from<Component> T>
Ref<T> Clone(const Ref<Node>& original, std::optional<bool> active = {}, const Ref<Node>& parent = {}) {
    const Ref<Node> copy = Clone(original, active, parent);
    return copy ? copy->Get<T>() : nullptr;
}

}  // namespace ObjectExtensions

namespace CustomGenerate {

// An active copy where the template stands in the world, under `parent` or else beside the template.
Ref<Node> GenerateObject(const Ref<Node>& original, const Ref<Node>& parent = {});

template <std::derived_from<Component> T>
Ref<T> GenerateObject(const Ref<T>& original, const Ref<Node>& parent = {}) {
    return GenerateObject(original->node, parent)->template Get<T>();
}

}  // namespace CustomGenerate

// Copies of one template for reuse: a copy is free while its node is inactive. The pool never destroys one.
template <std::derived_from<Component> T>
class ObjectPool {
public:
    ObjectPool(Ref<T> original, Ref<Node> content) : original_(std::move(original)), content(std::move(content)) {}

    Ref<T> GetObject() {
        std::erase_if(poolObjList, [](const Ref<T>& each) { return !each; });
        const auto free = std::ranges::find_if_not(poolObjList, IsInUse);
        const Ref<T> instance = free != poolObjList.end() ? *free : poolObjList.emplace_back(CreateInstance());
        instance->node->SetActive(true);
        return instance;
    }

    // Not yet in the list.
    Ref<T> CreateInstance() const {
        const Ref<T> instance = Instantiate(*original_, *content);
        instance->node->localScale = Vec3::All(1);
        instance->node->SetLocalPosition({});
        return instance;
    }

    void Clear() {
        for (const Ref<T>& each : ActiveObjeList()) each->node->SetActive(false);
    }

    std::vector<Ref<T>> ActiveObjeList() const {
        std::vector<Ref<T>> active;
        std::ranges::copy_if(poolObjList, std::back_inserter(active), IsInUse);
        return active;
    }

private:
    static bool IsInUse(const Ref<T>& instance) { return instance && instance->node->IsActiveSelf(); }

    Ref<T> original_;
    Ref<Node> content;
    std::vector<Ref<T>> poolObjList;
};
