// What the game keeps between runs and shares between scenes. The keys are in players' files: never change one.
#pragma once

#include "core/statics.h"
#include "engine/device/platform.h"
#include "engine/scene/signal.h"
#include "foundation/preference.h"
#include "server/records/records.h"

struct Data {
    static constexpr std::string_view LanguageKey = "hkE0iTTjPR7neRjmjEk6VxAn7SIhjnig";
    static constexpr std::string_view RegisterKey = "n|QzNpU8#zU8p-Ktt/,xUrDi.L&W%kVv9xB,Q+N9";

    // The first read settles it: Japanese on a Japanese device, and English on any other.
    static SystemLanguage Language();
    static void SetLanguage(SystemLanguage language);

    static constexpr Preference<bool> IsForceShowTermsOfService{"Q9bNNP47(T,mH9A!BdwFNd,HAgBtkc!aG#W7f3Ur", true};
    static constexpr Preference<bool> IsNotificationOn{"VH3qBf3u3Ndr./&CL+gx3X(Hm-%n!d&W-LM#8cbi", true};
    static constexpr Preference<bool> CanDisplayInfo{"8wuCE)9AS)sped(bJApsFBiK5HD,YSfs6ca5XAFf", true};
    // The newest notice that was shown.
    static constexpr Preference<int> LastInfoId{"ssWg3YHXga9iYTwsdbvGw20yapWYd3jl"};
    static constexpr Preference<std::string> TakeoverId{RegisterKey};
    // Whole seconds.
    static constexpr Preference<int> PlayTime{"siSWfZpyCaTHK6rQVhx2LpYS6jZplSxB"};
    static constexpr Preference<int> ReviewState{"2a8llrXpxjHfS7ANBmU8op3Qflpd7IRl"};
    static constexpr Preference<int> ReviewRedisplayStartTime{"22PAKLLTYSZES9mnz4jDxS3hh2CbUaBH"};
    static constexpr Preference<std::string> AnalyticsData{"IvOI3RIDfkRDkqmYDUNwmyvMsTbBSPAe"};
    static constexpr Preference<int> BootCount{"RaUQGMj7xfjlXYm2zOAgtY5xcpV9nL6V"};
    // 0 shows the hint on the my-page button, 1 hides it.
    static constexpr Preference<int> MyPageInduction{"QDCSCXoRoFskZvDLjqdpyWluk3nyEXWt"};

    // The server's general settings, from the last login of this run.
    static inline auto& GeneralList = Static<RecordList<GeneralMpo>>();

    static std::string StoreURL();
    static std::string PlivacyPolicyURL();
};

class User {
public:
    // All that it takes to act as the player: keep it out of logs.
    static constexpr Preference<std::string> GenerateId{"vavxAXT7QtvKPH2n6cUb1jbXE6rj4bIc"};
    static constexpr Preference<std::string> PublicId{"SHY6k4wcoHNnp0wNXdpo8PngPnGNDDiV"};

    static bool IsRegistered() { return !GenerateId().empty() && !PublicId().empty(); }
    // Stores both ids in one save. False when the device could not.
    static bool RegisterUser(const UserMpo& mpo);

    // Absent until a reply has brought assets.
    static const Shared<UserAssetsMpo>& AssetsData() { return assetsData; }
    // Gives every currency counter its new target; AssetText::UpdateText sets them counting.
    static void SetAssetsData(Shared<UserAssetsMpo> assets);

    // After RegisterUser; the analytics service takes its user id then.
    static inline auto& registered = Static<Signal<>>();

private:
    static inline auto& assetsData = Static<Shared<UserAssetsMpo>>();
};
