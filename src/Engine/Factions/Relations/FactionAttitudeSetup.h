#pragma once

#include "Common/Factions/Neutrality.h"
#include "Platform/Scene/Component.h"

class EngineKVO;
class Faction;

// An attitude written by a scenario's author. Allied and hostile attitudes always go both ways.
struct FactionAttitudeSetup {
    float HostilityDuration = 0;  // seconds until a hostility may time out
    Neutrality neutrality = Neutrality::Neutral;
    float Opinion = 0.5f;
    bool PermanentPeace = false;
    bool PermanentWar = false;

    virtual ~FactionAttitudeSetup() = default;
    virtual void Apply(EngineKVO& engine, Ref<Faction> sourceFaction, bool forceTwoWay) const = 0;
    void ApplyToFaction(EngineKVO& engine, Faction& sourceFaction, Faction& targetFaction,
                        bool forceTwoWay = false) const;

private:
    void ApplyOneWay(EngineKVO& engine, Faction& sourceFaction, Faction& targetFaction) const;
};

// An attitude towards every other faction.
struct FactionAttitudeSetupGlobal : FactionAttitudeSetup {
    RECORD(FactionAttitudeSetupGlobal);

    void Apply(EngineKVO& engine, Ref<Faction> sourceFaction, bool forceTwoWay) const override;
};

// An attitude towards one faction.
struct FactionAttitudeSetupSpecific : FactionAttitudeSetup {
    RECORD(FactionAttitudeSetupSpecific);

    Ref<Faction> TargetFaction;

    void Apply(EngineKVO& engine, Ref<Faction> sourceFaction, bool forceTwoWay) const override;
};
