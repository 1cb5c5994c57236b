#pragma once

#include "Common/Enum.h"

// What a tax was raised on.
enum class FactionTransactionTaxType {
    None = 0,
    ShipSale = 1,
    CargoSale = 2,
    PassengerFare = 3,
};
ENUM_NAMES(FactionTransactionTaxType, None, ShipSale, CargoSale, PassengerFare)
