#pragma once

#include "Platform/Scene/Component.h"

class Unit;
class UnitClass;

// The wreck of a destroyed ship. It holds scrap, and expires once the player would not see it vanish.
class UnitDebris : public Component {
    COMPONENT(UnitDebris, Component)

public:
    bool Expires = true;
    Ref<UnitClass> RelatedUnitClass;
    int ScrapQuantity = 1;

    void Init();  // as its unit initialises; starts its lifetime
    void Tick();
    void UpdateName();

    Ref<Unit> GetUnit() const { return unit; }
    void SetUnit(Ref<Unit> value) { unit = value; }
    double GetExpiryTime() const { return expiryTime; }  // scenario time
    void SetExpiryTime(double value) { expiryTime = value; }

protected:
    void OnUpdate() override { Tick(); }

private:
    bool IsWatchedByPlayer() const;

    Ref<Unit> unit;
    double expiryTime = 5;
};
