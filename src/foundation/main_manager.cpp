/*
 * Registers the loaders for the text table, atlas manager and sound pool, then hooks the language
 * setup in before the first scene and the creation of the task object after it.
 */
#include "foundation/main_manager.h"

#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "foundation/atlas_manager.h"
#include "foundation/data.h"
#include "foundation/localization.h"
#include "foundation/sound_manager.h"
#include "foundation/task_custom.h"

void MainManager::Register(Application& app) {
    // Uses the same name that Localization::Instance loads by.
    Resources::RegisterAsset<Localization::Table>(Localization::LocalizationPath, Localization::Table::Load);
    Resources::RegisterAsset<AtlasManager>("AtlasManager", std::make_shared<AtlasManager>);
    Resources::RegisterAsset<SoundPool>("SoundPool", std::make_shared<SoundPool>);

    // Reply codecs are chosen at compile time, so they need no hook.
    app.beforeFirstScene.Connect([] { Localization::Initialize(Data::Language()); });
    app.afterFirstScene.Connect(TaskCustom::TaskObject::Create);
}
