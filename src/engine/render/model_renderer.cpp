/*
 * Mirrors a model's bones as scene nodes and turns their poses into one matrix a bone for the draw
 * list. OnAttached creates the nodes in the order of the model's bones, so FindBone and Draw can
 * use the same index for both; it has to run before them.
 */
#include "engine/render/model_renderer.h"

#include <stdexcept>

#include "core/format.h"

Ref<SkinnedMeshRenderer> ModelRenderer::AddMesh(std::string_view name, const Material* material) {
    const Mesh* mesh = model_->FindMesh(name);
    if (!mesh) throw std::runtime_error(Format("The model on {0} has no mesh {1}", node->Path(), name));
    parts_.push_back(node->Add<SkinnedMeshRenderer>(*mesh));
    parts_.back()->material = material;
    return parts_.back();
}

Ref<Node> ModelRenderer::FindBone(std::string_view name) const {
    const auto bone = std::ranges::find(model_->bones, name, &Bone::name);
    return bone == model_->bones.end() ? nullptr : bones_[bone - model_->bones.begin()];
}

void ModelRenderer::OnAttached() {
    for (const Bone& bone : model_->bones) {
        const bool isFirst = bone.parent < 0;
        Node& joint = (isFirst ? node : bones_[bone.parent])->AddChild(bone.name);
        // Joints are given in the model's space but nodes sit relative to their parent: a joint at
        // y = 30 below one at y = 20 gets 10.
        const Vec3 position = isFirst ? bone.joint : bone.joint - model_->bones[bone.parent].joint;
        joint.anchoredPosition = position.XY();
        joint.localZ = position.z;
        bones_.emplace_back(joint);
    }
}

void ModelRenderer::Draw(DrawList& list, const Placement& placement) {
    const Vec2 right = placement.toScreen.x.XY() * size, up = placement.toScreen.y.XY() * size;
    // The root of the area that a unit covers: 2 pixels by 8 gives 4. A picture squeezed flat
    // gives 0 and is not drawn.
    PosedModel posed{.scale = std::sqrt(std::abs(right.x * up.y - right.y * up.x)), .outlineWidth = outlineWidth};
    if (posed.scale <= 0) return;
    const Affine toScreen = Affine{right, up, {0, 0, posed.scale}, placement.toScreen.origin.XY()} *
                            Affine::FromPose({}, {-viewPitch, 0, 0}, Vec3::All(1));

    const std::vector<Bone>& bones = model_->bones;
    posed.skin.reserve(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        // Parents come earlier in the list, so their matrix is ready.
        posed.skin.push_back((bones[i].parent < 0 ? toScreen : posed.skin[bones[i].parent]) *
                             bones_[i]->PlacementIn({}));
    }
    // So far these are where the joints stand; a vertex is measured from its joint at rest.
    for (size_t i = 0; i < bones.size(); ++i) posed.skin[i].origin = posed.skin[i].Point(-bones[i].joint);

    for (const auto& part : parts_) {
        if (part && part->IsEnabled()) posed.meshes.push_back({part->mesh, part->material});
    }
    list.AddModel(std::move(posed), color.Faded(placement.alpha));
}
