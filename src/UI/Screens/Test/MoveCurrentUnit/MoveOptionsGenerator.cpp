/*
 * Builds one button for each destination that moves the player's unit, and offers a second route
 * that moves a chosen unit to a spot picked on a map. The destination buttons run through
 * OnButtonClick and ExecuteMoveType. The map route goes from MoveToButtonClick to a universe map,
 * from the picked sector to a sector map, and from the picked spot to SectorMapItemPicked, which
 * does the move. Of the two, just the map route heeds GetTargetUnit. Generate has to be called
 * from outside, since OnCreated does not call it.
 */
#include "UI/Screens/Test/MoveCurrentUnit/MoveOptionsGenerator.h"

#include <algorithm>

#include "Common/Factions/FactionStrategy.h"
#include "Common/Factions/FactionType.h"
#include "Common/Units/StationPurpose.h"
#include "Common/Units/UnitType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Text/TextUtils.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Log.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/Toggle.h"
#include "Testing/MovePlayer/MovePlayerTestUtils.h"
#include "Testing/MovePlayer/MoveUtils.h"
#include "UI/Controls/WidgetExtensions.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/SectorMap/SectorMap.h"
#include "UI/Screens/SectorMap/SectorMapForm.h"
#include "UI/Screens/SectorMap/SectorMapScreen.h"
#include "UI/Screens/SectorMap/SectorMapSelectionItem.h"
#include "UI/Screens/Test/GodModeMessages.h"
#include "UI/Screens/UniverseMap/UniverseMapScreen.h"

DESCRIBE(MoveOptionsGenerator) {
    schema.Fields(REQUIRED(MoveOptionsCanvasGroup), REQUIRED(TargetLocalUnitToggle), FIELD(TargetCurrentTargetToggle),
                  REQUIRED(ButtonPrefab), REQUIRED(TargetTransform), REQUIRED(MoveToButton));
}
DESCRIBE(TestButtonChangeSector) {}

namespace {

using Destination = MoveCurrentUnitDestinationType;
using namespace MovePlayerTestUtils;

// Takes a plain function pointer, so the lambdas passed in must capture nothing. Without a current
// sector for the local unit, nothing moves.
void MoveWithinOwnSector(Vector3 (*pick)(const Sector&)) {
    const Ref<Sector> sector = EngineKVO::Instance()->GetLocalUnitSector();
    if (sector) MoveLocalUnitToSectorPosition(*sector, pick(*sector));
}

}  // namespace

void MoveOptionsGenerator::Generate() {
    // Walks the enumeration from 0 to ToRandomEscort, so its values must be contiguous and
    // ToRandomEscort the last; a value placed after it would get no button.
    for (int value = 0; value <= static_cast<int>(Destination::ToRandomEscort); ++value) {
        const auto moveType = static_cast<Destination>(value);
        const Ref<Button> button = Instantiate(*ButtonPrefab, TargetTransform);
        button->GetObject().SetName(Format("Button_{0}", moveType));
        ButtonExtensions::SetText(*button, TextUtils::FromTitleCase(EnumName(moveType)));
        button->Clicked.Subscribe(*this, [this, moveType] { OnButtonClick(moveType); });
        // These two lead out of the sector, so they are remembered for OnUpdate, which switches
        // them off when there is no other sector.
        if (moveType == Destination::ChangeSector || moveType == Destination::ToFringeSector)
            otherSectorButtons.push_back(button);
    }
}

void MoveOptionsGenerator::OnCreated() {
    MoveToButton->Clicked.Subscribe(*this, &MoveOptionsGenerator::MoveToButtonClick);
    // Sets the state at once, so the group is right before the toggle first changes.
    MoveOptionsCanvasGroup->SetInteractable(TargetLocalUnitToggle->IsOn());
    TargetLocalUnitToggle->ValueChanged.Subscribe(*this,
                                                  [this](bool on) { MoveOptionsCanvasGroup->SetInteractable(on); });
}

void MoveOptionsGenerator::OnUpdate() {
    // The destination buttons ignore the target choice, so their group is live only while the
    // toggle selects the player's unit. MoveToButton needs just some unit to act on.
    MoveOptionsCanvasGroup->SetInteractable(TargetLocalUnitToggle->IsOn());
    MoveToButton->SetInteractable(static_cast<bool>(GetTargetUnit()));
    // A world of one sector, such as a skirmish's, has nowhere else to go.
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    // Empty references are skipped. With two sectors, one of them active, the other makes this
    // true; with no engine it is false.
    const bool elsewhere = engine && std::ranges::any_of(engine->GetSectors(), [&](const Ref<Sector>& sector) {
                               return sector && sector != engine->GetActiveSector();
                           });
    for (const Ref<Button>& button : otherSectorButtons)
        if (button) button->SetInteractable(elsewhere);
}

Ref<Unit> MoveOptionsGenerator::GetTargetUnit() const {
    return GodModeMessages::GetLocalOrTargetUnit(TargetLocalUnitToggle->IsOn());
}

// Exceptions from a move end here: the log gets the text, the player a general message.
void MoveOptionsGenerator::OnButtonClick(MoveCurrentUnitDestinationType moveType) {
    try {
        ExecuteMoveType(moveType);
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
        GodModeMessages::ShowError("Error executing action");
    }
}

// Has no default, so a destination without a case does nothing, though Generate would still give
// it a button. The unqualified move functions not defined above come from MovePlayerTestUtils
// through the using directive.
void MoveOptionsGenerator::ExecuteMoveType(MoveCurrentUnitDestinationType moveType) {
    switch (moveType) {
        case Destination::ChangeSector: return MoveLocalUnitToAnotherSector();
        case Destination::ToCurrentTarget: {
            const Ref<Unit> target = GodModeMessages::GetHudTarget();
            if (!target) return GodModeMessages::Show("No target selected", MessageBoxIcon::Warning);
            if (target == EngineKVO::Instance()->GetLocalUnit())
                return GodModeMessages::Show("Unable to move to current target", MessageBoxIcon::Warning);
            return MoveLocalUnitToCurrentTarget();
        }
        case Destination::ToRandomSectorPosition:
            return MoveWithinOwnSector([](const Sector& sector) {
                return SectorExtensions::GetRandomSectorPositionWithinGateDistance(sector);
            });
        case Destination::ToEdgeOfSector:
            return MoveWithinOwnSector([](const Sector& sector) {
                return SectorExtensions::GetRandomSectorPositionOutsideGateDistance(sector, 1.1f);
            });
        case Destination::ToRandomUnstableWormhole: return MovePlayerToRandomUnstableWormhole::Move();
        case Destination::ToRandomAsteroid: return MoveToRandomUnitOfType(UnitType::Asteroid);
        case Destination::ToRandomCargo: return MoveToRandomUnitOfType(UnitType::Cargo);
        case Destination::ToRandomGasCloud: return MoveToRandomUnitOfType(UnitType::GasCloud);
        case Destination::ToRandomAbandonedShip: return MoveToAbandonedShip();
        case Destination::ToRandomLaboratory: return MoveToRandomLab();
        case Destination::ToRandomUnitUnderAttack: return MoveToRandomUnitUnderAttack();
        case Destination::ToRandomShipUnderAttack: return MoveToRandomShipUnderAttack();
        case Destination::ToRandomBar: return MoveToRandomBar();
        case Destination::ToRandomTradeStation: return MoveToRandomStationPurpose(StationPurpose::TradeStation);
        case Destination::ToRandomRefinery: return MoveToRandomStationPurpose(StationPurpose::Refinery);
        case Destination::ToRandomBanditShip: return MoveToRandomShipOfFactionType(FactionType::Bandit);
        case Destination::ToRandomOutlawShip: return MoveToRandomShipOfFactionType(FactionType::Outlaw);
        case Destination::ToRandomScavengerShip: return MoveToRandomShipOfFactionStrategy(FactionStrategy::Scavenge);
        case Destination::ToRandomBountyHunterShip:
            return MoveToRandomShipOfFactionStrategy(FactionStrategy::BountyHunt);
        // Selected by faction strategy: the argument is War, so the word warship here says nothing
        // about hull type.
        case Destination::ToRandomWarship: return MoveToRandomShipOfFactionStrategy(FactionStrategy::War);
        case Destination::ToRandomExplorerShip: return MoveToRandomShipOfFactionType(FactionType::Explorer);
        case Destination::ToRandomTraderShip: return MoveToRandomShipOfFactionStrategy(FactionStrategy::Trade);
        case Destination::ToRandomPassengerTransportShip:
            return MoveToRandomShipOfFactionStrategy(FactionStrategy::PassengerTransport);
        case Destination::ToRandomEquipmentDealerShip:
            return MoveToRandomShipOfFactionStrategy(FactionStrategy::DealEquipment);
        case Destination::ToRandomMinerShip: return MoveToRandomShipOfFactionStrategy(FactionStrategy::Mine);
        case Destination::ToRandomEmpireShip: return MoveToRandomShipOfFactionType(FactionType::Empire);
        case Destination::ToFringeSector: return MoveLocalUnitToFringeSector();
        case Destination::ToNearestTradeStation: return MoveToNearestStationOfPurpose(StationPurpose::TradeStation);
        case Destination::ToNearestRefinery: return MoveToNearestStationOfPurpose(StationPurpose::Refinery);
        case Destination::ToNearestShipyard: return MoveToNearestStationOfPurpose(StationPurpose::Shipyard);
        case Destination::ToRandomEscort: return MoveToRandomShipOfFactionStrategy(FactionStrategy::Escort);
    }
}

void MoveOptionsGenerator::MoveToButtonClick() {
    // The map's callbacks run when the player picks something, which can be long after the click.
    // They hold a Ref and test it, as the component may be gone by then.
    const Ref<MoveOptionsGenerator> self = *this;
    ScreenNavigatorExtensions::ShowCustomUniverseMapScreen([self](UniverseMapScreen& map) {
        map.SetTitle("Select Sector");
        map.EnabledSectors.reset();
        map.IgnoreIntel = true;
        map.AllowSectorSelection = true;
        map.ShowSelectedSectorInfo = false;
        map.SectorSelectedCallback = [self](UniverseMapScreen& sender, Sector& sector) {
            if (self) self->SectorPicked(sender, sector);
        };
        const Ref<Sector> active = EngineKVO::Instance()->GetActiveSector();
        // The map opens on the active sector, selected and centred, even if the unit to be moved
        // is elsewhere.
        map.SelectSector(active);
        map.CenterOnSector(active);
        map.RestrictNavigationAway();
    });
}

void MoveOptionsGenerator::SectorPicked(UniverseMapScreen&, Sector& selectedSector) { ShowSectorMap(selectedSector); }

// Second step of the pick: the sector is already chosen, and this asks for a position in it.
// Confirming a selection leads to SectorMapItemPicked.
void MoveOptionsGenerator::ShowSectorMap(Sector& selectedSector) {
    const Ref<MoveOptionsGenerator> self = *this;
    ScreenNavigatorExtensions::ShowSectorMapScreen(selectedSector, [self](SectorMapScreen& screen) {
        SectorMapForm& form = *screen.sectorMapForm;
        form.SetTitle("Select target to move to");
        form.AllowSelectionConfirm = true;
        // Accepts only items that stand for no unit. One whose unit reference is empty but whose
        // HadUnit is set is refused as well, so an empty reference alone is not enough to pass.
        form.sectorMap->CustomSelectionFilter = [](const SectorMapSelectionItem& item) {
            return !item.unit && !item.HadUnit;
        };
        form.SelectedCallback = [self](SectorMapForm& sender, const SectorMapSelectionItem& selected) {
            if (self) self->SectorMapItemPicked(sender, selected);
        };
        screen.RestrictNavigationAway();
    });
}

void MoveOptionsGenerator::SectorMapItemPicked(SectorMapForm&, const SectorMapSelectionItem& selected) {
    // Fetched at the moment of the pick, so a change of toggle or HUD target since the map opened
    // decides which unit moves.
    const Ref<Unit> target = GetTargetUnit();
    if (!selected.sector) return;
    std::string reason;
    if (!MoveUtils::CanMoveUnitToSector(target, *selected.sector, reason))
        return GodModeMessages::Show(reason, MessageBoxIcon::Warning);
    // A unit other than the player's is relocated step by step here. The player's current unit
    // takes the route below through MovePlayerTestUtils, even if it was reached as the HUD target.
    if (!target->IsPlayerCurrentUnit()) {
        // Has to be read before SetSector replaces it; OnUnitMoved is told where the unit came
        // from.
        const Ref<Sector> previousSector = target->GetSector();
        // Undocking comes first, so the unit is released before its sector and position change.
        UnitExtensions::UndockIfDocked(*target);
        target->SetSector(selected.sector);
        target->GetObject().SetLocalPosition(selected.SectorPosition);
        // Fleets aimed at it and the intel of those who knew where it was follow it.
        MoveUtils::OnUnitMoved(*target, previousSector);
        return;
    }
    try {
        MovePlayerTestUtils::MoveLocalUnitToSectorPosition(*selected.sector, selected.SectorPosition);
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
        GodModeMessages::Show("An error occured attempting to move the unit", MessageBoxIcon::Error, "Move unit");
    }
}

void TestButtonChangeSector::OnCreated() {
    button = GetComponent<Button>();
    button->Clicked.Subscribe(*this, &TestButtonChangeSector::OnClick);
}

void TestButtonChangeSector::OnClick() {
    try {
        MovePlayerTestUtils::MoveLocalUnitToAnotherSector();
    } catch (const std::exception& error) {
        // Shows the exception's own text, unlike the buttons of MoveOptionsGenerator, which log it
        // and show a general message.
        GodModeMessages::Show(error.what(), MessageBoxIcon::Error);
    }
}
