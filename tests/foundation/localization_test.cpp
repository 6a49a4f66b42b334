/*
 * Checks that labels and images follow the current language, whether it is switched by index or by
 * name, and that the first start picks a language from the device.
 */
#include "foundation/localization.h"

#include "foundation/blank_screen.h"
#include "foundation/data.h"

namespace {

using Languages = BlankScreen;

TEST_F(Languages, LabelsAndImagesFollowEveryFormOfSwitch) {
    const Ref<Text> label = Put(View("Label")).Add<Text>();
    const auto localized = label->node->Add<LocalizationText>("yes");
    const auto picture = Put(Plate("Picture")).Add<LocalizationImage>();
    picture->image = picture->node->Get<Image>();
    // Sprites are indexed by language: 0 for Japanese, 1 for English.
    picture->sprites = {FindSprite("icon_coin"), FindSprite("icon_ticket")};
    player.Frames(1);
    localized->SetKey("no");
    const std::string english = label->text;
    EXPECT_EQ(english, Localization::GetText("no"));
    EXPECT_EQ(picture->image->sprite, picture->sprites[1]);
    // Columns are split by tabs, and a text without the current language's column reads as empty.
    EXPECT_EQ(Localization::GetLanguageText("はい\tyes"), "yes");
    EXPECT_EQ(Localization::GetLanguageText("はい"), "");

    Localization::Initialize(0);
    EXPECT_EQ(Localization::MainLanguage(), "Japanese");
    EXPECT_EQ(label->text, Localization::GetText("no"));
    EXPECT_NE(label->text, english);
    EXPECT_EQ(picture->image->sprite, picture->sprites[0]);

    // A switch after this must cope with a listener that is gone while the label still updates.
    picture->node->Destroy();
    player.Frames(1);
    Localization::Initialize("English");
    EXPECT_EQ(label->text, english);
    Localization::SetMainLanguage("Korean");
    EXPECT_EQ(Localization::GetLanguageIndex(), 0) << "a language without a column reads the first";
}

TEST(FirstLanguage, IsJapaneseOnlyOnAJapaneseDevice) {
    for (const auto [device, game] : {std::pair{SystemLanguage::French, SystemLanguage::English},
                                      {SystemLanguage::Japanese, SystemLanguage::Japanese}}) {
        // Constructing the player is the whole action; the preference is read while it is alive.
        const Player player({.language = device});
        EXPECT_EQ(Preferences::GetInt(Data::LanguageKey, 0), static_cast<int>(game));
    }
}

}  // namespace
