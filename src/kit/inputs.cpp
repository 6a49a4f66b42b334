/*
 * Builds the controls that hold a value: switches, tabs, text fields, sliders and drop-down lists.
 * Each function returns a view whose steps run when it is built. The control is added before its
 * parts, which are then stored in its fields. The steps take copies of what they need, because
 * they run after the function has returned.
 */
#include "kit/inputs.h"

#include "foundation/sorting_orders.h"
#include "kit/lists.h"

namespace kit {
namespace {

// A toggle that shows one of two views.
View TwoFaced(std::string name, const View& off, const View& on) {
    // The control comes before the faces, since the second step fetches it from the node.
    return View(std::move(name)).Do(AsControl<Toggle>()).Do([off, on](Node& node) {
        const auto toggle = node.Get<Toggle>();
        toggle->offMark = View(off).Named("Off").Stretch().BuildIn(node);
        toggle->onMark = View(on).Named("On").Stretch().Hidden().BuildIn(node);
    });
}

View OptionList(Ref<Dropdown> self) {
    const View option = Tappable(Box("Option", Value(kBody.Left()).Stretch(Insets::Axes(20, 0))).Height(88));
    // A tap anywhere else puts the list away.
    const View elsewhere =
        Box("Elsewhere")
            .Size(4000, 4000)
            .IgnoreLayout()
            .TakesHits()
            .With<::Button>()
            .Edit<::Button>([self](::Button& button) { button.onClick.Connect(self, &Dropdown::Hide); });
    // Later children lie over earlier ones, so the tap catcher must come first or it would cover
    // the options. It and the field picture ignore the layout, leaving the options alone to set
    // the list's height.
    return Column({.padding = {4, 6, 4, 10}, .stretch = true}, elsewhere, Picture("field").IgnoreLayout().Stretch(),
                  Template(option).Into(self->itemTemplate))
        .Named("Options")
        .With<Canvas>(SortingOrder::kEffects)
        .Edit<Canvas>([](Canvas& canvas) { canvas.overrideSorting = true; })
        .Pivot(Anchor::Top)
        .Pin(Anchor::Bottom)
        .StretchX()
        .FitHeight()
        .Hidden();
}

}  // namespace

View Switch() {
    return TwoFaced("Switch", Picture("switch_off"), Picture("switch_on")).Size(116, 64);
}
View CheckBox() {
    return TwoFaced("CheckBox", Picture("check_off"), Picture("check_on")).Size(60, 60);
}

View Tab(const std::string& key, Action onChosen) {
    const auto face = [&](const std::string& sprite, const TextStyle& style) {
        return Picture(sprite).Children(Label(key, style.Sized(27)).Stretch({12, 2, 12, 8}));
    };
    const auto connect = [onChosen = std::move(onChosen)](Toggle& toggle) {
        toggle.onValueChanged.Connect([onChosen](bool isOn) {
            // Switching off runs nothing, so a change of tabs calls only the new tab's action.
            if (isOn && onChosen) onChosen();
        });
    };
    return TwoFaced(key, face("tab_off", kBody), face("button_gold", kBody))
        .Size(180, 76)
        .Flexible()
        .Edit<Toggle>(connect);
}

View Field(const FieldOptions& options) {
    const bool multiLine = options.lines > 1;
    TextStyle style = multiLine ? kBody.Left().Top().Wrapped() : kBody.Left();
    // The hint is made before minSize is raised below, so a long hint still shrinks to fit while
    // typed text keeps its size.
    View hint = options.placeholder.empty() ? Box("") : Label(options.placeholder, style.Colored(palette::kMuted));
    // What is typed slides in its box instead of shrinking.
    style.minSize = style.size;

    const auto fill = [=](Node& node) {
        const auto self = node.Add<InputField>();
        self->characterLimit = options.characterLimit;
        self->masked = options.masked;
        self->multiLine = multiLine;
        self->filter = options.filter;
        const View caret = Box("Caret", Fill(palette::kInk)).Size(3, 34).Hidden().Into(self->caret);
        // The mask cuts off what slides out of the area, and the caret is a child of the text so
        // that it moves along with it.
        Box("Area", View(hint).Named("Placeholder").Stretch().Into(self->placeholder),
            Value(style).Named("Text").Stretch().Into(self->label).Children(caret))
            .Stretch(Insets::Axes(22, multiLine ? 16 : 8))
            .With<Mask>()
            .BuildIn(node);
    };
    // One line gives a height of 88, three give 162.
    return Picture("field").Named("Field").TakesHits().Size(kWindowContentWidth, 51 + 37.f * options.lines).Do(fill);
}

View SliderBar(float width, float min, float max, bool wholeNumbers) {
    return View("Slider").Size(width, 88).TakesHits().Do([=](Node& node) {
        const auto self = node.Add<Slider>();
        self->minValue = min;
        self->maxValue = max;
        self->wholeNumbers = wholeNumbers;
        self->SetValueWithoutNotify(min);
        // The gauge is 26 tall but the node 88, which leaves room for a finger.
        Gauge(width, 26).StretchX().Into(self->fill).BuildIn(node);
        Picture("knob").Into(self->handle).BuildIn(node);
    });
}

View Choice(float width, std::vector<std::string> options) {
    const auto fill = [options = std::move(options)](Node& node) {
        const auto self = node.Get<Dropdown>();
        self->options = options;
        Value(kBody.Left()).Stretch({22, 0, 64, 0}).Into(self->caption).BuildIn(node);
        Picture("icon_down").Pin(Anchor::Right, -36, 0).BuildIn(node);
        self->list = OptionList(self).BuildIn(node);
    };
    // AsControl must come before fill, which fetches the dropdown and gives it to OptionList.
    return Picture("field").Named("Choice").Size(width, 88).Do(AsControl<Dropdown>()).Do(fill);
}

}  // namespace kit
