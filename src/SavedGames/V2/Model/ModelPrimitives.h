#pragma once

// What every record of a saved game is made of. SavedGame owns all records and keeps their addresses still, so one
// refers to another by a plain pointer, null for none. Times are scenario seconds, and an absent text is empty.

#include <optional>
#include <string>
#include <vector>

#include "Common/Units/ShieldDamageType.h"
#include "SavedGames/V2/Model/ModelCargoClass.h"
#include "SavedGames/V2/Model/ModelUnitClass.h"

struct ModelFaction;
struct ModelFleet;
struct ModelMission;
struct ModelMissionObjective;
struct ModelMissionStage;
struct ModelPassengerGroup;
struct ModelPerson;
struct ModelPlayerMessage;
struct ModelSector;
struct ModelSectorPatrolPath;
struct ModelTriggerGroup;
struct ModelUnit;

// Every kind of one family of records (orders, conditions, actions, jobs, missions), each once. The factories and the
// layouts of the save file take their kinds from such a list, and find a kind by its code.
template <class... Kinds>
struct ModelKindList {};

// The id of an equipment class. The format gives no number but this one a meaning of its own.
enum class ModelComponentClass { None = -1 };

struct Vec3 {
    float X = 0, Y = 0, Z = 0;
    bool operator==(const Vec3&) const = default;
};

struct Vec4 {
    float X = 0, Y = 0, Z = 0, W = 0;
    bool operator==(const Vec4&) const = default;
};

struct ModelDamageType {
    float Damage = 0;
    float MiningDamage = 0;
    ShieldDamageType shieldDamageType{};
};

// A unit, a fleet, or a bare position in a sector.
struct ModelSectorTarget {
    Vec3 Position;
    ModelSector* Sector = nullptr;
    ModelUnit* TargetUnit = nullptr;
    ModelFleet* TargetFleet = nullptr;
    bool HadValidTarget = false;  // it was bound to a unit or a fleet
};

template <class Item>
struct ModelItems {
    std::vector<Item> Items;
};
