/*
 * Turns nodes into dialogs and dresses them as windows. FramedWindow describes the frame and
 * passes it to Popup, which adds a child node under the owner and lets MakeDialog equip it. The
 * contents, ribbon and close button are then added to the frame that was built. MakeDialog leaves
 * the dialog closed, with its canvas off and its backdrop clear, and Open is left to the caller.
 */
#include "kit/window.h"

namespace kit {

Ref<Dialog> MakeDialog(Node& node, const View& panel, std::optional<int> sortingOrder) {
    node.Stretch();
    const auto dialog = node.Add<Dialog>();
    dialog->canvas = node.Add<Canvas>(sortingOrder.value_or(0));
    // A given order pins the canvas at that place. Without one the dialog is marked to go on top
    // instead, so exactly one of the two rules holds.
    dialog->canvas->overrideSorting = sortingOrder.has_value();
    dialog->canvas->SetEnabled(false);
    dialog->showTop = !sortingOrder;
    dialog->openAnimTime = 0.28f;
    dialog->closeAnimTime = 0.18f;
    dialog->maxAlpha = kDimAlpha;

    // The order of these three children matters: the backdrop lies behind the panel, and the
    // blocker, off for now, lies over both.
    Fill(palette::kDim.WithAlpha(0)).Named("Backdrop").TakesHits().Into(dialog->background).BuildIn(node);
    dialog->window = panel.BuildIn(node);
    // A panel may already bring its own CanvasGroup, which is then used.
    dialog->canvasGroup = dialog->window->GetOrAdd<CanvasGroup>();
    Layer("Blocker").With<UICollider>().Into(dialog->uiCollider).BuildIn(node);
    dialog->uiCollider->SetEnabled(false);
    return dialog;
}

Ref<Dialog> Popup(Component& owner, const View& panel, const WindowOptions& options) {
    // An owner that is a canvas has the screen's size already, and one outside all canvases needs none.
    if (!owner.node->Get<Canvas>() && owner.node->GetInParent<Canvas>()) owner.node->Stretch();
    return MakeDialog(owner.node->AddChild(options.name), panel, options.sortingOrder);
}

Ref<Dialog> FramedWindow(Component& owner, const WindowOptions& options, const View& contents) {
    const bool hasRibbon = !options.title.empty() || options.titleInto;
    const bool hasClose = options.onClose || options.closable;
    // A ribbon or close button overlaps the top edge, so the contents start 24 lower.
    const float top = hasRibbon || hasClose ? 76 : 52;
    const View frame = Column({.spacing = options.spacing, .padding = {36, top, 36, 52}})
                           .Named("Panel")
                           .With<Image>(FindSprite("window_frame"))
                           .TakesHits()
                           .Width(kWindowContentWidth + 72)
                           .FitHeight()
                           .At(0, hasRibbon ? -16 : 0);
    const Ref<Dialog> dialog = Popup(owner, frame, options);
    // Adds the contents to the frame's own node, so its column lays them out without a node in
    // between.
    Node& panel = contents.ApplyTo(*dialog->window);

    if (hasRibbon) {
        View label = options.title.empty() ? Value(kTitle) : Label(options.title, kTitle);
        if (options.titleInto) label.Into(*options.titleInto);
        // Left out of the layout, so that the column does not count the ribbon as a row.
        Ribbon(label).IgnoreLayout().Pin(Anchor::Top, 0, -4).BuildIn(panel);
    }
    if (hasClose) {
        // A handler from the caller takes the place of the plain closing, so it has to close the
        // dialog itself if that is wanted.
        const Action close = options.onClose ? options.onClose : [dialog] { dialog->Close(); };
        CloseButton(close).IgnoreLayout().Pin(Anchor::TopRight, -24, -18).BuildIn(panel);
    }
    return dialog;
}

View Ribbon(const View& label, float width) {
    return Picture("ribbon").Named("Ribbon").Width(width).Children(View(label).Named("Title").Stretch({62, 4, 62, 20}));
}

Node& Screen(Node& root, std::string name, int sortingOrder) {
    return *root.AddChild(std::move(name)).Add<Canvas>(sortingOrder)->node;
}

}  // namespace kit
