/*
 * Forward-declares the engine's classes, structs and enums, and defines two shared constants and a
 * sector-and-position pair. A header that includes it can name these types in pointers, references
 * and Ref, while code that reads their members must also include the defining header.
 */
#pragma once

// The types that the engine's interface names, declared so that including the engine stays cheap.

#include <optional>

#include "Engine/Speech/DialogRequestArguments.h"
#include "Math/Quaternion.h"
#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"

// A class that is renamed or moved into a namespace has to change here too. Otherwise its line
// goes on declaring a separate type that nothing defines, and the error shows up only where that
// type is used.
class AIPatrolPath;
class ActiveFleetOrder;
class ActiveSectorData;
class ActiveUnit;
class AdvDialogController;
class AnimatedUnitExplosion;
class AsteroidRespawner;
class AudioClip;
class AudioSource;
class BarNamesController;
class CachedFleetSettingsController;
class CameraSpectator;
class Cargo;
class CargoClass;
class CargoLeakageController;
class CargoTrader;
class CharacterNameSettings;
class CharacterNames;
class CompatibleComponentsCacher;
class ComponentBayType;
class ComponentClass;
class ComponentType;
class CurrentUnitChanger;
class CustomParticles;
class DateAndTimeUtils;
class DestroyedUnitInfoController;
class DialogEvent;
class DialogProfile;
class DitchUnitCleanupModule;
class DitchUnitModule;
class DockAmbientSoundPlayer;
class DynamicCommsWelcomeMessageCalculator;
class EngineAmbientSoundManager;
class EngineDebugInfo;
class EngineDialogEvents;
class EngineEconomySettings;
class EnginePooler;
class EngineResources;
class EngineStats;
class Faction;
class FactionNames;
class FactionSpawner;
class FactionTypeInfo;
class Fleet;
class FleetOrder;
class FleetRecentAttacksLog;
class FleetSpawner;
class GamePlayer;
class GameSettings;
class GasCloudController;
class HudCamera;
class Light;
class MainCamera;
class MissileLockController;
class Mission;
class MissionData;
class MissionManager;
class MissionObjective;
class MissionSpec;
class NpcPathfindingController;
class NpcPilot;
class OutlawNamesController;
class ParticleEmitter;
class PassengerGroup;
class PassengerManager;
class PathFinder;
class PerformanceSettings;
class Person;
class PilotRank;
class PilotRankingSystem;
class PlayerWaypointController;
class PlayerWaypointUnitSyncer;
class RandomUniverseEventsController;
class RecentWormholeEntries;
class Sector;
class ShieldHitRenderer;
class ShipNames;
class SkyBackgroundTextureMapping;
class SpaceConstructor;
class Sprite;
class StationBuildDistanceValidator;
class StationDistanceCalculator;
class Texture;
class TraderHeatmapModule;
class TrailRenderer;
class TriggerGroup;
class TurretControllerSpawner;
class Unit;
class UnitCaptureModule;
class UnitClass;
class UnitComponentHolder;
class UnitHangarBay;
class UnitRecentAttacksLog;
class UnitRecentAttacksLogsByInflictor;
class UniverseEventsNotifierController;
class WorldBase;
class Wormhole;
class WormholeAnimator;

// The keywords class and struct are interchangeable in a forward declaration, but some compilers
// warn when they differ from the definition, so change both together.
struct CargoBayItem;
struct CompiledDialogEventHandler;
class FactionBountyItem;
struct FleetFormation;

// A scoped enum with no underlying type written is an int, so these are complete and can be passed
// by value, though their enumerators stay unknown. A definition that chose another type, such as
// unsigned char, would conflict with its line here and fail to compile.
enum class DamageDirectType;
enum class DiscoverUnitResult;
enum class FactionStrategy;
enum class FactionTransactionType;
enum class FactionType;
enum class JobType;
enum class MissionType;
enum class StationPurpose;
enum class TradeType;
enum class UnitType;

// The trailing slash is part of the value, so a name is appended directly: Sectors gives
// Prefabs/WorldData/Sectors.
inline constexpr const char* WorldDataFolder = "Prefabs/WorldData/";

// Ids below this one belong to authored objects.
inline constexpr int FirstGeneratedId = 100000;

// A place in the universe.
struct SectorLocation {
    // Compare this as well as the position: equal positions in two sectors are different places.
    Ref<Sector> sector;
    Vector3 SectorPosition;
};
