/*
 * Builds the kit's texts and the pills, amounts and badges made from them. Everything rests on
 * Value, which turns a TextStyle into a Text node; Label adds a localization key to it, and others
 * combine it with icons. NaturalWidth, added to unwrapped texts, decides once whether the text
 * sets its own width.
 */
#include "kit/labels.h"

#include "foundation/localization.h"
#include "kit/motion.h"

namespace kit {
namespace {

// Fits the label's width to its text, unless the view or a group has given it one by the time it is first laid out.
class NaturalWidth : public LayoutBehaviour {
public:
    explicit NaturalWidth(Ref<Text> text) : text_(std::move(text)) {}

    void Awake() override {
        const auto stack = node->Parent()->Get<StackLayout>();
        // The width comes from elsewhere when the anchors stretch it, in a grid, in a row when
        // flexible, or in a column that stretches its children. A width set by hand leaves
        // sizeDelta.x other than 0 and counts too.
        const bool isStretched = node->anchorMin.x != node->anchorMax.x || node->Parent()->Get<GridLayout>() ||
                                 (stack && (stack->mainAxis == 0 ? node->flexible > 0 : stack->stretch));
        SetEnabled(!isStretched && node->sizeDelta.x == 0);
    }

    void Fit(int axis) override {
        if (axis == 0) node->sizeDelta.x = text_->PreferredSize(0);
    }

private:
    Ref<Text> text_;
};

}  // namespace

View Value(const TextStyle& style, const std::string& text) {
    return View("Value").Do([style, text](Node& node) {
        const auto label = node.Add<Text>(text);
        label->color = style.color;
        label->format = {.size = style.size,
                         .minSize = std::min(style.minSize, style.size),
                         .align = style.align,
                         .verticalAlign = style.verticalAlign,
                         .wrap = style.wrap,
                         .markup = style.markup};
        label->paint.bottomColor = style.bottomColor;
        label->paint.outlineColor = palette::kInk;
        label->paint.outlineWidth = style.outlined ? style.size * 0.11f : 0;
        // Size 23 gives 31.28, so the line is 32 tall.
        node.sizeDelta.y = std::ceil(style.size * 1.36f);
        // Wrapped text needs its width from the view, as Paragraph gives it.
        if (!style.wrap) node.Add<NaturalWidth>(label);
    });
}

View Label(const std::string& key, const TextStyle& style) {
    return Value(style).Named(key).With<LocalizationText>(key);
}

View Paragraph(const std::string& key, const TextStyle& style, float width) {
    return (key.empty() ? Value(style.Wrapped()).Named("Paragraph") : Label(key, style.Wrapped()))
        .Width(width)
        .FitHeight();
}

View Amount(const std::string& icon, const TextStyle& style) {
    return Row({.spacing = 8}, Icon(icon, style.size * 1.35f), Value(style)).Named("Amount").Fit();
}

View Pill(const std::string& icon, float width) {
    // The name "Icon" is what the status bar looks up to make the icon jump.
    return Picture("pill").Named("Pill").Size(width, 46).Children(Icon(icon, 58).Named("Icon").Pin(Anchor::Left, 16, 0),
                                                                  Value(kLight.Right()).Stretch({46, 0, 16, 0}));
}

View Counter(AssetText::AssetType type, float width) {
    // The type's number picks the row, so these must keep the order of AssetType and have a row
    // for each.
    constexpr struct {
        const char *name, *icon;
    } kLooks[] = {{"Tickets", "icon_ticket"}, {"Coins", "icon_coin"}, {"Diamonds", "icon_diamond"}};
    const auto& look = kLooks[static_cast<int>(type)];
    return Pill(look.icon, width).Named(look.name).Edit<Text>([type](Text& label) {
        label.node->Add<AssetText>(type);
    });
}

View Badge() {
    // A long count shrinks from 24 down to 14 to stay within the mark.
    return Picture("badge")
        .Named("Badge")
        .IgnoreLayout()
        .Pin(Anchor::TopRight, -8, -8)
        .Children(
            Value(TextStyle{.size = 24, .color = palette::kWhite, .minSize = 14}, "!").Stretch(Insets::Axes(5, 0)))
        .Do(Plays(Pulse(1.14f)));
}

}  // namespace kit
