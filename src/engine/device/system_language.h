// The languages that a device can be set to. The numbers are stored in the preferences, and the names are sent to the
// server.
#pragma once

#include <string_view>

// The code singles out only these; the functions below know the rest.
enum class SystemLanguage { English = 10, French = 14, German = 15, Japanese = 22, Unknown = 42 };

// In English: "Japanese".
std::string_view NameOf(SystemLanguage language);
SystemLanguage LanguageNamed(std::string_view name);
// Of a locale or a bare language code: "ja_JP.UTF-8", "ja".
SystemLanguage LanguageOfLocale(std::string_view locale);
