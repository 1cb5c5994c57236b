#pragma once

#include "UI/EngineScreen.h"

class GamePlayer;
class Label;
class Unit;

// A traveller at the station sells the locations of the sector's stations and other fixed objects that the player's
// faction has not found yet.
class BuySectorIntelScreen : public EngineScreen {
    COMPONENT(BuySectorIntelScreen, EngineScreen)

public:
    Ref<Unit> CurrentLocation;  // its sector's intel is sold
    Ref<GamePlayer> BuyingPlayer;
    Ref<Button> BuyButton;
    Ref<Label> PromptText;

    int GetTotalCost();  // also gathers the offer
    std::string GetPromptText() const;
    int GetCachedCost() const { return cachedCost; }
    const std::vector<Ref<Unit>>& GetUndiscoveredUnits() const { return undiscoveredUnits; }
    void TryBuy();

protected:
    void awake() override;
    void refresh() override;
    void update() override;

private:
    int GetBuyerCredits() const;
    void Buy();

    std::vector<Ref<Unit>> undiscoveredUnits;
    int cachedCost = 0;
};
