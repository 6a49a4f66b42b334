/*
 * Ties the services to the application's start. The first scene and the ad presenters are
 * registered at once, while the rest is only connected here and runs when the signals fire. The
 * call must therefore come before the application raises any of them.
 */
#include "services/services.h"

#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "foundation/data.h"
#include "services/ads/ad_presenter.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/play_statistics.h"
#include "services/notifications/local_notification.h"
#include "services/startup/first_scene.h"

void RegisterServices(Application& app) {
    Scenes::Register("First", BuildFirstScene);
    AdPresenter::Register();

    // The public id: the generated one is a credential, and no outside service may have it.
    User::registered.Connect([] { FirebaseManager::Analytics::SetUserId(User::PublicId()); });

    app.beforeFirstScene.Connect(FirebaseManager::InitializeFirebase);
    app.afterFirstScene.Connect([] { CreateKept<PlayTimeMeasurer>("PlayTimeMeasurer"); });
    app.afterFirstScene.Connect(BootCountManager::CreateInstance);
    app.afterFirstScene.Connect(LocalNotificationController::CreateInstance);
}
