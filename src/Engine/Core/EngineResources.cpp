/*
 * Matches sprites to cargo, bay types, components and unit classes by name, then answers lookups
 * by unique id. Load reads whole folders into temporary name maps and keeps only the matches, in
 * one registry per kind of picture. The getters fall from the most specific picture towards a
 * default sprite, and an empty Ref from one step is what sends them on to the next. Until Load has
 * run they have only defaults or nothing to give.
 */
#include "Engine/Core/EngineResources.h"

#include <map>

#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentBayType.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitClassDisplayData.h"
#include "Platform/Content/Content.h"
#include "Platform/Rendering/Sprite.h"
#include "Platform/Text/Strings.h"

namespace {

using SpritesByName = std::map<std::string, Ref<Sprite>>;

enum class NameCase { Exact, Ignored };

// Keys the folder's sprites by name; when two share a key, the one loaded last wins. With Ignored
// the keys are lower case, so callers must lower the names they look up too, or a name with a
// capital would never match.
SpritesByName LoadSprites(const std::string& folder, NameCase nameCase = NameCase::Exact) {
    SpritesByName sprites;
    for (const Ref<Sprite>& sprite : Content::LoadAll<Sprite>("Textures/UI/" + folder)) {
        const std::string name(sprite->GetName());
        sprites[nameCase == NameCase::Ignored ? Strings::ToLower(name) : name] = sprite;
    }
    return sprites;
}

// Leaves the registry alone when the name has no sprite. Called twice for one id, it therefore
// lets the second name take precedence, while a miss keeps what the first one found.
void AssignSprite(Registry<Sprite>& index, int id, const SpritesByName& sprites, const std::string& name) {
    if (const auto found = sprites.find(name); found != sprites.end()) index.Replace(id, found->second);
}

// Both arguments are evaluated before the choice, so a fallback that is itself a lookup runs even
// when the sprite exists.
Ref<Sprite> SpriteOr(Ref<Sprite> sprite, Ref<Sprite> fallback) { return sprite ? sprite : fallback; }

}  // namespace

DESCRIBE(EngineResources) {
    schema.Fields(FIELD(DefaultCargoIconSprite), FIELD(DefaultComponentIconSprite),
                  FIELD(DefaultComponentBayTypeSprite), FIELD(DefaultUnitClassThumbnailSprite),
                  FIELD(DefaultUnitClassRenderSprite));
}

void EngineResources::Load(const EngineKVO& engine) {
    LoadCargoIcons(engine);
    const SpritesByName bays = LoadSprites("ComponentBayTypeIcons");
    for (const auto& bayType : engine.GetComponentBayTypes())
        AssignSprite(bayTypeIcons, bayType->UniqueId, bays, bayType->GetIconSpriteName());
    const SpritesByName components = LoadSprites("ComponentIcons");
    for (const auto& component : engine.GetComponentClasses())
        AssignSprite(componentIcons, component->UniqueId, components, component->GetIconSpriteName());
    LoadUnitSprites(engine);
}

// An icon serves only the first cargo class that asks for it.
void EngineResources::LoadCargoIcons(const EngineKVO& engine) {
    // Shrinks as icons are claimed, which makes the order of GetCargoClasses matter: if two
    // classes share the SpriteName Ore, the first takes that icon and the second is left with
    // whatever its ClassName matches.
    SpritesByName unclaimed = LoadSprites("CargoIcons");
    for (const Ref<CargoClass>& cargo : engine.GetCargoClasses()) {
        // SpriteName comes second, so it overrides an icon found under ClassName, and both icons
        // then count as claimed.
        for (const std::string& name : {cargo->ClassName, cargo->SpriteName}) {
            AssignSprite(cargoIcons, cargo->UniqueId, unclaimed, name);
            unclaimed.erase(name);
        }
    }
}

void EngineResources::LoadUnitSprites(const EngineKVO& engine) {
    const SpritesByName thumbnails = LoadSprites("UnitThumbnails", NameCase::Ignored);
    const SpritesByName renders = LoadSprites("UnitRenders", NameCase::Ignored);
    const SpritesByName icons = LoadSprites("UnitIcons", NameCase::Ignored);
    for (const Ref<UnitClass>& unitClass : engine.GetUnitClasses()) {
        const Ref<UnitClassDisplayData> display = unitClass->DisplayData;
        // Without display data there are no names to match, so nothing is assigned and the getters
        // fall back to the defaults.
        if (!display) continue;
        AssignSprite(unitThumbnails, unitClass->UniqueID, thumbnails, Strings::ToLower(display->ThumbnailSpriteName));
        // An object named ScoutDisplayData yields Scout, looked up as scout. RenderIconSpriteName
        // is tried after it and wins if both match, separately for renders and icons.
        for (const std::string& name :
             {Strings::Replace(display->GetObject().GetName(), "DisplayData", ""), display->RenderIconSpriteName}) {
            AssignSprite(unitRenders, unitClass->UniqueID, renders, Strings::ToLower(name));
            AssignSprite(unitIcons, unitClass->UniqueID, icons, Strings::ToLower(name));
        }
    }
}

Ref<Sprite> EngineResources::GetCargoSprite(Ref<CargoClass> cargoClass) const {
    return cargoClass ? cargoIcons.Find(cargoClass->UniqueId) : Ref<Sprite>();
}

Ref<Sprite> EngineResources::GetCargoSpriteOrDefault(Ref<CargoClass> cargoClass) const {
    return SpriteOr(GetCargoSprite(cargoClass), DefaultCargoIconSprite);
}

Ref<Sprite> EngineResources::GetComponentBayTypeSprite(Ref<ComponentBayType> bayType) const {
    return bayType ? bayTypeIcons.Find(bayType->UniqueId) : Ref<Sprite>();
}

Ref<Sprite> EngineResources::GetComponentBayTypeSpriteOrDefault(Ref<ComponentBayType> bayType) const {
    return SpriteOr(GetComponentBayTypeSprite(bayType), DefaultComponentBayTypeSprite);
}

Ref<Sprite> EngineResources::GetComponentClassSprite(Ref<ComponentClass> componentClass) const {
    return componentClass ? componentIcons.Find(componentClass->UniqueId) : Ref<Sprite>();
}

// Tries the component's own icon, then that of its bay type, then the bay type default, which also
// answers an empty class.
Ref<Sprite> EngineResources::GetComponentClassOrBaySpriteOrDefault(Ref<ComponentClass> componentClass) const {
    if (!componentClass) return DefaultComponentBayTypeSprite;
    return SpriteOr(GetComponentClassSprite(componentClass),
                    GetComponentBayTypeSpriteOrDefault(componentClass->componentBayType));
}

Ref<Sprite> EngineResources::GetBayComponentOrAmmoSprite(Ref<ComponentBay> bay,
                                                         Ref<ComponentClass> installedClass) const {
    if (!bay) return DefaultComponentBayTypeSprite;
    return SpriteOr(GetComponentClassSprite(installedClass), GetComponentBayTypeSpriteOrDefault(bay->bayType));
}

Ref<Sprite> EngineResources::GetBayComponentOrAmmoSprite(Ref<ComponentBay> bay) const {
    if (!bay) return DefaultComponentBayTypeSprite;
    const auto launcher = bay->GetInstalledComponent().As<ProjectileTurretComponent>();
    const Ref<ProjectileClass> loaded = launcher ? launcher->GetCurProjectileClass() : Ref<ProjectileClass>();
    // The order is loaded ammunition, component, bay type, default. GetCargoSprite is used here
    // because GetCargoSpriteOrDefault would end the chain at the default cargo icon, before the
    // component's own icon had its turn.
    return SpriteOr(loaded ? GetCargoSprite(loaded->AmmoClass) : Ref<Sprite>(),
                    GetBayComponentOrAmmoSprite(bay, bay->GetInstalledComponentClass()));
}

Ref<Sprite> EngineResources::GetUnitClassThumbnailIconSpriteOrDefault(const UnitClass& unitClass) const {
    return SpriteOr(unitThumbnails.Find(unitClass.UniqueID), DefaultUnitClassThumbnailSprite);
}

Ref<Sprite> EngineResources::GetUnitClassRenderSpriteOrDefault(const UnitClass& unitClass) const {
    return SpriteOr(unitRenders.Find(unitClass.UniqueID), DefaultUnitClassRenderSprite);
}

Ref<Sprite> EngineResources::GetUnitClassIconSpriteOrDefault(const UnitClass& unitClass) const {
    return SpriteOr(unitIcons.Find(unitClass.UniqueID), DefaultUnitClassRenderSprite);
}

// A unit that carries a cargo class is shown as that cargo, with the default cargo icon and not a
// thumbnail as its fallback. Any other unit must have a unit class, since it is dereferenced.
Ref<Sprite> EngineResources::GetUnitThumbnailSpriteOrCargoClassSprite(const Unit& unit) const {
    if (unit.CargoComponent && unit.CargoComponent->GetCargoClass())
        return GetCargoSpriteOrDefault(unit.CargoComponent->GetCargoClass());
    return GetUnitClassThumbnailIconSpriteOrDefault(*unit.GetUnitClass());
}
