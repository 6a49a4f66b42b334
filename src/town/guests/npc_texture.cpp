/*
 * Loads a head and a body material for each kind and variant of guest, and gives each guest a
 * random pair of its kind when it starts. The table is filled as the manager is attached, and
 * guests reach it through Instance, which finds or creates the manager on first use.
 */
#include "town/guests/npc_texture.h"

#include "core/random.h"
#include "engine/scene/scenes.h"

namespace Brightmoor::NPC {

Ref<NPCTextureManager> NPCTextureManager::Instance() {
    if (_instance) return _instance;
    _instance = Scenes::Find<NPCTextureManager>();
    if (!_instance) _instance = CreateKept<NPCTextureManager>("NPCTextureManager");
    Scenes::KeepAcrossLoads(*_instance->node);
    return _instance;
}

NPCTextureManager::Materials NPCTextureManager::GetNPCSprite(int npcType) {
    // Variants are drawn from 0 though material names count from 1, so entry 0 holds variant 1.
    return Instance()->_npcMaterials.at(npcType).at(Random::Range(0, Animals::kVariants));
}

void NPCTextureManager::InitializeNPCSprite() {
    // Starting from empty lists keeps a repeated call from adding the variants twice.
    _npcMaterials.assign(_npcTypeNum, {});
    for (int kind = 0; kind < _npcTypeNum; ++kind) {
        for (int variant = 1; variant <= _textureTypeNum; ++variant) {
            const auto load = [&](const char* part) {
                return Material::Find(_npcTexturePath +
                                      Animals::MaterialName(static_cast<Animal>(kind), part, variant));
            };
            _npcMaterials[kind].push_back({load("head"), load("body")});
        }
    }
}

void NPCTexture::Start() {
    const auto [head, body] = NPCTextureManager::GetNPCSprite(_npcType);
    _headMeshRenderer->material = head;
    _bodyMeshRenderer->material = body;
}

}  // namespace Brightmoor::NPC
