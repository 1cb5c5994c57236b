/*
 * Settles a scratch card in two steps over one prize table: Draw picks the prize by lottery, then
 * Generate lays out slots that agree with it. Both work on a random generator passed in and keep
 * no state of their own. The setup's ticket sum turns a row's TicketCount into its chance, and
 * null rows of the table are skipped throughout.
 */
#include "UI/Screens/Scratchcard/Scratchcards.h"

#include <algorithm>
#include <set>

#include "Math/Random.h"
#include "Platform/Rendering/Sprite.h"

DESCRIBE(ScratchcardSeller) {}
DESCRIBE(ScratchcardPrize) { schema.Fields(FIELD(PrizeValue), FIELD(TicketCount), FIELD(Sprite)); }
DESCRIBE(ScratchcardSetup) { schema.Fields(FIELD(Prizes), FIELD(CostPerCard)); }
DESCRIBE(ScratchcardDrawer) {}
DESCRIBE(ScratchcardGenerator) {}

std::int64_t ScratchcardSetup::GetNumTickets() const {
    std::int64_t tickets = 0;
    for (const Ref<ScratchcardPrize>& prize : Prizes)
        if (prize) tickets += prize->TicketCount;
    return tickets;
}

// The value is widened before it is multiplied: 5,000 tickets of 1,000,000 credits make
// 5,000,000,000, more than a 32-bit int holds.
std::int64_t ScratchcardSetup::GetTotalWinnings() const {
    std::int64_t winnings = 0;
    for (const Ref<ScratchcardPrize>& prize : Prizes)
        if (prize) winnings += std::int64_t{prize->PrizeValue} * prize->TicketCount;
    return winnings;
}

// The prizes from the least to the most valuable; a draw walks up their summed chances.
Ref<ScratchcardPrize> ScratchcardDrawer::Draw(const ScratchcardSetup& setup, RandomGenerator& random) {
    std::vector<Ref<ScratchcardPrize>> ordered;
    for (const Ref<ScratchcardPrize>& prize : setup.Prizes)
        if (prize) ordered.push_back(prize);
    if (ordered.empty()) return {};
    std::ranges::stable_sort(ordered, {}, [](const Ref<ScratchcardPrize>& prize) { return prize->PrizeValue; });

    const double tickets = static_cast<double>(setup.GetNumTickets());
    const auto chanceOf = [tickets](const ScratchcardPrize& prize) {
        return tickets > 0 ? prize.TicketCount / tickets : 0.0;
    };
    const double draw = random.NextDouble();
    size_t index = 0;
    double runningSum = chanceOf(*ordered[0]);
    // With 70 tickets at 0 credits and 30 at 500, a draw of 0.65 stays on the first prize and 0.75
    // reaches the second. A draw equal to the sum moves on, so a draw of 0 passes a first row that
    // has no tickets. The index check ends the walk at the last prize if rounding leaves the sum
    // just under 1.
    while (draw >= runningSum && index + 1 < ordered.size()) {
        ++index;
        runningSum += chanceOf(*ordered[index]);
    }
    return ordered[index];
}

ScratchcardGenerator::Slots ScratchcardGenerator::Generate(RandomGenerator& random, Ref<ScratchcardPrize> winningPrize,
                                                           const std::vector<Ref<ScratchcardPrize>>& allPrizes,
                                                           int slotCount, int matchingSlotsToWin) {
    Slots slots(static_cast<size_t>(std::max(0, slotCount)));
    std::vector<int> freeSlots;
    for (int i = 0; i < slotCount; ++i) freeSlots.push_back(i);
    // Without a table the slots stay null, but there are still slotCount of them.
    if (allPrizes.empty()) return slots;

    if (winningPrize && winningPrize->IsWinner())
        for (int i = 0; i < matchingSlotsToWin && !freeSlots.empty(); ++i)
            PopulateRandomSlotAndRemoveFromQueue(random, winningPrize, slots, freeSlots);

    // A table that cannot fill the card would keep drawing for ever.
    std::set<int> fillerValues;
    for (const Ref<ScratchcardPrize>& prize : allPrizes)
        if (prize && prize->PrizeValue >= 1 && prize != winningPrize &&
            (!winningPrize || prize->PrizeValue != winningPrize->PrizeValue))
            fillerValues.insert(prize->PrizeValue);
    // A filler value may appear at most matchingSlotsToWin - 1 times. For 9 slots and 3 to match,
    // a win leaves 6 free and needs 3 other values; a losing card needs 5, as 4 values fill just
    // 8. On a shortage the winning slots are already placed and the rest stay null.
    if (fillerValues.size() * static_cast<size_t>(std::max(0, matchingSlotsToWin - 1)) < freeSlots.size()) {
        Log::Error("The scratch card's prize table has too few prizes to fill {0} slots", slotCount);
        return slots;
    }

    while (!freeSlots.empty()) {
        const Ref<ScratchcardPrize> pick =
            allPrizes[static_cast<size_t>(random.Next(static_cast<int>(allPrizes.size())))];
        if (!pick || pick->PrizeValue < 1 || pick == winningPrize) continue;
        const auto sameValue = std::ranges::count_if(
            slots, [&](const Ref<ScratchcardPrize>& slot) { return slot && slot->PrizeValue == pick->PrizeValue; });
        // One more of this value would show a second win, so the pick is dropped and another
        // drawn.
        if (sameValue >= matchingSlotsToWin - 1) continue;
        PopulateRandomSlotAndRemoveFromQueue(random, pick, slots, freeSlots);
    }
    return slots;
}

// Needs at least one free slot. The random number indexes the list of free slots, not the card:
// with 2, 5 and 7 free, position 1 fills slot 5 and leaves 2 and 7.
void ScratchcardGenerator::PopulateRandomSlotAndRemoveFromQueue(RandomGenerator& random, Ref<ScratchcardPrize> prize,
                                                                Slots& slots, std::vector<int>& freeSlots) {
    const auto position = static_cast<size_t>(random.Next(static_cast<int>(freeSlots.size())));
    slots[static_cast<size_t>(freeSlots[position])] = prize;
    freeSlots.erase(freeSlots.begin() + static_cast<std::ptrdiff_t>(position));
}
