#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

class AvatarRendererWrapper;
class Label;
class Person;
class Unit;
class UnitContextButton;

// The top pilots of the universe.
class TopPilotsList : public ScrollList<Ref<Person>> {
    COMPONENT(TopPilotsList, ScrollList)
};

// One pilot: name and title, faction in the colour of its attitude to the player, kills, and where the player's
// faction last saw the pilot's ship.
class TopPilotsListItem : public ScrollListItem<Ref<Person>> {
    COMPONENT(TopPilotsListItem, ScrollListItem)

public:
    Ref<Label> NameLabel, FactionLabel, KillsLabel, LastKnownLocationLabel;
    Ref<AvatarRendererWrapper> Portrait;  // may be none

    void Refresh() override;
    static std::string GetLastKnownLocationText(const Person& person);
};

// The pilots of the universe with the most kills.
class TopPilotsScreen : public EngineScreen {
    COMPONENT(TopPilotsScreen, EngineScreen)

public:
    Ref<TopPilotsList> topPilotsList;
    int MaxItemsDisplayed = 10;
    Ref<UnitContextButton> unitContextButton;

    // Aboard a unit in a sector, in a faction, not flying on autopilot, with a kill at least; most kills first.
    static std::vector<Ref<Person>> GetTopPilots(int max);
    std::vector<Ref<Person>> GetItems() const { return GetTopPilots(MaxItemsDisplayed); }
    Ref<Unit> GetSelectedPersonUnit() const;  // only when the player's faction knows that unit
    void RefreshUnitContextButton();

protected:
    void awake() override;
    void refresh() override;
};
