#pragma once

#include <cstdint>

#include "Platform/Scene/Component.h"

class RandomGenerator;
class Sprite;

// Marks a station class whose docked view sells scratch cards.
class ScratchcardSeller : public Component {
    COMPONENT(ScratchcardSeller, Component)
};

// One row of a card's prize table: what it pays and how many tickets of the lottery carry it.
class ScratchcardPrize : public Component {
    COMPONENT(ScratchcardPrize, Component)

public:
    int PrizeValue = 0;  // credits; 0 or less is no win
    int TicketCount = 0;
    Ref<::Sprite> Sprite;  // the picture in a slot

    bool IsWinner() const { return PrizeValue > 0; }
};

// The price of a card and its prize table, with the sums that tell how generous it is.
class ScratchcardSetup : public Component {
    COMPONENT(ScratchcardSetup, Component)

public:
    std::vector<Ref<ScratchcardPrize>> Prizes;
    int CostPerCard = 1000;

    std::int64_t GetNumTickets() const;
    std::int64_t GetTotalFund() const { return GetNumTickets() * CostPerCard; }
    std::int64_t GetTotalWinnings() const;
    std::int64_t GetProfit() const { return GetTotalFund() - GetTotalWinnings(); }
};

// Decides the outcome of a card when it is bought: a lottery over the tickets of the prize table.
class ScratchcardDrawer : public Component {
    COMPONENT(ScratchcardDrawer, Component)

public:
    static Ref<ScratchcardPrize> Draw(const ScratchcardSetup& setup, RandomGenerator& random);
};

// Lays out the slots of a card so that the drawn prize, and nothing else, shows as often as a win needs.
class ScratchcardGenerator : public Component {
    COMPONENT(ScratchcardGenerator, Component)

public:
    using Slots = std::vector<Ref<ScratchcardPrize>>;

    // The table must hold enough distinct winning values to fill the other slots, or this never ends.
    static Slots Generate(RandomGenerator& random, Ref<ScratchcardPrize> winningPrize,
                          const std::vector<Ref<ScratchcardPrize>>& allPrizes, int slotCount, int matchingSlotsToWin);
    static void PopulateRandomSlotAndRemoveFromQueue(RandomGenerator& random, Ref<ScratchcardPrize> prize, Slots& slots,
                                                     std::vector<int>& freeSlots);
};
