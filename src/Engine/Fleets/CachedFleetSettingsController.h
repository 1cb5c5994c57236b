/*
 * Declares the snapshot of fleet settings and the controller that keeps one default snapshot and
 * one for each remembered unit. The snapshot comes in two layers: settings with a home base, then
 * the formation on top. The static methods convert between fleet and snapshot, and the others
 * choose which snapshot to store or apply.
 */
#pragma once

#include <map>

#include "Engine/Sectors/SectorTarget.h"
#include "SavedGames/V2/Model/ModelFleetSettings.h"

class Fleet;
class Unit;

// The settings that a new fleet of the player's starts with.
struct DefaultPlayerFleetSettings {
    ModelFleetSettings FleetSettings;
    std::optional<SectorTarget> HomeBase;

    bool IsSameAs(const DefaultPlayerFleetSettings& item) const;
};

struct CachedFleetSettingsItem : DefaultPlayerFleetSettings {
    // Stays -1 until a formation is exported or assigned.
    int FormationId = -1;

    // Hides the base version and does not override it. Called through a DefaultPlayerFleetSettings
    // reference, the comparison leaves out the formation.
    bool IsSameAs(const CachedFleetSettingsItem& item) const;
};

// Remembers the player's default fleet settings, and those of ships whose autopilot fleet was dissolved.
class CachedFleetSettingsController {
public:
    static CachedFleetSettingsItem CreateFromFleet(const Fleet& fleet);
    static void ApplyToFleet(const CachedFleetSettingsItem& cachedSettings, Fleet& fleet);

    bool HasDefaultFleetSettings() const { return defaultFleetSettings.has_value(); }
    const std::optional<CachedFleetSettingsItem>& GetDefaultFleetSettings() const { return defaultFleetSettings; }
    // Passing an empty optional removes the default again. This overload does not touch the
    // player's preferred formation.
    void SetDefaultFleetSettings(std::optional<CachedFleetSettingsItem> item) {
        defaultFleetSettings = std::move(item);
    }
    void SetDefaultFleetSettings(const Fleet& fleet);  // its formation also becomes the player's preferred one
    void ApplyDefaultSettingsToFleet(Fleet& fleet) const;
    void RestoreFleetSettingsToDefault(Fleet& fleet) const { ApplyDefaultSettingsToFleet(fleet); }

    void CacheForUnit(Unit& unit);
    void ApplyCachedUnitFleetSettings(Unit& unit) const;
    void SetItem(const Unit& unit, CachedFleetSettingsItem item);
    std::optional<CachedFleetSettingsItem> GetForUnit(const Unit& unit) const;
    void ForgetForUnit(const Unit& unit);
    const std::map<int, CachedFleetSettingsItem>& GetItems() const { return cachedSettingsByUnit; }

private:
    // Keyed by the unit's unique id, so an entry does not hold on to the unit. It stays until
    // ForgetForUnit erases it.
    std::map<int, CachedFleetSettingsItem> cachedSettingsByUnit;
    std::optional<CachedFleetSettingsItem> defaultFleetSettings;
};
