#pragma once

#include "Platform/Scene/Component.h"

// Fills the trader heatmap from the world as it stands.
namespace TraderHeatmapSeeder {

void SeedHeatmap();

}  // namespace TraderHeatmapSeeder
