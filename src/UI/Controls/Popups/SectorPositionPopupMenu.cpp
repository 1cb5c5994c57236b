/*
 * Offers two actions on the point in sectorTarget, which the host sets: a custom waypoint there,
 * or a move order for the player's ship. Both conditions require a target sector, which
 * SetWaypoint dereferences without a check of its own.
 */
#include "UI/Controls/Popups/SectorPositionPopupMenu.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Platform/Widgets/Button.h"
#include "UI/Controls/Popups/OptionsPopup.h"

DESCRIBE(SectorPositionPopupMenu) { schema.Fields(REQUIRED(SetWaypointButton), REQUIRED(OrderShipMoveHereButton)); }

void SectorPositionPopupMenu::OnCreated() {
    OptionsPopup::OnCreated();
    AddOption(SetWaypointButton, &Self::HasTarget, [this] { SetWaypoint(); });
    AddOption(OrderShipMoveHereButton, &Self::CanOrderShipHere, [this] { OrderShipHere(); });
}

bool SectorPositionPopupMenu::CanOrderShipHere() const {
    return HasTarget() && OrdersHelper::CanPlayerOrderUnit(EngineKVO::Instance()->GetPlayerUnit());
}

void SectorPositionPopupMenu::SetWaypoint() const {
    EngineKVO::Instance()->GetLocalPlayer()->SetCustomWaypointToSectorPosition(
        *sectorTarget.GetTargetSector(), sectorTarget.GetTargetSectorPosition(), true);
}

void SectorPositionPopupMenu::OrderShipHere() const {
    // The move order is given to a fleet rather than a ship, so one is obtained from the player's
    // unit first. The target is passed whole, sector and position together.
    Fleet& fleet = OrdersHelper::FindOrCreateNpcAndFleetAndPilotShip(*EngineKVO::Instance()->GetPlayerUnit());
    OrdersHelper::OrderMoveToSectorTarget(fleet, sectorTarget, false);
}
