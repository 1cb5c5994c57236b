#include <fmt/format.h>

#include "Common/BinaryStream.h"
#include "SavedGames/V2/Model/SavedGame.h"

namespace {

// Makes whichever of the kinds has the code, or nothing.
template <class... Kinds>
struct RecordKinds {
    template <class Base, class Code>
    static std::unique_ptr<Base> Create(Code code) {
        Base* record = nullptr;
        ((record = Kinds::Code == code ? new Kinds : record), ...);
        return std::unique_ptr<Base>(record);
    }

    static std::unique_ptr<ModelActiveFleetOrder> CreateRunning(FleetOrderType code) {
        ModelActiveFleetOrder* record = nullptr;
        ((record = Kinds::Code == code ? new typename Kinds::Running : record), ...);
        return std::unique_ptr<ModelActiveFleetOrder>(record);
    }
};

template <class List>
struct KindsOf;
template <class... Kinds>
struct KindsOf<ModelOrderKindList<Kinds...>> {
    using Type = RecordKinds<Kinds...>;
};

using OrderKinds = KindsOf<ModelFleetOrderKinds>::Type;

using FactionAIKinds = RecordKinds<ModelFactionAI, ModelFactionAITrader, ModelFactionAIMiner, ModelFactionAIPatroller,
                                   ModelFactionAIStationBuilder, ModelFactionAINavy, ModelFactionAIMercenary,
                                   ModelFactionAIBandit, ModelFactionAIScavenger, ModelFactionAIBountyHunter,
                                   ModelFactionAIPassengerTransport, ModelFactionAIExplorer,
                                   ModelFactionAIEquipmentDealer, ModelFactionAIStationOwner, ModelFactionAIOutlaw>;

using TriggerKinds = RecordKinds<
    ModelTrigger_Always, ModelTrigger_Scenario_TimeElapsed, ModelTrigger_Scenario_TimeSinceDialogShown,
    ModelTrigger_Scenario_AllowDialog, ModelTrigger_Player_InSector, ModelTrigger_Player_HasMissileLock,
    ModelTrigger_Player_NearSectorTarget, ModelTrigger_Player_IsPilotting, ModelTrigger_Player_DockedAtUnit,
    ModelTrigger_Player_TimePilotting, ModelTrigger_Player_CurrentHudTarget, ModelTrigger_Player_NoHostileFactions,
    ModelTrigger_Player_HasOpenedMessage, ModelTrigger_Fleet_InSector, ModelTrigger_Fleet_InState,
    ModelTrigger_Fleet_HostileTargets, ModelTrigger_Fleet_DestroyedOrNoPilots, ModelTrigger_Unit_ReceivedDamage,
    ModelTrigger_Unit_TotalDamageReceivedd, ModelTrigger_Unit_NearSectorTarget, ModelTrigger_Unit_HasCargo,
    ModelTrigger_Units_Destroyed, ModelTrigger_Dialog_MessageConfirmed, ModelTrigger_Dialog_NumTimesStageShown,
    ModelTrigger_Dialog_OptionConfirmed, ModelTrigger_Dialog_StageFinished, ModelTrigger_Player_NearUnit>;

using ActionKinds = RecordKinds<
    ModelAction_Player_ChangeCredits, ModelAction_Player_ChangeCargo, ModelAction_Player_DiscoverStaticUnitsInSectors,
    ModelAction_Player_DiscoverFactionUnits, ModelAction_Player_NewMessage, ModelAction_Player_NewMessageSimple,
    ModelAction_Fleet_EnqueueOrder, ModelAction_Fleet_Activate, ModelAction_Fleet_SetOrder,
    ModelAction_Unit_ChangeFleet, ModelAction_Unit_ChangeCargo, ModelAction_Unit_ChangeCargos, ModelAction_Unit_Dock,
    ModelAction_Unit_LegacyInstallComponent, ModelAction_Unit_LegacyUninstallComponent, ModelAction_Unit_Activate,
    ModelAction_Unit_AllowDestruction, ModelAction_Unit_PerformScan, ModelAction_Unit_PositionRelativeToUnit,
    ModelAction_Faction_SetNeutralityWith, ModelAction_Faction_SetOpinionWith, ModelAction_Faction_SetRpMultiplier,
    ModelAction_Faction_DiscoverFactionUnits, ModelAction_Dialog_ChangeStage, ModelAction_Dialog_Activate,
    ModelAction_Dialog_SetInitialStage, ModelAction_Spawn_BanditHorde, ModelAction_Mission_Activate,
    ModelAction_Mission_CompleteObjective, ModelAction_Mission_ActivateObjective, ModelAction_Mission_ChangeStage,
    ModelAction_TriggerGroup_Activate>;

using JobKinds = RecordKinds<ModelCourierJob, ModelDeliverShipJob, ModelDestroyFleetJob, ModelBreakdownJob>;

using MissionKinds =
    RecordKinds<ModelCourierMission, ModelDeliverShipMission, ModelDestroyUnitsMission, ModelBreakdownMission>;

template <class Record, class Code>
std::unique_ptr<Record> KnownKind(std::unique_ptr<Record> record, std::string_view failure, const Code& code) {
    if (!record) throw BinaryFormatError(fmt::format(fmt::runtime(failure), code));
    return record;
}

}  // namespace

std::unique_ptr<ModelFleetOrder> CreateFleetOrderFromType::Create(FleetOrderType type) {
    return KnownKind(OrderKinds::Create<ModelFleetOrder>(type), "Order type {0}", EnumName(type));
}

std::unique_ptr<ModelActiveFleetOrder> CreateActiveFleetOrderFromType::Create(FleetOrderType type) {
    return KnownKind(OrderKinds::CreateRunning(type), "Order type {0}", ValueOf(type));
}

std::unique_ptr<ModelFactionAI> CreateFactionAIFromType::Create(FactionAIType type) {
    return KnownKind(FactionAIKinds::Create<ModelFactionAI>(type), "Unknown faction AI type {0}", ValueOf(type));
}

std::unique_ptr<ModelTrigger> TriggerUtils::CreateModelTrigger(TriggerType type) {
    return KnownKind(TriggerKinds::Create<ModelTrigger>(type), "Unknown trigger type: {0}", EnumName(type));
}

std::unique_ptr<ModelAction> ActionUtils::CreateModelAction(ActionType type) {
    return KnownKind(ActionKinds::Create<ModelAction>(type), "Unknown action type: {0}", EnumName(type));
}

std::unique_ptr<ModelJob> CreateJobFromJobType::CreateJob(JobType type) {
    return KnownKind(JobKinds::Create<ModelJob>(type), "Unknown job type {0}", ValueOf(type));
}

std::unique_ptr<ModelMission> CreateMissionFromMissionType::Create(MissionType type) {
    std::unique_ptr<ModelMission> mission = MissionKinds::Create<ModelMission>(type);
    return mission ? std::move(mission) : std::make_unique<ModelMission>();
}

std::unique_ptr<ModelMission> CreateMissionFromJobType::Create(JobType type) {
    return CreateMissionFromMissionType::Create(static_cast<MissionType>(type));
}

JobType GetJobTypeFromJobDataId(JobDataIds id) {
    switch (id) {
        case JobDataIds::DeliverShip: return JobType::DeliverShip;
        case JobDataIds::Courier: return JobType::Courier;
        case JobDataIds::Breakdown: return JobType::Breakdown;
        case JobDataIds::DestroyFleet: return JobType::DestroyGroup;
        default: throw BinaryFormatError(fmt::format("Unknown job data id {0}", ValueOf(id)));
    }
}
