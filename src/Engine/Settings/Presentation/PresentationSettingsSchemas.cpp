/*
 * Lists, for a group of presentation settings types, the members that their schemas know. Each
 * DESCRIBE block makes one Fields() call on its schema, with one FIELD entry for each member
 * listed. The blocks share no state and do not call one another. A member added to one of the
 * types also needs an entry here, or the schema will not know it; a renamed or removed one has to
 * be changed in both places.
 */
#include "Engine/Settings/Presentation/BackgroundObjectsSettings.h"
#include "Engine/Settings/Presentation/ColorSettings.h"
#include "Engine/Settings/Presentation/DamageFlashSettings.h"
#include "Engine/Settings/Presentation/GameAudioSettings.h"
#include "Engine/Settings/Presentation/GasCloudSettings.h"
#include "Engine/Settings/Presentation/HudCameraSettings.h"
#include "Engine/Settings/Presentation/HudSettings.h"
#include "Engine/Settings/Presentation/SectorMapSettings.h"
#include "Engine/Settings/Presentation/TeamColourSettings.h"
#include "Engine/Settings/Presentation/ThrusterDrawDistanceSetting.h"
#include "Engine/Settings/Presentation/ThrusterDrawDistanceSettings.h"
#include "Engine/Settings/Presentation/UIButtonColorSettings.h"
#include "Engine/Settings/Presentation/VideoSettings.h"

// Describes a single entry with a far and a near distance. The type with the plural name has its
// own block at the end, so take care which of the two is meant.
DESCRIBE(ThrusterDrawDistanceSetting) { schema.Fields(FIELD(FarDrawDistance), FIELD(NearDrawDistance)); }

DESCRIBE(SectorMapSettings) { schema.Fields(FIELD(UnimportantZoomLevel), FIELD(GridLineSpacing)); }

// One call takes numbers and a colour alike, so members of different types need no separate
// handling here.
DESCRIBE(DamageFlashSettings) {
    schema.Fields(FIELD(FlashDuration), FIELD(FlashRate), FIELD(FlashSineValue), FIELD(FlashColor));
}

DESCRIBE(HudSettings) {
    schema.Fields(FIELD(ShowTargetBracketsForProjectiles), FIELD(AutoPickTargetMaxRange),
                  FIELD(SectorMapScanRangeRange));
}

// All sixteen camera members appear in the order of the header, which makes a gap easy to spot
// when one is added.
DESCRIBE(HudCameraSettings) {
    schema.Fields(FIELD(SmoothDampTime), FIELD(CamRelativeXAngle), FIELD(CamRotationLerpRate),
                  FIELD(AllowCameraThroughObjects), FIELD(DestroyedUnitTargetTimeout), FIELD(LerpCameraToTarget),
                  FIELD(CooldownTime), FIELD(OrbitPanGestureMinRotationSpeed), FIELD(OrbitPanGestureMaxRotationSpeed),
                  FIELD(OrbitPanGestureSpeedMultiplier), FIELD(OrbitPanGestureMinElevationSpeed),
                  FIELD(OrbitPanGestureMaxElevationSpeed), FIELD(MaxManualOrbitAngleX), FIELD(DefaultElevation),
                  FIELD(DefaultZoom), FIELD(MouseWheelZoomRate));
}

// The cloak entries hold two minimum alphas, a general one and one for the player, whose names
// differ only in their ending.
DESCRIBE(VideoSettings) {
    schema.Fields(FIELD(DefaultFullScreenMode), FIELD(MinDisplayWidth), FIELD(MinDisplayHeight),
                  FIELD(StaticBatchAsteroids), FIELD(LaserScaleRate), FIELD(StationUnderConstructionMinAlpha),
                  FIELD(StationUnderConstructionMaxAlpha), FIELD(StationUnderConstructionAlphaFadeRate),
                  FIELD(CloakMaxAlpha), FIELD(CloakMinAlphaForPlayer), FIELD(CloakMinAlpha), FIELD(CloakAlphaPower),
                  FIELD(VelocityTrailFullAlphaSpeed), FIELD(VelocityTrailMinAlpha), FIELD(VelocityTrailMaxAlpha),
                  FIELD(RenderAtmospheresOnDistantPlanets));
}

// SecurityColors is a list among single colours, yet it is entered in the same way.
DESCRIBE(ColorSettings) {
    schema.Fields(FIELD(UniverseMapUnclaimedSectorLabelColor), FIELD(UniverseMapClaimedSectorLabelColor),
                  FIELD(UniverseMapHostileSectorColor), FIELD(SecurityColors), FIELD(WeaponReadyColor),
                  FIELD(WeaponNotReadyColor), FIELD(WeaponAutoFireReadyColor), FIELD(WeaponAutoFireNotReadyColor),
                  FIELD(PoweredDownComponentColor), FIELD(PoweredUpComponentColor), FIELD(WaypointMissionColor),
                  FIELD(WaypointCustomColor));
}

DESCRIBE(UIButtonColorSettings) {
    schema.Fields(FIELD(ButtonColors), FIELD(ToggleGraphicColor), FIELD(NoItemsTextColor), FIELD(DefaultTextColor));
}

DESCRIBE(TeamColourSettings) {
    schema.Fields(FIELD(DefaultTeamColour), FIELD(EmpireColors), FIELD(BanditColors), FIELD(GenericColors));
}

// CreateDistantMoons and CreateDistanceAsteroidFields are spelled differently, and each entry has
// to match its header letter for letter.
DESCRIBE(BackgroundObjectsSettings) {
    schema.Fields(
        FIELD(Enabled), FIELD(GeneralBackgroundObjectScale), FIELD(BackgroundPlanetScale),
        FIELD(BackgroundPlanetMapDistanceToActualDistance), FIELD(BackgroundObjectMaxRenderDistance),
        FIELD(BackPlanetUnitPositionScaleFactor), FIELD(CreateDistantMoons), FIELD(CreateDistanceAsteroidFields),
        FIELD(BackgroundObjectPlanetMaxJumpDistance), FIELD(BackgroundObjectAsteroidClusterMaxJumpDistance),
        FIELD(BackgroundAsteroidClusterScaleMultiplier), FIELD(BackgroundAsteroidClusterRandomYPositionMultiplier));
}

DESCRIBE(GameAudioSettings) { schema.Fields(FIELD(MinThrusterVolume), FIELD(PlayerThrusterVolumeMultiplier)); }

DESCRIBE(GasCloudSettings) {
    schema.Fields(FIELD(TransitionRate), FIELD(BilboardMaxScale), FIELD(BilboardMaxScaleReferenceRadius));
}

// Only the member QualityLevelSettings is listed here; near and far distances belong to the block
// of the singular type.
DESCRIBE(ThrusterDrawDistanceSettings) { schema.Fields(FIELD(QualityLevelSettings)); }
