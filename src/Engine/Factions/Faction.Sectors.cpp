/*
 * Keeps the faction's home sector and its list of controlled sectors, and finds out who controls
 * the territory nearest to home. ChangeHomeSector moves the faction between the headquarters lists
 * of the old and the new sector, and the automatic pick of a home goes through it too. The nearest
 * controller is searched for from the home sector and then kept for a while.
 */
#include "Engine/Factions/Faction.h"

#include <utility>

#include "Engine/Factions/FactionHomeScenePicker.h"
#include "Engine/Factions/FactionTypeInfo.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/WorldPopulation/FactionSpawner.h"
#include "Utils/CollectionExtensions.h"
#include "Utils/LogWrapper.h"

namespace {
// Compared with the clock of Time::Now. A change of home or of sector control does not clear the
// cache, so the answer may lag behind by up to this long.
constexpr float NearestControllerCacheSeconds = 60;
}

void Faction::ChangeHomeSector(Ref<Sector> newSector) {
    if (newSector == homeSector) return;
    // The field changes before either sector is told, so code reached from those calls already
    // reads the new home.
    const Ref<Sector> oldSector = std::exchange(homeSector, newSector);
    if (oldSector) oldSector->RemoveHeadquarateredFaction(*this);
    if (!newSector) return;
    newSector->AddHeadquarateredFaction(*this);
    if (Intel) Intel->DiscoverSector(newSector);
    if (oldSector) LogWrapper::Trace("Faction {0} changing home sector from {1} to {2}", *this, oldSector, newSector);
}

void Faction::FindAndPickHomeSectorIfNull() {
    if (!homeSector) ChangeHomeSector(PickHomeSectorFromOwnedUnits());
    // Reached when the owned units gave no sector; it needs the type info, which Init looks up.
    if (!homeSector && factionTypeInfo)
        ChangeHomeSector(FactionSpawner::GetBestHomeSectorForNewFactionType(*factionTypeInfo, !IsFreelancer()));
    if (!homeSector) Log::Warning("{0}: Failed to pick home scene", *this);
}

Ref<Sector> Faction::PickHomeSectorFromOwnedUnits() { return FactionHomeScenePicker::PickFromOwnedUnits(*this); }

std::string Faction::GetFactionHomeSectorDescription() const { return homeSector ? homeSector->Name : "-"; }

void Faction::OnSectorControlled(Sector& sector) {
    if (!CollectionExtensions::Contains(controlledSectors, Ref(sector))) controlledSectors.push_back(sector);
    if (Intel) Intel->DiscoverSector(sector);
}

void Faction::OnSectorNotControlled(Sector& sector) { std::erase(controlledSectors, Ref(sector)); }

void Faction::ToggleAllowSectorNavigation(Ref<Sector> sector) {
    // erase returns how many ids it removed: 0 for an id not in the set, which is then inserted,
    // and 1 on the next call, which leaves it out.
    if (sector && autopilotExcludedSectors.erase(sector->UniqueId) == 0)
        autopilotExcludedSectors.insert(sector->UniqueId);
}

Ref<Sector> Faction::CalculateNearestControlledSectorToHomeSector(int& jumpDistance) const {
    jumpDistance = -1;
    if (homeSector) return homeSector->CalculateNearestControlledSector(-1, jumpDistance);
    Log::Warning("Home sector is null");
    return {};
}

Ref<Faction> Faction::CalculateNearestControlledSectorFactionToHomeSector(int& jumpDistance) const {
    const Ref<Sector> sector = CalculateNearestControlledSectorToHomeSector(jumpDistance);
    return sector ? sector->GetControllingFaction() : nullptr;
}

Ref<Faction> Faction::GetNearestControlledSectorFactionToHomeSector() {
    if (IsNearestControlledSectorFactionStale()) {
        CacheNearestControlledSectorFaction();
        lastCachedNearestControlledSectorFaction = Time::Now();
    }
    return cachedNearestControlledSectorFaction;
}

bool Faction::IsNearestControlledSectorFactionStale() const {
    // An answer cached at 100 serves up to 160. Freshness goes by the time and not by the pointer,
    // so a null answer is kept just as long.
    return lastCachedNearestControlledSectorFaction == 0 ||
           Time::Now() - lastCachedNearestControlledSectorFaction > NearestControllerCacheSeconds;
}

void Faction::CacheNearestControlledSectorFaction() {
    int jumpDistance = 0;
    cachedNearestControlledSectorFaction = CalculateNearestControlledSectorFactionToHomeSector(jumpDistance);
}
