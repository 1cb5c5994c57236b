/*
 * Loads the world's definitions from the content folders, indexes them by id, and hands out
 * prefabs or fresh instances of them. LoadWorldData fills the lists and indexes; the compile steps
 * then turn unit classes and formation styles into lookup tables that the getters read. Ship
 * strategies and effectiveness are compiled from the unit class list, so they must come after the
 * load. Getters mostly answer a missing entry with null or zero, while some broken definitions
 * stop the load with an exception.
 */
#include "Engine/Core/EngineKVO.h"

#include "Common/Factions/FactionStrategy.h"
#include "Common/Units/ShipType.h"
#include "Common/Units/UnitType.h"
#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/ActiveUnits/LoadedActiveUnitPrefabCache.h"
#include "Engine/Application/GameController.h"
#include "Engine/Backdrop/ActiveSectorData.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.State.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionShipCapType.h"
#include "Engine/Factions/FactionTypeInfo.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/Formations/FleetFormation.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionData.h"
#include "Engine/People/Person.h"
#include "Engine/Ranks/PilotRank.h"
#include "Engine/Ranks/PilotRankingSystem.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/AI/FormationSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Speech/DialogProfile.h"
#include "Engine/UnitComponents/ComponentBayType.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/UnitComponents/ComponentType.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Content/Content.h"
#include "Platform/Rendering/Texture.h"
#include "Platform/Scene/SceneObject.h"
#include "Utils/Helper.h"

namespace {

// Puts no slash between the root and the folder, so the root has to bring its own. Folder "Fleets"
// with name "Raider" gives the root followed by "Fleets/Raider", and without a name just "Fleets".
std::string WorldDataPath(std::string_view folder, std::string_view name = {}) {
    return name.empty() ? Format("{0}{1}", WorldDataFolder, folder)
                        : Format("{0}{1}/{2}", WorldDataFolder, folder, name);
}

template <class T>
std::vector<Ref<T>> LoadDefinitions(std::string_view folder) {
    return Content::LoadAll<T>(WorldDataPath(folder));
}

template <class T>
Ref<T> LoadNamedDefinition(std::string_view folder, const std::string& name) {
    // An empty name would otherwise turn into the path of the folder itself.
    return name.empty() ? Ref<T>() : Content::Load<T>(WorldDataPath(folder, name));
}

// Reports a repeated id and leaves the first definition in the index. The list passed in is not
// changed, so a duplicate can still be met by code that walks the list instead of looking up the
// id.
template <class T>
void IndexKeepingFirst(Registry<T>& index, const std::vector<Ref<T>>& definitions, std::string_view kind) {
    for (const Ref<T>& definition : definitions) {
        if (!index.Add(definition->UniqueId, definition)) Log::Error("found duplicated {0} id: {1}", kind, definition);
    }
}

// For definitions where a repeated id must not pass: the exception ends the load instead of
// leaving one of the two out of reach.
template <class T>
void IndexStrictly(Registry<T>& index, const std::vector<Ref<T>>& definitions) {
    for (const Ref<T>& definition : definitions) {
        if (!index.Add(definition->UniqueId, definition))
            throw std::runtime_error(
                Format("{0} has the id {1}, which is already in use", definition, definition->UniqueId));
    }
}

// Admits only normal ships that are usable, seeded in the sandbox and not barebones; a class
// failing one of these can still exist in the world, but stays off the factions' build list.
bool CanFactionsBuild(const UnitClass& unitClass) {
    return unitClass.unitType == UnitType::Ship && unitClass.shipType == ShipType::Normal && unitClass.IsUsable &&
           unitClass.SeedInSandbox && !unitClass.IsBarebonesShip();
}

}  // namespace

// Meant for one run per engine: ship cap weights and unit classes are added to what is already
// there, so a second run would count the weights twice. The engine resources load last and receive
// this engine with its definition lists filled.
void EngineKVO::LoadWorldData() {
    Log::Info("Engine looking for world data...");
    LoadFactionDefinitions();
    cargoClasses = LoadDefinitions<CargoClass>("CargoClasses");
    IndexKeepingFirst(state->cargoClassesById, cargoClasses, "cargoclass");
    IndexStrictly(state->pilotRanks, LoadDefinitions<PilotRank>("PilotRanks"));
    IndexStrictly(state->pilotRankingSystems, LoadDefinitions<PilotRankingSystem>("PilotRankingSystems"));
    IndexKeepingFirst(state->missionDatas, LoadDefinitions<MissionData>("MissionData"), "missionData");
    LoadUnitClassDefinitions();
    LoadDialogProfiles();
    componentBayTypes = LoadDefinitions<ComponentBayType>("ComponentBayTypes");
    componentTypes = LoadDefinitions<ComponentType>("ComponentTypes");
    componentClasses = LoadDefinitions<ComponentClass>("ComponentClasses");
    IndexKeepingFirst(state->componentClassesById, componentClasses, "componentclass");
    Log::Info("Engine found {0} Component classes", componentClasses.size());
    engineResources->Load(*this);
    Log::Info("Engine finished looking for world data...");
}

void EngineKVO::LoadFactionDefinitions() {
    factionTypes = LoadDefinitions<FactionTypeInfo>("FactionTypes");
    // Adds up the weights of all cap types; weights of 1, 2 and 3 give a total of 6.
    for (const auto& capType : LoadDefinitions<FactionShipCapType>("FactionShipCapTypes"))
        totalShipCapWeight += capType->Weighting;
    for (const Ref<Faction>& prefab : LoadDefinitions<Faction>("Factions")) {
        // Prefabs with a negative id are left out of the index. Repeated ids are not reported
        // here, unlike those of the other definitions.
        if (prefab->UniqueId >= 0) state->factionPrefabs.Replace(prefab->UniqueId, prefab);
    }
}

// Takes the classes the game controller has already loaded. A class with a repeated id is left out
// of the index, the class list and the build list alike, so the three agree and the compile steps
// see each id once.
void EngineKVO::LoadUnitClassDefinitions() {
    for (const Ref<UnitClass>& unitClass : GameController::Instance()->GetLoadedUnitClasses()) {
        if (!state->unitClassesById.Add(unitClass->UniqueID, unitClass)) {
            Log::Error("found duplicated unitclass id: {0}", unitClass);
            continue;
        }
        unitClasses.push_back(unitClass);
        if (CanFactionsBuild(*unitClass)) factionAIBuildableShips.push_back(unitClass);
    }
    Log::Info("found {0} unit classes", unitClasses.size());
}

void EngineKVO::LoadDialogProfiles() {
    std::vector<Ref<DialogProfile>> copies;
    for (const Ref<DialogProfile>& prefab : LoadDefinitions<DialogProfile>("DialogProfiles")) {
        // Init runs on a copy attached to this engine's object, so the state it sets up does not
        // end up in the shared prefab.
        copies.push_back(Instantiate(*prefab, GetObject()));
        copies.back()->Init();
    }
    IndexStrictly(state->dialogProfiles, copies);
}

void EngineKVO::CompileFleetFormations() {
    const FormationSettings& settings = *GetGameSettings().formationSettings;
    for (const Ref<FleetFormationStyle>& style : settings.FormationStyles) {
        if (state->fleetFormationsById.contains(style->UniqueId))
            Log::Error("Fleet formation with ID {0} already exists", style->UniqueId);
        // Runs after a repeated id has been logged too, so the later style replaces the earlier
        // one, the reverse of IndexKeepingFirst.
        state->fleetFormationsById[style->UniqueId] = std::make_shared<FleetFormation>(FleetFormation::Compile(*style));
    }
    // Looked up only after all styles are compiled, so that the default shares its formation
    // object with the index. A default style absent from the list gives null.
    if (settings.DefaultFormationStyle)
        defaultFleetFormation = GetFleetFormationById(settings.DefaultFormationStyle->UniqueId);
}

void EngineKVO::CompileShipStrategies() {
    for (const Ref<UnitClass>& unitClass : unitClasses) {
        if (unitClass->unitType != UnitType::Ship) continue;
        // Merges all purposes of a ship into one set of flags, starting from zero when the entry
        // is first touched. Purposes with the values 1 and 4 give 5. A ship without purposes gets
        // no entry, and its getter answers Unspecified.
        for (const ShipPurposeItem& purpose : unitClass->ShipPurposes)
            state->shipStrategyFlags[unitClass->UniqueID] |= purpose.factionStrategy;
    }
}

void EngineKVO::CompileShipEffectiveness() {
    for (const Ref<UnitClass>& unitClass : unitClasses) {
        if (unitClass->unitType != UnitType::Ship) continue;
        for (const ShipPurposeItem& purpose : unitClass->ShipPurposes) {
            // Class id and strategy together form the key, in this order.
            // GetUnitClassEffectivenessAtStrategy has to build it the same way, or its lookups
            // miss.
            const std::uint64_t key = Helper::OrderedPairId(unitClass->UniqueID, ValueOf(purpose.factionStrategy));
            // try_emplace leaves an existing value in place, so without the exception a second
            // figure for the same purpose would be dropped unnoticed.
            if (!state->shipStrategyEffectiveness.try_emplace(key, purpose.Effectiveness).second) {
                throw std::runtime_error(Format("{0} lists the purpose {1} twice", unitClass, purpose.factionStrategy));
            }
        }
    }
}

std::shared_ptr<FleetFormation> EngineKVO::GetFleetFormationById(int styleId) const {
    const auto found = state->fleetFormationsById.find(styleId);
    return found == state->fleetFormationsById.end() ? nullptr : found->second;
}

FactionStrategy EngineKVO::GetUnitClassShipStrategyFlags(const UnitClass& unitClass) const {
    const auto found = state->shipStrategyFlags.find(unitClass.UniqueID);
    return found == state->shipStrategyFlags.end() ? FactionStrategy::Unspecified : found->second;
}

// Finds only a strategy value exactly as a purpose lists it. Merged flags, such as those from
// GetUnitClassShipStrategyFlags, match no entry unless one purpose carries that same combination.
// No match gives 0, the same as a listed effectiveness of 0.
float EngineKVO::GetUnitClassEffectivenessAtStrategy(const UnitClass& unitClass, FactionStrategy exactStrategy) const {
    const auto found =
        state->shipStrategyEffectiveness.find(Helper::OrderedPairId(unitClass.UniqueID, ValueOf(exactStrategy)));
    return found == state->shipStrategyEffectiveness.end() ? 0 : found->second;
}

std::vector<Ref<CargoClass>> EngineKVO::GetTradableCargoClasses() const {
    // Filters a copy, so the engine's own list keeps its untraded and reserved classes.
    std::vector<Ref<CargoClass>> tradable = cargoClasses;
    std::erase_if(tradable, [](const Ref<CargoClass>& cargo) { return !cargo->IsTraded || cargo->IsReserved; });
    return tradable;
}

// JobType and MissionType are compared by their numbers, so the two enums have to stay in step.
// The first matching prefab wins, and no match gives null.
Ref<Mission> EngineKVO::GetMissionPrefab(JobType type) const {
    for (const Ref<Mission>& prefab : MissionPrefabs) {
        if (ValueOf(prefab->GetMissionType()) == ValueOf(type)) return prefab;
    }
    return {};
}

// Unlike GetMissionPrefab, throws when there is no prefab, so callers need not test the result for
// a missing template.
Ref<Mission> EngineKVO::InstantiateMission(MissionType type) const {
    const Ref<Mission> prefab = GetMissionPrefab(static_cast<JobType>(type));
    if (!prefab) throw std::runtime_error(Format("There is no template for missions of type {0}", type));
    return Instantiate(*prefab);
}

std::vector<Ref<UnitClass>> EngineKVO::LoadUnitClasses() { return LoadDefinitions<UnitClass>("UnitClasses"); }

std::vector<Ref<Sector>> EngineKVO::LoadSectorPrefabs() { return LoadDefinitions<Sector>("Sectors"); }

Ref<Person> EngineKVO::LoadPerson(const std::string& name) { return LoadNamedDefinition<Person>("People", name); }

Ref<Fleet> EngineKVO::LoadFleet(const std::string& name) { return LoadNamedDefinition<Fleet>("Fleets", name); }

Ref<ActiveUnit> EngineKVO::LoadActiveUnit(const std::string& className) {
    return LoadNamedDefinition<ActiveUnit>("ActiveUnits", className);
}

Ref<ActiveUnit> EngineKVO::LoadAndInstantiateActiveUnit(const std::string& className) {
    const Ref<ActiveUnit> prefab = LoadActiveUnit(className);
    return prefab ? Instantiate(*prefab) : Ref<ActiveUnit>();
}

// Tries the controller's cache first and loads from content on a miss. The loaded prefab is not
// added to the cache here. The result is the shared prefab, not an instance, and can be null.
Ref<ActiveUnit> EngineKVO::GetOrLoadActiveUnitPrefab(const UnitClass& unitClass) {
    const std::string name = unitClass.GetActiveUnitClassName();
    const Ref<ActiveUnit> cached = GameController::Instance()->ActiveUnitPrefabCache->GetActiveUnit(name);
    return cached ? cached : LoadActiveUnit(name);
}

// A missing prefab is logged and gives null instead of an exception, so callers have to test the
// result.
Ref<ActiveUnit> EngineKVO::InstantiateActiveUnit(const UnitClass& unitClass) {
    if (const Ref<ActiveUnit> prefab = GetOrLoadActiveUnitPrefab(unitClass)) return Instantiate(*prefab);
    Log::Error("Prefab for unitClass {0} is not found", unitClass);
    return {};
}

// Music lies outside the world data folder, so the path is built without WorldDataPath.
Ref<AudioSource> EngineKVO::LoadMusicAudioSource(const std::string& name) {
    return Content::Load<AudioSource>("Audio/AudioSources/" + name);
}

// Places the instance at the origin with the default rotation. An empty resource name ends in the
// same warning and null as a prefab that cannot be found.
Ref<ActiveSectorData> EngineKVO::LoadAndCreateActiveScene(const std::string& resourceName) {
    if (const auto prefab = LoadNamedDefinition<ActiveSectorData>("ActiveSectorData", resourceName))
        return Instantiate(*prefab, Vector3(), Quaternion());
    Log::Warning("Failed to load active scene. ResourceName: {0}", resourceName);
    return {};
}

Ref<Texture> EngineKVO::LoadSceneTexture(const Sector& sector) {
    return Content::Load<Texture>("Textures/UI/SceneThumbnails/" + sector.ThumbnailImageName);
}
