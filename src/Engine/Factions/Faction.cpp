/*
 * Runs the faction's life from its registration with the engine to its destruction, with its
 * periodic work in between. Init registers it, creates its companions and joins it to its home
 * sector. OnUpdate then checks recent damage on a timer and works through queued detections, after
 * which the faction rests until it is due or woken. SafeDestroy undoes the ties to units, people,
 * sectors and engine before the object goes. Other methods answer what kind of faction it is, and
 * find or create its AI and bounty board.
 */
#include "Engine/Factions/Faction.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "Avatars/AvatarProfile.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/DueTime.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/Bounty/BountyHelper.h"
#include "Engine/Factions/Bounty/FactionBountyBoard.h"
#include "Engine/Factions/FactionFleetComposition.h"
#include "Engine/Factions/FactionPersonalityDescriber.h"
#include "Engine/Factions/FactionStats.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Factions/FactionTypeInfo.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/Intel/FactionIntelProcessor.h"
#include "Engine/Factions/Intel/FactionIntelScanner.h"
#include "Engine/Factions/War/FactionRecentDamageSettings.h"
#include "Engine/Fleets/Formations/FleetFormation.h"
#include "Engine/Heatmaps/FactionHeatmap.h"
#include "Engine/People/Person.h"
#include "Engine/Ranks/PilotRankingSystem.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/DebugSettings.h"
#include "Engine/Settings/FactionSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Utils/CollectionExtensions.h"
#include "Utils/LogWrapper.h"

// Live lists and caches, such as units, controlledSectors and cachedNetWorth, are not part of the
// schema. A new field joins it only by being added here.
DESCRIBE(Faction) {
    schema.Fields(FIELD(UniqueId), FIELD(Name), FIELD(ShortName), FIELD(Description), FIELD(factionType),
                  FIELD(TeamColour), FIELD(TradeEfficiency), FIELD(Aggression), FIELD(Virtue), FIELD(Greed),
                  FIELD(Cooperation), FIELD(DynamicFactionAttitudes), FIELD(IsIgnoredByAI), FIELD(IsCivilian),
                  FIELD(DestroyWhenNoUnits), FIELD(CreateMissions), FIELD(ShouldFactionShowMissionSpecs),
                  FIELD(TradeIllegalGoods), FIELD(RestrictedTradeGoods), FIELD(AdditionalRpProvision),
                  FIELD(RequisitionPointMultiplier), FIELD(MinAIUnitControllerCombatEfficiency),
                  FIELD(MaxAIUnitControllerCombatEfficiency), FIELD(PersonAvatarProfiles),
                  FIELD(PreferredFormationStyle), FIELD(pilotRankingSystem), FIELD(AISettings), FIELD(Stats),
                  FIELD(leaderPerson), FIELD(homeSector), FIELD(homeSectorPosition), FIELD(credits));
}

Faction::~Faction() {
    // Attitudes held elsewhere outlive the faction: they must not file their opinions with it any longer.
    attitudeByOtherTargetId.ForEach([](int, const std::shared_ptr<FactionAttitude>& held) { held->filedPlace = -1; });
}

void Faction::Init() {
    // Comes first because registering gives a faction without an id its UniqueId, so the steps
    // below work with the final one.
    SetEngine(EngineKVO::Instance());
    // The random share of the interval spreads the checks of factions that start together. With a
    // rate of 10 and a random value of 0.3, the first check falls due 3 after now.
    nextRecentAttacksChkTime =
        Time::Now() + Random::Value() * GetRecentDamageSettings().RecentAttacksDissipationChkRate;
    WakeUp();
    LogWrapper::Trace("{0}: Hello, I'm now starting", *this);
    factionTypeInfo = FindFactionTypeInfo();
    FindBountyBoard();
    CreateCompanions();
    // A home sector that was not set through ChangeHomeSector does not list this faction yet.
    // Calling that method here would not help, since it returns at once when the sector is
    // unchanged.
    if (homeSector && !CollectionExtensions::Contains(homeSector->GetFactionsHeadquartered(), Ref(this)))
        homeSector->AddHeadquarateredFaction(*this);
}

void Faction::CreateCompanions() {
    if (!Intel) Intel = NewSceneObject<FactionIntel>(GetObject());
    if (!IntelScanner) IntelScanner = NewSceneObject<FactionIntelScanner>(GetObject());
    if (!Heatmap && GameSettings::Current().debugSettings->FactionHeatmapEnabled)
        Heatmap = NewSceneObject<FactionHeatmap>(GetObject());
    // Made anew on each call, while the companions above are kept if they exist. All of them are
    // created before the first Init below, so an Init can already find the others.
    IntelProcessor = std::make_shared<FactionIntelProcessor>(*this);
    GetFleetComposition().Compile();

    Intel->Init(*this);
    IntelScanner->Init(*this);
    if (Heatmap) Heatmap->Init();
}

void Faction::SetEngine(Ref<EngineKVO> value) {
    if (engine == value) return;
    if (engine) engine->DeregisterFaction(*this);
    engine = value;
    if (!engine) return;
    // A negative id means none was given; an authored or loaded id is kept. This has to precede
    // RegisterFaction, so that the engine registers the faction under its final id.
    if (UniqueId < 0) UniqueId = engine->GetUniqueFactionId();
    engine->RegisterFaction(*this);
}

void Faction::SafeDestroy() {
    ChangeHomeSector({});
    // This loop and the two below walk copies, because a change of owner may take the entry out of
    // the live list.
    for (const Ref<Unit> unit : std::vector(units))
        if (unit) unit->SetFaction({});
    for (const Ref<Person> person : std::vector(people))
        if (person) person->SetFaction({});
    for (const Ref<Sector> sector : std::vector(controlledSectors))
        if (sector) sector->ChangeControllingFaction({}, true);
    // Done while the engine is still set, since SetEngine below clears it.
    if (engine) ClearGeneratedName();
    SetEngine({});
    // At once, so that nobody forms an attitude towards it later in this frame.
    DestroyImmediate(GetObject());
}

void Faction::DestroyAllFactionPeople() {
    for (const Ref<Person> person : std::vector(people))
        if (person) person->SafeDestroy();
}

void Faction::OnUpdate() {
    // What the update reads of the faction itself lies together, from the engine to the processor.
    static_assert(offsetof(Faction, DynamicFactionAttitudes) == offsetof(Faction, intelQueued) + 1 &&
                  offsetof(Faction, IntelProcessor) + sizeof(IntelProcessor) - offsetof(Faction, engine) <= 48);
    static_assert(offsetof(Faction, engine) / 64 == offsetof(Faction, nextProcessingIntel) / 64 &&
                  offsetof(Faction, engine) / 64 ==
                      (offsetof(Faction, nextProcessingIntel) + sizeof(Ref<Faction>) - 1) / 64);
    // Leaves without reaching RestUntilDue, so a faction that is not ready yet asks for no rest
    // and looks again at its next update.
    if (!engine || !EngineKVO::LoadedAndReady() || !GameSettings::Current().debugSettings->FactionUpdateEnabled) return;

    if (Time::Now() > nextRecentAttacksChkTime && (DynamicFactionAttitudes || IsPlayerFaction())) {
        UpdateRecentDamageReceived();
        // The player's recent damage is updated like that of others, but this step is skipped, so
        // the timer does not change the player's hostilities.
        if (!IsPlayerFaction()) UpdateHostilities();
        // Counted from now and not from the old due time, so intervals missed during a long frame
        // are not made up.
        nextRecentAttacksChkTime = Time::Now() + GetRecentDamageSettings().RecentAttacksDissipationChkRate;
    }
    if (intelQueued && IntelProcessor) {
        NoteProcessingIntel();
        IntelProcessor->Update(nextProcessingIntel.Get());
        // Read after the processing, so detections that came in meanwhile count too. While some
        // are left the flag stays up and RestUntilDue does not rest.
        intelQueued = IntelProcessor->GetQueueLength() > 0;
    }
    RestUntilDue();
}

namespace {
Ref<Faction> lastProcessingIntel;  // the faction whose update last processed detections
}  // namespace

// The factions' updates run in the same order every frame, so the faction that processed detections before this one
// last time is most likely to do so again, and it learns here whose first turns to ask for.
void Faction::NoteProcessingIntel() {
    const Ref<Faction> self = *this;
    // If A and then B process in a frame, B enters itself in A, and A enters itself in B on the
    // next round. The last test avoids writing to the other faction's line when the hint is
    // already right.
    if (Faction* before = lastProcessingIntel.Get(); before && before != this && before->nextProcessingIntel != self)
        before->nextProcessingIntel = self;
    lastProcessingIntel = self;
}

// Only the player's faction and those with dynamic attitudes check their recent damage; waiting detections are
// processed frame by frame.
void Faction::RestUntilDue() {
    if (intelQueued) return;
    const bool checksDamage = DynamicFactionAttitudes || IsPlayerFaction();
    // Infinity means no due time at all, so such a faction stays at rest until WakeUpdate is
    // called. Turning DynamicFactionAttitudes on for a resting faction therefore calls for a
    // WakeUp.
    DueTime::RestUpdateUntil(*this, checksDamage ? nextRecentAttacksChkTime : std::numeric_limits<float>::infinity());
}

void Faction::WakeUp() {
    DueTime::WakeUpdate(*this);
    if (factionAi) factionAi->WakeUp();
}

void Faction::OnIntelQueued() {
    // Only the detection that raises the flag wakes the faction; for later ones it is still up,
    // and a faction with the flag up does not go to rest. The AI is not woken here, unlike in
    // WakeUp.
    if (!std::exchange(intelQueued, true)) DueTime::WakeUpdate(*this);
}

void Faction::SetNextFactionAIUpdate(float value) {
    nextFactionAIUpdate = value;
    // A resting AI would otherwise sleep on until the time it was given before, even if the new
    // one is earlier.
    if (factionAi) factionAi->WakeUp();
}

void Faction::SetSpawnTimeToCurrent() { spawnTime = ScenarioNow(); }

FactionSettings& Faction::GetFactionSettings() { return *GameSettings::Current().factionSettings; }

// Without an engine the answer is false, also for the player's faction once SetEngine has cleared
// it.
bool Faction::IsPlayerFaction() const { return engine && engine->GetLocalFaction() == this; }

// Asks for any bit other than Player.
bool Faction::IsAIFactionType() const { return HasAny(factionType, ~FactionType::Player); }

bool Faction::IsCivilianFromFactionType() const {
    // Compares the whole value, so a combination of several types falls to the default. The
    // IsCivilian flag is neither read nor set here.
    switch (factionType) {
        case FactionType::Trader:
        case FactionType::Scavenger:
        case FactionType::Miner:
        case FactionType::PassengerTransport:
        case FactionType::Explorer:
        case FactionType::EquipmentDealer:
        case FactionType::Bar: return true;
        default: return false;
    }
}

// False as long as there are no AISettings, and the same holds for IsGang.
bool Faction::IsFreelancer() const { return AISettings && AISettings->PreferSingleShip(); }

bool Faction::IsGang() const { return AISettings && AISettings->IsGang(); }

bool Faction::IsFreelancerOrGang() const { return IsFreelancer() || IsGang(); }

bool Faction::IsMinor() {
    // 0 stands for not yet calculated. Any other value is used however old it is, since staleness
    // is not checked here.
    if (cachedNetWorth == 0) UpdateNetWorth();
    return cachedNetWorth < GameSettings::Current().MinorFactionNetWorthThreshold;
}

Ref<FactionTypeInfo> Faction::FindFactionTypeInfo() const {
    // The first match wins. If there is none the result is null, on which
    // CreateOrInitFactionAIIfNeeded throws when it has to create an AI.
    for (const Ref<FactionTypeInfo> info : EngineKVO::Instance()->GetFactionTypes())
        if (info->factionType == factionType) return info;
    return {};
}

std::string Faction::GetFactionTypeDescription() { return GetFactionTypeDescription(*this); }

std::string Faction::GetFactionTypeDescription(Faction& faction) {
    switch (faction.factionType) {
        case FactionType::Trader: return "Trader";
        case FactionType::Scavenger: return "Scavenger";
        case FactionType::Miner: return "Miner";
        case FactionType::BountyHunter: return "Bounty hunter";
        case FactionType::Empire: return "Empire";
        case FactionType::Bandit: return "Bandit";
        case FactionType::PassengerTransport: return "Passenger transporter";
        case FactionType::Explorer: return "Explorer";
        case FactionType::EquipmentDealer: return "Equipment dealer";
        case FactionType::Mercenary: return "Mercenary";
        case FactionType::Outlaw: return "Outlaw";
        case FactionType::Security: return "Security";
        case FactionType::Bar: return "Bar";
        case FactionType::Generic:
            // Being a freelancer outranks net worth. Otherwise 1,999,999 gives a small outfit,
            // 2,000,000 a corporation and 20,000,000 a megacorp.
            if (faction.IsFreelancer()) return "Freelancer";
            if (faction.GetCachedNetWorth() < 2'000'000) return "Small outfit";
            return faction.GetCachedNetWorth() < 20'000'000 ? "Corporation" : "Megacorp";
        default: return "Unknown";
    }
}

std::string Faction::GetReputationDescription() const { return FactionPersonalityDescriber::GetDescription(*this); }

void Faction::CreateAISettingsIfNull() {
    if (!AISettings) AISettings = GetObject().GetOrAddComponent<FactionAISettings>();
}

void Faction::CreateOrInitFactionAIIfNeeded() {
    // Inactive children are searched too, so that an AI that is switched off is found and no
    // second one is created beside it.
    if (!factionAi) factionAi = GetComponentInChildren<FactionAIBase>(Inactive::Include);
    // Stands before the type check, so an AI that already exists is initialised even for a player
    // faction.
    if (factionAi) return factionAi->Init();
    if (!IsAIFactionType()) return;
    if (!factionTypeInfo)
        throw std::logic_error(
            Format("Trying to create an AI for faction {0} but the faction type info is null. Faction type: {1}", *this,
                   factionType));
    CreateAndInitFactionAIFromType(factionTypeInfo->factionAIType);
}

void Faction::CreateAndInitFactionAIFromType(FactionAIType aiType) {
    const Ref<FactionAIBase> created = FactionAIBase::CreateFactionAIType(GetObject(), aiType);
    // No AI for this type is not an error: factionAi stays as it was, and the methods that forward
    // to it check for null.
    if (!created) return;
    factionAi = created;
    factionAi->Init();
}

void Faction::OnGroupObjectiveTimeout(Fleet& fleet, ActiveFleetOrder& objective) {
    if (factionAi) factionAi->OnGroupObjectiveTimeout(fleet, objective);
}

void Faction::OnUnitScanned(Unit& scannedUnit, Unit& scanningShip) {
    if (factionAi) factionAi->OnUnitScanned(scannedUnit, scanningShip);
}

void Faction::OnIntelDatabaseChanged() {
    Intel->ClearCachedUniversePaths();
    // Only marks the targets as out of date; the rebuild waits until they are next read.
    InvalidateTraderTargets();
}

void Faction::SetBountyBoard(Ref<FactionBountyBoard> value) {
    bountyBoard = value;
    if (bountyBoard) bountyBoard->SetFaction(this);
}

void Faction::FindBountyBoard() {
    // A board that is already set is kept without a search. Finding none leaves it null, which
    // FindOrCreateBountyBoard relies on to add one.
    if (!bountyBoard) SetBountyBoard(GetComponentInChildren<FactionBountyBoard>());
}

FactionBountyBoard& Faction::FindOrCreateBountyBoard() {
    FindBountyBoard();
    if (!bountyBoard) SetBountyBoard(GetObject().AddComponent<FactionBountyBoard>());
    return *bountyBoard;
}

Ref<FactionBountyBoard> Faction::GetNearestBountyBoardToHomeSector() {
    if (!homeSector) return {};
    // Goes through the timed cache, so the controller may be a little out of date. The result is
    // also null when the controller has no board of its own.
    const Ref<Faction> controller = GetNearestControlledSectorFactionToHomeSector();
    return controller ? controller->bountyBoard : nullptr;
}

void Faction::RemoveAllPlacedBounty() { BountyHelper::RemoveBountiesPlacedByFaction(*this); }
