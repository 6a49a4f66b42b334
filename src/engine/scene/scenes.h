// Scenes and resources are build functions, registered by name when the application starts.
#pragma once

#include <any>

#include "core/statics.h"
#include "engine/scene/node.h"

class Scenes {
public:
    using Build = std::function<void(Node& root)>;

    static void Register(std::string name, Build build);
    static bool Exists(std::string_view name);

    // The present scene is destroyed and the named one built as the next frame begins. Throws for an unknown name.
    static void Load(std::string name);
    static const std::string& ActiveName();
    // The node that holds the active scene.
    static Node& Root();
    // The node that holds what lives across scene loads.
    static Node& Kept();
    static void KeepAcrossLoads(Node& node) { node.SetParent(Kept()); }

    // These search the active scene and then what is kept.
    static Ref<Node> FindNode(std::string_view name);
    template <class T>
    static Ref<T> Find() {
        const Ref<T> found = Root().GetInChildren<T>();
        return found ? found : Kept().GetInChildren<T>();
    }

    // After a scene's components are awake and before they start.
    static inline auto& loaded = Static<Signal<>>();

private:
    friend class Application;
    static void LoadRequested();
};

class Resources {
public:
    // `build` is a function such as `Ref<Loading> BuildLoading(Node& parent)`.
    template <std::invocable<Node&> Build>
    static void Register(std::string path, Build build) {
        Store(std::move(path), AsBuilder(build));
    }
    // A data asset; `load` runs when it is first asked for.
    template <class T>
    static void RegisterAsset(std::string path, std::function<std::shared_ptr<T>()> load) {
        Store(std::move(path), Asset<T>{std::move(load), nullptr});
    }
    static bool Exists(std::string_view path) { return Lookup(path) != nullptr; }

    // A new copy, awake. Throws when the path has no such resource.
    static Node& Instantiate(std::string_view path, Node& parent = Scenes::Root());

    // Null, and reported as missing, when the path has no such asset.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        auto* asset = std::any_cast<Asset<T>>(Lookup(path));
        if (!asset) return ReportMissing(path);
        if (!asset->loaded) asset->loaded = asset->load();
        return asset->loaded;
    }

private:
    template <class T>
    struct Asset {
        std::function<std::shared_ptr<T>()> load;
        std::shared_ptr<T> loaded;
    };

    static void Store(std::string path, std::any resource);
    static std::any* Lookup(std::string_view path);
    static std::nullptr_t ReportMissing(std::string_view path);
};

// A component on a node of its own that lives across scene loads, awake.
template <class T>
Ref<T> CreateKept(std::string name) {
    return Spawn(AsBuilder([name](Node& parent) { return parent.AddChild(name).Add<T>(); }), Scenes::Kept())
        .template Get<T>();
}
