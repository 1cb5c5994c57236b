#pragma once

#include "Platform/Scene/Component.h"

class Faction;
class FactionAttitude;

// How fast opinions drift.
class FactionOpinionNeutralizerSettings : public Component {
    COMPONENT(FactionOpinionNeutralizerSettings, Component)

public:
    float TimeBeforeOpinionNeutralization = 60;  // seconds since the opinion last changed
    float OpinionChangePerHour = 0.01f;
    float ProcessedAttitudesPerSecond = 240;
};

// Walks all attitudes, a few per frame, and lets each opinion drift towards what the two factions' natures suggest.
class FactionOpinionNeutralizerComponent : public Component {
    COMPONENT(FactionOpinionNeutralizerComponent, Component)

public:
    struct Baseline {
        float Opinion = 0;
        float ChangeMultiplier = 1;  // speeds up the drift
    };

    Ref<FactionOpinionNeutralizerSettings> Settings;

    static Baseline GetBaselineOpinion(Faction& faction, Faction& targetFaction);

protected:
    void OnUpdate() override;

private:
    void NextFaction();
    void NextAttitude();
    void Drift(FactionAttitude& attitude, float secondsUnchanged) const;

    Ref<Faction> currentFaction;
    size_t currentFactionIndex = 0;
    size_t nextAttitudeIndex = 0;
};
