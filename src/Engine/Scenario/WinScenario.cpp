#include "Engine/Scenario/WinScenario.h"

#include "Engine/Core/EngineKVO.h"
#include "UI/ScreenBase.h"
#include "UI/ScreenNavigator.h"
#include "UI/Screens/Cinematic/CinematicScreen.h"

DESCRIBE(WinScenario) {
    schema.Fields(FIELD(ChangeUnitTime), FIELD(lastChangeUnitTime), FIELD(spectateUnit), FIELD(WinUI));
}

void WinScenario::OnNewGame() {
    WorldBase::OnNewGame();
    ChangeUnit();
    engine->StartCinematic(false);
    if (const Ref<CinematicScreen> cinematic = engine->GetCinematicScreen()) cinematic->ClearMsgQueue();
    engine->CreateIntroFader();
    if (const Ref<ScreenNavigator> navigator = ScreenNavigator::Instance(); navigator && WinUI)
        navigator->NavigateToScreen(WinUI, true);
}

void WinScenario::update() {
    if (Time::Now() > lastChangeUnitTime + ChangeUnitTime) ChangeUnit();
}

void WinScenario::ChangeUnit() {
    engine->CameraStartSpectateUnit(spectateUnit, true, false, true);
    lastChangeUnitTime = Time::Now();
}
