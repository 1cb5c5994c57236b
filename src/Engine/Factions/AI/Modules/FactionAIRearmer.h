#pragma once

#include <memory>
#include <optional>

#include "Platform/Scene/Ref.h"

class Faction;
class FactionAIBase;
class Fleet;
class RearmAtNearestSearchOperation;
class Unit;

// Looks at a faction's fleets in turn, and sends one that is short of ammunition to the nearest place that sells it.
class FactionAIRearmer {
public:
    static constexpr float CheckForRearmFrequency = 2;  // least seconds between checks

    explicit FactionAIRearmer(FactionAIBase& owner);

    void Update(float elapsedTime);
    // The time after which Update may have work, minus infinity while a search runs frame by frame.
    float GetNextDueTime(bool hasFleets) const;
    bool CanRearmFleet(const Fleet& fleet, float priority) const;
    bool TryRearmFleet(Fleet& fleet);
    void StartRearmLocationSearch(Fleet& fleet, float priority);

    static std::optional<float> EvaluateFleetNeedsRearm(Faction& faction, Fleet& fleet);  // how urgently, if at all
    static void OrderFleetToRearm(Fleet& fleet, Unit& location);
    static void OrderRearmAtLocation(Fleet& fleet, Unit& location, float equipmentUsage);
    // The share of each hold that the fleet wants filled with equipment.
    static float GetFleetEquipmentUsageWhenRearming(const Fleet& fleet);
    static float GetFleetEquipmentUsageWhenRearming(const Fleet& fleet, float preference);

private:
    void UpdateSearch(float elapsedTime);
    void CheckNextFleet();

    Ref<FactionAIBase> factionAI;
    float nextCheckForRearmTime = 0;
    int rearmFleetIndex = -1;
    std::shared_ptr<RearmAtNearestSearchOperation> currentRearmSearchOperation;
    Ref<Fleet> currentRearmFleet;
    float currentRearmFleetSearchPriority = 0;
};
