#pragma once

#include "Common/Scenarios/JobType.h"
#include "Platform/Scene/Component.h"

class EngineKVO;
class Faction;
class Mission;
class Unit;

// A job offered on a station's board, on a small object under the station. While it is valid it is listed three
// times over: in the engine by id, in the engine's jobs at its station, and in its faction's offers; the setters
// keep the three in step. Accepting it makes a Mission from MissionPrefab.
class MissionSpec : public Component {
    COMPONENT(MissionSpec, Component)

public:
    int UniqueId = -1;
    double ExpiryTime = 0;  // scenario seconds; kept in saved games, set by nothing
    Ref<Mission> MissionPrefab;

    void Init();  // once: finds its station and takes the station's faction
    bool HasInit() const { return hasInit; }

    // Registration
    Ref<EngineKVO> GetEngine() const { return engine; }
    void SetEngine(Ref<EngineKVO> value);
    Ref<Unit> GetUnit() const { return unit; }
    void SetUnit(Ref<Unit> value, bool updateParent);
    Ref<Faction> GetFaction() const { return faction; }
    void SetFaction(Ref<Faction> value, bool updateParent);
    void SetParent();  // under its station's object, at its origin

    // What the board shows
    virtual JobType GetJobType() const = 0;
    virtual bool IsValid() const;
    virtual int CalculateProfitCredits(float /*profitability*/) const { return 0; }
    virtual int CalculateRewardCredits(float /*profitability*/) const { return 0; }
    virtual bool CanAcceptMission() const { return true; }
    virtual std::string CalculateBrief() const = 0;
    virtual std::string CalculateMissionSpecTitle() const = 0;
    virtual float CalculateCompletionOpinionChange() const;
    virtual float CalculateFailureOpinionChange() const { return 0; }
    virtual void OnDisplayedToPlayer() {}
    int GetProfitCredits() const { return profitCredits; }
    void SetProfitCredits(int value) { profitCredits = value; }
    int GetRewardCredits() const { return rewardCredits; }
    void SetRewardCredits(int value) { rewardCredits = value; }
    bool WaitTimeExpired() const;

    // Accepting and ending
    Ref<Mission> CreateMission(Ref<Faction> factionTakingOnMission);  // none when the kind makes none
    void SafeDestroy();                                               // once; later calls do nothing
    void Cleanup();                                                   // the same, keeping the object
    bool IsDestroyed() const { return destroyed; }

    // The multiplier that every kind applies to its base reward: 1 at profitability 0, the settings' maximum at 1.
    static float RewardRandomness(float profitability);

protected:
    virtual Ref<Mission> createMission() { return {}; }

private:
    Ref<Faction> faction;
    Ref<EngineKVO> engine;
    bool hasInit = false;
    int profitCredits = 0;  // shown on the board and sorted by
    int rewardCredits = 0;  // paid on success
    Ref<Unit> unit;
    bool destroyed = false;
};
