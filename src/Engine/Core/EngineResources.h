/*
 * Declares a registry for each kind of picture, filled by Load and read through const getters.
 * GetCargoSprite, GetComponentBayTypeSprite and GetComponentClassSprite can return an empty Ref,
 * which lets a caller try something else; the other getters end at one of the public default
 * sprites.
 */
#pragma once

#include "Engine/Core/Registry.h"
#include "Platform/Scene/Component.h"

class CargoClass;
class ComponentBay;
class ComponentBayType;
class ComponentClass;
class EngineKVO;
class Sprite;
class Unit;
class UnitClass;

// The pictures of cargo, equipment and units, matched to their definitions by name when the engine starts.
class EngineResources : public Component {
    COMPONENT(EngineResources, Component)

public:
    Ref<Sprite> DefaultCargoIconSprite;
    Ref<Sprite> DefaultComponentIconSprite;
    Ref<Sprite> DefaultComponentBayTypeSprite;
    Ref<Sprite> DefaultUnitClassThumbnailSprite;
    Ref<Sprite> DefaultUnitClassRenderSprite;

    // Run this once the engine's cargo, bay type, component and unit classes are in place: it
    // walks those lists a single time, so a class added later has no sprite until it runs again.
    void Load(const EngineKVO& engine);

    Ref<Sprite> GetCargoSprite(Ref<CargoClass> cargoClass) const;
    Ref<Sprite> GetCargoSpriteOrDefault(Ref<CargoClass> cargoClass) const;
    Ref<Sprite> GetComponentBayTypeSprite(Ref<ComponentBayType> bayType) const;
    Ref<Sprite> GetComponentBayTypeSpriteOrDefault(Ref<ComponentBayType> bayType) const;
    Ref<Sprite> GetComponentClassSprite(Ref<ComponentClass> componentClass) const;
    Ref<Sprite> GetComponentClassOrBaySpriteOrDefault(Ref<ComponentClass> componentClass) const;
    Ref<Sprite> GetBayComponentOrAmmoSprite(Ref<ComponentBay> bay, Ref<ComponentClass> installedClass) const;
    // Prefers the icon of the ammunition loaded in a projectile turret, which the overload above
    // does not consider.
    Ref<Sprite> GetBayComponentOrAmmoSprite(Ref<ComponentBay> bay) const;
    Ref<Sprite> GetUnitClassThumbnailIconSpriteOrDefault(const UnitClass& unitClass) const;
    Ref<Sprite> GetUnitClassRenderSpriteOrDefault(const UnitClass& unitClass) const;
    Ref<Sprite> GetUnitClassIconSpriteOrDefault(const UnitClass& unitClass) const;
    Ref<Sprite> GetUnitThumbnailSpriteOrCargoClassSprite(const Unit& unit) const;

private:
    void LoadCargoIcons(const EngineKVO& engine);
    void LoadUnitSprites(const EngineKVO& engine);

    // Each registry is keyed by the unique id of its own kind of definition, so equal ids of
    // different kinds cannot clash.
    Registry<Sprite> cargoIcons;
    Registry<Sprite> bayTypeIcons;
    Registry<Sprite> componentIcons;
    Registry<Sprite> unitThumbnails;
    Registry<Sprite> unitRenders;
    Registry<Sprite> unitIcons;
};
