#pragma once

#include <vector>

#include "Common/Enum.h"
#include "Platform/Scene/Component.h"

class Button;
class CanvasGroup;
class Sector;
class SectorMapForm;
class Toggle;
class Unit;
class UniverseMapScreen;
struct SectorMapSelectionItem;

// Where a button of the move panel sends the player's unit. Stored by name in nothing, but keep the order.
enum class MoveCurrentUnitDestinationType {
    ChangeSector = 0,
    ToCurrentTarget = 1,
    ToRandomSectorPosition = 2,
    ToEdgeOfSector = 3,
    ToRandomUnstableWormhole = 4,
    ToRandomAsteroid = 5,
    ToRandomCargo = 6,
    ToRandomGasCloud = 7,
    ToRandomAbandonedShip = 8,
    ToRandomLaboratory = 9,
    ToRandomUnitUnderAttack = 10,
    ToRandomShipUnderAttack = 11,
    ToRandomBar = 12,
    ToRandomTradeStation = 13,
    ToRandomRefinery = 14,
    ToRandomBanditShip = 15,
    ToRandomOutlawShip = 16,
    ToRandomScavengerShip = 17,
    ToRandomBountyHunterShip = 18,
    ToRandomWarship = 19,
    ToRandomExplorerShip = 20,
    ToRandomTraderShip = 21,
    ToRandomPassengerTransportShip = 22,
    ToRandomEquipmentDealerShip = 23,
    ToRandomMinerShip = 24,
    ToRandomEmpireShip = 25,
    ToFringeSector = 26,
    ToNearestTradeStation = 27,
    ToNearestRefinery = 28,
    ToNearestShipyard = 29,
    ToRandomEscort = 30,
};
ENUM_NAMES(MoveCurrentUnitDestinationType, ChangeSector, ToCurrentTarget, ToRandomSectorPosition, ToEdgeOfSector,
           ToRandomUnstableWormhole, ToRandomAsteroid, ToRandomCargo, ToRandomGasCloud, ToRandomAbandonedShip,
           ToRandomLaboratory, ToRandomUnitUnderAttack, ToRandomShipUnderAttack, ToRandomBar, ToRandomTradeStation,
           ToRandomRefinery, ToRandomBanditShip, ToRandomOutlawShip, ToRandomScavengerShip, ToRandomBountyHunterShip,
           ToRandomWarship, ToRandomExplorerShip, ToRandomTraderShip, ToRandomPassengerTransportShip,
           ToRandomEquipmentDealerShip, ToRandomMinerShip, ToRandomEmpireShip, ToFringeSector, ToNearestTradeStation,
           ToNearestRefinery, ToNearestShipyard, ToRandomEscort)

// The move panel: a button per destination for the player's unit, and a button that moves the player's unit or the
// HUD's target to any empty spot picked on the maps.
class MoveOptionsGenerator : public Component {
    COMPONENT(MoveOptionsGenerator, Component)

public:
    Ref<CanvasGroup> MoveOptionsCanvasGroup;
    Ref<Toggle> TargetLocalUnitToggle;
    Ref<Toggle> TargetCurrentTargetToggle;  // the other half of the pair; nothing reads it
    Ref<Button> ButtonPrefab;
    Ref<SceneObject> TargetTransform;
    Ref<Button> MoveToButton;

    void Generate();  // once
    static void ExecuteMoveType(MoveCurrentUnitDestinationType moveType);
    Ref<Unit> GetTargetUnit() const;
    void SectorMapItemPicked(SectorMapForm& sender, const SectorMapSelectionItem& selected);

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void OnButtonClick(MoveCurrentUnitDestinationType moveType);
    void MoveToButtonClick();
    void SectorPicked(UniverseMapScreen& sender, Sector& selectedSector);
    void ShowSectorMap(Sector& selectedSector);

    std::vector<Ref<Button>> otherSectorButtons;  // those whose destination lies outside the active sector
};

// Turns the button beside it into one that jumps the player's unit to another sector.
class TestButtonChangeSector : public Component {
    COMPONENT(TestButtonChangeSector, Component)

public:
    static void OnClick();

protected:
    void OnCreated() override;

private:
    Ref<Button> button;
};
