/*
 * Loads an asset once for each path and type and owns it until Release or Clear. A plain kind is
 * just created and given its paths, while a record is also filled from YAML, after the files it
 * starts from have been merged beneath it.
 */
#include "Platform/Content/AssetStore.h"

#include "Platform/Content/Content.h"

namespace {

// A description with the file that it starts `from` worked in.
DataNode WithAssetBase(const DataNode& description, std::string_view extension, int depth = 0) {
    constexpr int DeepestChain = 16;
    const DataNode* from = description.Find("from");
    if (!from) return description;
    // A circle is noticed only by its depth: files at depths 0 to 16 may name a base, and one at
    // 17 may not.
    if (depth > DeepestChain) from->Fail("the asset starts from itself");
    if (!Content::Exists(from->Text, extension))
        from->Fail(Format("there is no file \"{0}{1}\"", from->Text, extension));

    DataNode merged = WithAssetBase(DataNode::FromFile(from->Text + std::string(extension)), extension, depth + 1);
    merged.Merge(description);
    // `from` has done its work here and must not reach the record as a field.
    std::erase_if(merged.Items, [](const DataNode& item) { return item.Key == "from"; });
    return merged;
}

}  // namespace

AssetStore& AssetStore::Get() {
    static AssetStore store;
    return store;
}

Asset* AssetStore::Load(std::string_view path, const AssetType& type) {
    // The type is told apart by its address, so callers must pass the same AssetType object each
    // time.
    const std::string key = Format("{0} {1}", path, reinterpret_cast<intptr_t>(&type));
    // An entry whose ref is empty counts as missing, and the asset is loaded anew.
    if (const auto found = byFile.find(key); found != byFile.end() && found->second) return found->second.Get();

    // "icons#gear" reads the file of "icons", but the key and the asset's path keep the part.
    const std::string_view filePath = path.substr(0, path.find('#'));
    if (!Content::Exists(filePath, type.Extension)) return nullptr;
    const std::string file = std::string(filePath).append(type.Extension);
    Asset& asset = type.Record ? Build(DataNode::FromFile(file), type) : Adopt(std::unique_ptr<Asset>(type.Create()));
    asset.path = path;
    asset.file = Content::Folder() / file;
    byFile[key] = asset;
    return &asset;
}

Asset& AssetStore::Build(const DataNode& description, const AssetType& type) {
    std::unique_ptr<Asset> asset(type.Create());
    // Adopted only once filled, so an asset whose reading throws is freed and never stored.
    FieldReader(WithAssetBase(description, type.Extension)).ReadRecord(type.Record(), asset.get());
    return Adopt(std::move(asset));
}

Asset& AssetStore::Adopt(std::unique_ptr<Asset> asset) {
    // The ref is taken while the pointer still holds the asset, since it is the key under which
    // the pointer is then stored.
    const Ref<Asset> ref = *asset;
    return *(owned[ref] = std::move(asset));
}

void AssetStore::Clear() {
    byFile.clear();
    // Newest first, and one at a time: an asset may release others that it made.
    while (!owned.empty()) owned.extract(std::prev(owned.end()));
}

std::string TextAsset::GetText() const { return Content::ReadFile(GetPath() + std::string(Extension)); }
