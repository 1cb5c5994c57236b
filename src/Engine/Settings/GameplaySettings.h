/*
 * Holds default values for general rules of play as plain public fields, with no checks of its
 * own. GameSettings refers to a record of this type. A multiplier of 1 leaves a quantity
 * unchanged, and probabilities run from 0 to 1.
 */
#pragma once

#include "Platform/Scene/Component.h"

// General rules of play: cloaking, cargo, damage, faction AI timing, refunds. Times are in seconds.
class GameplaySettings : public Component {
    COMPONENT(GameplaySettings, Component)

public:
    float CombatEfficiencyChangePerKill = 0.05f;
    float VirtueChangeRateMultiplier = 0.25f;
    float ProbabilityOfFactionAIUpgradingStation = 0.1f;
    float CaptureProbabilityMultiplier = 0.2f;
    float WeaponsFireSensorRangeChange = 1500;
    bool ShieldsUpWhenCloaked = true;
    bool DecloakWhenReceiveDamage = true;
    bool DecloakUnitsWhenCollisionDamage = true;
    bool CanDetectCloakedUnits = true;
    bool CanTargetCloakedUnits = true;
    bool NotifyPlayerTargettedByCloakedShip = true;
    float NotifyPlayerTargettedMaxDistanceToTriggerInCombat = 2500;
    // Half an hour, three times the 600 seconds of ore and of cargo the player ejects.
    float CargoLifetime = 1800;
    float CargoOreLifetime = 600;
    double CargoPlayerEjectedLifetime = 600;
    float CargoBaseHealth = 60;
    // With a base of 60 and 20 for each volume unit, 10 units give 260, and 47 units reach the
    // maximum of 1000.
    float CargoHealthPerVolumeUnit = 20;
    float CargoMaxHealth = 1000;
    float GlobalDamageMultiplier = 0.5f;
    // Where both damage factors apply, 100 points against a hull become 100 * 0.5 * 0.8 = 40.
    float GlobalHullDamageMultiplier = 0.8f;
    float ProbabilityOfBanditsRandomAttack = 0.05f;
    float ProbabilityOfEmpireRandomAttack = 0.8f;
    float MinAsteroidHealth = 200;
    float MaxAsteroidHealth = 1200;
    float WormholeEntryScanCooldownTime = 2;
    float SeededStaticIntelMultiplier = 1;
    float MinTimeBeforeFactionSectorExpansion = 400;
    float MinDamageBeforeNpcShipNeedsRepair = 0.2f;
    float NpcFactionSmallShipRatio = 2;
    float MinTimeBeforeFactionShipBuild = 180;
    float MaxTimeBeforeFactionShipBuild = 360;
    // Zero cancels whatever it multiplies, so lasers get no inaccuracy from it by default.
    float LaserInaccuracyMultiplier = 0;
    float PowerGeneratorRateMultiplier = 1.25f;
    double TimeBeforeUnitRecapture = 120;
    float CapturedUnitAutoTurretCooldownTime = 10;
    float LaserOvershootMultiplier = 1.5f;
    float ProbabilityCountermeasuresDisruptMissileInactiveSector = 1;
    float ProbabilityOfMaleNpc = 0.65f;
    float DismantledStationRefundPercent = 1;
    // A fraction: 0.5 pays back half, while the 1 above pays back everything.
    float DismantledShipRefundPercent = 0.5f;
    bool AllowBanditOnBanditAttack = false;
    float FleetStrategyAssignment_ScoreFuzziness = 0.3f;
    // This weight and the next add up to 1; change them as a pair.
    float FleetStrategyAssignment_ShipEffectivenessWeight = 0.8f;
    float FleetStrategyAssignment_FactionStrategyWeight = 0.2f;
    bool ClearPlayerTargetWhenInvalidInstantly = false;
    bool ClearNpcTargetWhenInvalidInstantly = false;
    float ExplosionComponentDamageMultiplier = 0.25f;
};
