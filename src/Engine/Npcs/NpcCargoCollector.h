#pragma once

#include "Platform/Scene/Component.h"

class Cargo;
class CargoBayComponent;
class NpcPilot;
class TractorTurretComponent;

// Looks for containers within reach of a pilot's tractor beam, and pulls in the one that the pilot wants most.
class NpcCargoCollector {
public:
    explicit NpcCargoCollector(Ref<NpcPilot> owner) : npc(owner) {}

    void Update();
    // Until when Update would do nothing, by the game clock: while no container is chosen or waiting to be weighed,
    // until the next look. Only Update changes what this depends on; the lowest double while there is work.
    double GetIdleUntil() const;
    void PerformScan();
    std::optional<float> ScorePotentialTarget(Ref<Cargo> cargo) const;  // none when it is not wanted
    bool IsReadyToStartSearching() const;
    // A hold with less room than this is not searched at all, whatever would still fit into it.
    static bool HasRoomToSearch(const CargoBayComponent& hold);

private:
    Ref<TractorTurretComponent> GetTractor() const;
    void ContinueScoringCache();
    void FireTurretIfAble();
    bool IsNearer(Ref<Cargo> cargo) const;
    bool IsHeldByAnother(const Cargo& cargo) const;
    float DrawCheckInterval() const;

    Ref<NpcPilot> npc;
    double nextCheckTime = 0;
    std::vector<Ref<Cargo>> cargoTargetQueue;
    Ref<Cargo> bestCargoToCollect;
    std::optional<float> bestCargoToCollectScore;
};
