/*
 * Lists the unit class references in the component's schema, which is what lets content fill them
 * in. The header only declares UnitClass, so its full definition is included here.
 */
#include "Engine/Application/UnitClasses.h"

#include "Engine/Units/UnitClass.h"

DESCRIBE(UnitClasses) {
    // The entries use FIELD and not REQUIRED, unlike asteroidClass in Asteroid. The list is kept
    // by hand in the same order as the members, which makes a forgotten entry easy to spot.
    schema.Fields(FIELD(Refinery), FIELD(Shipyard), FIELD(AdvShipyard), FIELD(TradeStation), FIELD(MilitaryOutpost),
                  FIELD(RepairShop), FIELD(Lab), FIELD(Bar), FIELD(RationsFactory), FIELD(LightWeaponsPlatform),
                  FIELD(MediumWeaponsPlatform), FIELD(Hornet_A), FIELD(Ranger_A), FIELD(Ranger_X), FIELD(Raptor_A),
                  FIELD(Raptor_X), FIELD(Overlord_A), FIELD(Overlord_X), FIELD(Creon_A), FIELD(Creon_X), FIELD(Ares_A),
                  FIELD(Ares_X), FIELD(Magnus_EQ), FIELD(Magnus_A), FIELD(Magnus_X), FIELD(Hauler_A), FIELD(Hauler_P),
                  FIELD(Venture_A), FIELD(Shuttle_A), FIELD(Shuttle_X), FIELD(Pioneer_A), FIELD(Pioneer_P),
                  FIELD(Pioneer_X), FIELD(Hauler_M), FIELD(Hauler_H), FIELD(Hauler_X), FIELD(Flyer_A), FIELD(Flyer_X),
                  FIELD(Hornet_X), FIELD(Thunder_X), FIELD(Thunder_A), FIELD(Orion_A), FIELD(CargoContainer),
                  FIELD(SmallSatellite), FIELD(SectorHQ), FIELD(TestingSpeedy), FIELD(StorageLocker),
                  FIELD(AsteroidTypeH), FIELD(AsteroidTypeA));
}
