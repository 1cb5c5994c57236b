#pragma once

class Unit;

// Which abandoned units may be claimed.
namespace ClaimUnitHelper {
bool CanClaimUnit(const Unit& unit);
}
