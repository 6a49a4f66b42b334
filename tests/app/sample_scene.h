// A window with text in both languages, a field, a list, particles and a walking guest, made of engine parts only.
#pragma once

#include "core/format.h"
#include "engine/animation/particles.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "town/animals.h"

// The rows' callbacks keep a pointer to this object, so it must stay where it is for as long as
// its views can be tapped. Build also fills field and list, which are of no use before it.
struct SampleScene {
    static constexpr Color kInk = Color::Hex(0x3a1f47);

    // Fills its parent, so the parent's size is what decides whether the text fits.
    static View Label(const std::string& text, TextFormat format = {.size = 32}) {
        return View("Label").With<Text>(text).Stretch().Tint(kInk).Edit<Text>(
            [=](Text& label) { label.format = format; });
    }

    static View Plate(const std::string& name, std::uint32_t color) {
        return View(name).With<Image>(&WhiteSprite()).Tint(Color::Hex(color)).TakesHits();
    }

    View Row(int index) {
        return Plate("Row", 0xffe3b0)
            .Size(520, 90)
            .With<Button>()
            .Children(Label(Format("Guest {0}・お客さん", index)))
            .Edit<Button>([this, index](Button& button) {
                // Row 1 alone is disabled, so that tests have a control that shows but can't be
                // tapped.
                button.interactable = index != 1;
                button.onClick.Connect([this, index] { tapped.push_back(index); });
            });
    }

    View Field() {
        return Plate("Name", 0xffffff)
            .Size(520, 80)
            .With<Mask>()
            .With<InputField>()
            .Into(field)
            .Children(Label("", {.size = 32, .align = HAlign::Left}).Children(Plate("Caret", 0).Size(2, 36)))
            .Edit<InputField>([](InputField& input) {
                input.label = input.node->GetInChildren<Text>();
                // The caret is a child of the label, not of the field itself, so the path goes
                // through Label. Both exist only once the children are added, which is why this
                // edit comes last.
                input.caret = input.node->Find("Label/Caret");
            });
    }

    View List() {
        // Twenty rows of 90 with 19 gaps of 10 come to 1990 pixels in a list 400 high, so most
        // rows start out of sight.
        const auto rows = view::Repeat(20, [this](int index) { return Row(index); });
        return Plate("List", 0xf3e6cf)
            .Size(560, 400)
            .With<Mask>()
            .With<ScrollRect>()
            .Into(list)
            .Children(view::Column({.spacing = 10}, rows).Dock(Anchor::Top).Fit())
            .Edit<ScrollRect>([](ScrollRect& scroll) {
                scroll.viewport = scroll.node;
                // The column has to stay the list's first child, as the content is looked up by
                // position.
                scroll.content = scroll.node->Child(0);
            });
    }

    // Places count from the window's middle with y upward. The list, 400 high around -160,
    // therefore runs from 600 to 1000 pixels down a screen 1280 high. Tests tap and compare
    // colours at fixed points, so moving a part here changes what they hit.
    void Build(Node& root) {
        const ParticleSettings stars{.sprites = {"tap_star"}, .rate = 30, .speed = {100, 240}};
        Plate("Window", 0xfff6e3)
            .Size(620, 1100)
            .Children(
                View("Stars").At(0, 400).With<ParticleSystem>(stars),
                Animals::Portrait({.facing = 130}).Scale(2.5f).At(0, 300).With<Animator>(Animals::Walk(Animal::Pig)),
                view::Box("Title", Label("Welcome! <color=#cf2447>ようこそ</color>", {.size = 48}))
                    .Size(580, 70)
                    .At(0, 240),
                Field().At(0, 140), List().At(0, -160))
            .BuildIn(*root.AddChild("Canvas").Add<Canvas>()->node);
    }

    // Row indices in the order of their clicks; a row tapped twice appears twice.
    std::vector<int> tapped;
    Ref<InputField> field;
    Ref<ScrollRect> list;
};
