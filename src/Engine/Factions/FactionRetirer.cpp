/*
 * Decides when a faction is finished and takes it out of the game. ShouldRetireFaction is the test
 * and RetireFaction the act, which does not repeat the test and retires whatever faction it is
 * given. It notifies, records and announces first, while the faction still has its units, credits
 * and people, and only then strips and destroys it.
 */
#include "Engine/Factions/FactionRetirer.h"

#include <array>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Diagnostics/EngineStats.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Messages/PlayerActiveMessage.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Settings/FactionSettings.h"
#include "Math/Random.h"
#include "Utils/LogWrapper.h"

namespace FactionRetirer {

// Age and idle time must both have passed. After that a freelancer goes once it has no people,
// whatever it still owns, and any faction goes when its estimated count of ships and stations is
// below 1.
bool ShouldRetireFaction(Faction& faction) {
    if (!IsFactionOldEnoughToRetire(faction) || !EnoughTimeSinceNoBuiltUnits(faction)) return false;
    return (faction.IsFreelancer() && faction.GetPeople().empty()) || faction.EstimateNonMinorShipAndStationCount() < 1;
}

bool IsFactionOldEnoughToRetire(const Faction& faction) {
    return FactionExtensions::GetTimeSinceSpawn(faction) > Faction::GetFactionSettings().FactionRetireMinFactionAge;
}

// A faction without an AI gives false, so ShouldRetireFaction never picks it.
bool EnoughTimeSinceNoBuiltUnits(const Faction& faction) {
    const Ref<FactionAIBase> ai = faction.GetFactionAI();
    return ai &&
           ScenarioNow() - ai->LastBuiltUnitTime > Faction::GetFactionSettings().FactionRetireMaxTimeWithNoUnitsBuilt;
}

void RetireFaction(Faction& faction) {
    LogWrapper::Trace("Faction {0} retiring..", faction);
    EngineKVO& engine = *EngineKVO::Instance();
    engine.NotifyFactionRetiring(faction);
    if (engine.Stats) {
        engine.Stats->AddRetiredFaction(faction);
        // The credits vanish with the faction, so they are booked as a loss: 500 credits are
        // recorded as -500. Widening to 64 bits before negating keeps even the lowest int from
        // overflowing.
        engine.Stats->AddNpcCreditsOutsideTransactions(faction.factionType, "Retired", -int64_t{faction.GetCredits()});
    }
    if (ShouldShowFactionRetireMessage(faction)) CreateFactionRetireMessage(faction);

    FactionExtensions::UndockAllUnits(faction);
    for (const UnitType type : {UnitType::Cargo, UnitType::Station, UnitType::Ship})
        FactionExtensions::LoseOwnershipOfAllUnitsOfType(faction, type);
    faction.DestroyAllFactionPeople();
    // Must stay last, since the steps above still read and change the faction.
    faction.SafeDestroy();
}

bool ShouldShowFactionRetireMessage(const Faction& faction) {
    return faction.factionType != FactionType::StationBuilder && faction.GetFactionAI() && !faction.IsFreelancer() &&
           faction.GetHighestEverNetWorth() >=
               Faction::GetFactionSettings().FactionRetireNotificationMinHighestNetWorth;
}

void CreateFactionRetireMessage(const Faction& faction) {
    const Ref<GamePlayer> player = EngineKVO::Instance()->GetLocalPlayer();
    if (!player) return;

    const auto message = std::make_shared<PlayerActiveMessage>();
    message->SubjectText = Format("News: {0} {1}", faction.GetShortNameElseLong(), GetFactionRetiresSubject(faction));
    message->MessageText =
        Format(faction.IsFreelancer() ? "{0} resigned today" : "The {0} faction resigned today", faction.Name);
    player->AddMessageDelayed(message, Random::Range(2.f, 12.f), true, false);
}

std::string GetFactionRetiresSubject(const Faction& faction) {
    constexpr std::array verbs{"Resigns", "Retires", "Folds", "Collapses"};  // a lone pilot does only the first two
    // Relies on Range leaving out its upper bound: 2 allows the indexes 0 and 1, and 4 allows 0 to
    // 3.
    return verbs[Random::Range(0, faction.IsFreelancer() ? 2 : static_cast<int>(verbs.size()))];
}

}  // namespace FactionRetirer
