// A model in the scene, in the world or under a canvas. Its bones are nodes below the renderer's own, named and nested
// as in the model, so clips and code pose them like anything else. The renderer's node only places the picture: to
// turn the model, turn its first bone.
#pragma once

#include "engine/render/drawable.h"

class SkinnedMeshRenderer : public Component {
public:
    explicit SkinnedMeshRenderer(const Mesh& mesh) : mesh(&mesh) {}

    const Mesh* mesh;
    const Material* material = nullptr;
};

class ModelRenderer : public Drawable {
public:
    explicit ModelRenderer(const Model& model) : model_(&model) {}

    // Shows one of the model's meshes, for as long as the part is enabled. Throws when there is no such mesh.
    Ref<SkinnedMeshRenderer> AddMesh(std::string_view name, const Material* material = nullptr);
    // Null when the model has no such bone.
    Ref<Node> FindBone(std::string_view name) const;

    void OnAttached() override;
    void Draw(DrawList& list, const Placement& placement) override;

    // The node's units to a unit of the model.
    float size = 1;
    // How far from above the model is seen, in degrees.
    float viewPitch = 0;
    // In units of the model.
    float outlineWidth = PosedModel().outlineWidth;

private:
    const Model* model_;
    std::vector<Ref<Node>> bones_;
    std::vector<Ref<SkinnedMeshRenderer>> parts_;
};
