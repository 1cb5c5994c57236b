#pragma once

#include "Platform/Scene/Ref.h"

class Unit;

// Which abandoned units may be claimed.
namespace ClaimUnitHelper {
bool CanClaimUnit(const Unit& unit);
bool IsClaimableUnitType(Ref<Unit> unit);  // a living ship or station
}  // namespace ClaimUnitHelper
