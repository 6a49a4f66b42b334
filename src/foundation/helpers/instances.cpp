#include "foundation/helpers/instances.h"

#include "engine/application.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

Ref<Node> ObjectExtensions::CreateFromResources(std::string_view path) {
    return Resources::Instantiate(path);
}

void ObjectExtensions::Destroy(const Ref<Node>& node, float time) {
    if (!node || Application::Current().HasQuit()) return;
    node->SetActive(false);
    node->name = "(destroyed)";
    node->SetParent(Scenes::Root(), false);
    node->localScale = {};
    node->SetLocalPosition({});
    if (const auto renderer = node->Get<SpriteRenderer>()) renderer->sprite = nullptr;
    if (const auto renderer = node->Get<SkinnedMeshRenderer>()) renderer->material = nullptr;
    node->Destroy(time);
}

Ref<Node> ObjectExtensions::Clone(const Ref<Node>& original, std::optional<bool> active, const Ref<Node>& parent) {
    if (!original) return nullptr;
    const Ref<Node> copy = Instantiate(*original, *(parent ? parent : original->Parent()));
    if (active) copy->SetActive(*active);
    return copy;
}

Ref<Node> CustomGenerate::GenerateObject(const Ref<Node>& original, const Ref<Node>& parent) {
    const Ref<Node> copy = Instantiate(*original, *(parent ? parent : original->Parent()));
    copy->SetPosition(original->Position());
    copy->SetEulerAngles(original->EulerAngles());
    copy->SetActive(true);
    return copy;
}
