#pragma once

#include "SavedGames/V2/Model/ModelFleetSettings.h"

class Fleet;
class FleetSettings;

// Copies a fleet's settings to and from the record in which they are remembered and saved.
namespace FleetSettingsConversion {

ModelFleetSettings ExportFleetSettings(const FleetSettings& settings);  // without the player's notices
void ImportFleetSettings(const ModelFleetSettings& model, FleetSettings& settings);
ModelPlayerFleetSettings ExportPlayerFleetSettings(const FleetSettings& settings);
void ImportPlayerFleetSettings(const ModelPlayerFleetSettings& model, FleetSettings& settings);
int ExportFleetFormationId(const Fleet& fleet);  // -1 without a formation

}  // namespace FleetSettingsConversion
