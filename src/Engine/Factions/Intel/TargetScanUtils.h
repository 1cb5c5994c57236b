#pragma once

#include "Platform/Scene/Ref.h"

class Unit;

// Which units can be given a close scan.
namespace TargetScanUtils {
bool CanScan(Ref<Unit> unit);
bool CanPlayerScan(Ref<Unit> unit);
}  // namespace TargetScanUtils
