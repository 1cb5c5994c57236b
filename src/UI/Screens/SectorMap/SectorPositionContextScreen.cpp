/*
 * Acts on one sector position, which has to be filled in from outside before the screen is of use.
 * Refresh writes the position into the title, updates keep the two buttons in step with what is
 * possible, and either click carries out its action and then leaves the screen.
 */
#include "UI/Screens/SectorMap/SectorPositionContextScreen.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"

DESCRIBE(SectorPositionContextScreen) {
    schema.Fields(REQUIRED(TitleLabel), REQUIRED(SetWaypointButton), REQUIRED(OrderShipMoveHereButton));
}

void SectorPositionContextScreen::awake() {
    SetWaypointButton->Clicked.Subscribe(*this, &Self::SetWaypointButtonClick);
    OrderShipMoveHereButton->Clicked.Subscribe(*this, &Self::OrderShipMoveHereButtonClick);
}

void SectorPositionContextScreen::refresh() {
    // Without a sector the title keeps its former text.
    if (sectorTarget.sector)
        TitleLabel->SetText(
            TextFormattingHelper::FormatSectorAndPosition(*sectorTarget.sector, sectorTarget.SectorPosition));
}

void SectorPositionContextScreen::update() {
    // The click handlers use the sector and the player's unit without checking them, so they rely
    // on the buttons being disabled here whenever the action is not possible.
    const bool hasTarget = static_cast<bool>(sectorTarget.sector);
    SetWaypointButton->SetInteractable(hasTarget);
    OrderShipMoveHereButton->SetInteractable(hasTarget &&
                                             OrdersHelper::CanPlayerOrderUnit(EngineKVO::Instance()->GetPlayerUnit()));
}

void SectorPositionContextScreen::SetWaypointButtonClick() {
    EngineKVO::Instance()->GetLocalPlayer()->SetCustomWaypointToSectorPosition(*sectorTarget.sector,
                                                                               sectorTarget.SectorPosition, true);
    NavigateBack();
}

void SectorPositionContextScreen::OrderShipMoveHereButtonClick() {
    // A move order is given to a fleet, not to a ship, so the player's ship must have one before
    // the order can go out.
    Fleet& fleet = OrdersHelper::FindOrCreateNpcAndFleetAndPilotShip(*EngineKVO::Instance()->GetPlayerUnit());
    OrdersHelper::OrderMoveToSectorTarget(fleet, sectorTarget, false);
    NavigateBack();
}
