#pragma once

class CargoTrader;

// Keeps NPC stations from clogging, by cutting every stock when the hold is nearly full.
namespace TraderCargoTrimmer {

bool Trim(CargoTrader& trader);  // true when it cut anything

}  // namespace TraderCargoTrimmer
