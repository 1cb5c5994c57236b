#pragma once

#include "Platform/Scene/Component.h"

class EngineKVO;
class Unit;

// People who travel together. They wait at a station until a ship takes them or they give up, and pay a fare, fixed
// when they appear, on arrival.
class PassengerGroup : public Component {
    COMPONENT(PassengerGroup, Component)

public:
    int UniqueId = -1;
    Ref<Unit> Source;
    Ref<Unit> Destination;
    int PassengerCount = 0;
    double ExpiryTime = 0;  // scenario time
    std::optional<int> CachedRevenue;

    static Ref<PassengerGroup> Create();  // not yet registered
    void Init();
    Ref<EngineKVO> GetEngine() const { return engine; }
    void SetEngine(Ref<EngineKVO> value);
    Ref<Unit> GetCurrentUnit() const { return currentUnit; }
    void SetCurrentUnit(Ref<Unit> value);

    bool IsValid() const;
    bool IsWaitingForPickup() const;
    bool IsWaitTimeExpired() const;

    std::optional<int> CalculateRevenue() const;
    void CacheRevenue() { CachedRevenue = CalculateRevenue(); }
    std::optional<int> GetCachedRevenueOrCalculate() const;

    void DeliverPassengers();
    void SafeDestroy();
    std::string ToString() const;
    std::string GetDebugName() const override { return ToString(); }

private:
    Ref<EngineKVO> engine;
    Ref<Unit> currentUnit;
};
