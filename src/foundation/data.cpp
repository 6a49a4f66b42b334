/*
 * Settles the language on its first read, looks up the platform's links, and passes new ids and
 * assets on to whoever depends on them.
 */
#include "foundation/data.h"

#include "engine/application.h"
#include "foundation/asset_text.h"

namespace {
constexpr Preference<int> kLanguage{Data::LanguageKey, static_cast<int>(SystemLanguage::Japanese)};
}

SystemLanguage Data::Language() {
    if (!Preferences::HasKey(LanguageKey)) {
        const bool isJapanese = CurrentPlatform().facts.language == SystemLanguage::Japanese;
        SetLanguage(isJapanese ? SystemLanguage::Japanese : SystemLanguage::English);
    }
    return static_cast<SystemLanguage>(kLanguage());
}

void Data::SetLanguage(SystemLanguage language) {
    kLanguage.Set(static_cast<int>(language));
}

std::string Data::StoreURL() {
    return CurrentPlatform().settings.Text("links.store");
}
std::string Data::PlivacyPolicyURL() {
    return CurrentPlatform().settings.Text("links.privacy_policy");
}

bool User::RegisterUser(const UserMpo& mpo) {
    Preferences::SetString(GenerateId.key, mpo.generate_id);
    // Its result is the one reported, so this write comes after the other id's.
    const bool stored = PublicId.Set(mpo.public_id);
    registered();
    return stored;
}

void User::SetAssetsData(Shared<UserAssetsMpo> assets) {
    assetsData = std::move(assets);
    // The new assets are in place before the counters hear of them. A null clears the assets and
    // leaves the counters' numbers alone.
    if (assetsData) AssetText::OnAssetsUpdated(*assetsData);
}
