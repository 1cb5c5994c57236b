/*
 * Creates an empty record of the right class for a type code, ready for the caller to fill and
 * own. The classes are held in compile-time lists, and a code is compared with the Code constant
 * of each class in a list. Orders, faction AIs, triggers, actions and jobs reject a code that
 * matches nothing, while missions fall back to the plain base record.
 */
#include <fmt/format.h>

#include "Common/BinaryStream.h"
#include "SavedGames/V2/Model/SavedGame.h"

namespace {

// Makes whichever of the kinds has the code, or nothing.
template <class... Kinds>
struct RecordKinds {
    // The fold tests every kind and does not stop at a match, so a code may occur only once in a
    // list: a second match would overwrite the pointer and leak the first object. No match leaves
    // it null. The result is deleted through Base, which therefore needs a virtual destructor.
    template <class Base, class Code>
    static std::unique_ptr<Base> Create(Code code) {
        Base* record = nullptr;
        ((record = Kinds::Code == code ? new Kinds : record), ...);
        return std::unique_ptr<Base>(record);
    }

    // Matches on the order's own code but creates its nested Running type, so each order kind in
    // the list must define one.
    static std::unique_ptr<ModelActiveFleetOrder> CreateRunning(FleetOrderType code) {
        ModelActiveFleetOrder* record = nullptr;
        ((record = Kinds::Code == code ? new typename Kinds::Running : record), ...);
        return std::unique_ptr<ModelActiveFleetOrder>(record);
    }
};

template <class List>
struct KindsOf;
// Unpacks a list declared with the model, so a kind added to that list can be created here without
// further changes.
template <class... Kinds>
struct KindsOf<ModelKindList<Kinds...>> {
    using Type = RecordKinds<Kinds...>;
};

using OrderKinds = KindsOf<ModelFleetOrderKinds>::Type;

using FactionAIKinds = RecordKinds<ModelFactionAI, ModelFactionAITrader, ModelFactionAIMiner, ModelFactionAIPatroller,
                                   ModelFactionAIStationBuilder, ModelFactionAINavy, ModelFactionAIMercenary,
                                   ModelFactionAIBandit, ModelFactionAIScavenger, ModelFactionAIBountyHunter,
                                   ModelFactionAIPassengerTransport, ModelFactionAIExplorer,
                                   ModelFactionAIEquipmentDealer, ModelFactionAIStationOwner, ModelFactionAIOutlaw>;

using TriggerKinds = KindsOf<ModelTriggerKinds>::Type;
using ActionKinds = KindsOf<ModelActionKinds>::Type;
using JobKinds = KindsOf<ModelJobKinds>::Type;
using MissionKinds = KindsOf<ModelMissionKinds>::Type;

// Turns the null of a failed lookup into an exception, so callers never receive an empty pointer.
// The failure text is a format string whose {0} becomes the code.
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
    // An unlisted mission type is not an error, unlike in the other factories: it gives a plain
    // ModelMission.
    return mission ? std::move(mission) : std::make_unique<ModelMission>();
}

std::unique_ptr<ModelMission> CreateMissionFromJobType::Create(JobType type) {
    // The number is carried over unchanged, so a job type and its mission type must have equal
    // values. A job type without a mission class of its own gets the plain record.
    return CreateMissionFromMissionType::Create(static_cast<MissionType>(type));
}

// These ids are numbered separately from job types, so they are mapped by name and not cast.
// DestroyFleet becomes DestroyGroup, and an id that is not listed throws.
JobType GetJobTypeFromJobDataId(JobDataIds id) {
    switch (id) {
        case JobDataIds::DeliverShip: return JobType::DeliverShip;
        case JobDataIds::Courier: return JobType::Courier;
        case JobDataIds::Breakdown: return JobType::Breakdown;
        case JobDataIds::DestroyFleet: return JobType::DestroyGroup;
        default: throw BinaryFormatError(fmt::format("Unknown job data id {0}", ValueOf(id)));
    }
}
