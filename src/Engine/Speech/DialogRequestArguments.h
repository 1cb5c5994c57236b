#pragma once

#include <map>
#include <string>

#include "Platform/Scene/Component.h"

// The values for the "{Key}" placeholders of a spoken line.
using DialogRequestArguments = std::map<std::string, std::string>;

namespace DialogRequestArgument {
inline constexpr const char* TargetSector = "TargetSector";
inline constexpr const char* TargetUnit = "TargetUnit";
inline constexpr const char* TargetFaction = "TargetFaction";
inline constexpr const char* TargetStationOrTurret = "TargetStationOrTurret";
inline constexpr const char* TargetPilotTitle = "TargetPilotTitle";
}  // namespace DialogRequestArgument
