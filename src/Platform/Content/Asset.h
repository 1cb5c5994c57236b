#pragma once

#include <string>

#include "Platform/Scene/Ref.h"

// Shared data from a file under content/, loaded once and held by Ref. A kind of asset names its file ending:
//   static constexpr std::string_view Extension = ".png";
// Loading only finds the file; an asset reads it when first needed. One that is also a RECORD is instead filled from
// its file as YAML, and may be written in place as a map.
class Asset : public Object {
public:
    // The resource path, with no file ending but with any "#part". Empty for an asset made in code or in place.
    const std::string& GetPath() const { return path; }
    const std::string& GetFile() const { return file; }  // absolute
    std::string GetName() const { return path.substr(path.rfind('/') + 1); }
    std::string GetDebugName() const override { return path.empty() ? Object::GetDebugName() : path; }

private:
    friend class AssetStore;

    std::string path;
    std::string file;
};

class TextAsset : public Asset {
public:
    static constexpr std::string_view Extension = ".txt";

    std::string GetText() const;
};
