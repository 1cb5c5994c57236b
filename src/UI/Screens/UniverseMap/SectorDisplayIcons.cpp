/*
 * Works out which own and known hostile forces stand in a sector and shows them as icons, next to
 * asteroids, planets and the navigation mark. The Find methods each muster units of one type and
 * reduce them to a foremost class and an attack flag, which the private refresh turns into
 * sprites. RefreshStatic sets the tints and the sector's natural features, while RefreshVolatile
 * redoes what changes as units move, so a host can call the second far more often. A full Refresh
 * is needed once for each new sector, since the volatile pass leaves the asteroid and planet
 * images alone.
 */
#include "UI/Screens/UniverseMap/SectorDisplayIcons.h"

#include <limits>

#include "Engine/Asteroids/AsteroidCluster.h"
#include "Engine/Asteroids/AsteroidType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Settings/AI/IntelSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitPlanet.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Image.h"
#include "UI/Controls/Showing.h"

namespace {

using Forces = SectorDisplayIcons::Forces;

// The largest double as an age limit, so that the sector-wide check rejects no report for being
// old. The limit that matters is applied afterwards, unit by unit.
constexpr double AnyAge = std::numeric_limits<double>::max();

// Ships are ranked by combat rating and everything else by sale cost. The two scales can't be
// compared, so one muster must hold units of a single type, as the callers here see to.
double GetStanding(const UnitClass& unitClass) {
    return unitClass.unitType == UnitType::Ship ? static_cast<double>(unitClass.CombatRating) : unitClass.SaleCost;
}

// Takes one pass over the units and keeps the class with the highest standing. The comparison is
// strict, so the first of equals wins: ratings 40, 90, 90 give the class of the second unit. The
// attack flag covers all the counted units, not just the foremost one.
template <class Predicate>
Forces Muster(const std::vector<Ref<Unit>>& units, Predicate counts) {
    Forces forces;
    for (const Ref<Unit>& unit : units) {
        // The predicate comes last because it dereferences the unit and may ask costlier questions
        // about it.
        if (!unit || !unit->IsValidAndNotDestroyed() || !counts(unit)) continue;
        // The first counted unit is taken whatever its standing, so a group of units rated 0 still
        // gets an icon.
        if (!forces.Foremost || GetStanding(*unit->GetUnitClass()) > GetStanding(*forces.Foremost))
            forces.Foremost = unit->GetUnitClass();
        forces.IsUnderAttack = forces.IsUnderAttack || unit->IsUnderAttack();
    }
    return forces;
}

// Starts from the player's units and filters by sector, whereas the hostile muster starts from the
// sector's units and filters by what the player knows. Without a local faction the result is
// empty.
Forces MusterOwn(const Sector& sector, UnitType type) {
    const Ref<Faction> player = EngineKVO::Instance()->GetLocalFaction();
    if (!player) return {};
    return Muster(player->GetUnitsByType(type), [&](const Ref<Unit>& unit) { return unit->GetSector() == sector; });
}

// A hostile unit counts only if the player's intel has discovered it within maxAge, so the icons
// don't give away units the player has yet to find.
Forces MusterKnownHostiles(const Sector& sector, UnitType type, Faction& player, FactionIntel::MaxAge maxAge) {
    return Muster(sector.GetUnitsByType(type), [&](const Ref<Unit>& unit) {
        return player.Intel->IsUnitDiscovered(unit, maxAge) && unit->IsHostileToOrAlwaysHostileToTwoWay(player);
    });
}

// An empty group hides the image and leaves its old sprite in place, to be replaced before the
// image is next shown.
void ShowForces(Image& image, const Forces& forces) {
    SetShown(image, static_cast<bool>(forces.Foremost));
    if (forces.Foremost) image.SetSprite(forces.Foremost->GetThumbnailIconSprite());
}

}  // namespace

DESCRIBE(SectorDisplayIcons) {
    schema.Fields(REQUIRED(OwnedShipsImage), REQUIRED(OwnedStationsImage), REQUIRED(HostileShipsImage),
                  REQUIRED(HostilesStationsImage), REQUIRED(AsteroidIconImage), FIELD(RestrictedNavigationImage),
                  FIELD(UnitUnderAttackImage), FIELD(PlanetImage), FIELD(ShowImages), FIELD(ShowSectorTypeImages));
}

void SectorDisplayIcons::Refresh() {
    RefreshStatic();
    RefreshVolatile();
}

void SectorDisplayIcons::RefreshStatic() {
    const EngineKVO& engine = *EngineKVO::Instance();
    OwnedShipsImage->SetColour(engine.OwnedColor);
    OwnedStationsImage->SetColour(engine.OwnedColor);
    HostileShipsImage->SetColour(engine.HostilityColor);
    HostilesStationsImage->SetColour(engine.HostilityColor);

    // Either switch being off turns the sector into null, which the two helpers below treat as
    // having nothing to show, so both images are hidden.
    const Ref<Sector> described = ShowImages && ShowSectorTypeImages ? sector : nullptr;
    ShowAsteroids(*AsteroidIconImage, described);
    if (PlanetImage) ShowPlanets(*PlanetImage, described);
}

void SectorDisplayIcons::RefreshVolatile() {
    RefreshShipsInSectorImages();
    RefreshRestrictedNavigationImage();
}

void SectorDisplayIcons::RefreshShipsInSectorImages() {
    // When images are off or no sector is set, empty forces go through the same calls, which hides
    // the icons without touching the sector.
    const bool isShown = ShowImages && sector;
    const Forces ships = isShown ? FindPlayerShips(*sector) : Forces();
    const Forces stations = isShown ? FindPlayerStations(*sector) : Forces();
    ShowForces(*OwnedShipsImage, ships);
    ShowForces(*OwnedStationsImage, stations);
    // Only the player's own forces raise this mark; the flag mustered for hostiles goes unused.
    SetShown(UnitUnderAttackImage, ships.IsUnderAttack || stations.IsUnderAttack);
    ShowForces(*HostileShipsImage, isShown ? FindDiscoveredHostileShips(*sector) : Forces());
    ShowForces(*HostilesStationsImage, isShown ? FindDiscoveredHostileStations(*sector) : Forces());
}

// Ignores ShowImages, so the mark can appear while all the other icons are switched off.
void SectorDisplayIcons::RefreshRestrictedNavigationImage() {
    if (!RestrictedNavigationImage) return Log::Error("{0}: Missing navigation image", *this);
    SetShown(RestrictedNavigationImage, sector && SectorExtensions::IsExcludedFromPlayerNavigation(*sector));
}

Forces SectorDisplayIcons::FindPlayerShips(const Sector& sector) { return MusterOwn(sector, UnitType::Ship); }

Forces SectorDisplayIcons::FindPlayerStations(const Sector& sector) { return MusterOwn(sector, UnitType::Station); }

// The sector-wide check spares the walk over the units when intel holds no hostile ships there.
// How long a sighting then counts depends on whether the sector is active.
Forces SectorDisplayIcons::FindDiscoveredHostileShips(Sector& sector) {
    const Ref<Faction> player = EngineKVO::Instance()->GetLocalFaction();
    if (!player || !player->Intel->SectorHasRecentHostileShips(sector, AnyAge)) return {};
    const IntelSettings& intel = *GameSettings::Current().intelSettings;
    return MusterKnownHostiles(
        sector, UnitType::Ship, *player,
        sector.IsActive() ? intel.NonStaticTargetPersistTimeActiveSector : intel.NonStaticTargetPersistTime);
}

Forces SectorDisplayIcons::FindDiscoveredHostileStations(Sector& sector) {
    const Ref<Faction> player = EngineKVO::Instance()->GetLocalFaction();
    if (!player || !player->Intel->SectorHasRecentHostileStations(sector, AnyAge)) return {};
    // Stations get a default MaxAge here rather than one of the persist times used for ships.
    return MusterKnownHostiles(sector, UnitType::Station, *player, {});
}

bool SectorDisplayIcons::ShowAsteroids(Image& image, Ref<Sector> sector) {
    const bool hasAny = sector && sector->GetCountOfUnitType(UnitType::AsteroidCluster) > 0;
    SetShown(image, hasAny);
    if (!hasAny) return false;
    // The first cluster speaks for the whole sector. front() relies on the count above being more
    // than zero.
    const auto cluster = sector->GetUnitsByType(UnitType::AsteroidCluster).front()->GetComponent<AsteroidCluster>();
    // A cluster without a type leaves the image shown with the sprite it had, and the result is
    // still true.
    if (cluster && cluster->asteroidType) image.SetSprite(cluster->asteroidType->UniverseMapSectorTypeSprite);
    return true;
}

bool SectorDisplayIcons::ShowPlanets(Image& image, Ref<Sector> sector) {
    const bool hasAny = sector && sector->HasPlanets();
    SetShown(image, hasAny);
    if (!hasAny) return false;
    // The first planet with a planet class settles the picture, even if that class has no sprite.
    // With planets of no class, a class without a sprite and a class with one, the search stops at
    // the second and the sprite stays as it was.
    for (const Ref<Unit>& planet : sector->GetUnitsByType(UnitType::Planet)) {
        const Ref<PlanetClass> planetClass = planet->GetUnitClass()->planetClass;
        if (!planetClass) continue;
        if (planetClass->PlanetSprite) image.SetSprite(planetClass->PlanetSprite);
        break;
    }
    return true;
}
