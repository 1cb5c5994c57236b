/*
 * A new game picks a first view and plays the victory cinematic if one is available, and updates
 * then change the view on a timer.
 */
#include "Engine/Scenario/WinScenario.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Scenario/ICinematics.h"
#include "Platform/Scene/Port.h"

DESCRIBE(WinScenario) {
    schema.Fields(FIELD(ChangeUnitTime), FIELD(lastChangeUnitTime), FIELD(spectateUnit), FIELD(WinUI));
}

void WinScenario::OnNewGame() {
    WorldBase::OnNewGame();
    ChangeUnit();
    if (const Ref<ICinematics> cinematics = Port<ICinematics>::Get()) cinematics->PlayVictory(WinUI);
}

void WinScenario::update() {
    // With the default 8 and a last change at 20, the next view comes just after 28.
    if (Time::Now() > lastChangeUnitTime + ChangeUnitTime) ChangeUnit();
}

void WinScenario::ChangeUnit() {
    engine->CameraStartSpectateUnit(spectateUnit, true, false, true);
    lastChangeUnitTime = Time::Now();
}
