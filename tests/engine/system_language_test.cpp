/*
 * Checks that a locale gives its language whatever encoding or country follows, except that the
 * country decides which Chinese is meant.
 */
#include "engine/device/system_language.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemLanguage, IsReadFromALocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"ja_JP.UTF-8", "Japanese"},           {"pt_BR:en", "Portuguese"}, {"nb_NO", "Norwegian"},
        {"zh_HK.UTF-8", "ChineseTraditional"}, {"zh", "Chinese"},          {"fil_PH", "Unknown"}};
    for (const auto& [locale, name] : cases) EXPECT_EQ(NameOf(LanguageOfLocale(locale)), name) << locale;
    EXPECT_EQ(LanguageOfLocale("ja"), SystemLanguage::Japanese);
    EXPECT_EQ(LanguageNamed("English"), SystemLanguage::English);
    // A number outside the known languages still has to give a printable name.
    EXPECT_EQ(NameOf(SystemLanguage{-7}), "Unknown");
}

}  // namespace
