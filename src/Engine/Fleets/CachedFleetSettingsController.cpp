/*
 * Copies a fleet's settings, formation and home base into a plain item and writes such an item
 * back onto a fleet. CreateFromFleet and ApplyToFleet are the two halves, and the default settings
 * and the store kept by unit id are both built on them. A setting added to one half has to be
 * added to the other, and to IsSameAs, or it is lost or goes unnoticed.
 */
#include "Engine/Fleets/CachedFleetSettingsController.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Fleets/Formations/FleetFormation.h"
#include "Engine/SaveGame/SaveGameValues.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"

bool DefaultPlayerFleetSettings::IsSameAs(const DefaultPlayerFleetSettings& item) const {
    // Two unset home bases count as the same, and one set against one unset as different. Both are
    // tested before either is dereferenced.
    const bool sameHome =
        HomeBase && item.HomeBase ? HomeBase->IsSameTargetAs(*item.HomeBase) : !HomeBase && !item.HomeBase;
    return sameHome && FleetSettings.AreSameAs(item.FleetSettings);
}

bool CachedFleetSettingsItem::IsSameAs(const CachedFleetSettingsItem& item) const {
    return FormationId == item.FormationId && DefaultPlayerFleetSettings::IsSameAs(item);
}

CachedFleetSettingsItem CachedFleetSettingsController::CreateFromFleet(const Fleet& fleet) {
    CachedFleetSettingsItem item;
    item.FleetSettings = SaveGameValues::ExportFleetSettings(*fleet.Settings);
    // The player's part is exported by a call of its own and attached here, which is why
    // ApplyToFleet tests for it separately.
    item.FleetSettings.PlayerFleetSettings = SaveGameValues::ExportPlayerFleetSettings(*fleet.Settings);
    item.FormationId = SaveGameValues::ExportFleetFormationId(fleet);
    // Left unset when the fleet has no valid home base, so a stale one is not carried over to
    // another fleet.
    if (fleet.IsHomeBaseValid()) item.HomeBase = fleet.GetHomeBase();
    return item;
}

void CachedFleetSettingsController::ApplyToFleet(const CachedFleetSettingsItem& cachedSettings, Fleet& fleet) {
    SaveGameValues::ImportFleetSettings(cachedSettings.FleetSettings, *fleet.Settings);
    // An item without the player's part leaves those settings of the fleet as they are.
    if (const auto& notices = cachedSettings.FleetSettings.PlayerFleetSettings)
        SaveGameValues::ImportPlayerFleetSettings(*notices, *fleet.Settings);
    fleet.SetFleetFormation(EngineKVO::Instance()->GetFleetFormationById(cachedSettings.FormationId));
    // Passed on even when unset, so an item without a home base is applied as such and not
    // skipped.
    fleet.SetHomeBase(cachedSettings.HomeBase);
}

void CachedFleetSettingsController::SetDefaultFleetSettings(const Fleet& fleet) {
    defaultFleetSettings = CreateFromFleet(fleet);
    const EngineKVO& engine = *EngineKVO::Instance();
    const auto formation = engine.GetFleetFormationById(defaultFleetSettings->FormationId);
    // The defaults are already stored by now. Without a known formation or a local faction only
    // the preferred style stays unchanged.
    if (formation && engine.GetLocalFaction())
        engine.GetLocalFaction()->PreferredFormationStyle = formation->FormationStyle;
}

void CachedFleetSettingsController::ApplyDefaultSettingsToFleet(Fleet& fleet) const {
    // Until a default has been set, the fleet is left untouched.
    if (defaultFleetSettings) ApplyToFleet(*defaultFleetSettings, fleet);
}

void CachedFleetSettingsController::CacheForUnit(Unit& unit) {
    // A unit without a fleet stores nothing, and an item cached for it earlier stays in place.
    if (const Ref<Fleet> fleet = UnitExtensions::GetFleet(unit)) SetItem(unit, CreateFromFleet(*fleet));
}

void CachedFleetSettingsController::ApplyCachedUnitFleetSettings(Unit& unit) const {
    const Ref<Fleet> fleet = UnitExtensions::GetFleet(unit);
    // The unit must have its new fleet before this is called. Otherwise the error is logged and
    // nothing is applied.
    if (!fleet) return Log::Error("Expecting unit {0} to have a fleet", UnitExtensions::GetFriendlyName(unit));
    // The item is not removed by applying it, so it can be applied again until ForgetForUnit is
    // called.
    if (const auto item = GetForUnit(unit)) ApplyToFleet(*item, *fleet);
}

void CachedFleetSettingsController::SetItem(const Unit& unit, CachedFleetSettingsItem item) {
    // A second item for the same unit replaces the first.
    cachedSettingsByUnit[unit.GetUniqueId()] = std::move(item);
}

std::optional<CachedFleetSettingsItem> CachedFleetSettingsController::GetForUnit(const Unit& unit) const {
    const auto found = cachedSettingsByUnit.find(unit.GetUniqueId());
    if (found == cachedSettingsByUnit.end()) return std::nullopt;
    // Hands out a copy, which stays usable after the entry is replaced or forgotten.
    return found->second;
}

void CachedFleetSettingsController::ForgetForUnit(const Unit& unit) { cachedSettingsByUnit.erase(unit.GetUniqueId()); }
