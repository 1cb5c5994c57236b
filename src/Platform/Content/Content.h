#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Scene/Component.h"

// What the game loads. A resource path is a path under content/ without the file's ending.
// T is SceneObject, a component on a template's root, or a kind of Asset.
namespace Content {

const std::filesystem::path& Folder();
std::filesystem::path FontFolder();

// The resource paths of the files with that ending in a folder and its subfolders, in name order.
std::vector<std::string> List(std::string_view folder, std::string_view extension = ".yaml");
bool Exists(std::string_view path, std::string_view extension = ".yaml");
std::string ReadFile(std::string_view file);  // with its ending; throws ContentError

Ref<SceneObject> LoadTemplate(std::string_view path);
Asset* LoadAsset(std::string_view path, const AssetType& type);
[[noreturn]] void FailToLoad(std::string_view path, std::string_view problem);

// None if there is no such file. Throws ContentError if it is malformed or holds something else.
template <class T>
Ref<T> Load(std::string_view path) {
    if constexpr (std::is_base_of_v<Asset, T>) {
        return static_cast<T*>(LoadAsset(path, AssetType::Of<T>()));
    } else if constexpr (std::is_same_v<T, SceneObject>) {
        return LoadTemplate(path);
    } else {
        const Ref<SceneObject> root = LoadTemplate(path);
        const Ref<T> component = root ? root->GetComponent<T>() : Ref<T>();
        if (root && !component) FailToLoad(path, "has no " + std::string(T::StaticType().Name));
        return component;
    }
}

// Like Load, but a missing file throws too.
template <class T>
Ref<T> Require(std::string_view path) {
    const Ref<T> loaded = Load<T>(path);
    if (!loaded) FailToLoad(path, "does not exist");
    return loaded;
}

// Every T in a folder and its subfolders, in name order. Files whose names begin with "_" only serve as bases for
// others and are passed over.
template <class T>
std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> all;
    if constexpr (std::is_base_of_v<Asset, T>) {
        for (const std::string& path : List(folder, T::Extension)) all.push_back(Load<T>(path));
    } else {
        for (const std::string& path : List(folder)) {
            if constexpr (std::is_same_v<T, SceneObject>)
                all.push_back(LoadTemplate(path));
            else if (const Ref<T> component = LoadTemplate(path)->GetComponent<T>())
                all.push_back(component);
        }
    }
    return all;
}

// Assets made in code live until they are released or the application ends.
Asset& Adopt(std::unique_ptr<Asset> asset);
void Release(const Ref<Asset>& asset);

template <class T, class... Args>
Ref<T> MakeAsset(Args&&... args) {
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
}

// A template from text, for tests and tools. Others can refer to it, and start from it, by `path`.
Ref<SceneObject> DefineTemplate(const std::string& path, const std::string& yaml);

// Drops every template and asset; they are built anew when next asked for.
void UnloadAll();

}  // namespace Content
