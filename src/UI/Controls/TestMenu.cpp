/*
 * Draws its buttons anew in every update, and the call that draws a button also reports its press.
 * One component loads a scene; the other lays out the classes in columns and, on a press, builds
 * the new ship where the old one is before removing the old one.
 */
#include "UI/Controls/TestMenu.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Widgets/Overlay.h"
#include "UI/Screens/Hud/HudScreen.h"

DESCRIBE(TestMenuLoader) {}
DESCRIBE(TestingChangePlayerShipcs) { schema.Fields(FIELD(ButtonWidth), FIELD(ButtonHeight), FIELD(PositionOffset)); }

void TestMenuLoader::OnUpdate() {
    if (Overlay::DrawButton({50, 200, 200, 50}, "Testing")) Scenes::LoadAsync("game_scene");
}

void TestingChangePlayerShipcs::OnUpdate() {
    constexpr float Gap = 10;
    if (!EngineKVO::Instance()) return;
    // Drops z and the fractions: an offset of 10.7 starts at 10.
    const Vector2 origin = glm::trunc(Vector2(PositionOffset));
    Rect area = Rect::FromCorners(origin, origin + Vector2(ButtonWidth, ButtonHeight));
    for (const Ref<UnitClass>& unitClass : EngineKVO::Instance()->GetUnitClasses()) {
        if (!unitClass->IsPilottable) continue;
        // A button that would touch the bottom edge opens a new column instead. From y 0 with
        // height 50 on a screen 720 high, buttons stand at 0, 60 and so on to 660; the next, at
        // 720, moves to the top of the next column.
        if (area.y + area.height >= Screen::GetSize().y)
            area = {area.x + area.width, origin.y, area.width, area.height};
        if (Overlay::DrawButton(area, unitClass->GetClassAndSeriesName(false))) TryChangePlayerShip(*unitClass);
        area.y += area.height + Gap;
    }
}

void TestingChangePlayerShipcs::TryChangePlayerShip(const UnitClass& unitClass) {
    const EngineKVO& engine = *EngineKVO::Instance();
    const Ref<Unit> oldShip = engine.GetPlayerUnit();
    if (!oldShip) return;
    Unit& ship =
        *Instantiate(*unitClass.UnitPrefab, oldShip->GetObject().GetPosition(), oldShip->GetObject().GetRotation());
    ship.Init(true);
    UnitComponentHolder& holder = *ship.GetComponents();
    holder.AutoAssignShipName();
    holder.InstallDefaultComponents(false);
    ship.SetSector(oldShip->GetSector());
    holder.SetPilotPerson(engine.GetLocalPerson());
    // The old ship goes last: its position, rotation and sector are read above, and the local
    // person already has the new ship.
    oldShip->SafeDestroy();
    if (const Ref<HudScreen> hud = HudScreen::Instance()) hud->RefreshTurretGrids();
}
