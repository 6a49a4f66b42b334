/*
 * Translates between language numbers, English names and locales with one table, in which an
 * entry's position is its number. Names and locales share one search, and locales first pass
 * through a short list of substitutes.
 */
#include "engine/device/system_language.h"

#include <algorithm>
#include <utility>

namespace {

// The enum's numbers are positions in the table, so entries must keep their places: English has to
// stay at 10. The assertion below checks only the length.
struct Language {
    std::string_view name, locale;
};

// By number.
// clang-format off
constexpr Language kLanguages[] = {
    {"Afrikaans", "af"},  {"Arabic", "ar"},     {"Basque", "eu"},     {"Belarusian", "be"}, {"Bulgarian", "bg"},
    {"Catalan", "ca"},    {"Chinese", "zh"},    {"Czech", "cs"},      {"Danish", "da"},     {"Dutch", "nl"},
    {"English", "en"},    {"Estonian", "et"},   {"Faroese", "fo"},    {"Finnish", "fi"},    {"French", "fr"},
    {"German", "de"},     {"Greek", "el"},      {"Hebrew", "he"},     {"Hungarian", "hu"},  {"Icelandic", "is"},
    {"Indonesian", "id"}, {"Italian", "it"},    {"Japanese", "ja"},   {"Korean", "ko"},     {"Latvian", "lv"},
    {"Lithuanian", "lt"}, {"Norwegian", "no"},  {"Polish", "pl"},     {"Portuguese", "pt"}, {"Romanian", "ro"},
    {"Russian", "ru"},    {"SerboCroatian", "sr"}, {"Slovak", "sk"},  {"Slovenian", "sl"},  {"Spanish", "es"},
    {"Swedish", "sv"},    {"Thai", "th"},       {"Turkish", "tr"},    {"Ukrainian", "uk"},  {"Vietnamese", "vi"},
    {"ChineseSimplified", "zh_CN"}, {"ChineseTraditional", "zh_TW"}, {"Unknown", ""}};
// clang-format on
static_assert(std::size(kLanguages) == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

// The right side must be a locale of the table. None of them appears on the left, so a locale is
// replaced at most once.
constexpr std::pair<std::string_view, std::string_view> kOtherLocales[] = {
    {"nb", "no"}, {"nn", "no"}, {"hr", "sr"}, {"bs", "sr"}, {"zh_SG", "zh_CN"}, {"zh_HK", "zh_TW"}};

// The last entry stands for whatever is not listed.
SystemLanguage Find(std::string_view Language::* member, std::string_view value) {
    // The search leaves out the last entry, and a failed search returns the end of its range,
    // which is that very entry. A miss thus becomes Unknown without a check.
    const Language* found = std::ranges::find(std::begin(kLanguages), std::end(kLanguages) - 1, value, member);
    return static_cast<SystemLanguage>(found - kLanguages);
}

SystemLanguage FindLocale(std::string_view locale) {
    for (const auto& [other, listed] : kOtherLocales) {
        if (locale == other) locale = listed;
    }
    return Find(&Language::locale, locale);
}

}  // namespace

std::string_view NameOf(SystemLanguage language) {
    // A negative number turns into a huge one in the cast, so it ends at Unknown as well.
    return kLanguages[std::min(static_cast<std::size_t>(language), std::size(kLanguages) - 1)].name;
}

SystemLanguage LanguageNamed(std::string_view name) {
    return Find(&Language::name, name);
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // The region is tried first, because it can matter: "zh_HK.UTF-8" becomes "zh_HK" and then
    // "zh_TW". For "ja_JP.UTF-8" that finds nothing, and the second try with "ja" gives 22.
    const SystemLanguage ofRegion = FindLocale(locale.substr(0, locale.find_first_of(".@:")));
    return ofRegion != SystemLanguage::Unknown ? ofRegion : FindLocale(locale.substr(0, locale.find_first_of("_.@:")));
}
