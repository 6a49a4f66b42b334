/*
 * Puts one of every kit part into a single window and operates it as a player would. BuildShowcase
 * lays out the window and stores refs to the parts in a Showcase component, whose Start sets their
 * first state and opens the dialog. The tests tap, type and drag through the player, then compare
 * what it shows with the values held by the parts. Taps on the buttons bound to Note are recorded
 * by name, in order.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "app/player.h"
#include "core/format.h"
#include "foundation/data.h"
#include "foundation/localization.h"
#include "kit/kit.h"

namespace {

using kit::Style;

// One of every part, in a window.
class Showcase : public Component {
public:
    void Start() override {
        tabs[0]->SetIsOn(true);
        gauge->fillAmount = 0.6f;
        // This button is bound to Note as well, so a tap that got through would show up in the
        // list.
        locked->interactable = false;
        dialog->Open();
    }
    void Note(const std::string& what) { taps.push_back(what); }

    Ref<Dialog> dialog;
    // Filled in the order in which the tabs are built: "yes" is 0 and "no" is 1.
    std::vector<Ref<Toggle>> tabs;
    Ref<Toggle> sound;
    Ref<InputField> name;
    Ref<Dropdown> choice;
    Ref<Slider> slider;
    Ref<Image> gauge;
    Ref<Button> locked;
    std::vector<std::string> taps;
};

Ref<Showcase> BuildShowcase(Node& parent) {
    auto self = parent.AddChild("Showcase").Add<Showcase>();
    // The six icons repeat along the list: Row5 has the sixth and Row6 the first again. Each
    // button is named after its row and passes that name to Note.
    const auto row = [self](int i) {
        const std::string name = Format("Row{0}", i);
        return kit::ListRow(
            136, kit::IconWell(Format("icon_interior_{0}_2", i % 6 + 1)),
            kit::Lines(kit::Label("close", kit::kHeading.Left()), kit::Value(kit::kCaption.Left(), "Lv9/12"),
                       kit::Value(kit::kCaption.Left().Colored(kit::palette::kGain), "+6,000/h")),
            kit::Button("ok", Style::Primary, self, &Showcase::Note, name).Size(170, 70).Named(name));
    };
    self->dialog = kit::Window(
        *self, {.title = "cancel", .closable = true, .spacing = 14},
        kit::Row({.spacing = 30}, kit::Counter(AssetText::AssetType::Coin, 200),
                 kit::Counter(AssetText::AssetType::Chip, 140), kit::Counter(AssetText::AssetType::Diamond, 170))
            .Fit(),
        kit::TabBar(kit::Tab("yes").Into(self->tabs), kit::Tab("no").Into(self->tabs)),
        kit::ScrollList(250, kit::Repeat(20, row)),
        kit::Field({.placeholder = "close", .characterLimit = 6}).Into(self->name),
        kit::Row({.spacing = 24}, kit::Choice(240, {"A", "B", "C"}).Into(self->choice), kit::Switch().Into(self->sound),
                 kit::CheckBox(), kit::Gauge(100).Into(self->gauge))
            .Fit(),
        kit::SliderBar(500, 0, 10, true).Into(self->slider),
        kit::Buttons(kit::Button("yes", Style::Video).Named("Video"),
                     kit::Button("no", Style::Danger).Named("Danger").Children(kit::Badge())),
        kit::Buttons(
            kit::Button("cancel", Style::Quiet),
            kit::Button("ok", Style::Plain, self, &Showcase::Note, "locked").Named("Locked").Into(self->locked)));
    return self;
}

class Kit : public testing::Test {
protected:
    Kit() {
        const auto assets = Shared<UserAssetsMpo>::New();
        assets->coin = BigInt::Parse("128400");
        assets->chips = 24;
        assets->max_chips_recovery = 30;
        assets->free_diamond = 350;
        User::SetAssetsData(assets);
        // The window opens from Start, so the tests may begin only once its close button is there.
        player.Until("Close");
    }

    Ref<Showcase> parts;
    Player player{TestScene([this](Node& root) { parts = BuildShowcase(kit::Screen(root)); })};
};

TEST_F(Kit, EveryControlAnswersAndSounds) {
    player.Tap("Row1");
    EXPECT_FALSE(player.CanTap("Locked"));
    EXPECT_THAT(parts->taps, testing::ElementsAre("Row1"));
    EXPECT_EQ(player.audio.TimesHeard("button_pos"), 1);

    player.Tap("Tabs/no");
    // A second tap on the chosen tab must leave it on.
    player.Tap("Tabs/no");
    EXPECT_FALSE(parts->tabs[0]->IsOn());
    EXPECT_TRUE(parts->tabs[1]->IsOn());
    player.Tap("Switch");
    EXPECT_TRUE(parts->sound->IsOn());
    // The tap lands in the middle of a range from 0 to 10.
    player.Tap("Slider");
    EXPECT_EQ(parts->slider->Value(), 5);
    player.Tap("Choice");
    // Options count from zero, so this is the third, "C".
    player.Tap("Option2");
    EXPECT_EQ(player.Text("Choice"), "C");

    player.Tap("Field");
    // The limit of six counts characters, not bytes: three for the tag and three of the five kana
    // fit, and Backspace removes the last. The tag is shown as typed instead of making the text
    // bold.
    player.Type("<b>たろうさん");
    player.Press(InputEvent::Key::Backspace);
    EXPECT_EQ(parts->name->Value(), "<b>たろ");
    EXPECT_EQ(player.Text("Field"), "<b>たろ");
}

TEST_F(Kit, ADragThatStartsOnARowsButtonScrollsInsteadOfTapping) {
    const Vec2 button = ScreenPosition(*player.Find("Row1"));
    // The two positions count height from opposite edges of the screen, so y is turned over before
    // it is used for the drag.
    const Vec2 from{button.x, player.display.Size().y - button.y};
    // Rows are 136 high, so a drag of 300 moves the list by about two of them: Row0 leaves the
    // view and Row3 enters it.
    player.Drag(from, from - Vec2{0, 300});
    EXPECT_THAT(parts->taps, testing::IsEmpty());
    EXPECT_FALSE(player.CanTap("Row0"));
    EXPECT_TRUE(player.CanTap("Row3"));
}

TEST_F(Kit, ALanguageSwitchRelabelsWhatIsOpenAndAllOfItFits) {
    for (const auto& [language, title] : {std::pair("Japanese", "キャンセル"), std::pair("English", "Cancel")}) {
        Localization::Initialize(language);
        // The window stays open during the switch, and its labels get two frames to take on the
        // new language.
        player.Frames(2);
        EXPECT_EQ(player.Text("Ribbon"), title);
        EXPECT_THAT(player.OverflowingTexts(), testing::IsEmpty());
        if (const char* folder = std::getenv("BRIGHTMOOR_SHOTS"))
            player.Shot(Format("{0}/kit_{1}.png", folder, language));
    }
}

}  // namespace
