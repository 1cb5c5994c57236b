#pragma once

#include <queue>

#include "Platform/Scene/Component.h"

class Faction;
class Unit;

// Gives each hit on a crippled station a chance of capturing it. One hit is decided per frame.
class UnitCaptureModule {
public:
    static bool CanUnitBeCapturedBy(Ref<Unit> unit, Ref<Faction> faction);
    void ConsiderForCapture(Unit& unit, Faction& faction, float damage);
    void Update();

private:
    struct PossibleUnitToCapture {
        Ref<Unit> unit;
        Ref<Faction> CapturingFaction;
        float DamageDealt = 0;
    };

    std::queue<PossibleUnitToCapture> captureQueue;
};
