/*
 * Ranks the people with the most kills in a list and offers a context button for the unit of the
 * selected pilot. A refresh recomputes the ranking, hands it to the list and updates the button,
 * which also follows each change of selection. Last known locations and the button's unit both go
 * through the local faction's intel, so a unit that faction has not discovered stays hidden.
 */
#include "UI/Screens/Factions/TopPilotsScreen.h"

#include <algorithm>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/People/AvatarRendererWrapper.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Label.h"
#include "UI/Controls/Units/UnitContextButton.h"
#include "UI/Screens/Missions/BountyScreen.h"

DESCRIBE(TopPilotsList) {}
// Portrait is the one field here that is not REQUIRED, which is why Refresh tests it before use.
DESCRIBE(TopPilotsListItem) {
    schema.Fields(REQUIRED(NameLabel), REQUIRED(FactionLabel), REQUIRED(KillsLabel), REQUIRED(LastKnownLocationLabel),
                  FIELD(Portrait));
}
DESCRIBE(TopPilotsScreen) {
    schema.Fields(REQUIRED(topPilotsList), FIELD(MaxItemsDisplayed), FIELD(unitContextButton));
}

namespace {

// Passed as the age limit of an intel query, so that no sighting counts as too old.
constexpr float AnyAge = std::numeric_limits<float>::max();

// None when there is no engine, no local faction or no intel; callers treat all three as nothing
// known.
Ref<FactionIntel> PlayerIntel() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<Faction> faction = engine ? engine->GetLocalFaction() : Ref<Faction>();
    return faction ? faction->Intel : Ref<FactionIntel>();
}

}  // namespace

std::vector<Ref<Person>> TopPilotsScreen::GetTopPilots(int max) {
    std::vector<Ref<Person>> pilots;
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine) return pilots;
    for (const Ref<Person>& person : engine->GetPeople())
        if (person && person->IsActiveInGame() && person->GetKills() >= 1 && person->GetFaction() &&
            !person->IsAutoPilot)
            pilots.push_back(person);
    // Stable, so pilots with equal kills keep the engine's order: kills of 5, 9, 5 with a max of 2
    // give the 9 and then the first 5.
    std::ranges::stable_sort(pilots, std::greater<>(), [](const Ref<Person>& person) { return person->GetKills(); });
    // The size is compared as a signed int, so a negative max cuts the list to nothing instead of
    // turning into a huge unsigned limit.
    if (static_cast<int>(pilots.size()) > max) pilots.resize(std::max(max, 0));
    return pilots;
}

void TopPilotsScreen::awake() {
    EngineScreen::awake();
    topPilotsList->SelectedItemChanged.Subscribe(
        *this, [this](auto&, const Ref<Person>&, const Ref<Person>&) { RefreshUnitContextButton(); });
}

void TopPilotsScreen::refresh() {
    EngineScreen::refresh();
    topPilotsList->SetItems(GetItems());
    RefreshUnitContextButton();
}

Ref<Unit> TopPilotsScreen::GetSelectedPersonUnit() const {
    const Ref<Person> person = topPilotsList->GetFirstSelectedItem();
    const Ref<Unit> unit = person ? person->GetCurrentUnit() : Ref<Unit>();
    const Ref<FactionIntel> intel = PlayerIntel();
    return unit && intel && intel->IsUnitDiscovered(unit, AnyAge) ? unit : Ref<Unit>();
}

void TopPilotsScreen::RefreshUnitContextButton() {
    if (!unitContextButton) return;
    // Set even when there is no unit to show, so the button does not keep the previous pilot's
    // unit.
    unitContextButton->SetUnit(GetSelectedPersonUnit());
    unitContextButton->Refresh();
}

void TopPilotsListItem::Refresh() {
    if (!Item) return;
    const Person& person = *Item;
    NameLabel->SetText(person.GetNameAndTitleOrFullRank(false));
    if (Portrait) Portrait->ShowPerson(Item);
    const Ref<Faction> faction = person.GetFaction();
    FactionLabel->SetText(faction ? FactionExtensions::GetDescriptiveFactionName(*faction, false) : "-");
    if (const Ref<EngineKVO> engine = EngineKVO::Instance())
        FactionLabel->SetColour(engine->GetFactionHostilityColorForPlayerTarget(faction));
    KillsLabel->SetText(TextFormattingHelper::FormatNumber(person.GetKills()));
    LastKnownLocationLabel->SetText(GetLastKnownLocationText(person));
}

// Gives a dash when the pilot has no unit, the unit was never discovered or the text comes out
// blank. The place comes from the intel record, not from where the unit is now.
std::string TopPilotsListItem::GetLastKnownLocationText(const Person& person) {
    const Ref<Unit> unit = person.GetCurrentUnit();
    const Ref<FactionIntel> intel = PlayerIntel();
    if (!unit || !intel) return "-";
    const auto record = intel->GetDiscoveryData(unit, AnyAge);
    if (!record) return "-";
    const std::optional<std::string> text =
        BountyScreenItem::GetLastKnownLocationText(record->sector, record->unit, record->TimeOfDiscovery);
    return text && !Strings::IsBlank(*text) ? *text : "-";
}
