#pragma once

#include "Common/Units/ShipHullType.h"
#include "Platform/Scene/Component.h"

class ComponentBase;
class ComponentBayType;
class ComponentClass;
class Sprite;
class Unit;
class UnitComponentHolder;

// A slot of a unit's hull that holds one piece of equipment. A weapon bay's yaw and arc decide where it can shoot.
class ComponentBay : public Component {
    COMPONENT(ComponentBay, Component)

public:
    int Id = -1;  // unique within the unit's template; stored in saved games and ship variant files
    Ref<ComponentBayType> bayType;
    Ref<ComponentClass> InitialComponentClass;
    bool OverrideUnitClassRating = false;  // the bay is rated MaxClass instead of the unit's hull type
    ShipHullType MaxClass = ShipHullType::Fighter;
    Vector3 WeaponArc{0, 90, 0};  // y is the width in degrees

    void Init(Ref<UnitComponentHolder> holder);
    Ref<UnitComponentHolder> GetUnitComponents() const { return unitComponents; }
    Ref<Unit> GetUnit() const;

    // Installing runs no fitting test: callers test first.
    Ref<ComponentBase> InstallComponent(ComponentClass& componentClass);
    void InstallInitialComponent();
    void DestroyInstalledComponent(bool immediate);
    Ref<ComponentBase> GetInstalledComponent() const { return installedComponent; }
    void SetInstalledComponent(Ref<ComponentBase> component);
    Ref<ComponentClass> GetInstalledComponentClass() const;
    bool IsModded() const;

    // Fitting rules. The forms that take a hull type work on a template's bay, before any unit exists.
    bool IsComponentCorrectType(const ComponentClass& componentClass) const;
    bool IsComponentCorrectRating(const ComponentClass& componentClass) const;
    bool IsComponentCorrectRating(const ComponentClass& componentClass, ShipHullType unitHullType) const;
    bool IsComponentClassCompatible(const ComponentClass& componentClass) const;
    bool IsComponentClassCompatible(const ComponentClass& componentClass, ShipHullType unitHullType) const;
    ShipHullType GetCompatibleHullType(ShipHullType installedHullType) const;
    bool ComponentCanBeInstalled(const ComponentClass& componentClass, bool ignoreExisting) const;
    bool ComponentCanBeInstalled(const ComponentBase& component, bool ignoreExisting) const;
    void VerifyComponentClass(Ref<ComponentClass> componentClass) const;

    std::string GetFriendlyName() const;
    std::string GetFriendlyNameAndIfModded() const;

    float GetArcWidth() const { return WeaponArc.y; }
    bool HasFullArc() const { return GetArcWidth() >= 360; }
    bool GetIsRearFacingOnly() const;
    Ref<Sprite> GetFiringArcSprite() const;
    bool ShouldShowFiringArcSprite(bool showIf360degrees) const;
    bool ShouldShowFiringArcSpriteConsideringCurrentComponent(bool showIf360degrees) const;

protected:
    void OnDestroyed() override;

private:
    void SetUnitComponents(Ref<UnitComponentHolder> holder);

    Ref<UnitComponentHolder> unitComponents;
    Ref<ComponentBase> installedComponent;
    bool hasInit = false;
};
