/*
 * Finds the data folders and lists the files under content/ once; file names are checked against
 * that list. Templates are built on first request and kept in one map by path, while assets are
 * passed on to AssetStore. If a template's fields cannot be read, it leaves the map together with
 * those built since it was started.
 */
#include "Platform/Content/Content.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "Platform/Content/AssetStore.h"
#include "Platform/Content/TemplateBuilder.h"

namespace Content {
namespace {

namespace fs = std::filesystem;

std::map<std::string, Ref<SceneObject>, std::less<>> templates;

// Beside the program in a build tree, under share/ once installed.
fs::path FindDataFolder(std::string_view name) {
    // /proc/self/exe is the Linux link to the running program, so the result does not depend on
    // the working directory.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    for (const fs::path& folder : {programFolder / name, programFolder / "../share/veltrane" / name})
        if (fs::is_directory(folder)) return fs::canonical(folder);
    throw ContentError(Format("The folder \"{0}\" was not found beside {1}", name, programFolder.string()));
}

// Resource paths are only ever looked up here, so one that came from a saved game cannot lead outside the folder.
const std::set<std::string, std::less<>>& Files() {
    static const auto files = [] {
        std::set<std::string, std::less<>> found;
        // One more for the slash: with /a/content (10 characters) the cut is at 11 and leaves
        // Ships/Scout.yaml.
        const size_t prefixLength = Folder().string().size() + 1;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Folder()))
            if (entry.is_regular_file()) found.insert(entry.path().string().substr(prefixLength));
        return found;
    }();
    return files;
}

// Templates that were built on the way to a faulty one may refer to it, so they all go.
void DropTemplatesSince(const SceneObject& first) {
    // Read before the loop, which destroys `first` as well. The comparison relies on ids rising as
    // objects are made.
    const uint32_t firstId = first.GetInstanceId();
    std::erase_if(templates, [firstId](const auto& entry) {
        if (entry.second.GetInstanceId() >= firstId) DestroyImmediate(entry.second);
        return !entry.second;
    });
}

}  // namespace

const fs::path& Folder() {
    static const fs::path folder = FindDataFolder("content");
    return folder;
}

fs::path FontFolder() { return FindDataFolder("fonts"); }

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    // The added slash keeps "Ships" from matching "ShipsOld/".
    std::string prefix(folder);
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';

    std::vector<std::string> paths;
    for (auto file = Files().lower_bound(prefix); file != Files().end() && file->starts_with(prefix); ++file) {
        // Without a slash rfind gives npos, and adding 1 wraps it to 0, the first character of the
        // name.
        const bool isBase = (*file)[file->rfind('/') + 1] == '_';
        if (file->ends_with(extension) && !isBase) paths.push_back(file->substr(0, file->size() - extension.size()));
    }
    // Cutting the endings can change the order: "A-1.yaml" sorts before "A.yaml", but "A" before
    // "A-1".
    std::ranges::sort(paths);
    return paths;
}

bool Exists(std::string_view path, std::string_view extension) {
    return Files().contains(std::string(path).append(extension)) ||
           (extension == ".yaml" && Blueprint::IsDefined(std::string(path)));
}

std::string ReadFile(std::string_view file) {
    std::ifstream stream(Folder() / file, std::ios::binary);
    if (!Files().contains(file) || !stream) FailToLoad(file, "cannot be read");
    return {std::istreambuf_iterator<char>(stream), {}};
}

void FailToLoad(std::string_view path, std::string_view problem) {
    throw ContentError(Format("content/{0} {1}", path, problem), path);
}

Ref<SceneObject> LoadTemplate(std::string_view path) {
    if (const auto found = templates.find(path); found != templates.end() && found->second) return found->second;
    if (!Exists(path)) return {};

    TemplateBuilder builder(Blueprint::OfTemplate(std::string(path)));
    // Must precede ReadFields: a reference back to this path then finds the root instead of
    // building it again without end.
    templates[std::string(path)] = builder.GetRoot();
    try {
        builder.ReadFields();
    } catch (const ContentError&) {
        DropTemplatesSince(builder.GetRoot());
        throw;
    }
    return builder.GetRoot();
}

Ref<SceneObject> DefineTemplate(const std::string& path, const std::string& yaml) {
    Blueprint::Define(path, DataNode::Parse(yaml, path + ".yaml"));
    // Only reached once the text has parsed, so a malformed one leaves the old template in place.
    // The emptied entry makes LoadTemplate build again.
    DestroyImmediate(std::exchange(templates[path], {}));
    return LoadTemplate(path);
}

Asset* LoadAsset(std::string_view path, const AssetType& type) { return AssetStore::Get().Load(path, type); }
Asset& Adopt(std::unique_ptr<Asset> asset) { return AssetStore::Get().Adopt(std::move(asset)); }
void Release(const Ref<Asset>& asset) { AssetStore::Get().Release(asset); }

void UnloadAll() {
    for (const auto& [path, root] : std::exchange(templates, {})) DestroyImmediate(root);
    AssetStore::Get().Clear();
}

}  // namespace Content
