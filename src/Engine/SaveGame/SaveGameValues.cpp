#include "Engine/SaveGame/SaveGameValues.h"

#include <cmath>

#include "Engine/Fleets/FleetSettings.h"
#include "Math/Random.h"

namespace SaveGameValues {

Quaternion ToQuaternion(Vec4 value) {
    const float x = Finite(value.X), y = Finite(value.Y), z = Finite(value.Z), w = Finite(value.W);
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    if (!(length > 1e-6f) || !std::isfinite(length)) return {};
    return Normalized(Quaternion(w, x, y, z));
}

float EncodeCheatMark(double scenarioTime, bool hasCheated) {
    const float offset = hasCheated ? Random::Range(CheatOffsetMin, CheatOffsetMax) : Random::Range(HonestOffsetMin, HonestOffsetMax);
    return static_cast<float>(scenarioTime) + offset;
}

bool DecodeCheatMark(float storedTime, double savedScenarioTime) {
    return static_cast<double>(storedTime) >= savedScenarioTime + CheatThreshold;
}

ModelFleetSettings ExportFleetSettings(const FleetSettings& settings) {
    ModelFleetSettings record;
    record.AllowCombatInterception = settings.AllowCombatInterception;
    record.AllowAttack = settings.AllowAttack;
    record.Aggression = settings.Aggression;
    record.TargetInterceptionLowerDistance = settings.TargetInterceptionLowerDistance;
    record.TargetInterceptionUpperDistance = settings.TargetInterceptionUpperDistance;
    record.PreferCloak = settings.PreferCloak;
    record.PreferToDock = settings.PreferToDock;
    record.MaxJumpDistance = settings.MaxJumpDistance;
    record.DestroyWhenNoPilots = settings.DestroyWhenNoPilots;
    record.FormationTightness = settings.FormationTightness;
    record.CargoCollectionPreference = settings.CargoCollectionPreference;
    return record;
}

ModelPlayerFleetSettings ExportPlayerFleetSettings(const FleetSettings& settings) {
    return {settings.NotifyWhenOrderComplete, settings.NotifyWhenScannedHostile, settings.NotifyWhenAbandonedUnitFound,
            settings.NotifyWhenAbandonedCargoFound};
}

void ImportFleetSettings(FleetSettings& settings, const ModelFleetSettings& record) {
    settings.AllowCombatInterception = record.AllowCombatInterception;
    settings.AllowAttack = record.AllowAttack;
    settings.Aggression = Finite(record.Aggression, settings.Aggression);
    settings.TargetInterceptionLowerDistance = Finite(record.TargetInterceptionLowerDistance, settings.TargetInterceptionLowerDistance);
    settings.TargetInterceptionUpperDistance = Finite(record.TargetInterceptionUpperDistance, settings.TargetInterceptionUpperDistance);
    settings.PreferCloak = record.PreferCloak;
    settings.PreferToDock = record.PreferToDock;
    settings.MaxJumpDistance = record.MaxJumpDistance;
    settings.DestroyWhenNoPilots = record.DestroyWhenNoPilots;
    settings.FormationTightness = Finite(record.FormationTightness, settings.FormationTightness);
    settings.CargoCollectionPreference = record.CargoCollectionPreference;
}

void ImportPlayerFleetSettings(const ModelPlayerFleetSettings& record, FleetSettings& settings) {
    settings.NotifyWhenOrderComplete = record.NotifyWhenOrderComplete;
    settings.NotifyWhenScannedHostile = record.NotifyWhenScannedHostile;
    settings.NotifyWhenAbandonedUnitFound = record.NotifyWhenAbandonedUnitFound;
    settings.NotifyWhenAbandonedCargoFound = record.NotifyWhenAbandonedCargoFound;
}

float Finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }
double Finite(double value, double fallback) { return std::isfinite(value) ? value : fallback; }
Vector3 Finite(Vector3 value) { return {Finite(value.x), Finite(value.y), Finite(value.z)}; }

}  // namespace SaveGameValues
