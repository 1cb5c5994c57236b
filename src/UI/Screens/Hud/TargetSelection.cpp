/*
 * Chooses the HUD's target in three ways: the best unit in the direction of view, the bracket
 * nearest to a tap, and an automatic choice after a scan. The first and the last share one score,
 * made of distance from the camera and bearing, but weigh it differently. For taps,
 * HudTapInputController has the selector note where the brackets stand when a press begins, passes
 * the finished tap to the HUD, and then drops the notes. The view and automatic choices hand their
 * result to HudScreen::SetCurrentTarget.
 */
#include "UI/Screens/Hud/TargetSelection.h"

#include "Common/Units/UnitType.h"
#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/Application/GameController.h"
#include "Engine/Cameras/HudCamera.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Projectiles/Missile.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/HudSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Geometry.h"
#include "Platform/Input/Gestures.h"
#include "Platform/Rendering/Camera.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/Screens/Hud/HudAutoScanner.h"
#include "UI/Screens/Hud/HudComponentManager.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/Hud/HudTargetController.h"
#include "UI/UI.h"

DESCRIBE(TargetInViewSelector) { schema.Fields(FIELD(hudScreen)); }
DESCRIBE(TargetInScreenSelector) { schema.Fields(FIELD(hudScreen), FIELD(SelectedPixelThreshold)); }
DESCRIBE(HudAutoPickTarget) { schema.Fields(FIELD(CooldownTime), FIELD(hudScreen), FIELD(AutoScanner)); }
DESCRIBE(HudTapInputController) { schema.Fields(FIELD(Hud)); }

namespace {

constexpr float InViewDistanceWeight = 0.2f;
constexpr float InViewBearingWeight = 10;

// The result can still be empty, so callers check it.
Ref<HudScreen> HudOf(const Ref<HudScreen>& set) { return set ? set : HudScreen::Instance(); }

}  // namespace

// Scoring

float HudUnitTargetScorer::GetSelectTargetScore(const Unit& unit) {
    if (!unit.GetActiveUnit()) return 0;
    const GameSettings& settings = GameSettings::Current();
    return GetSelectTargetScore(*unit.GetActiveUnit(), settings.PlayerAutoTargetDistanceScore,
                                settings.PlayerAutoTargetBearingScore);
}

// Each term falls in a straight line: distance from full weight at the camera to 0 at the maximum,
// bearing from full weight dead ahead to 0 right behind. With weights 0.2 and 10, a unit at half
// the maximum and 90 degrees aside scores 0.1 + 5 = 5.1.
float HudUnitTargetScorer::GetSelectTargetScore(const ActiveUnit& activeUnit, float distanceScore, float bearingScore) {
    const float distance = activeUnit.GetLastDistanceFromCamera();
    const float maxDistance = GameSettings::Current().PlayerAutoTargetMaxDistance;
    const float distanceTerm = distance < maxDistance ? (1 - distance / maxDistance) * distanceScore : 0.f;

    const Ref<Camera> camera = GameController::Instance()->GetMainCamera();
    if (!camera) return distanceTerm;
    const Vector3 from = camera->GetObject().GetPosition();
    const Vector3 to = activeUnit.GetObject().GetPosition();
    // With x before z, yaw is 0 along +z and 90 along +x, and height plays no part.
    const float yaw = std::atan2(to.x - from.x, to.z - from.z) * RadToDeg;
    // The difference has to be wrapped before it is scored. A unit at yaw 10 seen from a camera at
    // 350 differs by -340, which is really 20 degrees; unwrapped, it would make the bearing term
    // negative.
    const float bearing = Geometry::WrapDegreesForBearing(yaw - camera->GetObject().GetEulerAngles().y);
    return distanceTerm + (180 - std::abs(bearing)) / 180 * bearingScore;
}

// The T key

Ref<Unit> TargetInViewSelector::GetTargetInView() const {
    std::vector<HudScannerUnit> candidates;
    HudScanner::PopulateSceneUnitCache(candidates);
    Ref<Unit> best;
    float bestScore = 0;
    for (const HudScannerUnit& candidate : candidates) {
        if (!candidate.unit->GetActiveUnit()) continue;
        const float score = HudUnitTargetScorer::GetSelectTargetScore(*candidate.unit->GetActiveUnit(),
                                                                      InViewDistanceWeight, InViewBearingWeight);
        // The first candidate is taken whatever its score, and a tie keeps the earlier one.
        if (!best || score > bestScore) {
            best = candidate.unit;
            bestScore = score;
        }
    }
    return best;
}

void TargetInViewSelector::SelectTargetInView() {
    const Ref<HudScreen> hud = HudOf(hudScreen);
    if (!hud || !hud->GetPlayerUnit()) return;
    // When nothing is found, the current target stays.
    if (const Ref<Unit> target = GetTargetInView()) hud->SetCurrentTarget(target);
}

// Taps near brackets

bool TargetInScreenSelector::IsPositionInScreen(Vector3 screenPosition) {
    // The far edges are outside: on a screen 1920 wide, x = 1919.5 passes and 1920 doesn't.
    return screenPosition.x >= 0 && screenPosition.x < static_cast<float>(Screen::GetWidth()) &&
           screenPosition.y >= 0 && screenPosition.y < static_cast<float>(Screen::GetHeight()) && screenPosition.z > 0;
}

Ref<Unit> TargetInScreenSelector::GetTargetAtScreenPos(Vector2 position, Ref<Unit> curTarget) const {
    const Ref<HudScreen> hud = HudOf(hudScreen);
    const Ref<HudTargetController> brackets = hud ? hud->hudTargetController : Ref<HudTargetController>();
    if (!brackets) return {};
    Ref<Unit> best;
    // Starting at the threshold makes it an exclusive limit: a bracket exactly that far away isn't
    // chosen.
    float bestDistance = SelectedPixelThreshold;
    for (int index = 0; index < brackets->GetActiveTargetsCount(); ++index) {
        const Ref<HudTargetUI> bracket = brackets->GetActiveTarget(index);
        // The current target is passed over, so a tap near it can reach another unit's bracket.
        if (!bracket || !bracket->GetUnit() || bracket->GetUnit() == curTarget) continue;
        Vector2 place = WidgetRect::Of(*bracket).GetScreenPosition();
        // The place noted at the press replaces the present one, and a unit without a note keeps
        // its present place. If a bracket slid from x = 400 to 520 during a tap at 410, its
        // distance counts as 10; the 110 of its present place would fall outside the default
        // threshold.
        for (const auto& [unit, pressedPlace] : bracketsAtPress)
            if (unit == bracket->GetUnit()) place = pressedPlace;
        const float distance = Distance(place, position);
        if (distance < bestDistance) {
            best = bracket->GetUnit();
            bestDistance = distance;
        }
    }
    return best;
}

void TargetInScreenSelector::NoteBracketsAtPress() {
    // Cleared before the checks, so that no places from an earlier press survive when there are no
    // brackets to note.
    bracketsAtPress.clear();
    const Ref<HudScreen> hud = HudOf(hudScreen);
    const Ref<HudTargetController> brackets = hud ? hud->hudTargetController : Ref<HudTargetController>();
    if (!brackets) return;
    for (int index = 0; index < brackets->GetActiveTargetsCount(); ++index) {
        const Ref<HudTargetUI> bracket = brackets->GetActiveTarget(index);
        if (bracket && bracket->GetUnit() && bracket->GetObject().IsActive())
            bracketsAtPress.emplace_back(bracket->GetUnit(), WidgetRect::Of(*bracket).GetScreenPosition());
    }
}

// The automatic choice

void HudAutoPickTarget::OnCreated() {
    if (AutoScanner) AutoScanner->ScanComplete.Subscribe(*this, [this](HudAutoScanner&) { OnScanComplete(); });
}

void HudAutoPickTarget::OnScanComplete() {
    const Ref<HudScreen> hud = HudOf(hudScreen);
    if (!hud || !GameController::Instance()->AutoTargetHostiles || !hud->AllowPlayerTargetting) return;
    // A target the player already has is never replaced here. The cooldown runs in game time from
    // the last successful choice.
    if (hud->GetCurrentTarget() || Time::Now() <= lastAutoPickTargetTime + CooldownTime) return;
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (engine->hudCamera && !engine->hudCamera->HasChangeTargetCooldownExpired()) return;
    if (const Ref<Unit> target = AutopickTarget(AutoScanner->GetScannedUnitCache())) {
        hud->SetCurrentTarget(target);
        // Set only when a target was taken, so a scan that finds none doesn't delay the next
        // attempt.
        lastAutoPickTargetTime = Time::Now();
    }
}

Ref<Unit> HudAutoPickTarget::AutopickTarget(const std::vector<HudScannerUnit>& cache) const {
    const float lockedBonus = GameSettings::Current().PlayerAutoTargetLockedMissileScore;
    Ref<Unit> best;
    float bestScore = 0;
    for (const HudScannerUnit& entry : cache) {
        if (!entry.unit || !IsValidAutoPickTarget(*entry.unit)) continue;
        float score = HudUnitTargetScorer::GetSelectTargetScore(*entry.unit);
        // Among projectiles, only missiles that have the player's unit as their target get past
        // the filter above, so the bonus lifts just those threats over ships and stations.
        if (entry.unit->GetUnitType() == UnitType::Projectile) score += lockedBonus;
        if (!best || score > bestScore) {
            best = entry.unit;
            bestScore = score;
        }
    }
    return best;
}

bool HudAutoPickTarget::IsValidAutoPickTarget(const Unit& unit) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!unit.IsValidAndNotDestroyed() || !unit.IsHostileTo(engine->GetLocalFaction())) return false;
    const UnitType type = unit.GetUnitType();
    if (type == UnitType::Projectile) {
        const Ref<Missile> missile =
            unit.GetActiveUnit() ? unit.GetActiveUnit()->GetObject().GetComponent<Missile>() : Ref<Missile>();
        // Missiles are settled here and never reach the armed check at the end.
        return missile && IsProjectileValidAutoTarget(*missile);
    }
    if (type != UnitType::Ship && type != UnitType::Station) return false;
    const Ref<Unit> playerUnit = engine->GetPlayerUnit();
    // The range limit holds for stations the player doesn't own, and only while there is a player
    // unit to measure from. Ships have no range limit here.
    if (type == UnitType::Station && !unit.IsOwnedByPlayer() && playerUnit &&
        Distance(unit.GetObject().GetPosition(), playerUnit->GetObject().GetPosition()) >
            GameSettings::Current().hudSettings->AutoPickTargetMaxRange)
        return false;
    return unit.IsArmed();
}

bool HudAutoPickTarget::IsProjectileValidAutoTarget(const Missile& missile) {
    const Ref<Unit> playerUnit = EngineKVO::Instance()->GetPlayerUnit();
    // The player unit is tested first, because a missile without a target would otherwise match a
    // missing player.
    return playerUnit && missile.GetTarget() == playerUnit && !missile.IsDisrupted() && missile.HasAquiredTarget();
}

// Taps on the view

void HudTapInputController::OnEnabled() {
    tapGesture = std::make_unique<TapGestureRecognizer>();
    tapGesture->MaximumTouches = 1;
    tapGesture->StartArea = GetObject();
    tapGesture->StateUpdated.Subscribe(*this, [this](GestureRecognizer&) { OnTapStateUpdated(); });
}

void HudTapInputController::OnDisabled() {
    tapGesture.reset();
    // A finger still down when the view is enabled again then counts as a new press.
    wasPressed = false;
    const Ref<HudScreen> hud = HudOf(Hud);
    if (hud && hud->targetInScreenSelector) hud->targetInScreenSelector->ForgetBracketsAtPress();
}

// The brackets are noted before they move in this frame, so where the player saw them as the finger came down.
void HudTapInputController::OnUpdate() {
    const bool pressed = tapGesture && !tapGesture->GetTrackedTouches().empty();
    const Ref<HudScreen> hud = HudOf(Hud);
    // Only the first frame of a press takes notes; later frames would overwrite them with places
    // the brackets have since moved to.
    if (pressed && !wasPressed && hud && hud->targetInScreenSelector)
        hud->targetInScreenSelector->NoteBracketsAtPress();
    wasPressed = pressed;
}

void HudTapInputController::OnTapStateUpdated() {
    const Ref<HudScreen> hud = HudOf(Hud);
    const Ref<TargetInScreenSelector> selector = hud ? hud->targetInScreenSelector : Ref<TargetInScreenSelector>();
    const auto forget = [&] {
        if (selector) selector->ForgetBracketsAtPress();
    };
    // Each way out of this method drops the notes, so they can't affect a later tap.
    if (!hud || !tapGesture || tapGesture->GetState() != GestureState::Ended) return forget();
    if (!hud->ComponentManager || !hud->ComponentManager->GetHudComponentActive(HudComponent::TargetSprites))
        return forget();
    const auto& touches = tapGesture->GetTrackedTouches();
    // Only a mouse can give a right click. An empty touch list counts as the left button, and
    // mobile devices take the left path in any case.
    const bool rightButton = !touches.empty() && !touches.front().IsTouch &&
                             touches.front().Id == static_cast<int>(MouseButton::Right);
    if (UI::IsMobileDevice() || !rightButton)
        hud->TargetSelectLeftButton(tapGesture->GetFocus());
    else
        hud->TargetSelectRightButton();
    // Comes last, so that the noted places still stand while the HUD handles the tap.
    forget();
}
