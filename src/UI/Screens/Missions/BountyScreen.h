#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

class AvatarRendererWrapper;
class FactionBountyBoard;
class FactionBountyItem;
class Faction;
class Label;
class Sector;
class Unit;

// The wanted pilots on the board.
class BountyScreenItemList : public ScrollList<std::shared_ptr<FactionBountyItem>> {
    COMPONENT(BountyScreenItemList, ScrollList)
};

// A wanted pilot: who wants them, for how much, and where they were last seen.
class BountyScreenItem : public ScrollListItem<std::shared_ptr<FactionBountyItem>> {
    COMPONENT(BountyScreenItem, ScrollListItem)

public:
    Ref<Label> WantedByText, RewardCreditsText, PilotNameText, FactionText, LastKnownLocationText;
    Ref<AvatarRendererWrapper> PilotPortrait;  // may be none

    void Refresh() override;
    // "Sector (2) in Ship 3 hours ago"; none without a sector.
    static std::optional<std::string> GetLastKnownLocationText(Ref<Sector> sector, Ref<Unit> unit,
                                                               std::optional<double> timeOfSighting);
    static Colour GetFactionColour(Ref<Faction> faction);
};

// The bounties on pilots, of one faction's board or of every faction the player's faction knows, highest first.
class BountyScreen : public EngineScreen {
    COMPONENT(BountyScreen, EngineScreen)

public:
    Ref<FactionBountyBoard> BountyBoard;  // none lists every board
    Ref<BountyScreenItemList> ItemList;
    Ref<Button> SetWaypointButton, ViewButton, ViewAllBountiesButton;
    Ref<Label> CurrentBountyBoardLabel;
    bool AutoDiscoverLocations = true;

    std::vector<std::shared_ptr<FactionBountyItem>> GetItems() const;
    static std::vector<std::shared_ptr<FactionBountyItem>> GetBountyItemsFromBountyBoard(
        const FactionBountyBoard& board);
    bool HasItemWithValidPosition() const;
    void RefreshItems();
    void RefreshViewButtonEnabled();
    void RefreshWaypointButtonEnabled();
    void SetWaypoint();
    void View();
    void ViewAllBounties();

protected:
    void awake() override;
    void refresh() override;
    void update() override;

private:
    float lastChangedTime = 0;
};
