#pragma once

#include "Platform/Scene/Component.h"

class EngineKVO;
class Faction;
class MissionSpec;
class Unit;

// The kinds of job a mission manager can be asked to make.
enum class MissionManagerMissionType { DestroyGroup = 0, Courier = 1, DeliverShip = 2, Breakdown = 3 };
ENUM_NAMES(MissionManagerMissionType, DestroyGroup, Courier, DeliverShip, Breakdown)

// Makes job offers of one kind. Generators sit on children of the mission manager and carry their kind's tuning.
class MissionGenerator : public Component {
    COMPONENT(MissionGenerator, Component)

public:
    virtual MissionManagerMissionType GetMissionType() const = 0;
    virtual bool CanGenerateMission(Unit& /*missionLocationUnit*/, Faction& /*missionLocationFaction*/) const {
        return true;
    }
    Ref<MissionSpec> GenerateMissionSpec(Unit& missionLocationUnit, Faction& faction, EngineKVO& engine) {
        return generateMissionSpec(missionLocationUnit, faction, engine);
    }

protected:
    virtual Ref<MissionSpec> generateMissionSpec(Unit& missionLocationUnit, Faction& faction, EngineKVO& engine) = 0;
};
