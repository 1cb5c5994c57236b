/*
 * Builds the schema of EngineKVO: a list of named fields and two actions, attached to the class
 * outside its own methods. The fields fall into groups, first the controllers and helpers the
 * engine works with, then prefabs, dialog profiles, sprites, sounds, colours and a few switches.
 * No game logic runs here. The engine's methods read these members directly, for example Pooler,
 * EnvironmentController and WormholeAnimationPrefab during a sector change, or
 * GenericDialogProfile when a person is given a way of speaking.
 */
#include "Engine/Core/EngineKVO.h"

#include "Engine/Audio/DockAmbientSoundPlayer.h"
#include "Engine/Audio/EngineAmbientSoundManager.h"
#include "Engine/Backdrop/ActiveSectorData.h"
#include "Engine/Backdrop/SkyBackgroundTextureMapping.h"
#include "Engine/Cameras/HudCamera.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Cargo/CargoLeakageController.h"
#include "Engine/Combat/TurretControllerSpawner.h"
#include "Engine/Combat/UnitRecentAttacksLog.h"
#include "Engine/Comms/AdvDialogController.h"
#include "Engine/Comms/DynamicCommsWelcomeMessageCalculator.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Core/StationDistanceCalculator.h"
#include "Engine/Diagnostics/EngineDebugInfo.h"
#include "Engine/Diagnostics/EngineStats.h"
#include "Engine/Diagnostics/StationBuildDistanceValidator.h"
#include "Engine/FX/EnginePooler.h"
#include "Engine/FX/ShieldHitRenderer.h"
#include "Engine/FX/WormholeAnimator.h"
#include "Engine/Factions/FactionNaming/FactionNames.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetRecentAttacksLog.h"
#include "Engine/GasClouds/GasCloudController.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionManager.h"
#include "Engine/Naming/CharacterNames.h"
#include "Engine/Naming/ShipNames.h"
#include "Engine/NpcPathfinding/NpcPathfindingController.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Passengers/PassengerManager.h"
#include "Engine/People/Person.h"
#include "Engine/Player/CurrentUnitChanger.h"
#include "Engine/Player/PlayerWaypointUnitSyncer.h"
#include "Engine/Sectors/PathFinder.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/Speech/DialogProfile.h"
#include "Engine/Speech/EngineDialogEvents.h"
#include "Engine/UnitComponents/CompatibleComponentsCacher.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/UniverseEvents/RandomUniverseEventsController.h"
#include "Engine/UniverseEvents/UniverseEventsNotifierController.h"
#include "Engine/Waypoints/PlayerWaypointController.h"
#include "Engine/WorldPopulation/BarNamesController.h"
#include "Engine/WorldPopulation/FactionSpawner.h"
#include "Engine/WorldPopulation/OutlawNamesController.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Rendering/Light.h"
#include "Platform/Rendering/Sprite.h"
#include "SpaceRig/SpaceConstructor.h"

// Running state is left out on purpose of the list: activeSector, the sector and fleet
// collections, the transition under way and the live wormholeAnimator are set by the engine's
// methods while the game runs, and none of them has an entry. A member belongs here when it is
// part of the engine's set-up, not when it is a result of play. Entries refer to members by
// identifier, so the mixed capitals (activeSectorData beside AmbientSoundManager) follow the class
// and have to change together with it.
DESCRIBE(EngineKVO) {
    // Four entries, the colour sets for attitude, hull, price and shield, use REQUIRED, and the
    // rest use FIELD. A plain FIELD does not mean that the engine copes without a value. Changing
    // sector tests shieldHitRenderer before use and a jump simply skips its animation when
    // WormholeAnimationPrefab is empty, but activeSectorData, EnvironmentController and
    // GenericDialogProfile are dereferenced with no test. Before leaving one of them unset, look
    // at how the methods use it. The two actions take the names of methods, so renaming either
    // method means renaming its entry as well.
    schema
        .Fields(
            FIELD(activeSectorData), FIELD(advDialogController), FIELD(AmbientSoundManager), FIELD(AmbientSoundPlayer),
            FIELD(barNamesController), FIELD(cargoLeakageController), FIELD(characterNames),
            FIELD(characterNameSettings), FIELD(CompatibleComponentCacher), FIELD(DebugInfo), FIELD(DialogEvents),
            FIELD(DirectionalLight), FIELD(DistanceCalculator), FIELD(dynamicCommsWelcomeMessageCalculator),
            FIELD(EconomySettings), FIELD(engineResources), FIELD(EnvironmentController), FIELD(factionNames),
            FIELD(factionSpawner), FIELD(fleetRecentAttacksLog), FIELD(hudCamera), FIELD(missionManager),
            FIELD(npcPathfindingController), FIELD(outlawNamesController), FIELD(passengerManager), FIELD(pathFinder),
            FIELD(playerWaypointUnitSyncer), FIELD(Pooler), FIELD(RandomEventsController), FIELD(shieldHitRenderer),
            FIELD(shipNames), FIELD(skyBackgroundTextureMapping), FIELD(spaceConstructor),
            FIELD(stationBuildDistanceValidator), FIELD(Stats), FIELD(turretControllerSpawner), FIELD(UnitChanger),
            FIELD(unitRecentAttacksLog), FIELD(universeEventsNotifierController), FIELD(WaypointController),
            FIELD(AggressorDialogProfile), FIELD(AggressorPilotPrefab), FIELD(CargoContainerPrefab),
            FIELD(DebrisUnitClasses), FIELD(GenericDialogProfile), FIELD(GenericFleetPrefab), FIELD(GenericPilotPrefab),
            FIELD(MissionPrefabs), FIELD(PlayerFleetPrefab), FIELD(ScrapMetalCargoClass), FIELD(TurretControllerPrefab),
            FIELD(WingmenPilotPrefab), FIELD(WormholeAnimationPrefab), FIELD(WeaponArc90Sprite),
            FIELD(WeaponArc180Sprite), FIELD(WeaponArc360Sprite), FIELD(BuySellAudioClip), FIELD(EnterShipAudioClip),
            FIELD(CargoCollectAudioSource), FIELD(DefaultCloakAudioSource), FIELD(DefaultDecloakAudioSource),
            FIELD(DefaultHullHitAudioSource), FIELD(DefaultShieldDownAudioSource), FIELD(DefaultShieldHitAudioSource),
            FIELD(DefaultShieldUpAudioSource), FIELD(EjectCargoAudioSourcePrefab),
            FIELD(JumpGateEnterAudioSourcePrefab), FIELD(JumpGateExitAudioSourcePrefab),
            FIELD(MessageReceivedAudioSource), FIELD(MessageReceivedUnimportantAudioSource),
            FIELD(CombatAudioSourceNames), FIELD(JukeboxAudioSourceNames), FIELD(LoseAudioSourceNames),
            FIELD(WinAudioSourceNames), FIELD(UnitAmbientSoundsEnabled), REQUIRED(AttitudeColors), REQUIRED(HullColors),
            REQUIRED(PriceColors), REQUIRED(ShieldColors), FIELD(AlliedColor), FIELD(CreditsDownColor),
            FIELD(CreditsNeutralColor), FIELD(CreditsUpColor), FIELD(CustomPathColor), FIELD(DiscoveredSectorColor),
            FIELD(HostilityColor), FIELD(MissionPathColor), FIELD(NeutralPriceLabelColor), FIELD(NoShieldColor),
            FIELD(OwnedColor), FIELD(TextWarningColor), FIELD(UndiscoveredSectorColor), FIELD(AllowPlayerDock))
        .Actions(ACTION(ExitHypersleepIfActive), ACTION(TogglePause));
}
