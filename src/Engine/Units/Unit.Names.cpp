/*
 * Builds the names a unit is shown and logged under, from its class, series, seed and type. Class
 * names are put together on each call, while the two designations are computed together on first
 * use and kept, even through const calls.
 */
#include "Engine/Units/Unit.h"

#include "Engine/Cargo/Cargo.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitDesignationBuilder.h"
#include "Engine/Units/UnitSeries.h"
#include "Platform/Text/Strings.h"

std::string Unit::GetClassName(bool shortName) const {
    // The short name comes from the class, the full one from the unit's own ClassName, which also
    // stands in when the class has no short name.
    return shortName && !unitClass->ShortClassName.empty() ? unitClass->ShortClassName : ClassName;
}

std::string Unit::GetClassAndSeriesName(bool shortName) const {
    std::string name = GetClassName(shortName);
    if (const Ref<UnitSeries> series = unitClass->unitSeries; series && GetUnitType() == UnitType::Ship) {
        const std::string& seriesName =
            shortName && !Strings::IsBlank(series->ShortName) ? series->ShortName : series->Name;
        // A ship of series "Kestrel" and class "Mk2" reads "Kestrel-Mk2", and "Kestrel-Mk2+" once
        // its components are modified. With an empty class name the series stands alone, without a
        // dash.
        name = name.empty() ? seriesName : Format("{0}-{1}", seriesName, name);
    }
    return components && components->IsModified() ? name + "+" : name;
}

const std::string& Unit::GetDesignation() const {
    // An empty string means not yet computed. A later change of Seed does not show until
    // UpdateDesignation is called.
    if (designation.empty()) UpdateDesignation();
    return designation;
}

const std::string& Unit::GetShortDesignation() const {
    if (shortDesignation.empty()) UpdateDesignation();
    return shortDesignation;
}

void Unit::UpdateDesignation() const {
    // Init replaces a negative seed, so this warns of a name asked for too early; the designation
    // is computed all the same.
    if (Seed < 0) Log::Warning("{0}: Seed was not set", *this);
    UnitDesignationBuilder::CalculateUnitDesignation(Seed, designation, shortDesignation);
}

std::string Unit::GetEditorName() const {
    switch (GetUnitType()) {
        case UnitType::Ship:
        case UnitType::Station: return UnitComponentHolder::GetEditorName(*this);
        // Relies on the type and the component agreeing: a unit of type Cargo without a Cargo
        // component would fail here.
        case UnitType::Cargo: return GetComponent<Cargo>()->GetEditorName();
        case UnitType::Wormhole: return GetComponent<Wormhole>()->GetEditorName();
        case UnitType::Projectile: return GetObject().GetName();
        default:
            // Includes the id, so that units of one class and faction can be told apart in the
            // scene.
            return Format("{0}_{1}_{2}_{3}", GetUnitType(), ClassName, uniqueId,
                          faction ? faction->GetShortNameElseLong() : "No-faction");
    }
}

void Unit::AutoNameObject() { GetObject().SetName(GetEditorName()); }

Ref<Sprite> Unit::GetRenderSprite() const { return unitClass->GetRenderSprite(); }

Ref<Sprite> Unit::GetIconSprite() const { return unitClass->GetIconSprite(); }
