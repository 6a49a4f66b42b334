#pragma once

#include "core/statics.h"
#include "foundation/data.h"
#include "server/records/home_records.h"

// What the home scene shares with the dialogs and the other scenes. HomeManager derives from it.
struct HomeHandoff {
    // The last home record; dialogs write back the parts that their replies renew.
    static inline auto& HomeData = Static<Shared<HomeMpo>>();
    // Makes them the player's assets, and the home record's too.
    static void AdoptAssets(const Shared<UserAssetsMpo>& assets) {
        User::SetAssetsData(assets);
        HomeData->assets = assets;
    }
    // The next home start opens my page on its achievements.
    static inline bool& FirstOpenAchieve = Static(false);
};
