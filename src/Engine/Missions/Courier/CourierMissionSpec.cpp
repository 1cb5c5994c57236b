/*
 * Prices and describes a courier job, and turns it into a running mission. The pickup unit,
 * destination and cargo are set from outside and then feed the reward, the brief and the mission
 * alike. The brief is assembled by helpers that append to one string, so their call order is the
 * order of the text. Creating the mission also gives the player's faction the intel needed to find
 * both ends.
 */
#include "Engine/Missions/Courier/CourierMissionSpec.h"

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/StationDistanceCalculator.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Missions/Courier/CourierMission.h"
#include "Engine/Missions/MissionSettings.h"
#include "Engine/Naming/UnitNamer.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Text/RigRichTextHelper.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Scalar.h"
#include "Platform/Text/Format.h"

namespace {

// The comparison is strict and applies only when the factions are not at war: -0.41 brings the
// warning, exactly -0.4 does not.
constexpr float PoorRelationsOpinion = -0.4f;

}  // namespace

DESCRIBE(CourierMissionSpec) { schema.Fields(FIELD(CargoItem), FIELD(DestinationUnit), FIELD(PickupUnit)); }

bool CourierMissionSpec::IsValid() const {
    // The destination is tested for null before it is asked whether ships can dock there, so this
    // order must stay.
    if (!MissionSpec::IsValid() || !DestinationUnit || !DestinationUnit->IsDockable()) return false;
    const Ref<Faction> owner = DestinationUnit->GetFaction();
    return owner && owner->IsValidInGame();
}

// The pay is a minimum plus a part for load and a part for distance, scaled by a factor drawn from
// profitability and rounded up. For example, a minimum of 1000, a load of 40 at 50 each and 2000
// metres at 0.5 make 4000, and a factor of 1.25 gives 5000.
int CourierMissionSpec::CalculateReward(float profitability) const {
    const CourierMissionSettings& settings = GameSettings::Current().missionSettings->courierMissionSettings;
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const std::optional<float> distance = engine && engine->DistanceCalculator
                                              ? engine->DistanceCalculator->GetDistance(PickupUnit, DestinationUnit)
                                              : std::nullopt;
    // An unknown distance counts as zero, so the job still pays for the minimum and the load.
    const double baseReward = settings.MinReward +
                              static_cast<double>(CargoItem.GetLoad()) * settings.RewardLoadMultiplier +
                              static_cast<double>(distance.value_or(0)) * settings.RewardPerMetreTravelled;
    return CeilToInt(baseReward * RewardRandomness(profitability));
}

int CourierMissionSpec::CalculateJumpDist() const {
    // An end without a sector is treated like a missing end, which keeps the dereferences below
    // valid.
    if (!PickupUnit || !DestinationUnit || !PickupUnit->GetSector() || !DestinationUnit->GetSector()) return -1;
    return EngineKVO::Instance()->GetSectorJumpCount(*PickupUnit->GetSector(), *DestinationUnit->GetSector());
}

std::string CourierMissionSpec::CalculateBrief() const {
    const GameSettings& settings = GameSettings::Current();
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    std::string text;
    if (DestinationUnit && DestinationUnit->GetSector()) {
        const std::string name = RigRichTextHelper::Color(
            UnitNamer::GetNameAndFactionShortNameInParenthesis(*DestinationUnit), settings.TextUnitNameColor);
        const std::string sector = RigRichTextHelper::Color(
            TextFormattingHelper::GetSectorNameAndDistance(*DestinationUnit->GetSector(), engine->GetActiveSector()),
            settings.TextSceneColor);
        text += Format("The following goods need to be delivered to {0} in the {1} sector:", name, sector);
    }
    // These breaks are added even when the destination line or the cargo line is left out.
    text += "\n\n";
    if (CargoItem.cargoClass)
        text += Format("{0} x {1}", CargoItem.Quantity,
                       RigRichTextHelper::Color(CargoItem.cargoClass->ClassName, settings.TextCargoColor));
    text += "\n\n";
    AppendRequiredFreeCargoSpace(text);
    AppendCurrentShipFreeCargoSpace(text, CargoItem.GetLoad());
    AppendHostileTargetWarning(text);
    return text;
}

void CourierMissionSpec::AppendRequiredFreeCargoSpace(std::string& text) const {
    text += Format("A ship with {0} units of free cargo space is required.",
                   TextFormattingHelper::FormatCargoVolume(CargoItem.GetLoad()));
}

// Adds nothing unless the player is in a ship owned by the player that has a cargo bay. The
// caller's required space affects just the colour of the line, not its wording.
void CourierMissionSpec::AppendCurrentShipFreeCargoSpace(std::string& text, float requiredSpace) const {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<Unit> ship = engine->GetPlayerUnit();
    if (!ship || !engine->IsPlayerUnitOwnedByPlayer() || !UnitExtensions::IsShip(*ship)) return;
    const Ref<CargoBayComponent> bay = ship->GetCargoBayComponent();
    if (!bay) return;
    const float freeSpace = bay->GetFreeSpace();
    // The capacity is mentioned only when something is already loaded; an empty bay shows its free
    // space alone.
    std::string line = bay->GetLoad() > 0 ? Format("Your current ship has {0} out of {1} units of free space",
                                                   TextFormattingHelper::FormatCargoVolume(freeSpace),
                                                   TextFormattingHelper::FormatCargoVolume(bay->GetCapacity()))
                                          : Format("Your current ship has {0} units of free space",
                                                   TextFormattingHelper::FormatCargoVolume(freeSpace));
    // An exact fit is enough: 40 units needed with 40 free stays plain, while 40 needed with 39
    // free turns to the warning colour.
    if (requiredSpace > freeSpace) line = TextFormattingHelper::WarningColor(line, *engine);
    text += "\n\n" + line;
}

// Adds at most one warning, with war taking precedence over poor relations. A destination owned by
// the player's own faction brings none.
void CourierMissionSpec::AppendHostileTargetWarning(std::string& text) const {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<Faction> player = engine->GetLocalFaction();
    const Ref<Faction> owner = DestinationUnit ? DestinationUnit->GetFaction() : Ref<Faction>{};
    if (!player || !owner || owner == player) return;
    if (owner->IsHostileTo(player))
        text += "\n\n" + TextFormattingHelper::WarningColor(
                             "Warning: You are currently at war with the destination faction", *engine);
    else if (owner->GetOpinion(player) < PoorRelationsOpinion)
        text += "\n\n" + TextFormattingHelper::WarningColor(
                             "Warning: You currently have poor relations with the destination faction", *engine);
}

// Makes sure that the destination's owner holds an attitude towards the player once the job has
// been shown. An existing attitude is kept, as the call creates one only if there is none.
void CourierMissionSpec::OnDisplayedToPlayer() {
    const Ref<Faction> player = EngineKVO::Instance()->GetLocalFaction();
    const Ref<Faction> owner = DestinationUnit ? DestinationUnit->GetFaction() : Ref<Faction>{};
    if (player && owner && owner != player) owner->CreateAttitudeIfNone(player);
}

// Returns an empty reference when there is no template or the instance carries no CourierMission.
// Intel is handed out after both tests, so a failed creation reveals nothing to the player.
Ref<Mission> CourierMissionSpec::createMission() {
    if (!MissionPrefab) return {};
    const Ref<CourierMission> mission = Instantiate(*MissionPrefab)->GetObject().GetComponent<CourierMission>();
    if (!mission) return {};
    mission->PickupUnit = PickupUnit;
    mission->DestinationUnit = DestinationUnit;
    mission->CargoItem = CargoItem.Clone();
    ProvideIntel();
    return mission;
}

// Route and units are handled separately: the giver may share a path between the two sectors,
// while the units themselves are revealed directly in the player's intel.
void CourierMissionSpec::ProvideIntel() const {
    const Ref<Faction> player = EngineKVO::Instance()->GetLocalFaction();
    if (!player || !player->Intel) return;
    const Ref<Faction> giver = GetFaction();
    const Ref<Sector> from = PickupUnit ? PickupUnit->GetSector() : Ref<Sector>{};
    const Ref<Sector> to = DestinationUnit ? DestinationUnit->GetSector() : Ref<Sector>{};
    // Two ends in the same sector need no path, and a giver without intel has none to share. Both
    // units are still discovered below in these cases.
    if (giver && giver->Intel && from && to && from != to) {
        giver->Intel->TrySharePathWithFaction(from, to, *player);
    }
    if (DestinationUnit) player->Intel->DiscoverUnit(DestinationUnit);
    if (PickupUnit) player->Intel->DiscoverUnit(PickupUnit);
}
