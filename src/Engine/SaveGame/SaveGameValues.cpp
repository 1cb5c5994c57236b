/*
 * Moves fleet, faction and pilot settings between the engine's objects and the records of a save,
 * and replaces floats that are not finite on the way in. The lists at the top are generic lambdas
 * that hand each pair of fields to a visitor. Exported passes a visitor that writes the record and
 * Imported one that writes the settings, so a pair added to a list takes effect in both
 * directions. Values reached through methods are handled beside the lists.
 */
#include "Engine/SaveGame/SaveGameValues.h"

#include <cmath>

#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Fleets/Formations/FleetFormation.h"
#include "Engine/Npcs/NpcPilotSettings.h"
#include "Math/Random.h"

namespace SaveGameValues {

namespace {

// Each list pairs a setting with the field of its record, once for both directions.
constexpr auto FleetBehaviour = [](auto& settings, auto& record, auto&& field) {
    field(settings.AllowCombatInterception, record.AllowCombatInterception);
    field(settings.AllowAttack, record.AllowAttack);
    field(settings.Aggression, record.Aggression);
    field(settings.TargetInterceptionLowerDistance, record.TargetInterceptionLowerDistance);
    field(settings.TargetInterceptionUpperDistance, record.TargetInterceptionUpperDistance);
    field(settings.PreferCloak, record.PreferCloak);
    field(settings.PreferToDock, record.PreferToDock);
    field(settings.MaxJumpDistance, record.MaxJumpDistance);
    field(settings.DestroyWhenNoPilots, record.DestroyWhenNoPilots);
    field(settings.FormationTightness, record.FormationTightness);
    field(settings.CargoCollectionPreference, record.CargoCollectionPreference);
};

// These fields belong to the same FleetSettings as those of FleetBehaviour but go to a record of
// their own, so importing either record leaves the other group as it was.
constexpr auto FleetNotices = [](auto& settings, auto& record, auto&& field) {
    field(settings.NotifyWhenOrderComplete, record.NotifyWhenOrderComplete);
    field(settings.NotifyWhenScannedHostile, record.NotifyWhenScannedHostile);
    field(settings.NotifyWhenAbandonedUnitFound, record.NotifyWhenAbandonedUnitFound);
    field(settings.NotifyWhenAbandonedCargoFound, record.NotifyWhenAbandonedCargoFound);
};

constexpr auto FactionAITuning = [](auto& settings, auto& record, auto&& field) {
    field(settings.BuildShips, record.BuildShips);
    field(settings.RepairShips, record.RepairShips);
    field(settings.UpgradeShips, record.UpgradeShips);
    field(settings.RepairMinHullDamage, record.RepairMinHullDamage);
    field(settings.RepairMinCreditsBeforeRepair, record.RepairMinCreditsBeforeRepair);
    field(settings.PreferenceToPlaceBounty, record.PreferenceToPlaceBounty);
    field(settings.LargeShipPreference, record.LargeShipPreference);
    field(settings.CloakShipPreference, record.CloakShipPreference);
    field(settings.DailyIncome, record.DailyIncome);
    field(settings.HostileWithAll, record.HostileWithAll);
    // The record has other names for the two unit counts; fields are matched by standing in the
    // same call, not by name.
    field(settings.MinGroupUnitCount, record.MinFleetUnitCount);
    field(settings.MaxGroupUnitCount, record.MaxFleetUnitCount);
    field(settings.OffensiveStance, record.OffensiveStance);
    field(settings.AllowForeignFactionToUseDocks, record.AllowOtherFactionToUseDocks);
    field(settings.PreferenceToBuildTurrets, record.PreferenceToBuildTurrets);
    field(settings.PreferenceToBuildStations, record.PreferenceToBuildStations);
    field(settings.IgnoreStationCreditsReserve, record.IgnoreStationCreditsReserve);
    field(settings.PilotGender, record.PilotGender);
    field(settings.MaxJumpDistanceFromHomeSector, record.MaxJumpDistanceFromHomeSector);
    field(settings.MaxStationBuildDistanceFromHomeSector, record.MaxStationBuildDistanceFromHomeSector);
    field(settings.FixedShipCount, record.FixedShipCount);
    field(settings.SectorControlLikelihood, record.SectorControlLikelihood);
    field(settings.PreferenceToHaveAmmo, record.PreferenceToHaveAmmo);
};

constexpr auto PilotHabits = [](auto& settings, auto& record, auto&& field) {
    field(settings.RestrictedWeaponPreference, record.RestrictedWeaponPreference);
    field(settings.AICheatAmmo, record.CheatAmmo);
    field(settings.AllowDitchShip, record.AllowDitchShip);
};

// The caller has to name Record, since no argument reveals it. A field that the list does not pair
// keeps what Record's default construction gave it.
template <class Record, class Settings, class Fields>
Record Exported(const Settings& settings, const Fields& fields) {
    Record record;
    fields(settings, record, [](const auto& value, auto& saved) { saved = value; });
    return record;
}

// Types other than float come back as saved. The unnamed second parameter lets Imported call both
// overloads the same way.
template <class T>
T Restored(const T& saved, const T&) {
    return saved;
}
// For two floats, overload resolution prefers this plain function to the template, so a saved NaN
// with a current value of 0.5 restores 0.5.
float Restored(float saved, float current) { return Finite(saved, current); }

template <class Record, class Settings, class Fields>
void Imported(const Record& record, Settings& settings, const Fields& fields) {
    // The current value is both the target and the fallback, so the settings must already hold
    // usable numbers when an import starts.
    fields(settings, record, [](auto& value, const auto& saved) { value = Restored(saved, value); });
}

}  // namespace

Quaternion ToQuaternion(Vec4 value) {
    const float x = Finite(value.X), y = Finite(value.Y), z = Finite(value.Z), w = Finite(value.W);
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    // Components that are finite one by one can still overflow when squared: 1e20 gives 1e40,
    // beyond the range of float, and so an infinite length. Neither that nor a length near zero
    // can be scaled to a rotation, so both return the default quaternion.
    if (!(length > 1e-6f) || !std::isfinite(length)) return {};
    // The constructor takes w first, while Vec4 keeps it last. An input of (0, 0, 0, 2) ends as w
    // = 1 with the other parts zero.
    return Normalized(Quaternion(w, x, y, z));
}

// At a scenario time of 1000, a game without cheats stores 1010 to 1100 and one with cheats 1400
// to 1450.
float EncodeCheatMark(double scenarioTime, bool hasCheated) {
    const float offset =
        hasCheated ? Random::Range(CheatOffsetMin, CheatOffsetMax) : Random::Range(HonestOffsetMin, HonestOffsetMax);
    return static_cast<float>(scenarioTime) + offset;
}

bool DecodeCheatMark(float storedTime, double savedScenarioTime) {
    // For a saved time of 1000 the limit is 1250, which leaves 150 seconds on either side to
    // absorb the rounding of the stored float. The time given here must be the one that was
    // encoded, or the distance means nothing.
    return static_cast<double>(storedTime) >= savedScenarioTime + CheatThreshold;
}

ModelFleetSettings ExportFleetSettings(const FleetSettings& settings) {
    return Exported<ModelFleetSettings>(settings, FleetBehaviour);
}
void ImportFleetSettings(const ModelFleetSettings& record, FleetSettings& settings) {
    Imported(record, settings, FleetBehaviour);
}

ModelPlayerFleetSettings ExportPlayerFleetSettings(const FleetSettings& settings) {
    return Exported<ModelPlayerFleetSettings>(settings, FleetNotices);
}
void ImportPlayerFleetSettings(const ModelPlayerFleetSettings& record, FleetSettings& settings) {
    Imported(record, settings, FleetNotices);
}

int ExportFleetFormationId(const Fleet& fleet) {
    const auto formation = fleet.GetFleetFormation();
    // A formation without a style gives -1 too, just like a fleet without a formation.
    return formation && formation->FormationStyle ? formation->FormationStyle->UniqueId : -1;
}

ModelFactionCustomSettings ExportFactionAISettings(const FactionAISettings& settings) {
    ModelFactionCustomSettings record = Exported<ModelFactionCustomSettings>(settings, FactionAITuning);
    // This value comes from a method call, so it cannot stand in FactionAITuning, whose entries
    // must be assignable for the import.
    record.PreferSingleShip = settings.PreferSingleShip();
    return record;
}
void ImportFactionAISettings(const ModelFactionCustomSettings& record, FactionAISettings& settings) {
    Imported(record, settings, FactionAITuning);
}

// The skill goes through its setter, which keeps the pilot's copy of it right.
ModelNpcPilotSettings ExportNpcPilotSettings(const NpcPilotSettings& settings) {
    ModelNpcPilotSettings record = Exported<ModelNpcPilotSettings>(settings, PilotHabits);
    record.CombatEfficiency = settings.GetCombatEfficiency();
    return record;
}
void ImportNpcPilotSettings(const ModelNpcPilotSettings& record, NpcPilotSettings& settings) {
    Imported(record, settings, PilotHabits);
    // The getter supplies the fallback, so a skill that is not finite sets the pilot's present one
    // again.
    settings.SetCombatEfficiency(Restored(record.CombatEfficiency, settings.GetCombatEfficiency()));
}

float Finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }
double Finite(double value, double fallback) { return std::isfinite(value) ? value : fallback; }
// Each component is replaced on its own: (NaN, 5, 2) becomes (0, 5, 2).
Vector3 Finite(Vector3 value) { return {Finite(value.x), Finite(value.y), Finite(value.z)}; }

}  // namespace SaveGameValues
