#pragma once

#include "Platform/Scene/Component.h"

class ActiveUnit;
class EngineKVO;
class Light;
class ParticleEmitter;
class Sector;
class Unit;

// The scenery of the active sector, rebuilt whenever that changes: its sky, its asteroid fields, the planets and
// fields of nearby sectors hung in the distance, and the haze that drifts around the camera.
class ActiveSectorData : public Component {
    COMPONENT(ActiveSectorData, Component)

public:
    Ref<SceneObject> BackgroundObjectsRoot;
    Ref<SceneObject> SpaceFog;
    std::string BackgroundMusicResourceName;  // replaces the jukebox when set

    void Init(EngineKVO& owner);
    void OnSectorChanged();
    Ref<Light> FindFirstChildDirectionalLight() const;

    // The space fog
    void PlayParticleSystems(bool prewarm);
    void StopParticleSystems();
    void ClearParticleSystems();

private:
    void TryCreateBackgroundObjects();
    void CreateAsteroidClusterBackgroundObjects(const Sector& sector);
    void CreateDistantBackgroundObjects(Sector& activeSector);
    void CreateDistantBackgroundObjectsForSector(const Sector& neighbourSector, int jumpDistance);
    void CreateDistantPlanet(const Unit& planet);
    void CreateDistantAsteroidCluster(const Unit& cluster);
    Vector3 GetDistantCelestialBodyRenderPosition(const Sector& sector, Vector3 sectorPosition) const;
    static bool ShouldDrawDistantCelestialBody(Vector3 position);
    void DrawDistantCelestialBody(Vector3 position, ActiveUnit& visual, float scaleMultiplier);

    Ref<EngineKVO> engine;
    std::vector<Ref<ParticleEmitter>> spaceFogParticleSystems;
};
