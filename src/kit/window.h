// A pop-up is a component that holds a window:
//
//     Ref<GiftDialog> BuildGiftDialog(Node& parent) {
//         auto self = parent.AddChild("Gift").Add<GiftDialog>();
//         self->dialog = kit::Window(*self, {.title = "gift.title", .onClose = Bind(self, &GiftDialog::Close)},
//             kit::Paragraph("gift.text"),
//             kit::Buttons(kit::Button("later", kit::Style::Quiet, self, &GiftDialog::Close),
//                          kit::Button("receive", kit::Style::Primary, self, &GiftDialog::Receive)));
//         return self;
//     }
//
// The contents stand in a centred column 588 wide, and the frame grows to hold them.
#pragma once

#include "foundation/dialog.h"
#include "kit/buttons.h"

namespace kit {

inline constexpr float kWindowContentWidth = 588;
inline constexpr float kDimAlpha = 0.66f;

struct WindowOptions {
    // The key of the text on the ribbon. Without it, and without `titleInto`, there is no ribbon.
    std::string title;
    // What the close button does. Without it, and without `closable`, there is none.
    Action onClose;
    // The close button just closes the window.
    bool closable = false;
    // Gets the ribbon's label, for a title that code sets.
    Ref<Text>* titleInto = nullptr;
    // The node's name, where an owner has several windows.
    std::string name = "Window";
    float spacing = 24;
    // A fixed place among the canvases (sorting_orders.h). Otherwise the window that opened last is on top.
    std::optional<int> sortingOrder;
};

// Makes `node` a dialog that dims the screen and pops `panel` up, for windows with a look of their own.
Ref<Dialog> MakeDialog(Node& node, const View& panel, std::optional<int> sortingOrder = {});

// A dialog of that kind under the owner's node.
Ref<Dialog> Popup(Component& owner, const View& panel, const WindowOptions& options = {});

Ref<Dialog> FramedWindow(Component& owner, const WindowOptions& options, const View& contents);

// The gold frame with its ribbon and close button, under the owner's node, closed.
Ref<Dialog> Window(Component& owner, const WindowOptions& options, const auto&... contents) {
    return FramedWindow(owner, options, View("Panel").Children(contents...));
}

// The red ribbon around a label.
View Ribbon(const View& label, float width = 540);

// The canvas of a scene's own controls. Windows may be built under it too.
Node& Screen(Node& root, std::string name = "UI", int sortingOrder = 0);

}  // namespace kit
