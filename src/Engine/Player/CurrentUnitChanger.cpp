/*
 * Moves the player to another unit while time stands still, then restores the speed at which the
 * game ran. The path depends on whether the unit's sector is active; both end in
 * ChangeUnitInternal, which seats the player and refreshes the view. The view is optional, but the
 * engine, its HUD camera and the unit's sector are not.
 */
#include "Engine/Player/CurrentUnitChanger.h"

#include "Engine/Cameras/HudCamera.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/IGameView.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/People/Person.h"
#include "Engine/Player/INotices.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Scene/Port.h"

namespace {

// A screen that has paused the game knows the speed at which it was running.
float TimeScaleToRestore() {
    const Ref<IGameView> view = Port<IGameView>::Get();
    return view ? view->GetPausedTimeScale().value_or(Time::GetScale()) : Time::GetScale();
}

void ClearScreens() {
    if (const Ref<IGameView> view = Port<IGameView>::Get()) view->ClearScreens();
}

}  // namespace

DESCRIBE(CurrentUnitChanger) {}

void CurrentUnitChanger::ChangeUnit(Person& player, Unit& unit) {
    if (!unit.GetSector()->IsActive()) return ChangeUnitToInactiveSector(player, unit);
    // Read first: after SetScale(0) the current scale would be 0, and a screen that knows the
    // speed before the pause is about to be closed.
    const float timeScale = TimeScaleToRestore();
    ClearScreens();
    Time::SetScale(0);
    ChangeUnitInternal(player, unit);
    Time::SetScale(timeScale);
}

void CurrentUnitChanger::ChangeUnitToInactiveSector(Person& player, Unit& unit) {
    EngineKVO& engine = *EngineKVO::Instance();
    const float timeScale = TimeScaleToRestore();
    Time::SetScale(0);
    engine.SetActiveSector({});
    ClearScreens();
    ChangeUnitInternal(player, unit);
    // Asked for afresh, since the old active sector was let go above and the move may have brought
    // in another. Ships are separated before time runs again.
    if (const Ref<Sector> sector = engine.GetActiveSector()) sector->SeparateOverlappingShips();
    Time::SetScale(timeScale);
}

void CurrentUnitChanger::ChangeUnitInternal(Person& player, Unit& unit) {
    EngineKVO& engine = *EngineKVO::Instance();
    Notices::Clear();
    const Ref<IGameView> view = Port<IGameView>::Get();
    if (view) view->Fade(ViewFade::Short);
    // The player takes the controls only if the unit can be piloted and no NPC is flying it;
    // otherwise they come aboard as a passenger and the NPC keeps its seat.
    if (unit.GetUnitClass()->IsPilottable && !OrdersHelper::IsPilottedByNpc(unit))
        unit.GetComponents()->SetPilotPerson(player);
    else
        player.SetCurrentUnit(unit);
    if (view) view->ShowPlayerSituation();
    if (engine.hudCamera->IsEnabled()) engine.SnapHudCameraToTarget();
}
