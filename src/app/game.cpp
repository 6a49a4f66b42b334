/*
 * Puts the game together on an Application: first the features register themselves, then the
 * caller's set-up may add to them, and last a scene is started. The scene comes last because it is
 * named, and a scene of the set-up's own has to be registered before it can be asked for.
 */
#include "app/game.h"

#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "foundation/main_manager.h"
#include "home/home_manager.h"
#include "kit/kit.h"
#include "kit/tap_effect_view.h"
#include "platform/stand_ins/stand_ins.h"
#include "server/client/client_views.h"
#include "services/services.h"
#include "shop/shop_manager.h"
#include "slot/slot_scenes.h"
#include "title/title_manager.h"
#include "town/town_view.h"

namespace {

constexpr const char* kFirstScene = "First";

// A line for each feature, lowest layer first.
void RegisterFeatures(Application& app) {
    MainManager::Register(app);
    kit::Register();
    ProvideStandIns(app);
    RegisterServerClient();
    RegisterServices(app);
    RegisterTown();
    RegisterTitle();
    Scenes::Register("Home", BuildHome);

    RegisterTapEffect(app);
    RegisterShop();
    RegisterSlotScenes();
}

}  // namespace

void StartGame(Application& app, const GameOptions& options, const GameSetUp& setUp) {
    RegisterFeatures(app);
    // Calling an empty std::function throws, so no set-up is skipped.
    if (setUp) setUp(app);
    app.Start(options.scene.empty() ? kFirstScene : options.scene);
}
