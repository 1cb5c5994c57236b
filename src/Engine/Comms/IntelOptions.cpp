// Buying what an AI faction knows of a sector through its pilot's comms.

#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Comms/CommsHelper.h"
#include "Engine/Comms/CommsOptions.h"
#include "Engine/Comms/DynamicCommsHandler.h"
#include "Engine/Comms/DynamicCommsOptionFamilies.h"
#include "Engine/Comms/DynamicCommsStage.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/Intel/IntelHelper.h"
#include "Engine/Player/IPlayerAlerts.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Platform/Scene/Port.h"
#include "Platform/Text/Format.h"
#include "Utils/CollectionExtensions.h"

namespace {

// Looked up anew at each use and may be null, so callers test it before reading credits or intel.
Ref<Faction> IntelBuyer() { return EngineKVO::Instance()->GetLocalFaction(); }

// Starts from the units the seller has discovered in the sector and the player has not, then keeps
// those that pass both the general purchase check and the seller AI's own consent. Without a
// player, seller intel or a faction AI the list is empty, which callers read as nothing for sale.
std::vector<Ref<Unit>> SellableUnits(Faction& seller, Sector& sector) {
    const Ref<Faction> player = IntelBuyer();
    std::vector<Ref<Unit>> units;
    if (!player || !seller.Intel || !seller.GetFactionAI()) return units;
    for (const Ref<Unit>& unit : seller.Intel->GetDiscoveredUnitsInSceneWhichOtherFactionHasnt(sector, *player))
        if (unit && IntelHelper::CanPlayerBuySectorIntelOnUnit(*unit) &&
            seller.GetFactionAI()->WillSellIntelItemTo(player, *unit))
            units.push_back(unit);
    return units;
}

// A sector qualifies once at least one unit in it can be sold, so the full unit search runs for
// each sector the seller knows. Ids that no longer resolve to a sector are passed over.
std::vector<Ref<Sector>> GetSectorsForWhichIntelCanBeBought(Faction& seller) {
    std::vector<Ref<Sector>> sectors;
    if (!seller.Intel) return sectors;
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    for (const int id : seller.Intel->DiscoveredSectorIds)
        if (const Ref<Sector> sector = engine->GetSectorById(id); sector && !SellableUnits(seller, *sector).empty())
            sectors.push_back(sector);
    return sectors;
}

// Quotes a price for one sector and carries out the sale. The unit list and its cost are kept as
// members between Show and the click, so that the player pays for and receives what was quoted.
class BuySectorIntelConfirmStage : public DynamicCommsStage {
public:
    explicit BuySectorIntelConfirmStage(Ref<Sector> sector) : sector(sector) {}

    void Show(ICommsController&) override {
        const std::shared_ptr<ICommsHandler> handler = GetHandler();
        const Ref<Faction> seller = handler ? handler->GetOwnerFaction() : Ref<Faction>{};
        // Worked out again each time the stage is shown, since the units for sale may have changed
        // since the sector was offered. A missing seller or sector gives an empty list.
        discoverableUnits = seller && sector ? SellableUnits(*seller, *sector) : std::vector<Ref<Unit>>{};
        costOfDiscoverableUnits = IntelHelper::GetCostToDiscoverUnits(discoverableUnits, IntelBuyer());
        ClearOptions();
        SetMessage(std::make_shared<DynamicCommsMessage>(
            Format("You want intel on the {0} sector?", sector ? sector->Name : "")));
        AddNevermindOption();
        AddOption(std::make_shared<CommsStageEventOption>(
            CommsHelper::FormatMessageWithCreditsCost("Ok", costOfDiscoverableUnits),
            [this, seller](CommsStageEventOption&, ICommsController& commsController) {
                const Ref<Faction> player = IntelBuyer();
                // Credits are checked at the click, not when the price is shown, because the
                // balance can change in between. With a price of 500, a player holding 499 gets
                // the alert and stays on this stage, while 500 is enough.
                if (!player || player->GetCredits() < costOfDiscoverableUnits) {
                    if (const Ref<IPlayerAlerts> alerts = Port<IPlayerAlerts>::Get())
                        alerts->ShowInsufficientCreditsMessageBox();
                    return;
                }
                const std::vector<Ref<Unit>> bought = discoverableUnits;  // the greeting below frees this stage
                // The sign carries the direction: a cost of 500 is booked as -500 for the player
                // here and as +500 for the seller below.
                EngineKVO::Instance()->AddCreditsToPlayerFactionWithMsg(-costOfDiscoverableUnits,
                                                                        FactionTransactionType::MiscPurchase, seller);
                if (seller)
                    seller->ApplyTransaction(costOfDiscoverableUnits, FactionTransactionType::MiscPurchase, player);
                for (const Ref<Unit>& unit : bought)
                    if (unit && player->Intel) player->Intel->DiscoverUnit(unit, true);
                // Payment and discovery must be finished by now, as they read the stage's members.
                // From here on only the local copy and the controller are used.
                commsController.GoToHandlerDefaultStage();
                commsController.ShowBoughtIntel(bought);
            }));
    }

private:
    Ref<Sector> sector;
    std::vector<Ref<Unit>> discoverableUnits;
    int costOfDiscoverableUnits = 0;
};

class BuySectorIntelOption : public DynamicCommsStageOption {
public:
    explicit BuySectorIntelOption(std::vector<Ref<Sector>> sectors)
        : DynamicCommsStageOption("Buy sector intel"), Sectors(std::move(sectors)) {}

    // Builds two lists for the map. Sectors stays as it is, the ones with something to sell, while
    // shown also takes in the player's present sector and those the player has discovered, without
    // duplicates. If A and B are for sale and the player is in C and knows B and D, shown becomes
    // A, B, C, D.
    void Select(ICommsController& commsController) override {
        std::vector<Ref<Sector>> shown = Sectors;
        const Ref<EngineKVO> engine = EngineKVO::Instance();
        if (const Ref<Sector> here = engine->GetLocalPlayerSector();
            here && !CollectionExtensions::Contains(shown, here))
            shown.push_back(here);
        if (const Ref<Faction> player = IntelBuyer(); player && player->Intel)
            for (const int id : player->Intel->DiscoveredSectorIds)
                if (const Ref<Sector> known = engine->GetSectorById(id);
                    known && !CollectionExtensions::Contains(shown, known))
                    shown.push_back(known);
        const Ref<ICommsController> comms = &commsController;
        // The callback captures the comms reference and not this option, which may be gone by the
        // time a sector is picked.
        commsController.PickSector("Select sector...", Sectors, std::move(shown),
                                   [comms](Sector& sector) { SectorPicked(comms, sector); });
    }

    // On the comms screen that offered the map, which outlives its conversations.
    static void SectorPicked(const Ref<ICommsController>& comms, Sector& sector) {
        if (!comms) return;
        const auto stage = std::make_shared<BuySectorIntelConfirmStage>(&sector);
        // Show finds the seller through the handler, so it has to be set before the stage is
        // entered. A handler of another type casts to null.
        stage->SetHandler(std::dynamic_pointer_cast<DynamicCommsHandler>(comms->GetCommsHandler()));
        comms->ChangeStage(stage);
    }

    // Fixed when the greeting is filled. The confirm stage searches for units again, so a sector
    // listed here can turn out to have none left.
    std::vector<Ref<Sector>> Sectors;
};

}  // namespace

namespace SectorIntelOptionsController {

// Asks first whether the seller deals with the player at all, and only then runs the costlier
// search through sectors and units. No option appears when that search finds nothing.
void PopulateOptions(DynamicCommsInitialStage& greeting) {
    const std::shared_ptr<ICommsHandler> handler = greeting.GetHandler();
    const Ref<Faction> seller = handler ? handler->GetOwnerFaction() : Ref<Faction>{};
    const Ref<Faction> player = IntelBuyer();
    if (!seller || !player || !seller->GetFactionAI() || !seller->GetFactionAI()->WillSellIntelTo(player)) return;
    std::vector<Ref<Sector>> sectors = GetSectorsForWhichIntelCanBeBought(*seller);
    if (sectors.empty()) return;
    const auto option = std::make_shared<BuySectorIntelOption>(std::move(sectors));
    option->SetOptionGroup(std::make_shared<CommsStageOptionGroup>("Intel..."));
    greeting.AddOption(option);
}

}  // namespace SectorIntelOptionsController
