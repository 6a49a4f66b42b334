#pragma once

#include "engine/scene/node.h"

// A page of my page.
class PageBase : public Component {
public:
    // What a page has to itself below the tabs.
    static constexpr Vec2 kSize{588, 830};

    // Each time its tab is selected.
    virtual void Initialize() = 0;
};
