#pragma once

#include "Platform/Scene/Component.h"

class ActiveUnit;
class EngineKVO;

// Base of the effects on a unit's model that show only near the camera, and only while the unit's effects are drawn.
class UnitFX : public Component {
    COMPONENT(UnitFX, Component)

public:
    Ref<ActiveUnit> GetActiveUnit() const { return activeUnit; }
    Ref<EngineKVO> GetEngine() const { return engine; }
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value);
    bool InDrawRange() const;

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override { SetIsActive(false); }

    virtual bool ShouldBeActive() const;
    virtual float GetDrawDistanceMultiplier() const { return 1; }
    virtual void OnFxActive() {}
    virtual void OnFxInactive() {}
    virtual void RecycleObjects() {}  // before either of the two above

private:
    Ref<ActiveUnit> activeUnit;
    Ref<EngineKVO> engine;
    bool isActive = false;
};
