/*
 * Shows the passenger groups riding on CurrentUnit and, for the player's ship docked where it may
 * trade, those waiting at DockUnit, and moves groups between the two or drops them. A refresh
 * first purges stale groups, then has the list rebuild itself from the units' components, then
 * brings the labels and buttons into line. The first selected row drives the details and both
 * buttons, so a change of selection reruns the same button checks. A pickup leaves the screen for
 * the dock's initial one, while an ejection stays and refreshes. Between these events a timer in
 * update repeats the refresh.
 */
#include "UI/Screens/Passengers/PassengersScreen.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/ActiveOrders/ActiveTransportPassengersOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Naming/UnitNamer.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Passengers/PassengerGroup.h"
#include "Engine/Passengers/PassengerManager.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/UnitComponents/Systems/PassengerModuleClass.h"
#include "Engine/UnitComponents/Systems/PassengerModuleComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Random.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/Time.h"
#include "Platform/Text/Log.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "UI/Controls/Units/UnitContextButton.h"
#include "UI/Controls/Units/UnitPathIconsDisplay.h"
#include "UI/GameView.h"
#include "UI/Screens/Docked/DockUI.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/UIController.h"

DESCRIBE(PassengersScreenItemList) { schema.Fields(FIELD(PassengerInfoScreen)); }
// The entries given as FIELD may be unset, so Refresh tests DestinationLabel and FareLabel before
// use. The REQUIRED ones are used there without a test.
DESCRIBE(PassengersScreenListItem) {
    schema.Fields(REQUIRED(CountItemHolder), FIELD(DestinationLabel), REQUIRED(DestinationSectorLabel),
                  FIELD(FareLabel), REQUIRED(PassengersOnBoardLabel), REQUIRED(unitPathIconsDisplay));
}
DESCRIBE(PassengersScreen) {
    schema
        .Fields(REQUIRED(ItemList), REQUIRED(PickupButton), REQUIRED(EjectButton), REQUIRED(FreeSpaceLabel),
                REQUIRED(SelectedItemRoot), REQUIRED(PassengerUnitContextButton), REQUIRED(PassengerCountPrefab),
                FIELD(RefreshInterval))
        .Actions(ACTION(PickupButton_Activated), ACTION(EjectButton_Activated));
}

namespace {

// A rare cry from each passenger put out into space, heard after a moment.
constexpr float EjectCryChance = 0.125f;

// The position is passed by value because the coroutine goes on after its caller has returned. The
// audio source and the engine are looked up only after the wait, and tested then, since either may
// be gone by that time.
Routine CryLater(Vector3 position, float delay) {
    co_await WaitSeconds{delay};
    const Ref<AudioSource> cry = GameController::Instance()->EjectPassengerAudioSource;
    if (cry && EngineKVO::Instance()) EngineKVO::Instance()->PlayPooledAudioSource(*cry, position);
}

void Refuse(const std::string& message) {
    UIController::Instance()->ShowMessageBox(message, MessageBoxButtons::Ok, {}, MessageBoxIcon::Warning);
}

}  // namespace

// The list

void PassengersScreenItemList::OnRefreshing() {
    ScrollList::OnRefreshing();
    // The parent lookup runs only while no screen is set, and its result is kept, as the rows
    // reach the screen through this same field.
    if (!PassengerInfoScreen) PassengerInfoScreen = GetComponentInParent<PassengersScreen>();
    Items groups;
    const Ref<PassengersScreen> screen = PassengerInfoScreen;
    const Ref<Unit> unit = screen ? screen->CurrentUnit : nullptr;
    // Without a screen, a unit or its components, the groups stay empty and SetItems below still
    // runs, which clears rows left from an earlier unit.
    if (unit && unit->GetComponents()) {
        for (const Ref<PassengerGroup>& group : unit->GetComponents()->GetPassengerGroups())
            if (group) groups.push_back(group);
        const EngineKVO& engine = *EngineKVO::Instance();
        const Ref<Unit> dock = screen->DockUnit;
        // Waiting groups are added only when the unit shown is the one the player flies and the
        // dock lets it trade. For another unit the list holds just what is aboard.
        if (unit == engine.GetPlayerUnit() && GameView::Instance()->GetDockUI().CanDockedShipTrade() && dock &&
            dock->GetComponents()) {
            for (const Ref<PassengerGroup>& group : dock->GetComponents()->GetPassengerGroups())
                if (group && group->IsWaitingForPickup()) groups.push_back(group);
        }
    }
    SetItems(std::move(groups));
}

void PassengersScreenListItem::Refresh() {
    if (!Item) return;
    const EngineKVO& engine = *EngineKVO::Instance();
    // The revenue is worked out on the first refresh of a group and then read from the group, so
    // later refreshes show the same figure until something resets the cache.
    if (!Item->CachedRevenue) Item->CacheRevenue();
    // The old icons must go before new ones are made, or they would pile up: a group of 4
    // refreshed twice would show 8.
    CountItemHolder->DestroyChildren();
    const Ref<PassengersScreenItemList> list = GetParentListBase().As<PassengersScreenItemList>();
    const Ref<PassengersScreen> screen = list ? list->PassengerInfoScreen : nullptr;
    if (screen && screen->PassengerCountPrefab)
        for (int i = 0; i < Item->PassengerCount; ++i) Instantiate(*screen->PassengerCountPrefab, *CountItemHolder);
    const Ref<Unit> destination = Item->Destination;
    const Ref<Unit> aboard = Item->GetCurrentUnit();
    const Ref<Faction> seer = aboard ? aboard->GetFaction() : nullptr;
    // If the destination's sector, the holding unit or its faction is lacking, the label is
    // emptied, so that text from an earlier refresh doesn't linger.
    if (destination && destination->GetSector() && aboard && seer)
        DestinationSectorLabel->SetText(UnitNamer::GetSectorNameAndDistanceForFaction(
            *seer, engine.GetLocalPlayerSector(), destination->GetSector(), false));
    else
        DestinationSectorLabel->SetText("");
    if (DestinationLabel) {
        if (!destination) {
            DestinationLabel->SetText("Unknown");
        } else {
            std::string text = UnitExtensions::GetDesignationOrClassAndSeries(*destination, false);
            if (const Ref<Faction> owner = destination->GetFaction())
                text += Format(" ({0})", owner->GetShortNameElseLong());
            DestinationLabel->SetText(text);
            DestinationLabel->SetColour(
                engine.GetFactionHostilityColor(destination->GetFaction(), engine.GetLocalFaction()));
        }
    }
    if (FareLabel)
        FareLabel->SetText(Item->IsValid()
                               ? TextFormattingHelper::FormatCreditsWithDashForZero(Item->CachedRevenue.value_or(0))
                               : std::string("-"));
    unitPathIconsDisplay->SetUnit(destination);
    PassengersOnBoardLabel->GetObject().SetActive(aboard && aboard == engine.GetPlayerUnit());
}

// The screen

void PassengersScreen::awake() {
    EngineScreen::awake();
    // Handlers are subscribed before the first button pass below, which sets the state for
    // whatever is selected at the start, normally nothing.
    ItemList->SelectedItemChanged.Subscribe(*this, [this](auto&, auto, auto) {
        RefreshSelectedItemActive();
        RefreshPickupButton();
        RefreshEjectButton();
    });
    PickupButton->Clicked.Subscribe(*this, &Self::PickupButton_Activated);
    EjectButton->Clicked.Subscribe(*this, &Self::EjectButton_Activated);
    RefreshSelectedItemActive();
    RefreshPickupButton();
    RefreshEjectButton();
}

void PassengersScreen::onDestroy() {
    // The units are let go before the base class tears down, so the screen doesn't hold on to them
    // after it closes.
    CurrentUnit = nullptr;
    DockUnit = nullptr;
    EngineScreen::onDestroy();
}

void PassengersScreen::refresh() {
    EngineScreen::refresh();
    if (CurrentUnit && CurrentUnit->CalculateIsValidAndNotDestroyed()) {
        // Purging comes before the list refresh, or expired groups would be listed once more. The
        // root unit is purged too when CurrentUnit sits inside another one.
        PassengerManager::RemoveInvalidOrExpiredPassengerGroupsAtUnit(*CurrentUnit);
        if (const Ref<Unit> root = CurrentUnit->GetRootUnit(); root && root != CurrentUnit)
            PassengerManager::RemoveInvalidOrExpiredPassengerGroupsAtUnit(*root);
        ItemList->Refresh();
        DiscoverPassengerGroupDestinations();
        const Ref<UnitComponentHolder> holder = CurrentUnit->GetComponents();
        // Shows passengers carried over capacity, such as "3 / 8", and "0 / 0" for a unit without
        // components.
        FreeSpaceLabel->SetText(
            Format("{0} / {1}", holder ? holder->GetPassengerCount() : 0, holder ? holder->GetPassengerCapacity() : 0));
        RefreshPickupButton();
        RefreshEjectButton();
    } else {
        ItemList->ClearActiveItems();
    }
    RefreshSelectedItemActive();
    // Set here and not in update, so a refresh from any cause, such as an ejection, restarts the
    // interval.
    lastRefreshTime = Time::Now();
}

void PassengersScreen::update() {
    EngineScreen::update();
    DiscoverPassengerGroupDestinations();
    // With an interval of 2 and the last refresh at 10, the next one comes on the first update
    // after 12.
    if (Time::Now() > lastRefreshTime + RefreshInterval) Refresh();
}

// Makes the destinations of the listed groups known to the local faction, so seeing a group is
// enough to learn of its station. It reads the active rows, which is why refresh calls it after
// the list is rebuilt.
void PassengersScreen::DiscoverPassengerGroupDestinations() {
    const Ref<Faction> local = GetEng() ? GetEng()->GetLocalFaction() : nullptr;
    if (!local || !local->Intel) return;
    for (const Ref<PassengerGroup>& group : ItemList->GetActiveItems())
        if (group && group->IsValid()) local->Intel->DiscoverUnit(group->Destination, true);
}

void PassengersScreen::RefreshSelectedItemActive() {
    const Ref<PassengerGroup> selected = ItemList->GetFirstSelectedItem();
    SelectedItemRoot->SetActive(static_cast<bool>(selected));
    // A group that has become invalid still counts as selected, but its destination is withheld
    // from the context button.
    PassengerUnitContextButton->SetUnit(selected && selected->IsValid() ? selected->Destination : nullptr);
}

void PassengersScreen::RefreshPickupButton() {
    const Ref<PassengerGroup> selected = ItemList->GetFirstSelectedItem();
    // The engine is tested first, so the dock UI isn't asked while there is none.
    const bool canTrade = GetEng() && GameView::Instance()->GetDockUI().CanUnitTrade(CurrentUnit);
    PickupButton->GetObject().SetActive(selected && canTrade && selected->IsWaitingForPickup());
}

void PassengersScreen::RefreshEjectButton() {
    const Ref<PassengerGroup> selected = ItemList->GetFirstSelectedItem();
    // Offered only for a group held by CurrentUnit itself; one still waiting at the dock gets the
    // pickup button instead.
    EjectButton->GetObject().SetActive(selected && CurrentUnit && selected->GetCurrentUnit() == CurrentUnit);
}

void PassengersScreen::PickupButton_Activated() {
    if (!CurrentUnit) {
        Log::Error("Player has no owned ship");
        return;
    }
    const Ref<PassengerGroup> group = ItemList->GetFirstSelectedItem();
    // Read before the pickup, because the group and the selection may change once it has gone
    // aboard.
    const Ref<Unit> destination = group ? group->Destination : nullptr;
    // On refusal the player stays on this screen, with neither waypoint nor navigation.
    if (!TryPickupPassengers()) return;
    if (const Ref<GamePlayer> player = GetEng()->GetLocalPlayer(); player && destination)
        player->SetCustomWaypointToUnit(destination, true, true);
    GameView::Instance()->GetDockUI().NavigateToInitialScreen();
}

// Returns false without a message when there is nothing to act on, and with one when the ship
// lacks a passenger module or room. Only a true result means the group was handed over.
bool PassengersScreen::TryPickupPassengers() {
    const Ref<PassengerGroup> group = ItemList->GetFirstSelectedItem();
    if (!group || !group->IsValid() || !CurrentUnit) return false;
    const Ref<UnitComponentHolder> holder = CurrentUnit->GetComponents();
    const Ref<PassengerModuleComponent> module = holder ? holder->PassengerModule : nullptr;
    const Ref<PassengerModuleClass> moduleClass = module ? module->GetPassengerModuleClass() : nullptr;
    if (!moduleClass || moduleClass->PassengerCapacity <= 0) {
        Refuse("Passengers cannot be picked up. Passenger Module not installed on current ship");
        return false;
    }
    // A group is taken whole or not at all: 3 free places refuse a group of 4, while a group of 3
    // just fits.
    if (holder->GetFreePassengerSpace() < group->PassengerCount) {
        Refuse("Passengers cannot be picked up. Insufficient Space");
        return false;
    }
    PickupPassengers(*group);
    return true;
}

// Checks nothing itself, so the caller must have made sure of CurrentUnit, the module and the
// space.
void PassengersScreen::PickupPassengers(PassengerGroup& group) {
    UIController::Instance()->QuickMsg->AddMessage(Format("{0} passengers added", group.PassengerCount));
    GetEng()->passengerManager->PickupPassengers(group, *CurrentUnit);
}

void PassengersScreen::EjectButton_Activated() {
    const Ref<PassengerGroup> group = ItemList->GetFirstSelectedItem();
    if (!group || !CurrentUnit) return;
    // A group that came from this very dock goes back to waiting there and isn't destroyed, so it
    // can be picked up again.
    if (DockUnit && group->Source == DockUnit) {
        group->SetCurrentUnit(group->Source);
        Refresh();
        return;
    }
    // Copied before the group is destroyed, since the count is needed for the cries afterwards.
    const int passengers = group->PassengerCount;
    group->SafeDestroy();
    if (!DockUnit) {
        CurrentUnit->PlayEjectCargoAudioSource();
        // One roll decides for the whole group: at 0.125, about one ejection in eight is heard. A
        // group of 5 then starts 5 routines, each with its own delay between 0.25 and 1.5 seconds,
        // so the cries don't coincide.
        if (Random::Value() < EjectCryChance) {
            const Vector3 position = CurrentUnit->GetObject().GetPosition();
            for (int i = 0; i < passengers; ++i) {
                const float delay = Random::Range(0.25f, 1.5f);
                StartRoutine(CryLater(position, delay));
            }
        }
    }
    const Ref<NpcPilot> pilot = CurrentUnit->GetNpcPilot();
    const Ref<Fleet> fleet = pilot ? pilot->GetFleet() : nullptr;
    // The fleet may have been carrying the group just destroyed, so its transport order is checked
    // again now. Fleets with another kind of order, and units without a pilot or fleet, are left
    // alone.
    if (const Ref<ActiveTransportPassengersOrder> order =
            fleet ? fleet->GetActiveOrder().As<ActiveTransportPassengersOrder>() : nullptr)
        order->ValidateAndClearIfInvalid();
    Refresh();
}

// Sets the same waypoint as a pickup does, but leaves the group where it is.
void PassengersScreen::SetWaypointToItem(PassengerGroup& group) {
    if (const Ref<GamePlayer> player = GetEng()->GetLocalPlayer(); player && group.Destination)
        player->SetCustomWaypointToUnit(group.Destination, true, true);
}
