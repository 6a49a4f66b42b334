/*
 * Loads the text table once, on first use, into a single shared instance that also holds the
 * current language and the labels and images registered with it. Lookups go from a key to its row
 * and from the language to a column of that row. Components register themselves when enabled, and
 * Initialize goes through both lists to refresh them. The table must be registered as a resource
 * before anything here is called.
 */
#include "foundation/localization.h"

#include <stdexcept>

#include "core/files.h"
#include "core/log.h"
#include "core/strings.h"
#include "engine/scene/scenes.h"

namespace {

auto& instance = Static<std::optional<Localization>>();

}  // namespace

std::shared_ptr<Localization::Table> Localization::Table::Load() {
    auto table = std::make_shared<Table>();
    for (const std::string& path : ListFiles(AssetFolder() + "/texts")) table->Append(ReadFile(path).value());
    return table;
}

void Localization::Table::Append(std::string_view file) {
    for (const std::string& line : Split(file, "\n")) {
        const std::string_view content = Trim(line);
        if (content.empty() || content.starts_with('#')) continue;
        // Tests the untrimmed line, since a leading space is all that tells a text from a key.
        if (!line.starts_with(' ')) {
            _data.push_back({_keys.emplace_back(content), {}});
            continue;
        }
        const std::string_view tag = content.substr(0, content.find(' '));
        // With the default columns "ja" gives 0 and "en" gives 1; a tag without a column gives the
        // size, which the next check rejects.
        const size_t column = std::ranges::find(_languages, LanguageOfLocale(tag)) - _languages.begin();
        if (_data.empty() || column == _languages.size()) throw std::runtime_error("not a text line: " + line);
        std::vector<std::string>& values = _data.back().values;
        // Grows the row but never shrinks it. A key whose first line is for column 1 gets two
        // values, the first of them empty.
        values.resize(std::max(values.size(), column + 1));
        if (!values[column].empty()) values[column] += '\n';
        // Trimming comes before the replacement, or the spaces written as "␣" would be cut off
        // again.
        values[column] += ReplaceAll(Trim(content.substr(tag.size())), "␣", " ");
    }
}

Localization& Localization::Instance() {
    if (!instance) {
        const auto table = Resources::Load<Table>(LocalizationPath);
        if (!table) throw std::runtime_error("the localization table is not registered");
        // The instance is made only after the table has loaded, so a failed load leaves it empty
        // and the next call tries again.
        instance.emplace()._table = *table;
    }
    return *instance;
}

bool Localization::Initialize(SystemLanguage language) {
    Localization& self = Instance();
    // Must come before GetLanguageIndex, which reads this field back through MainLanguage.
    self._mainLanguage = language;
    const int column = GetLanguageIndex();
    std::erase_if(self._keyAndTextList, [](const KeyAndText& entry) { return !entry.text; });
    // The list does not keep the language a label was registered with, so a label set in another
    // language turns to the main one here.
    for (const KeyAndText& entry : self._keyAndTextList) entry.text->text = self.TextOf(entry.key, column);
    std::erase(self._localizationImageList, nullptr);
    for (const auto& image : self._localizationImageList) image->Show(column);
    return true;
}

bool Localization::Initialize(std::string_view language) {
    return Initialize(LanguageNamed(language));
}

// An index outside the columns throws from at().
bool Localization::Initialize(int languageIndex) {
    return Initialize(Languages().at(languageIndex));
}

// Searches from the front, so the first of two rows with the same key wins. The pointer leads into
// the table and holds only while its rows are not changed.
const Localization::KeyValue* Localization::FindRow(std::string_view key) const {
    const auto found = std::ranges::find(_table._data, key, &KeyValue::key);
    return found == _table._data.end() ? nullptr : &*found;
}

// Falls back to the key when the row is missing or too short for the column; a value that is
// present but empty is returned as it is.
std::string Localization::TextOf(std::string_view key, size_t column) const {
    const KeyValue* row = FindRow(key);
    return row && column < row->values.size() ? row->values[column] : std::string(key);
}

std::string Localization::GetText(std::string_view key) {
    if (!Instance().FindRow(key)) {
        Log::Write({Log::Level::Warning, "Localization UndefinedKey : " + std::string(key), true});
    }
    return Instance().TextOf(key, GetLanguageIndex());
}

std::string Localization::GetLanguageText(std::string_view text) {
    const std::vector<std::string> parts = Split(text, Instance()._split);
    const size_t column = GetLanguageIndex();
    return column < parts.size() ? parts[column] : "";
}

void Localization::SetLocalizationText(std::string_view key, const Ref<Text>& text) {
    SetLocalizationText(key, text, MainLanguage());
}

void Localization::SetLocalizationText(std::string_view key, const Ref<Text>& text, std::string_view language) {
    if (!text || key.empty()) return;
    Localization& self = Instance();
    if (!self.FindRow(key)) Log::Missing("text", key);
    // Drops the label's earlier entry, so that a later Initialize cannot put an old key's text
    // back. Labels that are gone are cleared out in the same pass.
    std::erase_if(self._keyAndTextList, [&](const KeyAndText& entry) { return !entry.text || entry.text == text; });
    self._keyAndTextList.push_back({std::string(key), text});
    text->text = self.TextOf(key, GetLanguageIndex(language));
}

void Localization::SetLocalizationImage(const Ref<LocalizationImage>& localizationImage) {
    auto& images = Instance()._localizationImageList;
    // An image registers each time it is enabled, so it is added only if it is not in the list
    // yet.
    if (std::ranges::count(images, localizationImage) == 0) images.push_back(localizationImage);
    localizationImage->Show(GetLanguageIndex());
}

std::string Localization::MainLanguage() {
    return std::string(NameOf(Instance()._mainLanguage));
}

// Changes the language for later lookups only; registered labels and images keep what they show
// until Initialize runs.
void Localization::SetMainLanguage(std::string_view language) {
    Instance()._mainLanguage = LanguageNamed(language);
}

int Localization::GetLanguageIndex(std::string_view mainLanguage) {
    const auto& columns = Instance()._table._languages;
    const auto found = std::ranges::find(columns, LanguageNamed(mainLanguage));
    return found == columns.end() ? 0 : static_cast<int>(found - columns.begin());
}

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> names;
    for (const SystemLanguage language : Instance()._table._languages) {
        names.emplace_back(NameOf(language));
    }
    return names;
}

// Writes the label even when unUse is set, as that flag holds back OnEnable alone.
void LocalizationText::SetKey(std::string newKey) {
    if (newKey.empty() || newKey == key) return;
    key = std::move(newKey);
    SetText();
}

void LocalizationText::OnEnable() {
    if (!unUse) SetText();
}

void LocalizationText::SetText() {
    if (!text) text = node->Get<Text>();
    Localization::SetLocalizationText(key, text);
}

void LocalizationImage::OnEnable() {
    // Without sprites, or with a gap among them, the image is not registered and keeps the sprite
    // it has.
    if (!sprites.empty() && std::ranges::count(sprites, nullptr) == 0) Localization::SetLocalizationImage(this);
}

void LocalizationImage::Show(size_t column) {
    if (image && column < sprites.size()) image->sprite = sprites[column];
}
