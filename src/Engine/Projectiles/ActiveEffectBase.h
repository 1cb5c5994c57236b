#pragma once

#include "Platform/Scene/Component.h"

class Faction;
class Unit;

// Something that an explosion does to each unit it reaches, besides damage.
class ActiveEffectBase : public Component {
    COMPONENT(ActiveEffectBase, Component)

public:
    std::string Name;

    virtual void ApplyToUnit(Unit& /*unit*/, Ref<Faction> /*sourceFaction*/) const {}
    // Layers that the explosion must search as well.
    virtual std::optional<LayerMask> GetTargetMask() const { return std::nullopt; }
};

// Shows the units reached to the faction that caused the explosion.
class RevealTargetActiveEffect : public ActiveEffectBase {
    COMPONENT(RevealTargetActiveEffect, ActiveEffectBase)

public:
    void ApplyToUnit(Unit& unit, Ref<Faction> sourceFaction) const override;
    std::optional<LayerMask> GetTargetMask() const override;
};
