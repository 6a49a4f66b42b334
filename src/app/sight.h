// What a player can see and reach on the screen as it is now. Points count pixels from the top left corner, as in a
// screenshot.
//
// A name is a node's path, or any of the path's parts in order, ending with the node's own: "Settings/Close" finds
// "Canvas/Settings/Window/Close". Active siblings that share a name are "Row[0]" (or just "Row"), "Row[1]" and so on.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace Sight {

struct Control {
    std::string name;
    std::vector<std::string> texts;
    // A point that hits it, and the size of the area that takes the hit.
    Vec2 point, size;
    // The edge of the screen cuts off what it shows. A list may cut off its rows.
    bool isCutOff = false;

    std::string Label() const;
};

// Those that a finger can reach and that are not disabled, in the order of the tree.
std::vector<Control> Controls(std::string_view name = {});
// Whether the name is that of a control, reachable or not.
bool IsControl(std::string_view name);

// The active nodes of that name that no canvas has switched off. A whole path names just one.
std::vector<Ref<Node>> Nodes(std::string_view name);
// Something at or below the node is drawn on screen.
bool Shows(const Node& node);

// Without their markup, back to front; all of them, or those at or below a node.
std::vector<std::string> Texts(const Node* within = nullptr);
// The visible texts that are too large for their boxes.
std::vector<std::string> OverflowingTexts();
// Those that are set, or have shrunk, below that size.
std::vector<std::string> TextsSmallerThan(float size);

// Between a screenshot's pixels and the engine's screen, either way.
Vec2 Flip(Vec2 point);

}  // namespace Sight
