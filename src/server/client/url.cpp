/*
 * Builds the server addresses from the deployment settings and reads device facts from the
 * platform. Register has to run before Instance or Main, because they load the asset by the name
 * it registers.
 */
#include "server/client/url.h"

#include "engine/application.h"
#include "engine/scene/scenes.h"

void Url::Register() {
    Resources::RegisterAsset<Url>("Url", [] {
        const Settings& settings = CurrentPlatform().settings;
        return std::make_shared<Url>(Url{
            {settings.Flag("server.is_testing"), settings.Text("server.production"), settings.Text("server.test")}});
    });
}

const Url& Url::Instance() {
    return *Resources::Load<Url>("Url");
}

std::string AppVersion() {
    return CurrentPlatform().facts.appVersion;
}

std::string DeviceModel() {
    return CurrentPlatform().facts.deviceModel;
}

std::string DeviceLanguageName() {
    return std::string(NameOf(CurrentPlatform().facts.language));
}
