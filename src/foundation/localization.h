// Every text that a player reads, by key. The table is all the files of assets/texts, each a list of entries:
//
//     # A comment.
//     login_bonus.day
//       ja {0}日目
//       en Day {0}
//
// Several lines of one language are the lines of one text; write "␣" for a space at either end of one. Labels and
// images that are registered here follow a change of language at once.
#pragma once

#include "core/format.h"
#include "core/statics.h"
#include "engine/device/platform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class LocalizationImage;

class Localization {
public:
    static constexpr const char* LocalizationPath = "Localization";

    struct KeyValue {
        std::string key;
        // In the order of the columns; there may be fewer.
        std::vector<std::string> values;
    };

    struct Table {
        static std::shared_ptr<Table> Load();
        // Throws for a line that is neither a key nor a text.
        void Append(std::string_view file);

        std::vector<SystemLanguage> _languages{SystemLanguage::Japanese, SystemLanguage::English};
        std::vector<std::string> _keys;
        std::vector<KeyValue> _data;
    };

    static Localization& Instance();

    // By value, by name ("Japanese") or by column. Each sets the language and labels everything anew.
    static bool Initialize(SystemLanguage language);
    static bool Initialize(std::string_view language);
    static bool Initialize(int languageIndex);

    // The key itself, and a warning, when the table lacks it.
    static std::string GetText(std::string_view key);
    // The same, with its places filled.
    template <class... Arguments>
    static std::string GetText(std::string_view key, const Arguments&... arguments) {
        return Format(GetText(key), arguments...);
    }
    // Of a text that holds one part for each column, between tabs.
    static std::string GetLanguageText(std::string_view text);

    static void SetLocalizationText(std::string_view key, const Ref<Text>& text);
    static void SetLocalizationText(std::string_view key, const Ref<Text>& text, std::string_view language);
    static void SetLocalizationImage(const Ref<LocalizationImage>& localizationImage);

    static std::string MainLanguage();
    static void SetMainLanguage(std::string_view language);
    // A language without a column reads the first.
    static int GetLanguageIndex() { return GetLanguageIndex(MainLanguage()); }
    static int GetLanguageIndex(std::string_view mainLanguage);
    static std::vector<std::string> Languages();
    static const std::vector<std::string>& Keys() { return Instance()._table._keys; }
    static const std::vector<KeyValue>& Data() { return Instance()._table._data; }

private:
    struct KeyAndText {
        std::string key;
        Ref<Text> text;
    };

    const KeyValue* FindRow(std::string_view key) const;
    std::string TextOf(std::string_view key, size_t column) const;

    Table _table;
    SystemLanguage _mainLanguage = SystemLanguage::Japanese;
    std::string _split = "\t";
    std::vector<KeyAndText> _keyAndTextList;
    std::vector<Ref<LocalizationImage>> _localizationImageList;
};

// Keeps a label on the text of a key.
class LocalizationText : public Component {
public:
    explicit LocalizationText(std::string key = {}) : key(std::move(key)) {}

    void SetKey(std::string newKey);
    void OnEnable() override;

    std::string key;
    // The label on the same node if not set.
    Ref<Text> text;
    bool unUse = false;

private:
    void SetText();
};

// Keeps an image on the sprite of the language.
class LocalizationImage : public Component {
public:
    void OnEnable() override;
    void Show(size_t column);

    Ref<Image> image;
    // One for each column.
    std::vector<const Sprite*> sprites;
};

// Names the reference labels of the two lettering styles. One face with its fallback serves both languages, so there
// is never a font to swap.
class FontManager : public Component {
public:
    void Awake() override { Instance = this; }

    static inline auto& Instance = Static<Ref<FontManager>>();
    Ref<Text> fontDefault, fontChange;
};
