/*
 * Gathers by value the helper modules that the engine reaches through a single pointer, so that
 * they are built and destroyed together. The engine's notification code goes through it, for
 * instance, to log attacks and to register destroyed units.
 */
#pragma once

#include "Engine/Cargo/CargoUpdater.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/Modules/DestroyedUnitInfoController.h"
#include "Engine/Core/Modules/NeutralitySyncer.h"
#include "Engine/Core/Modules/RecentWormholeEntries.h"
#include "Engine/Core/Modules/UnitCaptureModule.h"
#include "Engine/Core/Modules/UnitRecentAttacksLogsByInflictor.h"
#include "Engine/Fleets/CachedFleetSettingsController.h"
#include "Engine/Heatmaps/TraderHeatmapModule.h"
#include "Engine/Projectiles/MissileLockController.h"
#include "Engine/Sectors/WormholeUpdater.h"
#include "Engine/Text/DateAndTimeUtils.h"
#include "Engine/WorldPopulation/AsteroidRespawner.h"
#include "Engine/WorldPopulation/DitchUnitCleanupModule.h"
#include "Engine/WorldPopulation/DitchUnitModule.h"

// The plain objects that the engine owns, kept out of its header so that few files depend on theirs.
struct EngineKVO::Modules {
    // Calendar alone is handed the engine; the other members are default constructed, so a new
    // module that needs the engine must join this initialiser list.
    explicit Modules(EngineKVO& engine) : Calendar(engine) {}

    // Being declared first, it is built before the other modules and destroyed after them.
    DateAndTimeUtils Calendar;
    AsteroidRespawner Asteroids;
    CachedFleetSettingsController CachedFleetSettings;
    CargoUpdater FloatingCargo;
    DestroyedUnitInfoController Wrecks;
    DitchUnitCleanupModule DitchedUnits;
    DitchUnitModule Ditching;
    MissileLockController MissileLocks;
    NeutralitySyncer PlayerRelations;
    RecentWormholeEntries WormholeEntries;
    TraderHeatmapModule TraderHeatmap;
    UnitCaptureModule Captures;
    UnitRecentAttacksLogsByInflictor Attacks;
    WormholeUpdater Wormholes;
};
