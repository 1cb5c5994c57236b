/*
 * A plain value that describes one change to an account: when, why, how much and with whom.
 */
#pragma once

#include <optional>

#include "Common/Factions/FactionTransactionTaxType.h"
#include "Common/Factions/FactionTransactionType.h"
#include "Platform/Scene/Ref.h"

class CargoClass;
class Faction;
class Unit;
class UnitClass;

// One line of the player's account statement.
struct FactionTransaction {
    double GameWorldTime = 0;
    FactionTransactionType TransactionType = FactionTransactionType::Unknown;
    int Value = 0;           // negative when spent
    // With a Value of -300 and a balance of 700 here, the account held 1000 before.
    int CurrentBalance = 0;  // after the change
    Ref<Unit> Location;
    Ref<Faction> OtherFaction;
    Ref<CargoClass> RelatedCargoClass;
    Ref<UnitClass> RelatedUnitClass;
    FactionTransactionTaxType TaxType = FactionTransactionTaxType::None;
    // Optional, so that a count of zero differs from no count at all.
    std::optional<int> RelatedCount;

    // Compares every field, the time included, so equal payments made at different times are not
    // equal.
    bool operator==(const FactionTransaction&) const = default;
};
