/*
 * Copies settings between a live fleet and its saved records in two separate groups: behaviour and
 * the player's notices. Export and import share one template per group, so the field lists of the
 * two directions can't drift apart.
 */
#include "Engine/Fleets/FleetSettingsConversion.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Fleets/Formations/FleetFormation.h"

namespace {

// Works both ways because the fields have the same names on both sides. A new behaviour setting
// has to be added here, and to the record too, or it is lost when the settings are exported.
template <class From, class To>
void CopyFleetBehaviour(const From& from, To& to) {
    to.PreferCloak = from.PreferCloak;
    to.PreferToDock = from.PreferToDock;
    to.Aggression = from.Aggression;
    to.AllowAttack = from.AllowAttack;
    to.TargetInterceptionLowerDistance = from.TargetInterceptionLowerDistance;
    to.TargetInterceptionUpperDistance = from.TargetInterceptionUpperDistance;
    to.MaxJumpDistance = from.MaxJumpDistance;
    to.AllowCombatInterception = from.AllowCombatInterception;
    to.DestroyWhenNoPilots = from.DestroyWhenNoPilots;
    to.FormationTightness = from.FormationTightness;
    to.CargoCollectionPreference = from.CargoCollectionPreference;
}

template <class From, class To>
void CopyFleetNotices(const From& from, To& to) {
    to.NotifyWhenOrderComplete = from.NotifyWhenOrderComplete;
    to.NotifyWhenScannedHostile = from.NotifyWhenScannedHostile;
    to.NotifyWhenAbandonedUnitFound = from.NotifyWhenAbandonedUnitFound;
    to.NotifyWhenAbandonedCargoFound = from.NotifyWhenAbandonedCargoFound;
}

}  // namespace

namespace FleetSettingsConversion {

ModelFleetSettings ExportFleetSettings(const FleetSettings& settings) {
    ModelFleetSettings model;
    CopyFleetBehaviour(settings, model);
    return model;
}

// Overwrites the behaviour only; the notices in settings keep their values until
// ImportPlayerFleetSettings runs.
void ImportFleetSettings(const ModelFleetSettings& model, FleetSettings& settings) { CopyFleetBehaviour(model, settings); }

ModelPlayerFleetSettings ExportPlayerFleetSettings(const FleetSettings& settings) {
    ModelPlayerFleetSettings model;
    CopyFleetNotices(settings, model);
    return model;
}

void ImportPlayerFleetSettings(const ModelPlayerFleetSettings& model, FleetSettings& settings) { CopyFleetNotices(model, settings); }

// A formation that is present must have its style set, since the style is followed without a
// check.
int ExportFleetFormationId(const Fleet& fleet) { return fleet.GetFleetFormation() ? fleet.GetFleetFormation()->FormationStyle->UniqueId : -1; }

}  // namespace FleetSettingsConversion
