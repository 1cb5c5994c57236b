#pragma once

#include "Common/Version.h"

// The versions at which the save format changed. It has only ever grown, the oldest mission record aside.
namespace FormatVersions {

inline constexpr Version Oldest{1, 7, 21};
inline constexpr Version OrderBudgets{1, 7, 25};
inline constexpr Version Scripting{1, 7, 26};
inline constexpr Version AsteroidRespawning{1, 7, 30};
inline constexpr Version CloakPreference{2, 0, 3};
inline constexpr Version Teleporting{2, 0, 4};
inline constexpr Version RememberedFleetSettings{2, 0, 11};
inline constexpr Version Towing{2, 0, 17};
inline constexpr Version CustomClassNames{2, 0, 18};
inline constexpr Version ScenarioTexts{2, 0, 43};

inline constexpr Version Current{2, 0, 50};

}  // namespace FormatVersions
