/*
 * Keeps builders and resources in maps by name and changes scenes in two steps. Load only records
 * a name; LoadRequested later destroys the old root, has Root make an empty one, runs the builder
 * on it, wakes the result and then signals loaded.
 */
#include "engine/scene/scenes.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/log.h"
#include "engine/scene/world.h"

namespace {

auto& scenes = Static<std::map<std::string, Scenes::Build, std::less<>>>();
auto& resources = Static<std::map<std::string, std::any, std::less<>>>();
auto& requested = Static<std::optional<std::string>>();
auto& active = Static<Ref<Node>>();
auto& kept = Static<Ref<Node>>();

}  // namespace

void Scenes::Register(std::string name, Build build) {
    // A second registration under the same name replaces the first.
    scenes[std::move(name)] = std::move(build);
}
bool Scenes::Exists(std::string_view name) {
    return scenes.contains(name);
}

void Scenes::Load(std::string name) {
    if (!Exists(name)) {
        Log::Missing("scene", name);
        throw std::runtime_error("there is no scene " + name);
    }
    requested = std::move(name);
}

void Scenes::LoadRequested() {
    if (!requested) return;
    // The request is emptied before the builder runs, so a Load made while building stays for the
    // next call.
    const std::string name = *std::exchange(requested, std::nullopt);
    World::Current().DestroyNow(Root());
    Root().name = name;
    scenes.at(name)(Root());
    World::Current().WakeAll();
    loaded();
}

const std::string& Scenes::ActiveName() {
    return Root().name;
}

Node& Scenes::Root() {
    if (!active) {
        active = World::Current().Root().AddChild("");
        // Index 0 keeps the scene ahead of Kept, even when its root is made again later.
        active->SetSiblingIndex(0);
    }
    return *active;
}

Node& Scenes::Kept() {
    if (!kept) kept = World::Current().Root().AddChild("Kept");
    return *kept;
}

Ref<Node> Scenes::FindNode(std::string_view name) {
    Ref<Node> found;
    World::Current().Root().Visit([&](Node& node) {
        if (!found && node.name == name) found = node;
    });
    return found;
}

Node& Resources::Instantiate(std::string_view path, Node& parent) {
    // A null from Lookup and a resource of another type both give null here, so both end in the
    // throw.
    if (const auto* builder = std::any_cast<Node::Builder>(Lookup(path))) return Spawn(*builder, parent);
    ReportMissing(path);
    throw std::runtime_error(Format("there is no resource {0}", path));
}

void Resources::Store(std::string path, std::any resource) {
    resources[std::move(path)] = std::move(resource);
}

std::any* Resources::Lookup(std::string_view path) {
    const auto found = resources.find(path);
    return found == resources.end() ? nullptr : &found->second;
}

std::nullptr_t Resources::ReportMissing(std::string_view path) {
    Log::Missing("resource", path);
    return nullptr;
}
