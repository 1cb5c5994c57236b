#pragma once

#include <optional>

#include "Platform/Content/Asset.h"

// A sound: an Ogg Vorbis file, read when first needed.
class AudioClip : public Asset {
public:
    static constexpr std::string_view Extension = ".ogg";

    // In seconds. A file that cannot be read is logged once and has no length.
    float GetLength() const;

private:
    mutable std::optional<float> length;
};
