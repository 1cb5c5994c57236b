#pragma once

#include "UI/Controls/StatGeneratorUI.h"
#include "UI/ScreenBase.h"

class ComponentClass;
class Label;
class ProjectileClass;
class TurretClass;

// The figures of a component class, chosen by its kind: power, energy, range, damage, capacity.
class ComponentInfoGenerator : public StatGeneratorUI<Ref<ComponentClass>> {
    COMPONENT(ComponentInfoGenerator, StatGeneratorBase)

public:
    static std::string GetChargeTimeText(const TurretClass& turretClass);  // "1.50s"

protected:
    void refresh() override;
};

// Describes one kind of equipment, with a way on to the ammunition a launcher takes.
class ComponentInfoUI : public ScreenBase {
    COMPONENT(ComponentInfoUI, ScreenBase)

public:
    Ref<ComponentClass> CurrentComponentClass;  // set by the opener
    Ref<Label> ComponentNameLabel, DescriptionLabel;
    Ref<::ComponentInfoGenerator> ComponentInfoGenerator;  // may be none
    Ref<Button> CompatibleProjectilesButton;

    static std::string GetComponentDescription(const ComponentClass& componentClass);
    bool CanShowCompatibleProjectiles() const;
    void CompatibleProjectilesButton_Activated();
    static int ProjectilesWithAmmoCount(const std::vector<Ref<ProjectileClass>>& projectileTypes);

protected:
    void awake() override;
    void refresh() override;
};
