/*
 * Lists a faction's recent credit movements and ties the selected one to a unit button and a
 * waypoint. update calls RefreshTransactions, which compares the faction's last transaction time
 * with the stored one and normally rebuilds the list only when it has moved on. A selection change
 * or a refresh passes the selected transaction's location to the unit button. Rows build their
 * text and colour with static helpers that work from their arguments alone.
 */
#include "UI/Screens/Factions/FactionTransactionsScreen.h"

#include <cstdlib>
#include <functional>

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionTransaction.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Widgets/Label.h"
#include "UI/Controls/Units/UnitContextButton.h"

DESCRIBE(FactionTransactionsItemList) {}
DESCRIBE(FactionTransactionsItem) {
    schema.Fields(REQUIRED(ValueText), REQUIRED(BalanceText), REQUIRED(LocationText), REQUIRED(FactionText),
                  REQUIRED(DescriptionText));
}
DESCRIBE(FactionTransactionsScreen) {
    schema.Fields(REQUIRED(TransactionsItemList), REQUIRED(UnitContextButton)).Actions(ACTION(SetWaypointButtonClick));
}

// Rows

std::string FactionTransactionsItem::GetTransactionCountText(std::optional<int> count) {
    // The prefix carries its own trailing space and is empty without a count, so callers can join
    // it to a name without testing. A count of zero is still a count and gets a prefix.
    return count ? TextFormattingHelper::FormatNumber(*count) + "x " : "";
}

std::string FactionTransactionsItem::GetTransactionCountText(const FactionTransaction& transaction) {
    return GetTransactionCountText(transaction.RelatedCount);
}

Colour FactionTransactionsItem::GetItemColor(int value, const EngineKVO& engine) {
    // Zero is neither income nor spending and gets the neutral colour.
    return value < 0 ? engine.CreditsDownColor : (value > 0 ? engine.CreditsUpColor : engine.CreditsNeutralColor);
}

// Builds the row's wording from the transaction type. Class and cargo references may be null, so
// the cases that use them fall back to a general phrase: a ship purchase without a unit class
// reads "Ship Purchase".
std::string FactionTransactionsItem::GetTransactionDescription(const FactionTransaction& transaction, bool isPurchase) {
    using Type = FactionTransactionType;
    const std::string deal = isPurchase ? "Purchase" : "Sale";
    const std::string count = GetTransactionCountText(transaction);
    const Ref<UnitClass> unitClass = transaction.RelatedUnitClass;
    const Ref<CargoClass> cargoClass = transaction.RelatedCargoClass;
    switch (transaction.TransactionType) {
        case Type::ShipRepairs: return "Repairs";
        case Type::ShipPurchase:
            return unitClass ? count + unitClass->GetClassAndSeriesName(false) + " " + deal : "Ship " + deal;
        case Type::EquipmentPurchase: return "Equipment " + deal;
        case Type::Trade: {
            if (!cargoClass) return "Trade " + deal;
            // The count may be negative here, but the word for the deal already tells the
            // direction, so the sign is dropped: -20 is shown as 20. A missing count stays missing
            // and adds no prefix.
            const std::optional<int> absolute =
                transaction.RelatedCount ? std::optional(std::abs(*transaction.RelatedCount)) : std::nullopt;
            return GetTransactionCountText(absolute) + cargoClass->GetShortNameIfAssigned() + " " + deal;
        }
        case Type::Tax:
            // Each branch returns, the default included, so control does not fall through into the
            // mission case.
            switch (transaction.TaxType) {
                case FactionTransactionTaxType::ShipSale:
                    return unitClass ? "Tax on sale of " + count + unitClass->GetClassAndSeriesName(true)
                                     : "Tax on ship sale";
                case FactionTransactionTaxType::CargoSale:
                    return cargoClass ? "Tax on sale of " + count + cargoClass->ClassName : "Tax on goods";
                case FactionTransactionTaxType::PassengerFare: return "Tax on " + count + "passenger fares";
                default: return "Tax";
            }
        case Type::Mission: return "Mission Reward";
        case Type::MiscPurchase: return "Miscellaneous";
        case Type::PassengerFare: return count + "Fares";
        case Type::Scratchcard: return "Scratchcard";
        case Type::SectorIncome: return "Sector income";
        case Type::StationBuild: return unitClass ? "Build " + unitClass->GetClassAndSeriesName(true) : "Build Station";
        case Type::UnitDismantled:
            return unitClass ? "Dismantled " + unitClass->GetClassAndSeriesName(false) : "Dismantled unit";
        case Type::FleetTransfer: return "Fleet transfer";
        // These types have no wording of their own and show their enum name.
        case Type::Unknown:
        case Type::Gift:
        case Type::Salvage:
        case Type::Bounty:
        case Type::Tribute: return EnumName(transaction.TransactionType);
    }
    // Reached by a value that none of the cases above names.
    return "Unknown";
}

void FactionTransactionsItem::Refresh() {
    // Item must be set before this runs, as it is dereferenced at once.
    const FactionTransaction& transaction = *Item;
    ValueText->SetText(TextFormattingHelper::FormatCredits(transaction.Value));
    ValueText->SetColour(GetItemColor(transaction.Value, *EngineKVO::Instance()));
    BalanceText->SetText(TextFormattingHelper::FormatCredits(transaction.CurrentBalance));
    LocationText->SetText(transaction.Location ? UnitExtensions::GetFriendlyName(*transaction.Location, false) : "-");
    // The sign of the value decides the wording: -500 counts as a purchase, 500 as a sale, and 0
    // also as a sale.
    DescriptionText->SetText(GetTransactionDescription(transaction, transaction.Value < 0));
    // Factions made on the fly, such as a freelancer's new fleet, often have no short name.
    FactionText->SetText(transaction.OtherFaction ? transaction.OtherFaction->GetShortNameElseLong() : "-");
}

// The screen

void FactionTransactionsScreen::awake() {
    EngineScreen::awake();
    TransactionsItemList->SelectedItemChanged.Subscribe(*this,
                                                        [this](auto&, auto&&, auto&&) { RefreshUnitContextButton(); });
}

const std::vector<FactionTransaction>& FactionTransactionsScreen::GetTransactions() const {
    // Needs a faction; RefreshTransactions tests for one before it calls this.
    return faction->GetRecentTransactions();
}

void FactionTransactionsScreen::refresh() {
    RefreshTransactions();
    RefreshUnitContextButton();
}

void FactionTransactionsScreen::update() { RefreshTransactions(); }

void FactionTransactionsScreen::RefreshTransactions() {
    if (!faction) return;
    // Skips the rebuild when nothing newer was recorded: with 120 stored, a last time of 120
    // returns here and 135 goes on. A stored 0 never returns here, so the list is filled the first
    // time and rebuilt on updates until a transaction time is known.
    if (lastTransactionTime != 0 && lastTransactionTime >= faction->GetLastTransactionTime()) return;
    FactionTransactionsItemList::Items items;
    // Each row gets a record of its own, so the list does not point into the faction's collection,
    // which can change while rows are shown.
    for (const FactionTransaction& transaction : GetTransactions())
        items.push_back(std::make_shared<FactionTransaction>(transaction));
    // A transaction still listed keeps its record, so that its row keeps the selection and a finger on it when nothing
    // new was recorded, as when a purse other than the faction's paid, or after a load, before the first transaction.
    TransactionsItemList->SetItems(TransactionsItemList->KeepListedRecords(std::move(items), std::equal_to<>()));
    // Stored only after the list has been filled, so that the next update can return early.
    lastTransactionTime = faction->GetLastTransactionTime();
}

void FactionTransactionsScreen::RefreshUnitContextButton() {
    const std::shared_ptr<FactionTransaction> selected = TransactionsItemList->GetFirstSelectedItem();
    // With nothing selected the button is given a null unit, which replaces the one from an
    // earlier selection.
    UnitContextButton->SetUnit(selected ? selected->Location : nullptr);
}

void FactionTransactionsScreen::SetWaypointButtonClick() {
    const Ref<GamePlayer> player = EngineKVO::Instance()->GetLocalPlayer();
    const std::shared_ptr<FactionTransaction> selected = TransactionsItemList->GetFirstSelectedItem();
    // A transaction may have no location, in which case the click does nothing.
    if (player && selected && selected->Location) player->SetCustomWaypointToUnit(selected->Location, true, true);
}
