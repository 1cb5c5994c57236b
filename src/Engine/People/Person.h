#pragma once

#include <map>

#include "Common/RequestLine.h"
#include "Engine/Ranks/PilotRankingSystem.h"
#include "Platform/Scene/Component.h"

class AvatarProfile;
class CharacterNames;
class DialogBase;
class DialogEvent;
class DialogProfile;
class EngineKVO;
class Faction;
class NpcPilot;
class PilotRank;
class Sector;
class Unit;
class UnitComponentHolder;

// Values for the placeholders of a spoken line, by name.
using DialogArguments = std::map<std::string, std::string>;

// Anybody aboard a unit: the player, an NPC pilot, a faction's leader, a member of a crew.
class Person : public Component {
    COMPONENT(Person, Component)

public:
    Person() : Component(SlotGroup::TickedParts) {}  // a pilot's is followed on every tick of its ship
    int Seed = -1;  // negative until drawn
    bool IsMale = true;
    bool IsAutoPilot = false;
    bool DestroyGameObjectOnKill = false;
    int Deaths = 0;

private:
    int kills = 0;  // here, so that the blocks of the unit and the faction further down each begin on 16 bytes

public:
    std::string Name;  // this and the short name are derived by RefreshName
    std::string ShortName;
    std::string CustomName;  // wins over a generated name
    std::string CustomShortName;
    std::string CustomTitle;
    Ref<PilotRank> Rank;

    float Properness = 0.5f;  // the personality, 0..1 each
    float Aggression = 0.5f;
    float Greed = 0.5f;
    Ref<AvatarProfile> avatarProfile;
    Ref<DialogProfile> dialogProfile;
    Ref<DialogBase> CommsHandler;

    Event<Person&, Ref<Faction>, Ref<Faction>> FactionChanged;  // old, new

    // Identity and registration
    void Init();
    bool HasInit() const { return hasInit; }
    Ref<EngineKVO> GetEngine() const { return engine; }
    void SetEngine(Ref<EngineKVO> value);
    Ref<NpcPilot> GetNpcPilot() const { return npcPilot; }
    void RequestNpcPilot() const { RequestLine(&npcPilot); }
    void SetNpcPilot(Ref<NpcPilot> value) { npcPilot = value; }
    void FindNpcPilot();
    void AssignRandomSeed();
    bool IsLocalPlayer() const;

    // Whereabouts
    Ref<Unit> GetCurrentUnit() const { return currentUnit; }
    void SetCurrentUnit(Ref<Unit> value);
    void SetCurrentUnitInternal(Ref<Unit> value);  // without moving its object
    void SetParent();
    void FindCurrentUnit();
    Ref<Unit> GetRootUnit() const;
    Ref<Sector> GetSector() const;
    bool IsInActiveSector() const;
    bool IsActiveInGame() const;
    bool IsRootUnitSameFaction() const;

    // Piloting
    bool IsPilot() const;
    void SetIsPilot(bool value);
    Ref<Unit> GetPilottedUnit() const;
    void NotifyPilotStatusChanged(UnitComponentHolder& ship);
    void OnPilotStatusChanging(UnitComponentHolder& ship);

    // Faction
    Ref<Faction> GetFaction() const { return faction; }
    void SetFaction(Ref<Faction> value);
    void SetFactionOnly(Ref<Faction> value) { faction = value; }  // without the bookkeeping
    void OnFactionChanged(Ref<Faction> oldFaction);

    // Name
    void RefreshName();
    static std::string ShortenName(std::string_view name);  // "John Paul Smith" to "J.P.Smith"; empty for one word
    void AutoAssignName();
    void AutoAssignName(CharacterNames& characterNames);
    void ClearGeneratedName();
    bool HasGeneratedName() const { return hasGeneratedName; }
    void SetHasGeneratedName(bool value) { hasGeneratedName = value; }
    int GetGeneratedFirstNameId() const { return generatedFirstNameId; }
    void SetGeneratedFirstNameId(int value) { generatedFirstNameId = value; }
    int GetGeneratedLastNameId() const { return generatedLastNameId; }
    void SetGeneratedLastNameId(int value) { generatedLastNameId = value; }
    const std::string& GetShortNameElseLong() const;
    std::string GetNameAndRank(bool shortName, bool shortRank) const;
    std::string GetFullNameWithFullRank() const { return GetNameAndRank(false, false); }
    std::string GetFullNameWithShortRank() const { return GetNameAndRank(false, true); }
    std::string GetShortNameWithFullRank() const { return GetNameAndRank(true, false); }
    std::string GetShortNameWithShortRank() const { return GetNameAndRank(true, true); }
    std::string GetNameAndTitle() const;
    std::string GetNameAndTitleOrFullRank(bool shortName) const;
    std::string GetTitle() const;

    // Rank
    void AssignFirstPilotRankIfNull();
    void ChangeRank(Ref<PilotRank> value);
    std::optional<PilotRankingSystemRank> FindRankingSystemRank() const;
    void RefreshRankingSystemRank() { rankingSystemRank = FindRankingSystemRank(); }
    std::optional<PilotRankingSystemRank> GetRankingSystemRank() const { return rankingSystemRank; }
    bool OutRanks(const Person& other) const;

    // Personality, voice and face
    void RandomizeNameAndPersonalityAndAssignDialog();
    void RandomizeGenderAndName(float probabilityOfMale, CharacterNames& characterNames);
    void RandomizePersonality();
    void SyncPersonalityWithFaction(const Faction& source);
    void AutoAssignDialogProfileIfNone();
    void AutoAssignAvatarProfileFromFactionIfNone();
    void RaiseDialogEventRandomly(Ref<DialogEvent> dialogEvent, float additionalDelay = 0,
                                  const DialogArguments& arguments = {}, float probabilityMultiplier = 1);
    void RaiseDialogEvent(Ref<DialogEvent> dialogEvent, float additionalDelay = 0,
                          const DialogArguments& arguments = {});

    // Kills and death
    int GetKills() const { return kills; }
    void SetKills(int value) { kills = value; }
    void AddKill();
    int GetTotalBounty() const;
    // Whether the engine holds a list of bounties on the person.
    bool IsListedForBounties() const { return listedForBounties; }
    bool TryKill();  // the scenario may spare the player
    void Kill();
    void TryRemoveSpeedModelRequests();
    void Cleanup();
    void SafeDestroy();

private:
    Ref<EngineKVO> engine;
    // A ship's tick follows its pilot through the person, and the pilot's tick asks the person for its sector: the two
    // share a 16-byte block, which never straddles a cache line.
    Ref<Unit> currentUnit;
    Ref<NpcPilot> npcPilot;
    // A faction that sights a ship asks its pilot's faction and bounties: the faction, whether the engine's index of
    // bounties lists the person, and the id that the index is searched by share the next 16-byte block. The flag is
    // kept by the index alone; most persons have none, and the index need not be searched for them.
    Ref<Faction> faction;
    friend class EngineKVO;
    mutable bool listedForBounties = false;

public:
    int UniqueId = -1;

private:
    std::optional<PilotRankingSystemRank> rankingSystemRank;
    bool hasInit = false;
    bool hasGeneratedName = false;
    int generatedFirstNameId = -1;
    int generatedLastNameId = -1;
};
