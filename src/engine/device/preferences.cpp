/*
 * Keeps the preferences in memory as tagged text, loaded from the platform's storage at the first
 * use. The typed functions convert to and from text around Get and Set, and a flag tells Save
 * whether there is anything to write.
 */
#include "engine/device/preferences.h"

#include "core/format.h"
#include "core/statics.h"
#include "core/strings.h"
#include "engine/application.h"

namespace Preferences {
namespace {

// A stored value is one of these letters and then its text.
constexpr char kInt = 'i', kFloat = 'f', kString = 's';

// Both are reset with the application, so the next one loads afresh and changes not saved by then
// are lost.
auto& loaded = Static<std::optional<PreferencesStorage::Entries>>();
bool& unsaved = Static(false);

PreferencesStorage::Entries& Entries() {
    if (!loaded) loaded = CurrentPlatform().preferences.Load();
    return *loaded;
}

// The integer 7 is stored as "i7", so asking for it as a float finds nothing. The view points into
// the entry and must not be kept across a change to it.
std::optional<std::string_view> Get(std::string_view key, char kind) {
    const auto found = Entries().find(key);
    if (found == Entries().end() || !found->second.starts_with(kind)) return std::nullopt;
    return std::string_view(found->second).substr(1);
}

void Set(std::string_view key, char kind, std::string_view text) {
    // A missing key or another kind gives no value, which equals no text, so those are always
    // written.
    if (Get(key, kind) == text) return;
    Entries()[std::string(key)] = kind + std::string(text);
    unsaved = true;
}

}  // namespace

bool HasKey(std::string_view key) {
    return Entries().contains(key);
}
int GetInt(std::string_view key, int absent) {
    return TryParseInt(Get(key, kInt).value_or("")).value_or(absent);
}

float GetFloat(std::string_view key, float absent) {
    return static_cast<float>(TryParseDouble(Get(key, kFloat).value_or("")).value_or(absent));
}

std::string GetString(std::string_view key, std::string_view absent) {
    return std::string(Get(key, kString).value_or(absent));
}

void SetInt(std::string_view key, int value) {
    Set(key, kInt, ToText(value));
}
void SetFloat(std::string_view key, float value) {
    Set(key, kFloat, ToText(value));
}
void SetString(std::string_view key, std::string_view value) {
    Set(key, kString, value);
}

void DeleteKey(std::string_view key) {
    unsaved |= Entries().erase(std::string(key)) > 0;
}

void DeleteAll() {
    Entries().clear();
    unsaved = true;
}

bool Save() {
    if (unsaved) unsaved = !CurrentPlatform().preferences.Save(Entries());
    return !unsaved;
}

}  // namespace Preferences
