#pragma once

#include <map>
#include <memory>

#include "Platform/Content/FieldReader.h"

// Owns every asset.
class AssetStore {
public:
    static AssetStore& Get();

    Asset* Load(std::string_view path, const AssetType& type);  // null if there is no such file
    Asset& Build(const DataNode& description, const AssetType& type);
    Asset& Adopt(std::unique_ptr<Asset> asset);
    void Release(const Ref<Asset>& asset) { owned.erase(asset); }
    void Clear();

private:
    std::map<Ref<Asset>, std::unique_ptr<Asset>> owned;
    std::map<std::string, Ref<Asset>> byFile;  // one file can serve several kinds, so the key names the kind too
};
