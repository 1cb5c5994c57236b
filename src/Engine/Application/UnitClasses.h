/*
 * Gives code a typed member for each unit class it must refer to directly, in place of a search by
 * text. The members are only references; the classes themselves are defined elsewhere and joined
 * to them through the schema.
 */
#pragma once

#include "Platform/Scene/Component.h"

// A declaration is enough for Ref members, and keeps the unit headers out of code that includes
// this one.
class UnitClass;

// The unit classes that code needs by name.
class UnitClasses : public Component {
    COMPONENT(UnitClasses, Component)

public:
    // The references have no initial value, so each is empty until it is filled in.
    Ref<UnitClass> Refinery;
    Ref<UnitClass> Shipyard;
    Ref<UnitClass> AdvShipyard;
    Ref<UnitClass> TradeStation;
    Ref<UnitClass> MilitaryOutpost;
    Ref<UnitClass> RepairShop;
    Ref<UnitClass> Lab;
    Ref<UnitClass> Bar;
    Ref<UnitClass> RationsFactory;
    Ref<UnitClass> LightWeaponsPlatform;
    Ref<UnitClass> MediumWeaponsPlatform;
    Ref<UnitClass> Hornet_A;
    Ref<UnitClass> Ranger_A;
    Ref<UnitClass> Ranger_X;
    Ref<UnitClass> Raptor_A;
    Ref<UnitClass> Raptor_X;
    Ref<UnitClass> Overlord_A;
    Ref<UnitClass> Overlord_X;
    Ref<UnitClass> Creon_A;
    Ref<UnitClass> Creon_X;
    Ref<UnitClass> Ares_A;
    Ref<UnitClass> Ares_X;
    Ref<UnitClass> Magnus_EQ;
    Ref<UnitClass> Magnus_A;
    Ref<UnitClass> Magnus_X;
    Ref<UnitClass> Hauler_A;
    Ref<UnitClass> Hauler_P;
    Ref<UnitClass> Venture_A;
    Ref<UnitClass> Shuttle_A;
    Ref<UnitClass> Shuttle_X;
    Ref<UnitClass> Pioneer_A;
    Ref<UnitClass> Pioneer_P;
    Ref<UnitClass> Pioneer_X;
    Ref<UnitClass> Hauler_M;
    Ref<UnitClass> Hauler_H;
    Ref<UnitClass> Hauler_X;
    Ref<UnitClass> Flyer_A;
    Ref<UnitClass> Flyer_X;
    Ref<UnitClass> Hornet_X;
    Ref<UnitClass> Thunder_X;
    Ref<UnitClass> Thunder_A;
    Ref<UnitClass> Orion_A;
    Ref<UnitClass> CargoContainer;
    Ref<UnitClass> SmallSatellite;
    Ref<UnitClass> SectorHQ;
    Ref<UnitClass> TestingSpeedy;
    Ref<UnitClass> StorageLocker;
    // These two are unit classes, not the AsteroidType or AsteroidClass components that asteroids
    // also use.
    Ref<UnitClass> AsteroidTypeH;
    Ref<UnitClass> AsteroidTypeA;
};
