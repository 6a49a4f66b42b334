#pragma once

#include <algorithm>

#include "engine/scene/node.h"

namespace Vellum::Birch::Transition {

// The base of a component T that knows the nearest T above it in the scene, and those that know it so.
template <class T>
class Relatable : public Component {
public:
    const Ref<T>& parent() const { return m_RuntimeParent; }
    // In the order in which they linked themselves.
    const std::vector<Ref<T>>& children() const { return m_Children; }
    const Ref<Node>& cachedTransform() const { return node; }

    // While on, the parent is `m_PermanentParent` wherever the node is.
    bool ignoreHierarchy() const { return m_IgnoreHierarchy; }
    void SetIgnoreHierarchy(bool ignore) {
        if (m_IgnoreHierarchy == ignore) return;
        m_IgnoreHierarchy = ignore;
        Relink();
    }

    void SetParent(const Ref<T>& newParent) {
        const Ref<T> self = static_cast<T*>(this);
        if (newParent != m_RuntimeParent && newParent != self) {
            if (m_RuntimeParent) {
                std::erase_if(m_RuntimeParent->m_Children,
                              [&](const Ref<T>& child) { return !child || child == self; });
            }
            m_RuntimeParent = newParent;
        }
        if (m_RuntimeParent && std::ranges::count(m_RuntimeParent->m_Children, self) == 0) {
            m_RuntimeParent->m_Children.push_back(self);
        }
    }

    void Awake() override { Relink(); }
    void OnParentChanged() override { Relink(); }
    void OnDestroy() override { SetParent(nullptr); }

    Ref<T> m_PermanentParent;

private:
    void Relink() {
        if (!m_IgnoreHierarchy) m_PermanentParent = nullptr;
        SetParent(m_IgnoreHierarchy ? m_PermanentParent : node->Parent()->template GetInParent<T>());
    }

    Ref<T> m_RuntimeParent;
    std::vector<Ref<T>> m_Children;
    bool m_IgnoreHierarchy = false;
};

}  // namespace Vellum::Birch::Transition
