#pragma once

#include "Math/Colour.h"
#include "Math/Quaternion.h"
#include "Math/Vector.h"
#include "SavedGames/V2/Model/ModelFaction.h"
#include "SavedGames/V2/Model/ModelFleetSettings.h"
#include "SavedGames/V2/Model/ModelPerson.h"
#include "SavedGames/V2/Model/ModelPrimitives.h"

class FactionAISettings;
class Fleet;
class FleetSettings;
class NpcPilotSettings;

// Conversions between the engine's values and the records of a saved game.
namespace SaveGameValues {

inline Vec3 ToVec3(Vector3 value) { return {value.x, value.y, value.z}; }
inline Vec3 ToVec3(Colour value) { return {value.r, value.g, value.b}; }
inline Vec4 ToVec4(Quaternion value) { return {value.x, value.y, value.z, value.w}; }
inline Vector3 ToVector3(Vec3 value) { return {value.X, value.Y, value.Z}; }
inline Colour ToColor(Vec3 value) { return {value.X, value.Y, value.Z, 1}; }
Quaternion ToQuaternion(Vec4 value);  // normalised; a zero or broken one is the identity

// Whether the player cheated is told by how far the timer lies after the save's time: somewhere in 10..100 seconds
// without, in 400..450 with. Both ranges are far apart, since the timer is single precision.
inline constexpr float HonestOffsetMin = 10, HonestOffsetMax = 100;
inline constexpr float CheatOffsetMin = 400, CheatOffsetMax = 450;
inline constexpr double CheatThreshold = 250;
float EncodeCheatMark(double scenarioTime, bool hasCheated);  // draws one random value
bool DecodeCheatMark(float storedTime, double savedScenarioTime);

// Settings and the records that keep them, in a save or in the game's own memory of a fleet. Reading one back
// keeps the engine's value for a number that is not finite.
ModelFleetSettings ExportFleetSettings(const FleetSettings& settings);  // without the player's notices
void ImportFleetSettings(const ModelFleetSettings& record, FleetSettings& settings);
ModelPlayerFleetSettings ExportPlayerFleetSettings(const FleetSettings& settings);
void ImportPlayerFleetSettings(const ModelPlayerFleetSettings& record, FleetSettings& settings);
int ExportFleetFormationId(const Fleet& fleet);  // the style of its formation; -1 without
ModelFactionCustomSettings ExportFactionAISettings(const FactionAISettings& settings);
void ImportFactionAISettings(const ModelFactionCustomSettings& record, FactionAISettings& settings);
ModelNpcPilotSettings ExportNpcPilotSettings(const NpcPilotSettings& settings);
void ImportNpcPilotSettings(const ModelNpcPilotSettings& record, NpcPilotSettings& settings);

// The id of a record that may be none: -1 then.
template <class Record>
int IdOf(const Record* record) {
    return record ? record->Id : -1;
}

// A number from a file made safe for the engine: NaN and infinities become `fallback`.
float Finite(float value, float fallback = 0);
double Finite(double value, double fallback = 0);
Vector3 Finite(Vector3 value);

}  // namespace SaveGameValues
