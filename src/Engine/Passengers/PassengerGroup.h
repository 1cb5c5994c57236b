#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Scene/Ref.h"

class EngineKVO;
class Unit;

// People who travel together. They wait at a station until a ship takes them or they give up, and pay a fare, fixed
// when they appear, on arrival. The engine and the unit that they are on share the group.
class PassengerGroup : public std::enable_shared_from_this<PassengerGroup> {
public:
    int UniqueId = -1;
    Ref<Unit> Source;
    Ref<Unit> Destination;
    int PassengerCount = 0;
    double ExpiryTime = 0;  // scenario time
    std::optional<int> CachedRevenue;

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

private:
    Ref<EngineKVO> engine;
    Ref<Unit> currentUnit;
};
