#pragma once

#include <span>
#include <string_view>

// What one graphics quality level spends.
struct QualityLevel {
    std::string_view Name;
    int Samples;              // for each pixel; 1 is no multisampling
    int PointLights;          // how many light a view at once
    int SkySize;              // pixels along one face of the painted sky
    bool Bloom;               // bright things bleed light
    bool FineTextures;        // blend between texture resolutions
    float DispensableDetail;  // what far models may lose, as a fraction of the view's height
};

// The graphics quality levels, from lowest to highest, and the one in force.
namespace QualitySettings {

std::span<const QualityLevel> GetLevels();
int GetLevelCount();
int GetQualityLevel();
void SetQualityLevel(int level);  // clamped; applies from the next frame
const QualityLevel& GetCurrent();

}  // namespace QualitySettings
