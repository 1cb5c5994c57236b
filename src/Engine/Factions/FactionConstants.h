#pragma once

// Limits on a faction's money.
namespace FactionConstants {
inline constexpr int MaxCredits = 1'999'999'999;
inline constexpr int MaxCreditsReserve = 1'000'000;
}  // namespace FactionConstants
