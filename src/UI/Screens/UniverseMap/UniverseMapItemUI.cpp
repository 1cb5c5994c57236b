/*
 * Keeps one sector's disc, name and icons on the universe map in step with the game and with the
 * map's zoom and selection. The sector and the map screen must be set before any refresh. Refresh
 * does everything once, then UpdateMapItem repeats the volatile part on each call and the costlier
 * force icons only at intervals. A tap goes to the map screen, which holds the selection that the
 * item reads back.
 */
#include "UI/Screens/UniverseMap/UniverseMapItemUI.h"

#include <algorithm>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/GasClouds/GasCloudClass.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/ColorSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitGasCloud.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/Controls/Showing.h"
#include "UI/Screens/UniverseMap/SectorDisplayIcons.h"
#include "UI/Screens/UniverseMap/SectorPathIconsDisplay.h"
#include "UI/Screens/UniverseMap/UniverseMapScreen.h"

DESCRIBE(UniverseMapItemUI) {
    schema.Fields(REQUIRED(button), REQUIRED(NameLabel), REQUIRED(image), REQUIRED(HighlightImage),
                  REQUIRED(SelectedImage), REQUIRED(PatrolPathCreatorImage), REQUIRED(SectorControlImage),
                  REQUIRED(PlayerUnitImage), REQUIRED(PlanetImage), REQUIRED(AsteroidIconImage),
                  REQUIRED(GasCloudImage), REQUIRED(sectorDisplayIcons), REQUIRED(sectorPathIconsDisplay));
}

DESCRIBE(UniverseMapSectorDisplayIcons) { schema.Fields(REQUIRED(PropertyImage)); }

void UniverseMapItemUI::OnCreated() { button->Clicked.Subscribe(*this, &UniverseMapItemUI::OnButtonClick); }

bool UniverseMapItemUI::IsSelected() const { return UniverseMapUI->GetSelectedSectorItem() == this; }

void UniverseMapItemUI::OnButtonClick() {
    // The screen can forbid selection altogether, and TrySelect has the last word on whether this
    // item becomes the selected one.
    if (UniverseMapUI && UniverseMapUI->AllowSectorSelection) UniverseMapUI->TrySelect(*this);
}

void UniverseMapItemUI::Refresh() {
    RefreshStatic();
    RefreshVolatile();
    Rescale();
}

void UniverseMapItemUI::RefreshStatic() {
    Reposition();
    RefreshNameLabel();
    // The asteroid check runs first because its result decides whether the gas cloud image may
    // appear.
    RefreshGasCloudImage(SectorDisplayIcons::ShowAsteroids(*AsteroidIconImage, sector));
    SectorDisplayIcons::ShowPlanets(*PlanetImage, sector);
    image->GetObject().SetLocalScale(Vector3(sector->GateDistanceMultiplier));
    // The child component reads its own sector field, so it must be handed over before the
    // refresh.
    sectorDisplayIcons->sector = sector;
    sectorDisplayIcons->Refresh();
}

// The order matters in one place: RefreshInteractable must run before RefreshSectorNameLabel,
// which reads the button's state to choose the label's look.
void UniverseMapItemUI::RefreshVolatile() {
    RefreshSelectedImage();
    image->SetColour(UniverseMapUI->GetSectorColor(*sector));
    RefreshSectorControlImage();
    RefreshInteractable();
    RefreshSectorNameLabel();
    RefreshPlayerIcon();
    sectorPathIconsDisplay->sector = sector;
    sectorPathIconsDisplay->Refresh();
}

void UniverseMapItemUI::UpdateMapItem() {
    RefreshVolatile();
    // The comparison is strict, so names are still hidden at exactly the threshold.
    SetShown(NameLabel, UniverseMapUI->ScaleFactor > UniverseMapUI->ShowLabelsScaleFactorThreshold);
    // The next time starts at -MaxFloat, so the first update always refreshes the icons. After a
    // refresh at time 12 the next comes on the first update later than 17.
    if (Time::Now() <= NextSectorIconsRefreshTime) return;
    sectorDisplayIcons->RefreshVolatile();
    NextSectorIconsRefreshTime = Time::Now() + SectorIconsRefreshTimeInterval;
}

void UniverseMapItemUI::RefreshNameLabel() { NameLabel->SetText(sector ? sector->Name : ""); }

// Exactly one of the two images is shown at a time.
void UniverseMapItemUI::RefreshSelectedImage() {
    SetShown(SelectedImage, IsSelected());
    SetShown(HighlightImage, !IsSelected());
}

void UniverseMapItemUI::RefreshInteractable() {
    // No list at all means every sector can be tapped, while an empty list disables them all.
    const auto& enabled = UniverseMapUI->EnabledSectors;
    button->SetInteractable(!enabled || std::ranges::find(*enabled, sector) != enabled->end());
}

void UniverseMapItemUI::RefreshSectorNameLabel() {
    constexpr float DisabledAlpha = 0.3f;
    const ColorSettings& colours = *GameSettings::Current().colorSettings;
    // A disabled sector is treated as unowned, so its name takes the unclaimed colour and is not
    // bold even if a faction controls it.
    const Ref<Faction> owner = button->IsInteractable() ? sector->GetControllingFaction() : nullptr;
    NameLabel->SetColour(owner ? colours.UniverseMapClaimedSectorLabelColor
                               : colours.UniverseMapUnclaimedSectorLabelColor);
    // Bold marks the home sector of the faction that controls it.
    NameLabel->SetBold(owner && owner->GetHomeSector() == sector);
    // Applied after the colour, so that the colour's own alpha doesn't replace the dimming.
    if (!button->IsInteractable()) NameLabel->SetAlpha(DisabledAlpha);
}

void UniverseMapItemUI::RefreshSectorControlImage() {
    const Ref<Faction> owner = sector->GetControllingFaction();
    SetShown(SectorControlImage, static_cast<bool>(owner));
    // The colour changes with the owner's standing toward the player, but the image's present
    // alpha is carried over so the overlay stays as translucent as it was.
    if (owner)
        SectorControlImage->SetColour(EngineKVO::Instance()->GetFactionHostilityColorForPlayerTarget(owner).WithAlpha(
            SectorControlImage->GetAlpha()));
}

// Runs with each volatile refresh, so the icon leaves one sector's item and appears on another's
// as the player's unit travels, and turns with its heading.
void UniverseMapItemUI::RefreshPlayerIcon() {
    const EngineKVO& engine = *EngineKVO::Instance();
    const Ref<Unit> unit = engine.GetLocalUnit();
    const bool isHere = unit && unit->GetSector() == sector;
    SetShown(PlayerUnitImage, isHere);
    if (!isHere) return;
    PlayerUnitImage->SetSprite(unit->GetUnitClass()->GetThumbnailIconSprite());
    PlayerUnitImage->SetColour(engine.GetFactionHostilityColorForPlayerTarget(*unit));
    PlayerUnitImage->GetWidgetRect().SetAngle(-Yaw(unit->GetObject().GetForward()));
}

// Asteroids take precedence: a sector with both shows no gas cloud. The first cloud's class gives
// the colour, so the list is also checked for being empty before front() is used.
void UniverseMapItemUI::RefreshGasCloudImage(bool hasAsteroids) {
    const std::vector<Ref<Unit>>& clouds = sector->GetUnitsByType(UnitType::GasCloud);
    const bool isShown = !hasAsteroids && sector->HasGasClouds() && !clouds.empty();
    SetShown(GasCloudImage, isShown);
    if (isShown)
        GasCloudImage->SetColour(
            clouds.front()->GetComponent<UnitGasCloud>()->gasCloudClass->UniverseMapSectorSpriteColor);
}

Vector3 UniverseMapItemUI::CalcLocalPosition() const { return UniverseMapUI->GetSectorLocalPosition(*sector); }

void UniverseMapItemUI::Reposition() { GetObject().SetLocalPosition(CalcLocalPosition()); }

// Uses the map's item scale rather than its raw scale factor. The disc's own
// GateDistanceMultiplier scale sits on a child object and multiplies with this one.
void UniverseMapItemUI::Rescale() { GetObject().SetLocalScale(Vector3(UniverseMapUI->GetItemScale())); }

// A null sector hides the mark.
void UniverseMapSectorDisplayIcons::Refresh() {
    SetShown(PropertyImage, sector && SectorExtensions::ContainsPlayerProperty(*sector));
}
