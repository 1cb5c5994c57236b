#pragma once

#include "UI/EngineScreen.h"
#include "UI/Controls/Lists/ScrollList.h"

class Faction;

class FactionsList : public ScrollList<Ref<Faction>> {
    COMPONENT(FactionsList, ScrollList)
};

// The factions that the player knows.
class FactionsScreen : public EngineScreen {
    COMPONENT(FactionsScreen, EngineScreen)

public:
    bool ShowMinorFactions = false;
    bool ShowBandits = false;
    bool ShowFreelancers = false;
    Ref<FactionsList> ItemList;

    void Init();
};
