/*
 * Composes the icon well, divider, scroll list and gauge from smaller views. Each function returns
 * a View, a recipe that makes its nodes only when it is built. That is why the scroll list does
 * its wiring inside a Do step: the viewport, content and thumb can be stored only once the
 * ScrollRect exists.
 */
#include "kit/lists.h"

namespace kit {
namespace {

// A picture that is not an Image, so that Into passes over it and finds the one that matters.
class Ground : public Drawable {
public:
    explicit Ground(const std::string& sprite) : image_(FindSprite(sprite)) {}

    void Draw(DrawList& list, const Placement& placement) override { image_.Draw(list, placement); }

private:
    Image image_;
};

}  // namespace

View IconWell(const std::string& icon, float size) {
    // The picture takes 82 percent of the well, so at the default 112 it is about 92 wide.
    return Box("Well", Icon(icon, size * 0.82f).Named("Icon")).With<Ground>(std::string("well")).Size(size, size);
}

View Divider(float width) {
    return Box("Divider", Fill(palette::kSand)).Size(width, 3);
}

View Scrolling(const View& content) {
    // Captured by copy, because the step can run after the caller's argument is gone.
    return View("List").TakesHits().Do([content](Node& node) {
        const auto scroll = node.Add<ScrollRect>();
        Layer("Viewport", View(content).Named("Content").Dock(Anchor::Top).StretchX().Into(scroll->content))
            .With<Mask>()
            .Into(scroll->viewport)
            .BuildIn(node);
        Box("Bar", Picture("scroll_thumb").Stretch().Hidden().Into(scroll->thumb))
            .Do([](Node& bar) {
                // Both anchors lie on the right edge, one at each end, so the bar follows the
                // list's height and the -12 below makes it that much shorter.
                bar.anchorMin = Anchor::BottomRight;
                bar.anchorMax = Anchor::TopRight;
            })
            .Size(8, -12)
            .At(12, 0)
            .BuildIn(node);
    });
}

View Gauge(float width, float height) {
    const auto fromLeft = [](Image& image) { image.fill = Image::Fill::Horizontal; };
    return Box("Gauge", Picture("gauge_fill").Named("Fill").Stretch(Insets::All(4)).Edit<Image>(fromLeft))
        .With<Ground>(std::string("gauge_track"))
        .Size(width, height);
}

}  // namespace kit
