/*
 * Keeps one selected map item and makes the sector panel, its labels and its buttons follow it.
 * Selecting, auto-selecting and clearing all end in SetSelectedSectorItem, which repaints the old
 * and the new item and then calls OnCurrentItemChanged. The sector is read from the item whenever
 * it is needed, so there is no second copy to keep in step. Button handlers are subscribed once
 * from awake and look the sector up at the moment of the click. Items exist only after the map has
 * been built, so selecting a sector before that does nothing.
 */
#include "UI/Screens/UniverseMap/UniverseMapScreen.h"

#include <algorithm>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Command/NewOrderTarget.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Units/Unit.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/EventSystem.h"
#include "Platform/Widgets/Label.h"
#include "UI/Controls/Showing.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Fleets/FleetsScreen.h"
#include "UI/Screens/Property/PropertyScreen.h"
#include "UI/Screens/UniverseMap/UniverseMapItemUI.h"

Ref<Sector> UniverseMapScreen::GetSelectedSector() const {
    return selectedSectorItem ? selectedSectorItem->sector : nullptr;
}

void UniverseMapScreen::SetSelectedSectorItem(Ref<UniverseMapItemUI> item) {
    // The new item is stored before any repaint, so code run by the calls below already sees the
    // new selection.
    const Ref<UniverseMapItemUI> previous = std::exchange(selectedSectorItem, item);
    // Choosing the selected item again, or clearing an empty selection, stops here and refreshes
    // nothing.
    if (previous == item) return;
    if (previous) previous->RefreshSelectedImage();
    if (item) item->RefreshSelectedImage();
    OnCurrentItemChanged();
}

// This is where SelectingSectorItem gets its say; SelectSector, AutoSelectPlayerSector and
// ClearSelectedItem go past it.
void UniverseMapScreen::TrySelect(UniverseMapItemUI& item) {
    if (!SelectingSectorItem || SelectingSectorItem(item)) SetSelectedSectorItem(item);
}

// A sector without an item leaves the present selection standing instead of clearing it.
void UniverseMapScreen::SelectSector(Ref<Sector> sector) {
    if (const Ref<UniverseMapItemUI> item = GetSectorItem(sector)) SetSelectedSectorItem(item);
}

// Fills an empty selection only, so a choice already made survives. If the active sector has no
// item, the selection stays empty.
void UniverseMapScreen::AutoSelectPlayerSector() {
    if (!selectedSectorItem && AllowSectorSelection) SetSelectedSectorItem(GetActiveSectorItem());
}

// Of several target sectors only the first is selected. Centring is asked for even when the target
// lists none.
void UniverseMapScreen::SetSectorFromOrderTarget(const NewOrderTarget& target) {
    if (!target.GetSectors().empty()) SelectSector(target.GetSectors().front());
    CenterOnOrderTargetSector(target);
}

// Also called with an unchanged selection, by refresh and onMadeCurrentPanel, since the sector's
// owner or name may have changed meanwhile. The panel and the confirm button have separate
// switches, so a picker can offer the button without the details.
void UniverseMapScreen::OnCurrentItemChanged() {
    SelectedSceneRoot->SetActive(ShowSelectedSectorInfo && GetSelectedSector());
    SetShown(ConfirmSectorSelectionButton, AllowSectorSelectionPick && GetSelectedSector());
    RefreshSelectedSectorLabels();
    RefreshSelectedSectorButtonsEnabled();
}

void UniverseMapScreen::RefreshSelectedSectorLabels() {
    const Ref<Sector> sector = GetSelectedSector();
    // The labels keep the last sector's texts; OnCurrentItemChanged has by then switched
    // SelectedSceneRoot off.
    if (!sector) return;
    SelectedSectorLabel->SetText(sector->Name);
    SelectedSectorOwnershipLabel->SetText(GetSectorOwnershipDescription(*sector));
    SelectedSectorOwnershipLabel->SetColour(GetSectorOwnershipColor(*sector));
    SelectedSectorHomeSectorsLabel->SetText(GetSectorHomeSectorsDescription(*sector));
    SelectedSectorSecurityRatingLabel->SetText(sector->GetSectorSecurityLevelDescription());
}

// The owner is named only if it is the player's own faction or one the player has an attitude to.
// The home sector of any other faction reads "Home of an unknown empire", as it does when there is
// no local faction.
std::string UniverseMapScreen::GetSectorOwnershipDescription(const Sector& sector) {
    const Ref<Faction> owner = sector.GetControllingFaction();
    if (!owner) return "[Unclaimed]";
    const Ref<Faction> player = EngineKVO::Instance()->GetLocalFaction();
    const bool isKnown = player && (owner == player || player->HasAttitudeToFaction(owner));
    return (owner->GetHomeSector() == sector ? "Home of " : "Controlled by ") +
           (isKnown ? owner->Name : "an unknown empire");
}

Colour UniverseMapScreen::GetSectorOwnershipColor(const Sector& sector) {
    const EngineKVO& engine = *EngineKVO::Instance();
    const Ref<Faction> owner = sector.GetControllingFaction();
    return owner ? engine.GetFactionHostilityColorForPlayerTarget(owner) : engine.GetAttitudeNeutralColor();
}

// Names at most three factions based here, richest first, or gives "-". The controlling faction is
// left out, as are freelancers, player factions, factions unknown to the player and the one named
// after the sector with " Bandits". Net worths of 50, 90, 20, 70 and 90 leave 90, 90 and 70, the
// two equal ones in their original order.
std::string UniverseMapScreen::GetSectorHomeSectorsDescription(const Sector& sector) {
    constexpr std::size_t MostNamed = 3;
    std::vector<Ref<Faction>> residents = sector.GetFactionsHeadquartered();
    std::erase_if(residents, [&](const Ref<Faction>& faction) {
        return !faction || faction == sector.GetControllingFaction() || faction->IsFreelancer() ||
               faction->IsPlayerFaction() || !faction->IsKnownToPlayer() || faction->Name == sector.Name + " Bandits";
    });
    std::ranges::stable_sort(residents, std::greater(),
                             [](const Ref<Faction>& faction) { return faction->GetCachedNetWorth(); });
    // Without the min, a list shorter than three would grow by null refs, which the loop below
    // dereferences.
    residents.resize(std::min(residents.size(), MostNamed));

    std::vector<std::string> names;
    for (const Ref<Faction>& faction : residents) names.push_back(faction->GetFriendlyName());
    return names.empty() ? "-" : Strings::Join(names, ", ");
}

bool UniverseMapScreen::CanFlyToSelectedSector() const {
    // Returning here first means that GetEng() is not touched without a selection. That matters in
    // awake, which reaches this with no check for an engine, unlike refresh and update.
    if (!GetSelectedSector()) return false;
    const Ref<Unit> ship = GetEng()->GetPlayerUnit();
    return OrdersHelper::CanPlayerOrderUnit(ship) && ship->GetSector() != GetSelectedSector();
}

// Runs each frame from update as well as on a change of selection, because the ship's sector,
// property, fleets and ownership can change while the same sector stays selected.
void UniverseMapScreen::RefreshSelectedSectorButtonsEnabled() {
    const Ref<Sector> sector = GetSelectedSector();
    // A local faction is required because SetNavigationExcluded does its toggling on that faction.
    const bool offersNavigation = sector && AllowSectorSelection && GetEng()->GetLocalFaction();
    const bool isExcluded = sector && SectorExtensions::IsExcludedFromPlayerNavigation(*sector);
    SetShown(ViewSectorMapButton, static_cast<bool>(sector));
    SetShown(SetWaypointToSectorButton, static_cast<bool>(sector));
    SetShown(FlyToSectorButton, CanFlyToSelectedSector());
    SetShown(RenameSectorButton, sector && SectorExtensions::IsControlledByPlayer(*sector));
    SetShown(ViewPropertyButton, sector && SectorExtensions::ContainsPlayerProperty(*sector));
    SetShown(ViewFleetsButton, sector && SectorExtensions::ContainsPlayerFleets(*sector));
    // Allow routes and Avoid share a place: the one that takes the other's is new under the finger.
    const bool wasAllowShown = AllowSectorNavigationButton->GetObject().IsActiveSelf();
    SetShown(AllowSectorNavigationButton, offersNavigation && isExcluded);
    SetShown(RestrictSectorNavigationButton, offersNavigation && !isExcluded);
    const Ref<SceneObject> place = AllowSectorNavigationButton->GetObject().GetParent();
    // Compared after both buttons are set, so a press begun on one cannot finish as a click on the
    // other. Presses are cancelled only in a frame where the button flips; doing it every frame
    // would break ordinary clicks.
    if (place && AllowSectorNavigationButton->GetObject().IsActiveSelf() != wasAllowShown)
        EventSystem::CancelPressesWithin(*place);
}

void UniverseMapScreen::WireButtons() {
    using namespace ScreenNavigatorExtensions;
    // Wraps an action so that it gets the sector selected at click time and is skipped when there
    // is none. The action is captured by value because the subscription outlives this call.
    const auto onSelected = [this](Ref<Button> button, std::function<void(Sector&)> act) {
        button->Clicked.Subscribe(*this, [this, act] {
            if (GetSelectedSector()) act(*GetSelectedSector());
        });
    };
    onSelected(ViewSectorMapButton, [](Sector& sector) { ShowSectorMapScreen(sector); });
    onSelected(FlyToSectorButton, [this](Sector& sector) { FlyToSectorButtonClick(sector); });
    onSelected(SetWaypointToSectorButton, [this](Sector& sector) {
        if (const Ref<GamePlayer> player = GetEng()->GetLocalPlayer())
            player->SetCustomWaypointToSectorPosition(sector, {}, false);
    });
    onSelected(RenameSectorButton, [this](Sector& sector) { RenameSectorButtonClick(sector); });
    onSelected(ViewPropertyButton, [](Sector& sector) {
        ShowPropertyScreen([&](PropertyScreen& screen) { screen.SetSectorFilter(sector); });
    });
    onSelected(ViewFleetsButton,
               [](Sector& sector) { ShowFleetsScreen([&](FleetsScreen& screen) { screen.SetSectorFilter(sector); }); });
    onSelected(AllowSectorNavigationButton, [this](Sector& sector) { SetNavigationExcluded(sector, false); });
    onSelected(RestrictSectorNavigationButton, [this](Sector& sector) { SetNavigationExcluded(sector, true); });
    onSelected(ConfirmSectorSelectionButton, [this](Sector& sector) {
        // A copy, since the callback may open the map again and so replace itself.
        if (const auto callback = SectorSelectedCallback) callback(*this, sector);
    });
    // These two are subscribed directly, as they do not act on a selected sector.
    ClearSelectionButton->Clicked.Subscribe(*this, &Self::ClearSelectedItem);
    CenterOnOriginButton->Clicked.Subscribe(*this, [this] {
        ResetZoom();
        CenterOnPlayerSector();
    });
}

void UniverseMapScreen::FlyToSectorButtonClick(Sector& sector) {
    // Checked again at the click, since the ship or the selection may have changed since the
    // button was last refreshed.
    if (!CanFlyToSelectedSector()) return;
    // The move order is given to a fleet, not to the ship, so a fleet has to be found or created
    // first.
    Fleet& fleet = OrdersHelper::FindOrCreateNpcAndFleetAndPilotShip(*GetEng()->GetPlayerUnit());
    OrdersHelper::OrderMoveToSectorTarget(fleet, SectorTarget::FromSectorPosition(sector, {}), false);
}

// The answer may come after this method has returned, so the callback holds refs to the map and
// the sector and tests both. The name is stored even if the map is gone by then.
void UniverseMapScreen::RenameSectorButtonClick(Sector& sector) {
    const auto rename = [map = Ref(this), renamed = Ref(sector)](RenameUnitScreen&, bool confirmed,
                                                                 const std::string& name) {
        if (!confirmed || !renamed) return;
        renamed->Name = name;
        if (!map) return;
        map->GetSectorItem(renamed)->RefreshStatic();
        map->Refresh();
    };
    ScreenNavigatorExtensions::ShowRenameSectorScreen(sector, rename);
}

// The faction offers only a toggle, so the present state is compared first. Asking to exclude a
// sector that is already excluded would otherwise allow it again.
void UniverseMapScreen::SetNavigationExcluded(Sector& sector, bool excluded) {
    if (SectorExtensions::IsExcludedFromPlayerNavigation(sector) != excluded)
        GetEng()->GetLocalFaction()->ToggleAllowSectorNavigation(sector);
    // An item is selected here because the button handlers call this only with a selected sector,
    // whose item this is.
    selectedSectorItem->Refresh();
}
