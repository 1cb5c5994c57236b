// Trading cargo with a hailed NPC ship, in space.

#include "Engine/Comms/CargoOptionsController.h"

#include <cmath>

#include "Common/Factions/FactionTransactionType.h"
#include "Common/Units/TradeType.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Cargo/CargoPickerItem.h"
#include "Engine/Comms/CommsHelper.h"
#include "Engine/Comms/CommsOptions.h"
#include "Engine/Comms/DynamicCommsHandler.h"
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

namespace {

// The most a buyer with these credits can pay for at this price; nothing at no price.
int Affordable(std::int64_t credits, int price) { return price > 0 ? SaturateToInt(credits / price) : 0; }

// The stage that states the deal picked and makes it. The NPC's trade type tells who pays: it buys, or it sells.
class ConfirmCargoTradeStage : public DynamicCommsStage {
public:
    ConfirmCargoTradeStage(CommsTradeCargoItem item, TradeType aiTradeType)
        : AITradeType(aiTradeType), Item(std::move(item)) {}

    // One factor is widened before multiplying, so 50,000 credits times 100,000 units gives
    // 5,000,000,000 instead of overflowing an int.
    std::int64_t CostOfTrade() const { return std::int64_t{Item.Price} * Item.Quantity; }

    // Builds the text and both replies afresh on each showing. The old options are cleared first,
    // or a second showing would add another pair.
    void Show(ICommsController&) override {
        ClearOptions();
        const bool buys = AITradeType == TradeType::Buy;
        // The formatters take an int, so a total beyond its range is shown as the largest int.
        const int total = SaturateToInt(CostOfTrade());
        SetMessage(std::make_shared<DynamicCommsMessage>(Format(
            "{0} {1}", buys ? "I'll buy from you" : "I'll sell to you",
            Format("{0}x {1} for {2} credits each (Total {3})", TextFormattingHelper::FormatCargoAmount(Item.Quantity),
                   Item.cargoClass ? Item.cargoClass->ClassName : "", TextFormattingHelper::FormatCredits(Item.Price),
                   TextFormattingHelper::FormatCredits(total)))));
        AddNevermindOption();
        // The reply captures copies of the deal rather than the stage, because the stage may be
        // gone by the time the callback runs or while it is running.
        const CommsTradeCargoItem item = Item;
        const TradeType trade = AITradeType;
        const std::shared_ptr<ICommsHandler> handler = GetHandler();
        // The bay is looked up when the stage is shown, not when the deal is accepted, and the
        // callback keeps the Ref. Without a handler it stays empty.
        const Ref<CargoBayComponent> targetBay =
            handler ? CargoOptionsController::GetTargetCargoBay(*handler) : Ref<CargoBayComponent>{};
        // The cost is added to the label only when the NPC sells, since that is when the player
        // pays.
        AddOption(std::make_shared<CommsStageEventOption>(
            buys ? std::string("Ok") : CommsHelper::FormatMessageWithCreditsCost("Ok", total),
            [item, trade, targetBay](CommsStageEventOption&, ICommsController& commsController) {
                const Ref<EngineKVO> engine = EngineKVO::Instance();
                const Ref<Faction> player = engine->GetLocalFaction();
                if (!item.cargoClass || !player) return;
                // q is the change in the player's hold and credits is what the player pays, both
                // negative when the NPC buys. If the NPC sells 5 units at 20, q is 5 and credits
                // 100: the player gains 5 units and loses 100 credits, the NPC the reverse. If it
                // buys them, q is -5 and credits -100, so each of the four bookings below changes
                // sign.
                const int q = trade == TradeType::Sell ? item.Quantity : -item.Quantity;
                const int credits = SaturateToInt(std::int64_t{item.Price} * q);
                engine->TransferToPlayerCargoWithMsg(*item.cargoClass, q, false);
                // The NPC's faction is read from the ship at the moment of the deal. Its hold and
                // its credits are booked separately, each only if its owner was found.
                const Ref<Unit> target = targetBay ? targetBay->GetUnit() : Ref<Unit>{};
                const Ref<Faction> npc = target ? target->GetFaction() : Ref<Faction>{};
                engine->AddCreditsToPlayerFactionWithMsg(-credits, FactionTransactionType::Trade, npc, {},
                                                         item.cargoClass);
                if (targetBay) targetBay->AddToCargo(*item.cargoClass, -q, false);
                if (npc) npc->ApplyTransaction(credits, FactionTransactionType::Trade, player);
                commsController.GoToHandlerDefaultStage();
            }));
    }

    TradeType AITradeType = TradeType::Buy;
    CommsTradeCargoItem Item;
};

// "Sell Cargo..." or "Buy Cargo...": picks one line of the offer and a quantity, then asks to confirm.
class CargoTradeOption : public DynamicCommsStageOption, public std::enable_shared_from_this<CargoTradeOption> {
public:
    CargoTradeOption(std::string text, TradeType aiTradeType, std::vector<CommsTradeCargoItem> items)
        : DynamicCommsStageOption(std::move(text)), CargoItems(std::move(items)), aiTradeType(aiTradeType) {}

    // Offers each line to the picker with 1 and the line's quantity as the bounds, then matches
    // the answer back to a line by cargo class, since the picker's result carries no price.
    void Select(ICommsController& commsController) override {
        if (CargoItems.empty()) return;
        std::vector<std::shared_ptr<CargoPickerItem>> picks;
        for (const CommsTradeCargoItem& item : CargoItems)
            picks.push_back(std::make_shared<CargoPickerItem>(CargoPickerItem{
                item.cargoClass, 1, item.Quantity, aiTradeType == TradeType::Sell ? "can be bought" : "can be sold"}));
        const Ref<ICommsController> comms = &commsController;
        commsController.PickCargo(
            std::move(picks), "Select Cargo...",
            [option = shared_from_this(), comms](const std::optional<CargoPickerResult>& result) {
                std::vector<CommsTradeCargoItem>& items = option->CargoItems;
                // A cancelled pick has no result and is mapped to end(), so it takes the same way
                // out as a class that is not in the list: the conversation stays where it was.
                const auto match =
                    result ? std::ranges::find_if(
                                 items, [&](const auto& item) { return item.cargoClass == result->cargoClass; })
                           : items.end();
                if (match == items.end() || !comms) return;
                match->Quantity = result->Quantity;
                option->OnCargoItemPicked(*comms, *match);
            });
    }

    // The stage copies the line, so later changes to CargoItems do not reach the deal being
    // confirmed.
    virtual void OnCargoItemPicked(ICommsController& comms, const CommsTradeCargoItem& cargoItem) {
        const auto stage = std::make_shared<ConfirmCargoTradeStage>(cargoItem, aiTradeType);
        // The handler has to be set before the stage is shown, because Show finds the NPC's bay
        // through it. If the current handler is of another kind, the cast gives null and the stage
        // has no bay to trade with.
        stage->SetHandler(std::dynamic_pointer_cast<DynamicCommsHandler>(comms.GetCommsHandler()));
        comms.ChangeStage(stage);
    }

    std::vector<CommsTradeCargoItem> CargoItems;

private:
    TradeType aiTradeType = TradeType::Buy;
};

}  // namespace

namespace CargoOptionsController {

Ref<CargoBayComponent> GetTargetCargoBay(const ICommsHandler& commsHandler) {
    const Ref<Person> pilot = commsHandler.GetOwnerPilot();
    if (!pilot || !pilot->IsPilot()) return {};
    const Ref<Unit> unit = pilot->GetCurrentUnit();
    return unit && unit->GetFaction() == pilot->GetFaction() ? unit->GetCargoBayComponent() : Ref<CargoBayComponent>{};
}

Ref<CargoBayComponent> GetLocalCargoBay() {
    const Ref<Unit> unit = EngineKVO::Instance()->GetLocalUnit();
    return unit && UnitExtensions::IsPilottedByPlayer(*unit) ? unit->GetCargoBayComponent() : Ref<CargoBayComponent>{};
}

bool CanTradeCargoClass(const CargoClass& cargoClass) { return !cargoClass.IsReserved; }

// Each held line gets a price from the buyer's faction and the smallest of several caps as its
// quantity. With room for 40, 30 held and 1000 credits at a price of 50, the caps are 40, 30 and
// 20, so 20 are offered; a MaxQuantity of 15 would lower that to 15.
std::vector<CommsTradeCargoItem> GetCargoItemsToSellToTarget(CargoBayComponent& localCargoBay,
                                                             CargoBayComponent& targetCargoBay,
                                                             FactionAIBase& targetFactionAI) {
    std::vector<CommsTradeCargoItem> items;
    const Ref<Faction> player = EngineKVO::Instance()->GetLocalFaction();
    const Ref<Unit> target = targetCargoBay.GetUnit();
    const Ref<Faction> buyer = target ? target->GetFaction() : Ref<Faction>{};
    // The buyer's credits are needed for the cap below. A buyer can only come from a target, so
    // past this point target can be dereferenced.
    if (!buyer) return items;
    for (const CargoBayItem& held : localCargoBay.GetCargoItems()) {
        if (!held.cargoClass || !CanTradeCargoClass(*held.cargoClass)) continue;
        const auto offer = FactionAICargoBuySellCheck::FactionWillBuyItem(targetFactionAI, *target, *held.cargoClass,
                                                                          held.Quantity, player);
        if (!offer) continue;
        int price = offer->Price;
        // Equipment is marked up and rounded up to a whole credit: 101 times 1.8 is 181.8, which
        // becomes 182. This must come before the quantity is worked out, so that the buyer's
        // credits are measured against the raised price.
        if (held.cargoClass->IsEquipment)
            price = CeilToInt(static_cast<double>(static_cast<float>(price) * EquipmentBuyMultiplier));
        if (price <= 0) continue;
        int quantity = std::min(
            {targetCargoBay.GetFreeSpaceFor(*held.cargoClass), held.Quantity, Affordable(buyer->GetCredits(), price)});
        // An offer without MaxQuantity sets no further limit.
        if (offer->MaxQuantity) quantity = std::min(quantity, *offer->MaxQuantity);
        // A full hold or an empty purse brings the quantity to 0, and such a line is left out. An
        // empty result therefore means there is nothing to sell, which PopulateOptions relies on.
        if (quantity >= 1) items.push_back({held.cargoClass, price, quantity});
    }
    return items;
}

// The mirror of the sale above: the player's free space and credits and the NPC's stock are the
// caps. The faction's price is used as it stands, with no markup for equipment.
std::vector<CommsTradeCargoItem> GetCargoItemsToBuyFromTarget(CargoBayComponent& localCargoBay,
                                                              CargoBayComponent& targetCargoBay,
                                                              FactionAIBase& targetFactionAI) {
    std::vector<CommsTradeCargoItem> items;
    const Ref<Faction> player = EngineKVO::Instance()->GetLocalFaction();
    const Ref<Unit> target = targetCargoBay.GetUnit();
    if (!player || !target) return items;
    for (const CargoBayItem& held : targetCargoBay.GetCargoItems()) {
        if (!held.cargoClass || !CanTradeCargoClass(*held.cargoClass)) continue;
        const auto offer =
            FactionAICargoBuySellCheck::FactionWillSellItem(targetFactionAI, *target, *held.cargoClass, player);
        if (!offer || offer->Price <= 0) continue;
        int quantity = std::min({localCargoBay.GetFreeSpaceFor(*held.cargoClass), held.Quantity,
                                 Affordable(player->GetCredits(), offer->Price)});
        if (offer->MaxQuantity) quantity = std::min(quantity, *offer->MaxQuantity);
        if (quantity >= 1) items.push_back({held.cargoClass, offer->Price, quantity});
    }
    return items;
}

// Needs both bays and an owner faction whose AI will trade with the player; otherwise the greeting
// is left as it was. The offers are worked out here, so their prices and quantities date from the
// moment the options are built.
void PopulateOptions(DynamicCommsInitialStage& greeting) {
    const std::shared_ptr<ICommsHandler> handler = greeting.GetHandler();
    const Ref<CargoBayComponent> target = handler ? GetTargetCargoBay(*handler) : Ref<CargoBayComponent>{};
    const Ref<CargoBayComponent> local = GetLocalCargoBay();
    const Ref<Faction> owner = handler ? handler->GetOwnerFaction() : Ref<Faction>{};
    const Ref<Faction> player = EngineKVO::Instance()->GetLocalFaction();
    if (!target || !local || !owner || !owner->GetFactionAI() || !owner->GetFactionAI()->WillTradeWith(player)) return;
    FactionAIBase& ai = *owner->GetFactionAI();
    // Both options point to this one group object. The greeting is never given the group itself,
    // only options that belong to it.
    const auto group = std::make_shared<CommsStageOptionGroup>("Cargo...");
    const auto add = [&](std::string text, TradeType aiTradeType, std::vector<CommsTradeCargoItem> items) {
        if (items.empty()) return;
        const auto option = std::make_shared<CargoTradeOption>(std::move(text), aiTradeType, std::move(items));
        option->SetOptionGroup(group);
        greeting.AddOption(option);
    };
    // The labels speak from the player's side and the trade types from the NPC's, so selling cargo
    // goes with Buy. Swapping the types would reverse who pays in ConfirmCargoTradeStage.
    add("Sell Cargo...", TradeType::Buy, GetCargoItemsToSellToTarget(*local, *target, ai));
    add("Buy Cargo...", TradeType::Sell, GetCargoItemsToBuyFromTarget(*local, *target, ai));
}

}  // namespace CargoOptionsController
