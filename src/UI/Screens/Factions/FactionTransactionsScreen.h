#pragma once

#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

class EngineKVO;
class Faction;
class UnitContextButton;
struct FactionTransaction;

// A faction's credit movements.
class FactionTransactionsItemList : public ScrollList<std::shared_ptr<FactionTransaction>> {
    COMPONENT(FactionTransactionsItemList, ScrollList)
};

// One credit movement: its value, the balance after it, where, what and with whom.
class FactionTransactionsItem : public ScrollListItem<std::shared_ptr<FactionTransaction>> {
    COMPONENT(FactionTransactionsItem, ScrollListItem)

public:
    Ref<Label> ValueText, BalanceText, LocationText, FactionText, DescriptionText;

    void Refresh() override;
    static std::string GetTransactionDescription(const FactionTransaction& transaction, bool isPurchase);
    static std::string GetTransactionCountText(const FactionTransaction& transaction);
    static std::string GetTransactionCountText(std::optional<int> count);
    static Colour GetItemColor(int value, const EngineKVO& engine);
};

// A faction's recent income and spending, newest first. New transactions appear while the screen is open.
class FactionTransactionsScreen : public EngineScreen {
    COMPONENT(FactionTransactionsScreen, EngineScreen)

public:
    Ref<Faction> faction;
    Ref<FactionTransactionsItemList> TransactionsItemList;
    Ref<::UnitContextButton> UnitContextButton;

    Ref<Faction> GetFaction() const { return faction; }
    void SetFaction(Ref<Faction> value) { faction = value; }
    const std::vector<FactionTransaction>& GetTransactions() const;
    void SetWaypointButtonClick();

protected:
    void awake() override;
    void refresh() override;
    void update() override;

private:
    void RefreshTransactions();
    void RefreshUnitContextButton();

    float lastTransactionTime = 0;
};
