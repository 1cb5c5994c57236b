#pragma once

#include "Platform/Scene/Component.h"

class Image;
class Sector;
class UnitClass;

// A row of icons for what a sector holds for the player: own and hostile forces, asteroids, planets. Its host
// refreshes it.
class SectorDisplayIcons : public Component {
    COMPONENT(SectorDisplayIcons, Component)

public:
    // The strongest ship or the dearest station of a group; none for an empty one.
    struct Forces {
        Ref<UnitClass> Foremost;
        bool IsUnderAttack = false;
    };

    Ref<Sector> sector;
    Ref<Image> OwnedShipsImage, OwnedStationsImage, HostileShipsImage, HostilesStationsImage;
    Ref<Image> AsteroidIconImage, RestrictedNavigationImage;
    Ref<Image> UnitUnderAttackImage, PlanetImage;  // each may be left out
    bool ShowImages = true;                        // all but the navigation mark
    bool ShowSectorTypeImages = true;

    void Refresh();
    void RefreshStatic();
    void RefreshVolatile();

    static Forces FindPlayerShips(const Sector& sector);
    static Forces FindPlayerStations(const Sector& sector);
    static Forces FindDiscoveredHostileShips(Sector& sector);
    static Forces FindDiscoveredHostileStations(Sector& sector);

    // Each shows the image with the sector's own picture when it has such things, and tells whether it has.
    static bool ShowAsteroids(Image& image, Ref<Sector> sector);
    static bool ShowPlanets(Image& image, Ref<Sector> sector);

private:
    void RefreshShipsInSectorImages();
    void RefreshRestrictedNavigationImage();
};
