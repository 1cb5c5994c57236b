/*
 * Declares the trigger actions that change the world when a scenario runs them: cargo, discovery
 * and messages for the player, attitudes between factions, fleet orders, and the state of units.
 * Each class is a holder of public parameters around one Execute override, so the parameters have
 * to be filled in before Execute is called through the EngineAction base. No result comes back
 * from Execute. Some classes also override WriteBinary and ReadBinary to handle their own
 * parameters; the others rely on what EngineAction does there.
 */
#pragma once

#include "Common/Factions/Neutrality.h"
#include "Engine/Cargo/CargoBayItem.h"
#include "Engine/Triggers/EngineAction.h"
#include "Math/Vector.h"

// These types appear below only inside Ref, so naming them is enough. CargoBayItem, Neutrality and
// Vector3 are held by value and need their full definitions, hence their headers above.
class CargoClass;
class ComponentClass;
class Faction;
class Fleet;
class FleetOrder;
class MessageTemplate;
class Sector;
class Unit;

// Scripted changes to the player, factions, fleets and units of the world. Each reports its stored code.

// The player

class Action_Player_ChangeCargo : public EngineAction {
    COMPONENT(Action_Player_ChangeCargo, EngineAction)

public:
    // The leading colons are required: the field takes the name of its type, and inside the class
    // the plain name would mean the field. The same holds for the Neutrality, Faction, Fleet, Unit
    // and ComponentClass fields further down.
    Ref<::CargoClass> CargoClass;
    // Starts true, while the matching IgnoreCargoCapacity of Action_Unit_ChangeCargos starts
    // false, so the two kinds of action treat a full hold differently unless set alike.
    bool IgnoreCapacity = true;
    // The sign gives the direction: 5 adds five and -5 takes five away.
    int Quantity = 1;  // negative removes

    // Lets a holder of a plain EngineAction tell which kind it has without a cast. The classes in
    // this header each return a different enumerator, and a new action needs one of its own.
    ActionType GetType() const override { return ActionType::Player_ChangeCargo; }
    void Execute() override;
};

// A fresh action has AllScenes off and an empty list, so it names no sector until one of the two
// is set.
class Action_Player_DiscoverStaticUnitsInSectors : public EngineAction {
    COMPONENT(Action_Player_DiscoverStaticUnitsInSectors, EngineAction)

public:
    bool AllScenes = false;
    std::vector<Ref<Sector>> Sectors;

    ActionType GetType() const override { return ActionType::Player_DiscoverStaticUnitsInSectors; }
    void Execute() override;
};

// Lists only the factions to be discovered. Who learns of them is not a parameter here, whereas
// Action_Faction_DiscoverFactionUnits names that side in SourceFaction.
class Action_Player_DiscoverFactionUnits : public EngineAction {
    COMPONENT(Action_Player_DiscoverFactionUnits, EngineAction)

public:
    std::vector<Ref<Faction>> Factions;

    ActionType GetType() const override { return ActionType::Player_DiscoverFactionUnits; }
    void Execute() override;
    // Writing and reading form a pair: what this puts into the stream, ReadBinary has to take out
    // in the same order, or everything read afterwards is shifted. A new parameter that must
    // survive a save goes into both. The same applies to the other pairs below.
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;
};

// An authored message in the player's inbox, now or Delay seconds of scenario time later.
class Action_Player_NewMessage : public EngineAction {
    COMPONENT(Action_Player_NewMessage, EngineAction)

public:
    float Delay = 2;  // seconds; 0 or less delivers at once
    Ref<MessageTemplate> Message;
    bool Notifications = true;
    bool Important = true;

    ActionType GetType() const override { return ActionType::Player_NewMessage; }
    void Execute() override;
};

// Factions

// Sets the attitudes directly, without declarations of war or peace.
class Action_Faction_SetNeutralityWith : public EngineAction {
    COMPONENT(Action_Faction_SetNeutralityWith, EngineAction)

public:
    ::Neutrality Neutrality = ::Neutrality::Neutral;
    bool PermanentPeace = false;
    bool PermanentWar = false;
    Ref<Faction> SourceFaction;
    std::vector<Ref<Faction>> TargetFactions;
    // Starts true here and in Action_Faction_SetOpinionWith, so a change meant for one side only
    // has to clear it.
    bool TwoWay = true;

    ActionType GetType() const override { return ActionType::Faction_SetNeutralityWith; }
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;
};

// Handles a single pair of factions, unlike Action_Faction_SetNeutralityWith, which sets one
// source against a whole list.
class Action_Faction_SetOpinionWith : public EngineAction {
    COMPONENT(Action_Faction_SetOpinionWith, EngineAction)

public:
    Ref<Faction> Faction1;
    Ref<Faction> Faction2;
    // A value beyond the range may be entered and ends up at the nearer limit.
    float Opinion = 1;  // clamped to the opinion range
    bool TwoWay = true;

    ActionType GetType() const override { return ActionType::Faction_SetOpinionWith; }
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;
};

class Action_Faction_SetRpMultiplier : public EngineAction {
    COMPONENT(Action_Faction_SetRpMultiplier, EngineAction)

public:
    Ref<::Faction> Faction;
    // One is the neutral factor: whatever it multiplies stays as it is.
    float RpMultiplier = 1;

    ActionType GetType() const override { return ActionType::Faction_SetRpMultiplier; }
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;
};

// The counterpart of Action_Player_DiscoverFactionUnits for an arbitrary faction, with one source
// and a list of targets.
class Action_Faction_DiscoverFactionUnits : public EngineAction {
    COMPONENT(Action_Faction_DiscoverFactionUnits, EngineAction)

public:
    Ref<Faction> SourceFaction;
    std::vector<Ref<Faction>> TargetFactions;

    ActionType GetType() const override { return ActionType::Faction_DiscoverFactionUnits; }
    void Execute() override;
};

// Fleets

class Action_Fleet_EnqueueOrder : public EngineAction {
    COMPONENT(Action_Fleet_EnqueueOrder, EngineAction)

public:
    Ref<::Fleet> Fleet;
    // Held by reference, as in Action_Fleet_SetOrder, which has the same two parameters but
    // displaces the present order instead of adding to it.
    Ref<FleetOrder> Objective;

    ActionType GetType() const override { return ActionType::Fleet_EnqueueOrder; }
    void Execute() override;
};

// Replaces what the fleet is doing now.
class Action_Fleet_SetOrder : public EngineAction {
    COMPONENT(Action_Fleet_SetOrder, EngineAction)

public:
    Ref<::Fleet> Fleet;
    Ref<FleetOrder> Objective;

    ActionType GetType() const override { return ActionType::Fleet_SetOrder; }
    void Execute() override;
};

// Switches a fleet's object on; Active is stored but not read.
class Action_Fleet_Activate : public EngineAction {
    COMPONENT(Action_Fleet_Activate, EngineAction)

public:
    bool Active = true;
    Ref<Fleet> Target;

    ActionType GetType() const override { return ActionType::Fleet_Activate; }
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;
};

// Units

class Action_Unit_ChangeFleet : public EngineAction {
    COMPONENT(Action_Unit_ChangeFleet, EngineAction)

public:
    // Both fields are called targets but play different parts: the unit is what moves, and the
    // fleet is where it goes.
    Ref<Fleet> TargetFleet;
    Ref<Unit> TargetUnit;

    ActionType GetType() const override { return ActionType::Unit_ChangeFleet; }
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;
};

// Has the same cargo parameters and defaults as Action_Player_ChangeCargo, but the unit is named
// in TargetUnit instead of being implied.
class Action_Unit_ChangeCargo : public EngineAction {
    COMPONENT(Action_Unit_ChangeCargo, EngineAction)

public:
    Ref<::CargoClass> CargoClass;
    bool IgnoreCapacity = true;
    int Quantity = 1;
    Ref<Unit> TargetUnit;

    ActionType GetType() const override { return ActionType::Unit_ChangeCargo; }
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;
};

class Action_Unit_ChangeCargos : public EngineAction {
    COMPONENT(Action_Unit_ChangeCargos, EngineAction)

public:
    // A list of items, so one action can change several kinds of cargo on the same unit. The items
    // are stored by value and belong to the action.
    std::vector<CargoBayItem> CargoItems;
    bool IgnoreCargoCapacity = false;
    Ref<::Unit> Unit;

    ActionType GetType() const override { return ActionType::Unit_ChangeCargos; }
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;
};

class Action_Unit_Dock : public EngineAction {
    COMPONENT(Action_Unit_Dock, EngineAction)

public:
    // The dock is a Unit just like those in Units, so the compiler cannot catch the two being
    // swapped.
    Ref<Unit> Dock;
    std::vector<Ref<Unit>> Units;

    ActionType GetType() const override { return ActionType::Unit_Dock; }
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;
};

// Older scenes fit and strip bays by the names of their objects.
class Action_Unit_LegacyInstallComponent : public EngineAction {
    COMPONENT(Action_Unit_LegacyInstallComponent, EngineAction)

public:
    bool AddAmmoIfPossible = true;
    bool AutoChargeComponent = true;
    // Because the bay is found by its object's name, renaming that object in the scene cuts this
    // link. The numeric Id of ComponentBay plays no part in it.
    std::string BayName;
    Ref<::ComponentClass> ComponentClass;
    Ref<Unit> TargetUnit;

    ActionType GetType() const override { return ActionType::Unit_LegacyInstallComponent; }
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;
};

class Action_Unit_LegacyUninstallComponent : public EngineAction {
    COMPONENT(Action_Unit_LegacyUninstallComponent, EngineAction)

public:
    // Several bays can be stripped by one action, while installing takes a single bay, since each
    // install also names its equipment class.
    std::vector<std::string> BayNames;
    Ref<Unit> TargetUnit;

    ActionType GetType() const override { return ActionType::Unit_LegacyUninstallComponent; }
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;
};

// Switches a unit's object on; Active is stored but not read.
class Action_Unit_Activate : public EngineAction {
    COMPONENT(Action_Unit_Activate, EngineAction)

public:
    bool Active = true;
    Ref<Unit> Target;

    ActionType GetType() const override { return ActionType::Unit_Activate; }
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;
};

class Action_Unit_AllowDestruction : public EngineAction {
    COMPONENT(Action_Unit_AllowDestruction, EngineAction)

public:
    // Starts true, so an action meant to protect a unit has to clear it.
    bool AllowDestruction = true;
    Ref<::Unit> Unit;

    ActionType GetType() const override { return ActionType::Unit_AllowDestruction; }
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;
};

class Action_Unit_PerformScan : public EngineAction {
    COMPONENT(Action_Unit_PerformScan, EngineAction)

public:
    Ref<::Unit> Unit;

    ActionType GetType() const override { return ActionType::Unit_PerformScan; }
    void Execute() override;
};

// Moves one unit beside another, at a free place unless told otherwise.
class Action_Unit_PositionRelativeToUnit : public EngineAction {
    COMPONENT(Action_Unit_PositionRelativeToUnit, EngineAction)

public:
    // An offset from RelativeToUnit and not a point in the sector, unlike TargetSectorPosition of
    // the bandit action below.
    Vector3 RelativePosition;
    Ref<Unit> RelativeToUnit;
    Ref<Unit> TargetUnit;
    // While this is on, the unit can end up away from the exact offset, because a free place is
    // preferred. A scene that depends on the precise spot clears it.
    bool UseSafePos = true;
    bool UseYRotOnly = true;

    ActionType GetType() const override { return ActionType::Unit_PositionRelativeToUnit; }
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const override;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine) override;
};

// Seven fleets of a new bandit gang around a place: two of larger and five of small warships.
class Action_Spawn_BanditHorde : public EngineAction {
    COMPONENT(Action_Spawn_BanditHorde, EngineAction)

public:
    // The sector and the position belong together: the position is a place within this sector.
    // They are the only parameters, so the make-up of the gang cannot be set from a scene.
    Ref<Sector> TargetSector;
    Vector3 TargetSectorPosition;

    ActionType GetType() const override { return ActionType::Spawn_BanditHorde; }
    void Execute() override;
};
