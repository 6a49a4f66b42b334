// The guests' colours: each takes one of its animal's four variants at random.
#pragma once

#include "core/statics.h"
#include "town/animals.h"

namespace Brightmoor::NPC {

// Lives across scene loads.
class NPCTextureManager : public Component {
public:
    // The head's, then the body's. A missing one is null.
    using Materials = std::array<const Material*, 2>;

    static Ref<NPCTextureManager> Instance();
    static Materials GetNPCSprite(int npcType);
    void InitializeNPCSprite();

    void OnAttached() override { InitializeNPCSprite(); }

    int _npcTypeNum = Animals::kKinds, _textureTypeNum = Animals::kVariants;
    std::string _npcTexturePath = "Material/";

private:
    static inline auto& _instance = Static<Ref<NPCTextureManager>>();

    // By kind, then by variant.
    std::vector<std::vector<Materials>> _npcMaterials;
};

class NPCTexture : public Component {
public:
    void Start() override;

    Ref<SkinnedMeshRenderer> _headMeshRenderer, _bodyMeshRenderer;
    // An Animal.
    int _npcType = 0;
};

}  // namespace Brightmoor::NPC
