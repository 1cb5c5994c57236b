/*
 * Rebuilds the scenery around the player when the active sector changes, and runs the space fog.
 * OnSectorChanged clears the old objects, has the sector generate its sky, then fills
 * BackgroundObjectsRoot with the sector's own asteroid fields and with distant planets and fields
 * from sectors a few jumps away. Distant bodies are placed by scaling map distances down to scene
 * distances, and what would lie too far out is skipped before its model is created. Init must run
 * first, as it sets the engine and makes sure the root exists.
 */
#include "Engine/Backdrop/ActiveSectorData.h"

#include <queue>
#include <set>

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/ActiveUnits/ActiveUnitPlanet.h"
#include "Engine/Application/GameController.h"
#include "Engine/Asteroids/AsteroidCluster.h"
#include "Engine/Asteroids/AsteroidFieldInstantiator.h"
#include "Engine/Asteroids/AsteroidType.h"
#include "Engine/Cameras/CameraFollowers.h"
#include "Engine/Cameras/MainCamera.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/FX/CustomParticles.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorNeighbour.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/BackgroundObjectsSettings.h"
#include "Engine/Settings/Presentation/VideoSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitClassDisplayData.h"
#include "Engine/Units/UnitPlanet.h"
#include "Math/Random.h"
#include "Platform/Rendering/Light.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/ParticleEmitter.h"

namespace {

// Gives the asteroid layout a random sequence of its own, apart from others that start from the
// same unit seed. Another value would rearrange every field.
constexpr int AsteroidFieldSeedOffset = 1646423;

const BackgroundObjectsSettings& GetBackgroundTuning() { return *GameSettings::Current().backgroundObjectsSettings; }

}  // namespace

DESCRIBE(ActiveSectorData) {
    schema.Fields(FIELD(BackgroundObjectsRoot), FIELD(SpaceFog), FIELD(BackgroundMusicResourceName));
}

void ActiveSectorData::Init(EngineKVO& owner) {
    engine = owner;
    if (SpaceFog) {
        spaceFogParticleSystems = SpaceFog->GetComponentsInChildren<ParticleEmitter>();
        // The emitters are collected once, here; the fog then stays off until PlayParticleSystems.
        SpaceFog->SetActive(false);
    }
    // The other methods use the root unchecked, so one is made under this object when none was
    // assigned.
    if (!BackgroundObjectsRoot) BackgroundObjectsRoot = SceneObject::Create("BackgroundObjects", GetObject());
}

void ActiveSectorData::OnSectorChanged() {
    // Clearing comes before the check for a sector, so having no active sector leaves an empty
    // backdrop and not the last one's objects.
    BackgroundObjectsRoot->DestroyChildrenImmediate();
    ClearParticleSystems();
    if (!engine->GetActiveSector()) return;
    engine->GetActiveSector()->GenerateSpaceBackground();
    TryCreateBackgroundObjects();
}

Ref<Light> ActiveSectorData::FindFirstChildDirectionalLight() const {
    for (const Ref<Light>& light : GetComponentsInChildren<Light>()) {
        if (light->Type == LightType::Directional) return light;
    }
    return {};
}

void ActiveSectorData::PlayParticleSystems(bool prewarm) {
    if (!SpaceFog || !GameController::Instance()->SpaceFogEnabled) return;
    // The fog is moved to the camera before it is switched on, or to the origin when there is no
    // camera.
    SpaceFog->SetPosition(MainCamera::FindPosition().value_or(Vector3()));
    SpaceFog->SetActive(true);
    for (const Ref<ParticleEmitter>& fog : spaceFogParticleSystems) CameraParticles::Play(*fog, prewarm);
}

void ActiveSectorData::StopParticleSystems() {
    // SpaceFog itself stays active here, unlike in ClearParticleSystems.
    for (const Ref<ParticleEmitter>& fog : spaceFogParticleSystems) fog->Stop();
}

// An emitter that is switched off stops, and loses its particles.
void ActiveSectorData::ClearParticleSystems() {
    if (SpaceFog) SpaceFog->SetActive(false);
}

void ActiveSectorData::TryCreateBackgroundObjects() {
    const Ref<Sector> sector = engine->GetActiveSector();
    if (!sector) return Log::Error("ActiveSceneData: expecting engine to have ActiveScene");
    // The root moves before anything is put under it: children created earlier would be carried
    // along, and distant bodies take their local positions from this point.
    BackgroundObjectsRoot->SetPosition(sector->GetObject().GetPosition());
    CreateAsteroidClusterBackgroundObjects(*sector);
    // The setting governs only the distant scenery; the sector's own asteroid fields are created
    // either way.
    if (GetBackgroundTuning().Enabled) CreateDistantBackgroundObjects(*sector);
}

void ActiveSectorData::CreateAsteroidClusterBackgroundObjects(const Sector& sector) {
    for (const Ref<Unit>& unit : sector.GetUnitsByType(UnitType::AsteroidCluster)) {
        const AsteroidCluster& cluster = *unit->GetComponent<AsteroidCluster>();
        // Seeded from the unit, so a cluster has the same layout each time its sector is entered.
        RandomGenerator random = RandomGenerator::Offset(unit->Seed, AsteroidFieldSeedOffset);
        AsteroidFieldInstantiator::Instantiate(cluster, unit->GetObject().GetPosition(), *BackgroundObjectsRoot,
                                               *cluster.asteroidType->asteroidFieldPrefabSettings,
                                               *GameSettings::Current().DefaultAsteroidPlacementSettings, random);
    }
}

// Walks outward from the active sector breadth first, so each sector is reached by its smallest
// number of jumps, which the distance limits rely on.
void ActiveSectorData::CreateDistantBackgroundObjects(Sector& activeSector) {
    const BackgroundObjectsSettings& tuning = GetBackgroundTuning();
    // The walk goes as far as the larger limit, and each kind is checked against its own limit
    // later. With 3 for planets and 1 for asteroid clusters, sectors 2 and 3 jumps away add
    // planets only.
    const int mostJumps =
        std::max(tuning.BackgroundObjectPlanetMaxJumpDistance, tuning.BackgroundObjectAsteroidClusterMaxJumpDistance);

    std::set<Ref<Sector>> visited{activeSector};
    std::queue<std::pair<Ref<Sector>, int>> open({{activeSector, 0}});
    // The pop sits in the loop header so that the continue below still removes the front entry.
    for (; !open.empty(); open.pop()) {
        const auto [sector, jumps] = open.front();
        // Zero jumps is the active sector itself, whose contents are already there at full size.
        if (jumps > 0) CreateDistantBackgroundObjectsForSector(*sector, jumps);
        if (jumps >= mostJumps) continue;
        for (const SectorNeighbour& neighbour : sector->GetNeighbours()) {
            // The connection is tested first, so a sector behind an unstable one isn't marked as
            // visited and can still be reached by a stable route. insert reports false for a
            // sector already seen, which ends loops in the map.
            if (neighbour.IsStableConnection() && visited.insert(neighbour.sector).second)
                open.emplace(neighbour.sector, jumps + 1);
        }
    }
}

void ActiveSectorData::CreateDistantBackgroundObjectsForSector(const Sector& neighbourSector, int jumpDistance) {
    const BackgroundObjectsSettings& tuning = GetBackgroundTuning();
    if (jumpDistance <= tuning.BackgroundObjectPlanetMaxJumpDistance) {
        for (const Ref<Unit>& planet : neighbourSector.GetUnitsByType(UnitType::Planet)) CreateDistantPlanet(*planet);
    }
    if (tuning.CreateDistanceAsteroidFields && jumpDistance <= tuning.BackgroundObjectAsteroidClusterMaxJumpDistance) {
        for (const Ref<Unit>& cluster : neighbourSector.GetUnitsByType(UnitType::AsteroidCluster))
            CreateDistantAsteroidCluster(*cluster);
    }
}

void ActiveSectorData::CreateDistantPlanet(const Unit& planet) {
    const BackgroundObjectsSettings& tuning = GetBackgroundTuning();
    const Ref<UnitPlanet> body = planet.GetComponent<UnitPlanet>();
    // A planet without a UnitPlanet component is treated as no moon and is drawn.
    if (body && body->IsMoon() && !tuning.CreateDistantMoons) return;
    const Vector3 position = GetDistantCelestialBodyRenderPosition(*planet.GetSector(), planet.GetSectorPosition());
    if (!ShouldDrawDistantCelestialBody(position)) return;
    const Ref<ActiveUnit> visual = EngineKVO::InstantiateActiveUnit(*planet.GetUnitClass());
    if (!visual) return;

    DrawDistantCelestialBody(position, *visual, tuning.BackgroundPlanetScale * tuning.GeneralBackgroundObjectScale);
    const Ref<ActiveUnitPlanet> model = visual->GetComponentInChildren<ActiveUnitPlanet>();
    if (model && model->AtmoshphereRenderer &&
        !GameSettings::Current().videoSettings->RenderAtmospheresOnDistantPlanets) {
        model->AtmoshphereRenderer->SetEnabled(false);
    }
}

void ActiveSectorData::CreateDistantAsteroidCluster(const Unit& cluster) {
    const Ref<UnitClassDisplayData> display = cluster.GetUnitClass()->DisplayData;
    // A cluster class opts out of distant scenery by naming no distant model.
    if (!display || display->ActiveUnitClassNameDistant.empty()) return;
    const Vector3 position = GetDistantCelestialBodyRenderPosition(*cluster.GetSector(), cluster.GetSectorPosition());
    if (!ShouldDrawDistantCelestialBody(position)) return;
    const Ref<ActiveUnit> visual = EngineKVO::LoadAndInstantiateActiveUnit(display->ActiveUnitClassNameDistant);
    if (!visual) return;

    const BackgroundObjectsSettings& tuning = GetBackgroundTuning();
    const float scale =
        cluster.Radius * tuning.BackgroundAsteroidClusterScaleMultiplier * tuning.GeneralBackgroundObjectScale;
    // This sets the position that the facing below is computed from.
    DrawDistantCelestialBody(position, *visual, scale);

    // The seed gives each field a roll and a height of its own.
    SceneObject& object = visual->GetObject();
    const auto seed = static_cast<float>(cluster.Seed);
    // The empty camera position is the origin, so the field is turned once, by where it stands,
    // and doesn't follow the camera.
    const Vector3 facing = EulerAngles(FaceCamera::GetRotation(object.GetPosition(), {}));
    // Pitch and yaw keep the facing and only the roll comes from the seed: a seed of 725 gives 5
    // degrees.
    object.SetEulerAngles({facing.x, facing.y, std::fmod(seed, 360.f)});
    const float band = scale * tuning.BackgroundAsteroidClusterRandomYPositionMultiplier;
    // Spreads fields evenly above and below their true height. With a band of 200, a seed of 450
    // gives 50 - 100, so 50 below. A band of zero is kept out because fmod by zero yields NaN.
    if (band > 0) object.SetLocalPosition(position + Axis::Up * (std::fmod(seed, band) - band / 2));
}

// Adds the scaled offset between the two sectors on the map to the scaled position inside the
// sector. With factors of 1000 and 0.1, a sector 2 map units away and a planet 500 from its centre
// on the same axis give 2000 + 50 = 2050.
Vector3 ActiveSectorData::GetDistantCelestialBodyRenderPosition(const Sector& sector, Vector3 sectorPosition) const {
    const BackgroundObjectsSettings& tuning = GetBackgroundTuning();
    return (sector.MapPosition - engine->GetActiveSector()->MapPosition) *
               tuning.BackgroundPlanetMapDistanceToActualDistance +
           sectorPosition * tuning.BackPlanetUnitPositionScaleFactor;
}

// The position is relative to the root, so this measures from the active sector's position and not
// from the camera.
bool ActiveSectorData::ShouldDrawDistantCelestialBody(Vector3 position) {
    return Length(position) < GetBackgroundTuning().BackgroundObjectMaxRenderDistance;
}

void ActiveSectorData::DrawDistantCelestialBody(Vector3 position, ActiveUnit& visual, float scaleMultiplier) {
    SceneObject& object = visual.GetObject();
    // The parent comes first because the scale and position that follow are local to it.
    object.SetParent(BackgroundObjectsRoot);
    object.SetLocalScale(Vector3(scaleMultiplier));
    object.SetLocalPosition(position);
}
