/*
 * Lets the player choose a discovered sector, then a station in it, and transfers the player to
 * that station if its owner allows docking. Choices flow one way: the sector list fills the
 * station list, whose selection decides whether the taxi button shows. A refresh starts this chain
 * at the top. One filter, ShouldShowUnit, both picks the stations listed and is applied again when
 * the button is pressed.
 */
#include "UI/Screens/Passengers/RequestTaxiScreen.h"

#include <algorithm>

#include "Common/Units/UnitType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "UI/Controls/Showing.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/Screens/UniverseMap/SectorDisplayIcons.h"
#include "UI/Screens/UniverseMap/SectorPathIconsDisplay.h"
#include "UI/UIController.h"

DESCRIBE(RequestTaxiSceneList) {}
DESCRIBE(RequestTaxiSceneListItem) {
    schema.Fields(REQUIRED(SceneNameLabel), REQUIRED(SectorDisplayIcons), REQUIRED(SectorPathIconsDisplay));
}
DESCRIBE(RequestTaxiStationList) {}
DESCRIBE(RequestTaxiStationListItem) {
    schema.Fields(REQUIRED(FactionLabel), REQUIRED(StationNameLabel), REQUIRED(IconImage));
}
DESCRIBE(RequestTaxiScreen) {
    schema.Fields(REQUIRED(RequestTaxiButton), REQUIRED(SceneList), REQUIRED(StationList))
        .Actions(ACTION(RequestTaxiButton_Activated));
}

// Rows

void RequestTaxiSceneListItem::Refresh() {
    // Dereferenced without a test, which holds because PopulateSceneList leaves null sectors out
    // of the list.
    Sector& sector = *Item;
    SceneNameLabel->SetText(
        TextFormattingHelper::GetSectorNameAndDistance(sector, EngineKVO::Instance()->GetActiveSector()));
    SectorDisplayIcons->sector = Item;
    SectorDisplayIcons->Refresh();
    SectorPathIconsDisplay->sector = Item;
    SectorPathIconsDisplay->Refresh();
}

void RequestTaxiStationListItem::Refresh() {
    const EngineKVO& engine = *EngineKVO::Instance();
    RefreshNameLabel();
    RefreshFactionLabelColor(engine);
    RefreshIconImage();
    RefreshFactionLabel();
}

void RequestTaxiStationListItem::RefreshNameLabel() {
    StationNameLabel->SetText(UnitExtensions::GetFriendlyName(*Item, false));
}

void RequestTaxiStationListItem::RefreshFactionLabelColor(const EngineKVO& engine) {
    const Ref<GamePlayer> player = engine.GetLocalPlayer();
    // Hostility is judged from the faction of the player's person; with no player or person, a
    // null faction is passed on.
    const Ref<Person> person = player ? player->GetPerson() : nullptr;
    FactionLabel->SetColour(
        FactionExtensions::GetFactionHostilityColor(Item->GetFaction(), person ? person->GetFaction() : nullptr));
}

void RequestTaxiStationListItem::RefreshIconImage() {
    const Ref<EngineResources> resources = EngineKVO::Instance()->engineResources;
    const Ref<UnitClass> unitClass = Item->GetUnitClass();
    // With no resources or unit class the sprite is set to null, so an icon from an earlier
    // refresh doesn't stay.
    IconImage->SetSprite(resources && unitClass ? resources->GetUnitClassIconSpriteOrDefault(*unitClass) : nullptr);
}

void RequestTaxiStationListItem::RefreshFactionLabel() {
    const Ref<Faction> faction = Item->GetFaction();
    // A station without an owner shows a dash.
    FactionLabel->SetText(faction ? faction->GetShortNameElseLong() : "-");
}

// The screen

void RequestTaxiScreen::awake() {
    EngineScreen::awake();
    // A new sector makes the old stations meaningless, so the whole station list is refilled, and
    // that in turn updates the button.
    SceneList->SelectedItemChanged.Subscribe(*this, [this](auto&, auto&&, auto&&) { PopulateStationList(); });
    StationList->SelectedItemChanged.Subscribe(*this, [this](auto&, auto&&, auto&&) { RefreshTaxiButton(); });
    RequestTaxiButton->Clicked.Subscribe(*this, &Self::RequestTaxiButton_Activated);
}

void RequestTaxiScreen::refresh() {
    PopulateSceneList();
    RefreshTaxiButton();
}

void RequestTaxiScreen::PopulateSceneList() {
    const EngineKVO& engine = *EngineKVO::Instance();
    const Ref<Faction> faction = engine.GetLocalFaction();
    std::vector<Ref<Sector>> sectors;
    if (faction && faction->Intel)
        for (const Ref<Sector>& sector : faction->Intel->GetCopyOfDiscoveredSectors())
            if (sector) sectors.push_back(sector);
    const Ref<GamePlayer> player = engine.GetLocalPlayer();
    const Ref<Sector> here = player ? player->GetSector() : nullptr;
    std::vector<std::pair<int, Ref<Sector>>> keyed;
    // Each distance is worked out once and kept beside its sector, so the sort needn't ask for it
    // at every comparison. When the player's sector is unknown, all keys are -1 and the order
    // stays as discovered.
    for (const Ref<Sector>& sector : sectors) keyed.emplace_back(here ? here->GetJumpDistanceTo(*sector) : -1, sector);
    // Sorts by jumps alone, and being stable keeps ties in order: sectors at 3, 0, 3 and 1 jumps
    // come out as 0, 1, 3, 3, with the two at 3 in their former order.
    std::ranges::stable_sort(keyed, [](auto& a, auto& b) { return a.first < b.first; });
    sectors.clear();
    for (const auto& [jumps, sector] : keyed) sectors.push_back(sector);
    SceneList->SetItems(std::move(sectors));
    // Called outright, so the stations match the new sector list even if setting the items raises
    // no selection event.
    PopulateStationList();
}

// The null test must come first, as the later ones dereference the unit.
bool RequestTaxiScreen::ShouldShowUnit(Ref<Unit> unit) {
    if (!unit || UnitExtensions::IsTurret(*unit) || !unit->IsDockable()) return false;
    const EngineKVO& engine = *EngineKVO::Instance();
    const Ref<Unit> playerRoot = engine.GetPlayerRootUnit();
    // Leaves out the station or ship the player is already in, comparing root units so that being
    // docked inside it counts too.
    if (playerRoot && unit->GetRootUnit() == playerRoot) return false;
    const Ref<Faction> faction = engine.GetLocalFaction();
    return faction && faction->Intel &&
           faction->Intel->IsUnitDiscoveredOrOwned(unit, std::numeric_limits<float>::max());
}

void RequestTaxiScreen::PopulateStationList() {
    std::vector<Ref<Unit>> stations;
    // With no sector selected the list is set empty, which also hides the button.
    if (const Ref<Sector> sector = SceneList->GetFirstSelectedItem())
        for (const Ref<Unit>& unit : sector->GetUnitsByType(UnitType::Station))
            if (ShouldShowUnit(unit)) stations.push_back(unit);
    StationList->SetItems(std::move(stations));
    RefreshTaxiButton();
}

void RequestTaxiScreen::RefreshTaxiButton() {
    SetShown(RequestTaxiButton, static_cast<bool>(StationList->GetFirstSelectedItem()));
}

void RequestTaxiScreen::RequestTaxiButton_Activated() {
    const Ref<Unit> station = StationList->GetFirstSelectedItem();
    // Tested again because the station may have changed since it was listed; this also covers an
    // empty selection.
    if (!ShouldShowUnit(station)) return;
    EngineKVO& engine = *EngineKVO::Instance();
    // Only an owned station is asked for leave to dock. One without a faction takes the player at
    // once, while a refusal ends here with the player's unit unchanged.
    if (const Ref<Faction> owner = station->GetFaction();
        owner && !owner->RequestDock(station, engine.GetLocalFaction())) {
        UIController::Instance()->QuickMsg->AddMessage("Docking denied");
        return;
    }
    engine.ChangePlayerUnit(*station);
    engine.PlayChangeShipAudio();
}
