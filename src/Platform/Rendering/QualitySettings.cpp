/*
 * Keeps a fixed table of quality levels and the index of the one in force, which the rest of the
 * renderer reads through GetCurrent.
 */
#include "Platform/Rendering/QualitySettings.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<QualityLevel, 3> QualityLevels{{
    {.Name = "Low",
     .Samples = 1,
     .PointLights = 0,
     .SkySize = 512,
     .Bloom = false,
     .FineTextures = false,
     .DispensableDetail = 0.005f},
    {.Name = "Medium",
     .Samples = 1,
     .PointLights = 2,
     .SkySize = 1024,
     .Bloom = true,
     .FineTextures = true,
     .DispensableDetail = 0.0025f},
    {.Name = "High",
     .Samples = 4,
     .PointLights = 4,
     .SkySize = 1024,
     .Bloom = true,
     .FineTextures = true,
     .DispensableDetail = 0.0012f},
}};

// Starts at the highest level, index 2 of the three.
int qualityLevelInForce = static_cast<int>(QualityLevels.size()) - 1;

}  // namespace

std::span<const QualityLevel> QualitySettings::GetLevels() { return QualityLevels; }

int QualitySettings::GetLevelCount() { return static_cast<int>(QualityLevels.size()); }

int QualitySettings::GetQualityLevel() { return qualityLevelInForce; }

// The clamp keeps the index inside the table, which GetCurrent relies on as it does not check: 7
// becomes 2 and -1 becomes 0.
void QualitySettings::SetQualityLevel(int level) { qualityLevelInForce = std::clamp(level, 0, GetLevelCount() - 1); }

const QualityLevel& QualitySettings::GetCurrent() { return QualityLevels[qualityLevelInForce]; }
