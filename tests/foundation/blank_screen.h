#pragma once

#include <gmock/gmock.h>

#include "app/player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/view.h"

// A running game with nothing but a canvas, for a test to put its widgets on.
class BlankScreen : public testing::Test {
protected:
    // Its components wake with the next frame.
    Node& Put(const View& view) { return view.BuildIn(*player.Find("Canvas")); }

    static View Plate(const std::string& name) { return view::Picture("white").Named(name).Size(100, 100).TakesHits(); }

    // 300 by 350 in the middle of the screen.
    Ref<ScrollRect> PutScrollView(const View& content) {
        const auto scroll = Put(Plate("View").Size(300, 350).With<Mask>().Children(content)).Add<ScrollRect>();
        scroll->viewport = scroll->node;
        scroll->content = scroll->node->Child(0);
        return scroll;
    }

    Player player{TestScene([](Node& root) { root.AddChild("Canvas").Add<Canvas>(); })};
};
