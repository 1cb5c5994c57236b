// Trading cargo with a hailed NPC ship, in space.

#include <cmath>

#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Comms/CommsHelper.h"
#include "Engine/Comms/CommsOptions.h"
#include "Engine/Comms/DynamicCommsHandler.h"
#include "Engine/Comms/DynamicCommsOptionFamilies.h"
#include "Engine/Comms/DynamicCommsStage.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/TradeNetwork/FactionAICargoBuySellCheck.h"
#include "Engine/People/Person.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Scalar.h"
#include "Platform/Text/Format.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Cargo/CargoPickerScreen.h"
#include "UI/Screens/Dialog/DialogController.h"

namespace {

constexpr float EquipmentBuyMultiplier = 1.8f;  // NPCs pay well for equipment they cannot buy at stations

enum class AITrade { Buy = 1, Sell = -1 };  // from the NPC's side

struct CommsTradeCargoItem {
    Ref<CargoClass> cargoClass;
    int Price = 0;     // credits a unit
    int Quantity = 0;  // on offer, then as picked
};

Ref<Unit> TargetUnit(const std::shared_ptr<ICommsHandler>& handler) {
    const Ref<Person> pilot = handler ? handler->GetOwnerPilot() : Ref<Person>{};
    if (!pilot || !pilot->IsPilot()) return {};
    const Ref<Unit> unit = pilot->GetCurrentUnit();
    return unit && unit->GetFaction() == pilot->GetFaction() && unit->GetCargoBayComponent() ? unit : Ref<Unit>{};
}

Ref<CargoBayComponent> LocalCargoBay() {
    const Ref<Unit> unit = EngineKVO::Instance()->GetLocalUnit();
    return unit && UnitExtensions::IsPilottedByPlayer(*unit) ? unit->GetCargoBayComponent() : Ref<CargoBayComponent>{};
}

// The most a buyer with these credits can pay for at this price; nothing at no price.
int Affordable(std::int64_t credits, int price) { return price > 0 ? SaturateToInt(credits / price) : 0; }

std::vector<CommsTradeCargoItem> ItemsToSellToTarget(CargoBayComponent& local, Unit& target, FactionAIBase& ai) {
    std::vector<CommsTradeCargoItem> items;
    const Ref<Faction> player = EngineKVO::Instance()->GetLocalFaction();
    const Ref<CargoBayComponent> theirs = target.GetCargoBayComponent();
    const Ref<Faction> buyer = target.GetFaction();
    for (const CargoBayItem& held : local.GetCargoItems()) {
        if (!held.cargoClass || held.cargoClass->IsReserved) continue;
        const auto offer = FactionAICargoBuySellCheck::FactionWillBuyItem(ai, target, *held.cargoClass, held.Quantity, player);
        if (!offer) continue;
        int price = offer->Price;
        if (held.cargoClass->IsEquipment) price = CeilToInt(static_cast<double>(static_cast<float>(price) * EquipmentBuyMultiplier));
        if (price <= 0 || !buyer) continue;
        int quantity = std::min({theirs->GetFreeSpaceFor(*held.cargoClass), held.Quantity, Affordable(buyer->GetCredits(), price)});
        if (offer->MaxQuantity) quantity = std::min(quantity, *offer->MaxQuantity);
        if (quantity >= 1) items.push_back({held.cargoClass, price, quantity});
    }
    return items;
}

std::vector<CommsTradeCargoItem> ItemsToBuyFromTarget(CargoBayComponent& local, Unit& target, FactionAIBase& ai) {
    std::vector<CommsTradeCargoItem> items;
    const Ref<Faction> player = EngineKVO::Instance()->GetLocalFaction();
    if (!player) return items;
    for (const CargoBayItem& held : target.GetCargoBayComponent()->GetCargoItems()) {
        if (!held.cargoClass || held.cargoClass->IsReserved) continue;
        const auto offer = FactionAICargoBuySellCheck::FactionWillSellItem(ai, target, *held.cargoClass, player);
        if (!offer || offer->Price <= 0) continue;
        int quantity = std::min({local.GetFreeSpaceFor(*held.cargoClass), held.Quantity, Affordable(player->GetCredits(), offer->Price)});
        if (offer->MaxQuantity) quantity = std::min(quantity, *offer->MaxQuantity);
        if (quantity >= 1) items.push_back({held.cargoClass, offer->Price, quantity});
    }
    return items;
}

class ConfirmCargoTradeStage : public DynamicCommsStage {
public:
    ConfirmCargoTradeStage(CommsTradeCargoItem item, AITrade trade) : Item(item), aiTrade(trade) {}

    std::int64_t CostOfTrade() const { return std::int64_t{Item.Price} * Item.Quantity; }

    void Show(ICommsController&) override {
        ClearOptions();
        const bool buys = aiTrade == AITrade::Buy;
        const int total = SaturateToInt(CostOfTrade());
        SetMessage(std::make_shared<DynamicCommsMessage>(
            Format("{0} {1}", buys ? "I'll buy from you" : "I'll sell to you",
                   Format("{0}x {1} for {2} credits each (Total {3})", TextFormattingHelper::FormatCargoAmount(Item.Quantity),
                          Item.cargoClass ? Item.cargoClass->ClassName : "", TextFormattingHelper::FormatCredits(Item.Price),
                          TextFormattingHelper::FormatCredits(total)))));
        AddNevermindOption();
        const CommsTradeCargoItem item = Item;
        const AITrade trade = aiTrade;
        const Ref<Unit> target = TargetUnit(GetHandler());
        AddOption(std::make_shared<CommsStageEventOption>(
            buys ? std::string("Ok") : CommsHelper::FormatMessageWithCreditsCost("Ok", total),
            [item, trade, target](CommsStageEventOption&, ICommsController& commsController) {
                const Ref<EngineKVO> engine = EngineKVO::Instance();
                const Ref<Faction> player = engine->GetLocalFaction();
                if (!item.cargoClass || !player) return;
                const int q = trade == AITrade::Sell ? item.Quantity : -item.Quantity;
                const int credits = SaturateToInt(std::int64_t{item.Price} * q);
                engine->TransferToPlayerCargoWithMsg(*item.cargoClass, q, false);
                const Ref<Faction> npc = target ? target->GetFaction() : Ref<Faction>{};
                engine->AddCreditsToPlayerFactionWithMsg(-credits, FactionTransactionType::Trade, npc, {}, item.cargoClass);
                if (target && target->GetCargoBayComponent()) target->GetCargoBayComponent()->AddToCargo(*item.cargoClass, -q, false);
                if (npc) npc->ApplyTransaction(credits, FactionTransactionType::Trade, player);
                commsController.GoToHandlerDefaultStage();
            }));
    }

    CommsTradeCargoItem Item;

private:
    AITrade aiTrade;
};

class CargoTradeOption : public DynamicCommsStageOption {
public:
    CargoTradeOption(std::string text, AITrade trade, std::vector<CommsTradeCargoItem> items)
        : DynamicCommsStageOption(std::move(text)), aiTrade(trade), CargoItems(std::move(items)) {}

    void Select(ICommsController&) override {
        if (CargoItems.empty()) return;
        std::vector<std::shared_ptr<CargoPickerItem>> picks;
        for (const CommsTradeCargoItem& item : CargoItems)
            picks.push_back(std::make_shared<CargoPickerItem>(
                CargoPickerItem{item.cargoClass, 1, item.Quantity, aiTrade == AITrade::Sell ? "can be bought" : "can be sold"}));
        const std::vector<CommsTradeCargoItem> items = CargoItems;
        const AITrade trade = aiTrade;
        ScreenNavigatorExtensions::ShowCargoPickerScreen(
            picks,
            [items, trade](CargoPickerScreen& picker, const std::optional<CargoPickerResult>& result) {
                const auto match = result ? std::ranges::find_if(items, [&](const auto& item) { return item.cargoClass == result->cargoClass; })
                                          : items.end();
                const Ref<DialogController> comms = EngineKVO::Instance()->GetDialogController();
                if (match == items.end() || !comms) {
                    picker.CloseIfCurrent();
                    return;
                }
                CommsTradeCargoItem picked = *match;
                picked.Quantity = result->Quantity;
                const auto stage = std::make_shared<ConfirmCargoTradeStage>(picked, trade);
                stage->SetHandler(std::dynamic_pointer_cast<DynamicCommsHandler>(comms->GetCommsHandler()));
                comms->ChangeStage(stage);
            },
            "Select Cargo...", false);
    }

private:
    AITrade aiTrade;

public:
    std::vector<CommsTradeCargoItem> CargoItems;
};

}  // namespace

namespace CargoTradeOptionsController {

void PopulateOptions(DynamicCommsInitialStage& greeting) {
    const std::shared_ptr<ICommsHandler> handler = greeting.GetHandler();
    const Ref<Unit> target = TargetUnit(handler);
    const Ref<CargoBayComponent> local = LocalCargoBay();
    const Ref<Faction> owner = handler ? handler->GetOwnerFaction() : Ref<Faction>{};
    const Ref<Faction> player = EngineKVO::Instance()->GetLocalFaction();
    if (!target || !local || !owner || !owner->GetFactionAI() || !owner->GetFactionAI()->WillTradeWith(player)) return;
    FactionAIBase& ai = *owner->GetFactionAI();
    const auto group = std::make_shared<CommsStageOptionGroup>("Cargo...");
    std::vector<CommsTradeCargoItem> sell = ItemsToSellToTarget(*local, *target, ai);
    if (!sell.empty()) {
        const auto option = std::make_shared<CargoTradeOption>("Sell Cargo...", AITrade::Buy, std::move(sell));
        option->SetOptionGroup(group);
        greeting.AddOption(option);
    }
    std::vector<CommsTradeCargoItem> buy = ItemsToBuyFromTarget(*local, *target, ai);
    if (!buy.empty()) {
        const auto option = std::make_shared<CargoTradeOption>("Buy Cargo...", AITrade::Sell, std::move(buy));
        option->SetOptionGroup(group);
        greeting.AddOption(option);
    }
}

}  // namespace CargoTradeOptionsController
