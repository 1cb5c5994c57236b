/*
 * Lists the pilots with a price on their heads, from one faction's bounty board or, when
 * BountyBoard is empty, from the boards of the factions that the local faction has relations with.
 * refresh collects the valid items, sorts them by reward and then sets the buttons, which depend
 * on the selected row. update polls a single board for changes and refreshes when its change time
 * moves on. The waypoint and map buttons use the last known place of the selected pilot and do
 * nothing without one.
 */
#include "UI/Screens/Missions/BountyScreen.h"

#include "Common/DateTime.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Bounty/FactionBountyBoard.h"
#include "Engine/Factions/Bounty/FactionBountyItem.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/Relations/FactionAttitude.h"
#include "Engine/Naming/UnitNamer.h"
#include "Engine/People/AvatarRendererWrapper.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Text/DateAndTimeUtils.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "UI/ScreenNavigatorExtensions.h"

DESCRIBE(BountyScreenItemList) {}
DESCRIBE(BountyScreenItem) {
    schema.Fields(REQUIRED(WantedByText), REQUIRED(RewardCreditsText), REQUIRED(PilotNameText), REQUIRED(FactionText),
                  REQUIRED(LastKnownLocationText), FIELD(PilotPortrait));
}
DESCRIBE(BountyScreen) {
    schema
        .Fields(REQUIRED(ItemList), REQUIRED(SetWaypointButton), REQUIRED(ViewButton), REQUIRED(ViewAllBountiesButton),
                REQUIRED(CurrentBountyBoardLabel), FIELD(AutoDiscoverLocations))
        .Actions(ACTION(SetWaypoint), ACTION(View), ACTION(ViewAllBounties));
}

namespace {

using Bounties = std::vector<std::shared_ptr<FactionBountyItem>>;

void SortHighestFirst(Bounties& items) {
    // Stable, so equal rewards keep the order in which the boards gave them.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a->Bounty > b->Bounty; });
}

bool IsUsable(const Ref<Faction>& faction) { return faction && faction->IsValidInGame(); }

}  // namespace

// Rows

std::optional<std::string> BountyScreenItem::GetLastKnownLocationText(Ref<Sector> sector, Ref<Unit> unit,
                                                                      std::optional<double> timeOfSighting) {
    // No sector means no sighting to describe; Refresh then writes "Unknown".
    if (!sector) return std::nullopt;
    const EngineKVO& engine = *EngineKVO::Instance();
    std::string text;
    const Ref<Faction> local = engine.GetLocalFaction();
    // A distance needs a sector to measure from and a faction to name it for; without both, the
    // plain sector name has to do.
    if (engine.GetActiveSector() && local)
        text = UnitNamer::GetSectorNameAndDistanceForFaction(*local, engine.GetActiveSector(), sector, false);
    else
        text = sector->Name;
    if (unit) text += " in " + UnitExtensions::GetFriendlyName(*unit, false);
    if (timeOfSighting) {
        const TimeSpan span =
            DateAndTimeUtils::GetGameWorldTimespanFromSeconds(*timeOfSighting, engine.ScenarioElapsedTime);
        // Under one minute of game time reads " just now", while three minutes gives the short
        // description followed by " ago". Both start with a space because they are added to the
        // place name.
        text += span.GetTotalMinutes() >= 1 ? " " + DateAndTimeUtils::GetShortTimespanDescription(span) + " ago"
                                            : std::string(" just now");
    }
    return text;
}

Colour BountyScreenItem::GetFactionColour(Ref<Faction> faction) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine) return Colour{1, 1, 1, 1};
    const Ref<Faction> local = engine->GetLocalFaction();
    // Hostility is judged from the local faction's side, so without a usable one the neutral
    // colour is taken.
    return IsUsable(local) ? engine->GetFactionHostilityColor(faction, local) : engine->GetAttitudeNeutralColor();
}

void BountyScreenItem::Refresh() {
    // An item may become invalid while its row is still on show; the row then keeps its last
    // texts.
    if (!Item || !Item->IsValid()) return;
    const std::optional<std::string> where =
        GetLastKnownLocationText(Item->LastKnownSector, Item->LastKnownPilottedShip, Item->TimeOfLastSighting);
    LastKnownLocationText->SetText(where && !where->empty() ? *where : std::string("Unknown"));
    RewardCreditsText->SetText(TextFormattingHelper::FormatCreditsWithDashForZero(Item->Bounty));
    WantedByText->SetText(Item->Source ? Item->Source->GetLongNameElseShort() : std::string());
    WantedByText->SetColour(GetFactionColour(Item->Source));
    PilotNameText->SetText(Item->person ? Item->person->GetNameAndTitleOrFullRank(false) : std::string());
    if (PilotPortrait) PilotPortrait->ShowPerson(Item->person);
    // The person may be missing, and so may that person's faction; either case leaves the faction
    // text blank.
    const Ref<Faction> pilotFaction = Item->person ? Item->person->GetFaction() : nullptr;
    FactionText->SetText(pilotFaction ? FactionExtensions::GetDescriptiveFactionName(*pilotFaction, false)
                                      : std::string());
    FactionText->SetColour(GetFactionColour(pilotFaction));
}

// The screen

Bounties BountyScreen::GetBountyItemsFromBountyBoard(const FactionBountyBoard& board) {
    Bounties items;
    for (const auto& item : board.GetBountyItems())
        if (item && item->IsValid()) items.push_back(item);
    return items;
}

Bounties BountyScreen::GetItems() const {
    Bounties items;
    if (BountyBoard) {
        items = GetBountyItemsFromBountyBoard(*BountyBoard);
    } else if (const Ref<Faction> local = EngineKVO::Instance()->GetLocalFaction(); IsUsable(local)) {
        // The factions are found through the local faction's relations, so one without an entry
        // there is left out of the full list.
        for (const std::shared_ptr<FactionAttitude>& attitude : local->GetRelations()) {
            const Ref<Faction> other = attitude ? attitude->TargetFaction : nullptr;
            // The local faction's own board is skipped here, but it can still be shown by setting
            // it as BountyBoard.
            if (!IsUsable(other) || other == local || !other->GetBountyBoard()) continue;
            const Bounties theirs = GetBountyItemsFromBountyBoard(*other->GetBountyBoard());
            items.insert(items.end(), theirs.begin(), theirs.end());
        }
    }
    // Sorted after all boards are joined, so that the highest reward comes first across factions
    // and not just within each one.
    SortHighestFirst(items);
    return items;
}

bool BountyScreen::HasItemWithValidPosition() const {
    const auto selected = ItemList->GetFirstSelectedItem();
    // A sector alone is not enough: both the waypoint and the map need a position inside it, and
    // callers dereference both after this test.
    return selected && selected->LastKnownSector && selected->LastKnownSectorPosition.has_value();
}

void BountyScreen::RefreshItems() { ItemList->SetItems(GetItems()); }
void BountyScreen::RefreshViewButtonEnabled() { ViewButton->SetInteractable(HasItemWithValidPosition()); }
void BountyScreen::RefreshWaypointButtonEnabled() { SetWaypointButton->SetInteractable(HasItemWithValidPosition()); }

void BountyScreen::awake() {
    EngineScreen::awake();
    SetWaypointButton->Clicked.Subscribe(*this, &Self::SetWaypoint);
    ViewButton->Clicked.Subscribe(*this, &Self::View);
    ViewAllBountiesButton->Clicked.Subscribe(*this, &Self::ViewAllBounties);
    // Keeps the two buttons in step with the selection between refreshes.
    ItemList->SelectedItemChanged.Subscribe(*this, [this](auto&, auto, auto) {
        RefreshViewButtonEnabled();
        RefreshWaypointButtonEnabled();
    });
}

void BountyScreen::refresh() {
    EngineScreen::refresh();
    // The items come first, because the button checks below read the selection of the list that
    // this call fills.
    RefreshItems();
    RefreshViewButtonEnabled();
    RefreshWaypointButtonEnabled();
    if (!BountyBoard)
        CurrentBountyBoardLabel->SetText("All");
    else
        CurrentBountyBoardLabel->SetText(BountyBoard->GetFaction() ? BountyBoard->GetFaction()->GetFriendlyName(false)
                                                                   : std::string("[None]"));
    // The button leads from one board to the full list, so it is hidden when the full list is
    // already showing.
    ViewAllBountiesButton->GetObject().SetActive(static_cast<bool>(BountyBoard));
    const Ref<Faction> local = GetEng() ? GetEng()->GetLocalFaction() : nullptr;
    // When switched on, opening the list makes the sectors of the listed pilots known to the local
    // faction.
    if (AutoDiscoverLocations && local && local->Intel)
        for (const auto& item : ItemList->GetActiveItems())
            if (item->LastKnownSector) local->Intel->DiscoverSector(item->LastKnownSector);
}

void BountyScreen::update() {
    EngineScreen::update();
    // Only a single board is polled; the full list changes when something else calls Refresh.
    if (!BountyBoard) return;
    // Zero stands for a board not yet drawn by update. After that a refresh follows only a later
    // change: with 40 stored, a board time of 40 does nothing and 55 redraws.
    if (lastChangedTime == 0 || lastChangedTime < BountyBoard->GetLastChangedTime()) {
        Refresh();
        lastChangedTime = BountyBoard->GetLastChangedTime();
    }
}

void BountyScreen::ViewAllBounties() {
    ViewAllBountiesButton->GetObject().SetActive(false);
    // Has to be emptied before Refresh, since GetItems and the heading choose between one board
    // and all by this field.
    BountyBoard = nullptr;
    Refresh();
}

void BountyScreen::SetWaypoint() {
    const auto selected = ItemList->GetFirstSelectedItem();
    const Ref<GamePlayer> player = GetEng() ? GetEng()->GetLocalPlayer() : nullptr;
    // Also guards the line below, where the selected item, its sector and its position are used
    // without further tests.
    if (!player || !HasItemWithValidPosition()) return;
    player->SetCustomWaypointToSectorPosition(*selected->LastKnownSector, *selected->LastKnownSectorPosition, true);
}

void BountyScreen::View() {
    const auto selected = ItemList->GetFirstSelectedItem();
    if (!HasItemWithValidPosition()) return;
    // This call takes the position within the sector as stored, so no world offset is added.
    ScreenNavigatorExtensions::ShowSectorMapScreenShowingSectorPosition(*selected->LastKnownSector,
                                                                        *selected->LastKnownSectorPosition);
}
