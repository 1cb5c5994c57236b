/*
 * Draws brackets over the units in view: small pooled ones for the scanned units that rank
 * highest, and one larger widget for the current target. Tick chooses the small brackets anew at
 * an interval, but moves the chosen ones and sizes the target's widget on every run. The first
 * activeTargetsCount entries of the pool are those in use. A rebuild resets that count without
 * hiding anything, so its caller must note the old count first and pass it to SwitchOffFrom
 * afterwards. Both kinds of widget take colour and badges from HudTargetUIBase and their limits
 * from the controller.
 */
#include "UI/Screens/Hud/HudTargetController.h"

#include <algorithm>
#include <optional>

#include "Common/Units/UnitType.h"
#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/HudSettings.h"
#include "Engine/Speech/SpeechModel.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitClassDisplayData.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Rendering/Camera.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Rendering/Sprite.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/Controls/Units/UnitConstructionControllerUI.h"
#include "UI/Screens/Hud/HudAutoScanner.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/Hud/Showing.h"
#include "UI/Screens/Hud/WeaponsReadyIndicator.h"

namespace {

// Nearer to the camera than this, a station or projectile goes without its thumbnail icon.
constexpr float StationIconCameraDistance = 300;
// Dwarfs the fixed priorities by type, which go no higher than 5, so that units on the player's
// path come before ordinary ones when slots run short.
constexpr float OnPathPriority = 1000;

using HudShowing::SetShown;

// Lets callers pass a graphic that was never wired up. The inner call hands over a scene object,
// so it goes to the imported SetShown and not back into this one.
void SetShown(const Ref<Graphic>& graphic, bool shown) {
    if (graphic) SetShown(graphic->GetObject(), shown);
}

// A unit without an active unit counts as farther than any limit: its bracket fades to the minimum
// and it gets no construction info.
float CameraDistanceOf(const Unit& unit) {
    return unit.GetActiveUnit() ? unit.GetActiveUnit()->GetLastDistanceFromCamera() : std::numeric_limits<float>::max();
}

// A station without a class has purpose None and so counts as a major one, which keeps its bracket
// at any distance.
bool IsMinorStation(const Unit& unit) {
    const StationPurpose purpose = unit.GetUnitClass() ? unit.GetUnitClass()->stationPurpose : StationPurpose::None;
    return purpose == StationPurpose::Satellite || purpose == StationPurpose::Defence;
}

bool IsHostileToPlayer(const Unit& unit) {
    const Ref<Faction> player = EngineKVO::Instance()->GetLocalFaction();
    return player && unit.IsHostileTo(player);
}

}  // namespace

DESCRIBE(HudTargetUIBase) {
    schema.Fields(FIELD(CommsWidget), FIELD(MissionPathGraphic), FIELD(CustomPathGraphic), FIELD(TargetController),
                  FIELD(UnitConstructionController));
}
DESCRIBE(HudTargetUI) { schema.Fields(FIELD(BracketsWidget), FIELD(UnitIconSprite)); }
DESCRIBE(HudCurrentTargetUI) {
    schema.Fields(FIELD(CornerImage), FIELD(InCombatObject), FIELD(AlphaChangeRate), FIELD(CurrentFleetText),
                  FIELD(CurrentFleetOrderText), FIELD(IdleImage), FIELD(weaponsReadyIndicatorController));
}
DESCRIBE(HudTargetController) {
    schema.Fields(REQUIRED(HudTargetTransform), FIELD(SmallBracketsSprite), FIELD(SmallBracketsCargoSprite),
                  FIELD(SmallBracketsShipSprite), FIELD(CurrentTargetAlpha), REQUIRED(CurrentTargetUI),
                  FIELD(MaxTargetBracketsDist), FIELD(MinTargetBracketsDist),
                  FIELD(SmallBracketsUnimportantDrawDist), FIELD(CargoSmallBracketstDrawDist),
                  FIELD(TargetBracketSizeLerpRate), FIELD(TargetSpriteMaxAlpha), FIELD(TargetSpriteMinAlpha),
                  FIELD(TargetSpriteMinWormholeAlpha), FIELD(TargetSpriteMinAlphaDist), REQUIRED(TargetUIPrefab),
                  FIELD(RepopulateSmallWidgetsFrequency), FIELD(MaxSmallWidgets),
                  FIELD(SmallBracketsPriorityDistanceWeight), FIELD(SmallBracketsPriorityDistanceReferenceValue),
                  FIELD(SmallBracketsPriorityHostileWeight), FIELD(SmallBracketsPriorityWormholeWeight),
                  FIELD(SmallBracketsPriorityWaypointWeight), FIELD(SmallBracketsPriorityPlayerOwnedWeight));
}

// Bracket widgets

void HudTargetUIBase::OnCreated() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (engine && CustomPathGraphic) CustomPathGraphic->SetColour(engine->CustomPathColor);
    if (engine && MissionPathGraphic) MissionPathGraphic->SetColour(engine->MissionPathColor);
    ShowBadge(CommsWidget, commsShown, false);
    ShowBadge(MissionPathGraphic, missionPathShown, false);
    ShowBadge(CustomPathGraphic, customPathShown, false);
    // Comes last, so a subclass's setup finds the shared badges already coloured and hidden.
    awake();
}

void HudTargetUIBase::SetUnit(Ref<Unit> value) {
    // The target's widget is given its unit again on every placed frame. Without this exit
    // OnNewUnitSet would run each time and hold the fade at 0.
    if (value == unit) return;
    unit = value;
    if (unit) OnNewUnitSet();
    // Runs for an empty unit too, unlike OnNewUnitSet, so the construction display lets go of the
    // old one.
    if (UnitConstructionController) {
        UnitConstructionController->unit = unit;
        UnitConstructionController->Refresh();
    }
}

Colour HudTargetUIBase::CalculateBracketsColor(const Unit& target) const {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine) return Colour::White;
    Colour colour = engine->GetFactionHostilityColor(target.GetFaction(), engine->GetLocalFaction());
    colour.a = GetDrawAlpha(target);
    return colour;
}

// Needs TargetController to be set, which TakeBracket sees to before it hands out a new bracket.
float HudTargetUIBase::GetDrawAlpha(const Unit& target) const {
    const HudTargetController& owner = *TargetController;
    const float fade = Clamp01(CameraDistanceOf(target) / owner.TargetSpriteMinAlphaDist);
    // A straight fade from the maximum to the minimum. With 1 and 0.2 and a fade distance of 1000,
    // a unit at 250 gets 1 - 0.8 * 0.25 = 0.8, and from 1000 on it stays at 0.2.
    float alpha = owner.TargetSpriteMaxAlpha + (owner.TargetSpriteMinAlpha - owner.TargetSpriteMaxAlpha) * fade;
    const UnitType type = target.GetUnitType();
    // Waypoints and wormholes have a floor of their own, so they stay readable from afar where
    // other units fade further.
    if (type == UnitType::Waypoint || type == UnitType::Wormhole)
        alpha = std::max(alpha, owner.TargetSpriteMinWormholeAlpha);
    return alpha;
}

bool HudTargetUIBase::ShouldShowUnderConstructionInfo() const {
    if (!unit || !unit->GetComponents() || !unit->GetComponents()->IsUnderConstructionOrDismantling()) return false;
    return CameraDistanceOf(*unit) < GameSettings::Current().UIUnderConstructionDrawDistance;
}

void HudTargetUIBase::RefreshIconVisibility() {
    if (!unit || !unit->IsValidAndNotDestroyed()) return;
    const Ref<HudScreen> hud = HudScreen::Instance();
    const Ref<Person> pilot = unit->GetComponents() ? unit->GetComponents()->GetPilotPerson() : Ref<Person>();
    // The pilot is tested first because an empty pilot would otherwise equal an empty speaker, and
    // every unmanned unit would show the badge while nobody talks.
    commsActive = pilot && hud && hud->speechModel && hud->speechModel->GetSpeakingPerson() == pilot;
    ShowBadge(CommsWidget, commsShown, commsActive);
    ShowBadge(MissionPathGraphic, missionPathShown, UnitExtensions::IsPlayerMissionPathTargetOrFirstWaypoint(*unit));
    ShowBadge(CustomPathGraphic, customPathShown,
              UnitExtensions::IsPlayerCustomPathTargetOrFirstWaypointOrPathMarker(*unit));
    if (UnitConstructionController) UnitConstructionController->Refresh();
}

// The optional starts empty, and empty differs from both true and false, so the first call always
// reaches the graphic whatever state it was built in. After that only changes do. Switch a badge
// nowhere else, or the remembered state stops matching it.
void HudTargetUIBase::ShowBadge(const Ref<Graphic>& badge, std::optional<bool>& shown, bool show) {
    if (std::exchange(shown, show) != show) SetShown(badge, show);
}

void HudTargetUI::awake() {
    if (UnitIconSprite) SetShown(UnitIconSprite->GetObject(), false);
    // Must agree with the sprite hidden just above, since RefreshIconSprite touches its visibility
    // only when this value changes.
    iconShown = false;
}

void HudTargetUI::RefreshBracketsColor() {
    if (BracketsWidget && unit) BracketsWidget->SetColour(CalculateBracketsColor(*unit));
}

void HudTargetUI::RefreshIconVisibility() {
    HudTargetUIBase::RefreshIconVisibility();
    RefreshIconSprite();
}

void HudTargetUI::RefreshIconSprite() {
    if (!UnitIconSprite) return;
    const UnitType type = unit ? unit->GetUnitType() : UnitType::None;
    // With no unit the type is None, so the test ends before the unit is dereferenced. A unit
    // without a class has no thumbnail to look up and is left out as well.
    const bool show = (type == UnitType::Station || type == UnitType::Projectile) &&
                      CameraDistanceOf(*unit) > StationIconCameraDistance && unit->GetUnitClass();
    if (std::exchange(iconShown, show) != show) SetShown(UnitIconSprite->GetObject(), show);
    // The sprite is set on each refresh, not just when it appears: a pooled bracket can pass from
    // one station to another with its icon on throughout.
    if (show)
        UnitIconSprite->SetSprite(
            EngineKVO::Instance()->engineResources->GetUnitClassThumbnailIconSpriteOrDefault(*unit->GetUnitClass()));
}

void HudCurrentTargetUI::awake() {
    if (InCombatObject) SetShown(*InCombatObject, false);
    ShowFleetText(false, false);
    ResetFade();
}

// The fleet's name, and under it either its order or the idle sign: each has its own line.
void HudCurrentTargetUI::ShowFleetText(bool show, bool busy) {
    if (CurrentFleetText) SetShown(CurrentFleetText->GetObject(), show);
    if (CurrentFleetOrderText) SetShown(CurrentFleetOrderText->GetObject(), show && busy);
    if (IdleImage) SetShown(IdleImage->GetObject(), show && !busy);
}

// Applies the zero at once, so a new target doesn't flash up at the opacity of the last one. Tick
// then raises it.
void HudCurrentTargetUI::ResetFade() {
    currentAlpha = 0;
    UpdateColor();
}

void HudCurrentTargetUI::OnNewUnitSet() {
    ResetFade();
    // Tick renews the name at most once a second, so without this call the previous target's fleet
    // could stay on show for that long.
    RefreshCurrentFleetName();
}

// Has no distance limit, unlike the base version: the selected unit reports its construction from
// however far away.
bool HudCurrentTargetUI::ShouldShowUnderConstructionInfo() const {
    return unit && unit->GetComponents() && unit->GetComponents()->IsUnderConstructionOrDismantling();
}

float HudCurrentTargetUI::GetDrawAlpha(const Unit&) const {
    return TargetController ? TargetController->CurrentTargetAlpha : 1.f;
}

void HudCurrentTargetUI::UpdateColor() {
    if (CornerImage) {
        Colour colour = unit && TargetController ? CalculateBracketsColor(*unit) : CornerImage->GetColour();
        // The running fade replaces whatever alpha the colour came with. With no unit the corner
        // keeps its last colour and only its alpha follows.
        colour.a = currentAlpha;
        CornerImage->SetColour(colour);
    }
    if (CurrentFleetText) CurrentFleetText->SetAlpha(currentAlpha);
}

void HudCurrentTargetUI::Refresh() {
    RefreshIconVisibility();
    RefreshWeaponsReady();
    if (InCombatObject) {
        const Ref<HudScreen> hud = HudScreen::Instance();
        const Ref<NpcPilot> pilot = unit ? unit->GetNpcPilot() : Ref<NpcPilot>();
        SetShown(*InCombatObject,
                 hud && unit == hud->GetCurrentTarget() && pilot && pilot->HasCombatTargetOrGroupInCombat());
    }
    UpdateColor();
}

void HudCurrentTargetUI::Tick() {
    // Measured in real seconds: at a rate of 2, the widget takes half a second to fade in.
    if (currentAlpha < 1) currentAlpha += AlphaChangeRate * Time::RealDelta();
    // Orders can change while the target stays the same, so the text has to be read again even
    // without a new unit.
    if (Time::Now() - lastTimeUpdatedName > 1) {
        RefreshCurrentFleetName();
        lastTimeUpdatedName = Time::Now();
    }
    RefreshWeaponsReady();
    UpdateColor();
}

// Reports on the player's own weapons, not on those of the unit under the widget.
void HudCurrentTargetUI::RefreshWeaponsReady() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<Unit> playerUnit = engine ? engine->GetPlayerUnit() : Ref<Unit>();
    if (weaponsReadyIndicatorController && playerUnit && playerUnit->GetComponents())
        weaponsReadyIndicatorController->Refresh(*playerUnit->GetComponents());
}

void HudCurrentTargetUI::RefreshCurrentFleetName() {
    const Ref<NpcPilot> pilot = unit ? unit->GetNpcPilot() : Ref<NpcPilot>();
    const Ref<Fleet> fleet = pilot ? pilot->GetFleet() : Ref<Fleet>();
    if (!unit || !unit->IsOwnedByPlayer() || !fleet) return ShowFleetText(false, false);
    // A fleet with no active order can still be in another state than Idle; it then shows its
    // status text and not the idle sign.
    const bool busy = fleet->GetActiveOrder() || fleet->GetCurState() != FleetState::Idle;
    ShowFleetText(true, busy);
    // A fleet of one goes by its ship's name; the fleet's own name is used from two ships up.
    if (CurrentFleetText)
        CurrentFleetText->SetText(fleet->GetShips().size() > 1
                                      ? fleet->GetFriendlyName(true)
                                      : UnitExtensions::GetFriendlyNameForLocalFaction(*unit, true));
    if (CurrentFleetOrderText && busy)
        CurrentFleetOrderText->SetText(
            OrdersHelper::GetOrdersTextAndFleetStatus(fleet, EngineKVO::Instance()->GetLocalFaction()));
}

// The controller

void HudTargetController::OnCreated() { hud = GetObject().GetComponentInParent<HudScreen>(); }

void HudTargetController::OnStarted() {
    if (hud)
        hud->CurrentTargetChanged.Subscribe(*this, [this](HudScreen&, Ref<Unit>) {
            // Size 0 makes the bracket grow onto the new target instead of starting from the size
            // that fitted the old one.
            drawSize = 0;
            // Taken before the rebuild resets the count. With 12 in use before and 9 after,
            // entries 9 to 11 are switched off. Rebuilding here, not at the next interval, removes
            // the small bracket from the new target straight away.
            const int used = activeTargetsCount;
            RepopulateSmallWidgets();
            SwitchOffFrom(activeTargetsCount, used);
        });
}

// Accepts an empty unit, so the current target can be passed in as it is.
bool HudTargetController::ShouldShowForUnit(Ref<Unit> unit) {
    return unit && unit->IsValidAndNotDestroyed() && unit->GetActiveUnit() && !unit->IsDocked();
}

bool HudTargetController::GetWidgetPos(Vector3 worldPosition, Vector2& screenPosition) {
    const Ref<Camera> camera = GameController::Instance()->GetMainCamera();
    if (!camera) return false;
    const Vector3 viewport = camera->WorldToViewportPoint(worldPosition);
    if (!HudScreen::IsViewportPositionInScreen(viewport)) return false;
    // Written only on success; after a false result the caller's value is untouched. A viewport x
    // of 0.5 on a screen 1920 wide gives 960.
    screenPosition = {viewport.x * static_cast<float>(Screen::GetWidth()),
                      viewport.y * static_cast<float>(Screen::GetHeight())};
    return true;
}

void HudTargetController::ClearActiveTargets() {
    // Hides the brackets before the count goes to 0, because the count is the record of which
    // entries are on.
    for (int index = 0; index < activeTargetsCount; ++index)
        if (pool[static_cast<std::size_t>(index)]) SetShown(pool[static_cast<std::size_t>(index)]->GetObject(), false);
    activeTargetsCount = 0;
}

void HudTargetController::SwitchOffFrom(int firstUnused, int lastUsed) {
    // Covers firstUnused up to but not including lastUsed, and does nothing when the count stayed
    // the same or grew.
    for (int index = firstUnused; index < lastUsed && index < static_cast<int>(pool.size()); ++index)
        if (pool[static_cast<std::size_t>(index)]) SetShown(pool[static_cast<std::size_t>(index)]->GetObject(), false);
}

bool HudTargetController::ShouldShowSmallTargetBrackets(const Unit& unit, float distance) const {
    // Comes before the tests by type, so a cargo or minor station on the player's path is marked
    // at any distance.
    if (UnitExtensions::IsOnPlayerPath(unit)) return true;
    switch (unit.GetUnitType()) {
        case UnitType::Ship:
        case UnitType::Wormhole:
        case UnitType::NavBuoy:
        case UnitType::Waypoint: return true;
        case UnitType::Station: return !IsMinorStation(unit) || distance < SmallBracketsUnimportantDrawDist;
        case UnitType::Cargo: return distance < CargoSmallBracketstDrawDist;
        case UnitType::Projectile:
            // Projectiles need all of these: the player's setting, a local player, short range and
            // a hostile owner.
            return GameSettings::Current().hudSettings->ShowTargetBracketsForProjectiles &&
                   EngineKVO::Instance()->GetLocalPlayer() && distance < SmallBracketsUnimportantDrawDist &&
                   IsHostileToPlayer(unit);
        default: return unit.GetActiveUnit() && distance < SmallBracketsUnimportantDrawDist;
    }
}

float HudTargetController::GetSmallBracketsPriority(const Unit& unit, float distance) const {
    float priority = 0.1f;
    switch (unit.GetUnitType()) {
        case UnitType::Ship:
        case UnitType::Asteroid: priority = 0.5f; break;
        case UnitType::Wormhole: priority = SmallBracketsPriorityWormholeWeight; break;
        case UnitType::Waypoint: priority = SmallBracketsPriorityWaypointWeight; break;
        case UnitType::Station:
            switch (unit.GetUnitClass() ? unit.GetUnitClass()->stationPurpose : StationPurpose::None) {
                case StationPurpose::TradeStation: priority = 5; break;
                case StationPurpose::Factory:
                case StationPurpose::Scrapyard: priority = 1; break;
                case StationPurpose::Satellite: priority = 0.1f; break;
                default: priority = 0.5f; break;
            }
            break;
        default: break;
    }
    // With a type priority of 1, a reference distance of 1000 and a weight of 0.5, a unit 2000
    // away gets 1 - 2 * 0.5 = 0. Results below zero are fine, as the value only ranks units
    // against each other. The reference value must not be 0.
    priority -= distance / SmallBracketsPriorityDistanceReferenceValue * SmallBracketsPriorityDistanceWeight;
    const Ref<Faction> player = EngineKVO::Instance()->GetLocalFaction();
    if (player && unit.GetFaction() == player) priority += SmallBracketsPriorityPlayerOwnedWeight;
    if (UnitExtensions::IsOnPlayerPath(unit)) priority += OnPathPriority;
    // Hostility raises ships and stations only; a hostile projectile that may be drawn still ranks
    // by its base value.
    if (IsHostileToPlayer(unit) && (unit.GetUnitType() == UnitType::Ship || unit.GetUnitType() == UnitType::Station))
        priority += SmallBracketsPriorityHostileWeight;
    return priority;
}

Ref<HudTargetUI> HudTargetController::TakeBracket(int index) {
    // The pool grows by one entry at a time, so indices must be asked for in order from 0;
    // otherwise a new bracket would not sit at the index requested. Existing entries are reused
    // with their old unit and sprite until the caller replaces both.
    if (index < static_cast<int>(pool.size())) return pool[static_cast<std::size_t>(index)];
    const Ref<HudTargetUI> bracket = Instantiate(*TargetUIPrefab, *HudTargetTransform);
    bracket->GetObject().SetLocalScale(Vector3(1));
    bracket->TargetController = *this;
    pool.push_back(bracket);
    return bracket;
}

void HudTargetController::RepopulateSmallWidgets() {
    activeTargetsCount = 0;
    possibleTargetPriorityQueue.Clear();
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!hud || !engine || !engine->GetPlayerUnit()) return;
    for (const HudScannerUnit& entry : hud->AutoScanner->GetScannedUnitCache()) {
        const Ref<Unit>& unit = entry.unit;
        // The current target has a widget of its own and would be framed twice if it also took a
        // small one.
        if (!unit || unit == hud->GetCurrentTarget() || !ShouldShowForUnit(unit) ||
            !ShouldShowSmallTargetBrackets(*unit, entry.DistanceFromLocalUnitIgnoringY))
            continue;
        Vector2 screen;
        // Units out of view are dropped before the ranking, so they can't use up the limited
        // slots.
        if (GetWidgetPos(unit->GetObject().GetPosition(), screen))
            possibleTargetPriorityQueue.Enqueue(unit,
                                                GetSmallBracketsPriority(*unit, entry.DistanceFromLocalUnitIgnoringY));
    }
    while (!possibleTargetPriorityQueue.IsEmpty() && activeTargetsCount < MaxSmallWidgets) {
        const Ref<Unit> unit = possibleTargetPriorityQueue.Dequeue().Value;
        Vector2 screen;
        // The result needs no test, because only units that passed this same check in the loop
        // above were queued.
        GetWidgetPos(unit->GetObject().GetPosition(), screen);
        const Ref<HudTargetUI> bracket = TakeBracket(activeTargetsCount);
        WidgetRect::Of(*bracket).SetScreenPosition(screen);
        bracket->SetUnit(unit);
        SetShown(bracket->GetObject(), true);
        // Colour is set only in a rebuild, so a bracket's hostility colour and distance fade move
        // on in steps, while its position follows in RefreshActiveSmallWidgets.
        bracket->RefreshBracketsColor();
        bracket->RefreshIconVisibility();
        if (bracket->BracketsWidget) {
            const UnitType type = unit->GetUnitType();
            // Chosen again each time, since this bracket may have framed another type of unit
            // before.
            bracket->BracketsWidget->SetSprite(type == UnitType::Cargo  ? SmallBracketsCargoSprite
                                               : type == UnitType::Ship ? SmallBracketsShipSprite
                                                                        : SmallBracketsSprite);
        }
        ++activeTargetsCount;
    }
}

void HudTargetController::RefreshActiveSmallWidgets() {
    WidgetRect::ScreenPlacer placer;
    for (int index = 0; index < activeTargetsCount; ++index) {
        const Ref<HudTargetUI>& bracket = pool[static_cast<std::size_t>(index)];
        if (!ShouldShowForUnit(bracket->GetUnit())) continue;
        Vector2 screen;
        const bool onScreen = GetWidgetPos(bracket->GetUnit()->GetObject().GetPosition(), screen);
        // A unit that leaves the view keeps its slot and is merely hidden, so it shows again if it
        // returns before the next rebuild.
        SetShown(bracket->GetObject(), onScreen);
        if (!onScreen) continue;
        placer.Place(WidgetRect::Of(*bracket), screen);
        bracket->RefreshIconVisibility();
    }
}

void HudTargetController::Tick() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine || !engine->GetLocalPlayer()) return;
    // Read before a possible rebuild; on ticks without one both counts are equal and SwitchOffFrom
    // finds nothing to hide.
    const int used = activeTargetsCount;
    if (Time::Real() > nextRepopulateSmallWidgetsTime) {
        RepopulateSmallWidgets();
        nextRepopulateSmallWidgetsTime = Time::Real() + RepopulateSmallWidgetsFrequency;
    }
    SwitchOffFrom(activeTargetsCount, used);
    RefreshActiveSmallWidgets();
    // Runs before the widget's own tick, which then fades in and names the unit set here and not
    // the one before it.
    UpdateCurrentTargetWidget();
    CurrentTargetUI->Tick();
}

void HudTargetController::UpdateCurrentTargetWidget() {
    const Ref<Unit> target = hud ? hud->GetCurrentTarget() : Ref<Unit>();
    // Compares with the target last drawn, so the size starts over here even if no change event
    // reached this controller.
    if (target != lastTarget) {
        lastTarget = target;
        drawSize = 0;
    }
    bool placed = false;
    Vector2 screen;
    if (ShouldShowForUnit(target) && GetWidgetPos(target->GetObject().GetPosition(), screen)) {
        WidgetRect& rect = WidgetRect::Of(*CurrentTargetUI);
        // The widget is moved first because the offset below is measured in its local space, from
        // where it now stands.
        rect.SetScreenPosition(screen);
        float goal = MinTargetBracketsDist;
        const Ref<Camera> camera = GameController::Instance()->GetMainCamera();
        const UnitClass& unitClass = *target->GetUnitClass();
        const float multiplier = unitClass.DisplayData ? unitClass.DisplayData->HUDTargetBracketsRadiusMultiplier : 1.f;
        // A point on the shield ring towards the camera's right, so the distance on screen gives
        // the unit's apparent radius from any viewing angle.
        const Vector3 edge = target->GetObject().GetPosition() + camera->GetObject().TransformDirection(Axis::Right) *
                                                                     unitClass.GetShieldRingRadius() * multiplier;
        const Vector3 edgeOnScreen = camera->WorldToScreenPoint(edge);
        const Vector2 offset = rect.ScreenToLocal({edgeOnScreen.x, edgeOnScreen.y});
        // Twice the radius is the full width, held within the limits. With limits of 50 and 200,
        // an offset of 40 gives 80, and one of 10 gives 20, raised to 50.
        goal = Clamp(2 * Length(offset), MinTargetBracketsDist, MaxTargetBracketsDist);
        // Closes a share of the gap each frame: at rate 5 and 0.02 seconds it is a tenth, so
        // towards 80 the size goes 0, 8, 15.2. The clamp keeps a long frame from overshooting the
        // goal.
        drawSize += (goal - drawSize) * Clamp01(TargetBracketSizeLerpRate * Time::RealDelta());
        rect.SetSize({drawSize, drawSize});
        CurrentTargetUI->SetUnit(target);
        CurrentTargetUI->Refresh();
        placed = true;
    } else if (target) {
        // A target that is docked or out of view loses its size, so the bracket grows in again
        // when it comes back.
        drawSize = 0;
    }
    SetShown(CurrentTargetUI->GetObject(), placed);
}
