/*
 * Runs two HUD parts that watch the player's ship: the panel shown while an NPC flies it, and the
 * flicker that may follow damage. The panel decides on each update whether to show, but renews its
 * texts and portrait only at intervals; its buttons open the order screen or end the autopilot.
 * The flicker compares the hull's condition with that of the update before, and a fall to a low
 * value may switch it on for a random time. Neither part stores the ship; both look it up anew
 * when they need it.
 */
#include "UI/Screens/Hud/HudAutoPilotController.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/CachedFleetSettingsController.h"
#include "Engine/Fleets/Command/NewOrderTarget.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/AvatarRendererWrapper.h"
#include "Engine/People/Person.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Math/Random.h"
#include "Platform/Scene/Time.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "UI/Controls/ColourAnimations.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/Hud/Showing.h"
#include "UI/UI.h"

DESCRIBE(HudAutoPilotController) {
    schema.Fields(REQUIRED(AutoPilotEnabledRoot), FIELD(CancelAutoPilotButton), FIELD(SetOrderButton),
                  FIELD(CurrentOrderText), FIELD(AutoPilotText), FIELD(PilotPortrait), FIELD(NoPilotIcon));
}
DESCRIBE(HudFlickerEffect) {
    schema.Fields(REQUIRED(FlickerController), FIELD(HudFlickerEffectThreshold), FIELD(HudFlickerProbabilityOnDamage),
                  FIELD(MaxTime), FIELD(MinTime), FIELD(MinTimeBeforeRepeat));
}

namespace {

constexpr float AutoPilotRefreshSeconds = 2;  // real time

Ref<Unit> PlayerShip() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->GetLocalUnit() : Ref<Unit>();
}

}  // namespace

// The autopilot panel

bool HudAutoPilotController::ShouldShowAutoPilot() {
    const Ref<Unit> unit = PlayerShip();
    return unit && unit->IsValidAndNotDestroyed() && unit->IsOwnedByPlayer() && OrdersHelper::IsPilottedByNpc(*unit);
}

std::string HudAutoPilotController::GetCurrentOrderText() {
    const Ref<Unit> unit = PlayerShip();
    // PlayerShip returns a unit only when there is an engine, so the instance needs no test of its
    // own here.
    return unit ? OrdersHelper::GetOrdersTextAndFleetStatus(*unit, EngineKVO::Instance()->GetLocalFaction())
                : std::string();
}

namespace {

Ref<Person> PilotOfPlayerShip() {
    const Ref<Unit> unit = PlayerShip();
    return unit && unit->GetComponents() ? unit->GetComponents()->GetPilotPerson() : Ref<Person>();
}

}  // namespace

std::string HudAutoPilotController::GetAutopilotName() {
    const Ref<Person> pilot = PilotOfPlayerShip();
    return pilot ? pilot->GetShortNameWithFullRank() : std::string();
}

std::string HudAutoPilotController::GetAutopilotText() {
    const std::string name = GetAutopilotName();
    // The blank test covers both an empty seat and a pilot whose name is blank.
    return "Ship pilotted by " + (Strings::IsBlank(name) ? std::string("[Unknown]") : name);
}

void HudAutoPilotController::OnCreated() {
    if (CancelAutoPilotButton) CancelAutoPilotButton->Clicked.Subscribe(*this, [this] { CancelAutoPilot(); });
    if (SetOrderButton) SetOrderButton->Clicked.Subscribe(*this, [this] { SetOrderButtonClick(); });
}

void HudAutoPilotController::Refresh() {
    // Noted here and not in OnUpdate, so that a direct call also restarts the two-second wait.
    lastRefreshTime = Time::Real();
    if (CurrentOrderText) CurrentOrderText->SetText(GetCurrentOrderText());
    if (AutoPilotText) AutoPilotText->SetText(GetAutopilotText());
    const Ref<Person> pilot = PilotOfPlayerShip();
    if (PilotPortrait) PilotPortrait->ShowPerson(pilot);
    // Without a portrait to fill, the icon is shown even when there is a pilot.
    if (NoPilotIcon) NoPilotIcon->SetActive(!pilot || !PilotPortrait);
}

void HudAutoPilotController::OnUpdate() {
    if (!EngineKVO::Instance()) return;
    const bool show = ShouldShowAutoPilot();
    // Nothing is renewed while the panel is hidden, so one that comes back after more than two
    // seconds is filled first and then shown.
    if (show && Time::Real() - lastRefreshTime > AutoPilotRefreshSeconds) Refresh();
    HudShowing::SetShown(*AutoPilotEnabledRoot, show);
}

void HudAutoPilotController::SetOrderButtonClick() {
    const Ref<Unit> unit = PlayerShip();
    const Ref<NpcPilot> pilot = unit ? unit->GetNpcPilot() : Ref<NpcPilot>();
    // The order goes to the pilot's fleet, so a pilot without one leaves the button without
    // effect.
    if (!pilot || !pilot->GetFleet()) return;
    ScreenNavigatorExtensions::ShowNewFleetOrderScreen(
        NewOrderTarget::CreateFromFleets(*pilot->GetFleet()),
        [] {
            ScreenNavigator& navigator = UI::GetNavigator();
            if (const Ref<ScreenBase> root = navigator.GetRootScreen()) navigator.NavigateToRootScreen(root);
        },
        true);
}

void HudAutoPilotController::CancelAutoPilot() {
    const Ref<Unit> unit = EngineKVO::Instance() ? EngineKVO::Instance()->GetPlayerUnit() : Ref<Unit>();
    if (!unit) return;
    const Ref<NpcPilot> pilot = unit->GetNpcPilot();
    // Done before the cancel, while the pilot and its fleet are known to be there.
    if (pilot && pilot->GetFleet()) EngineKVO::Instance()->GetCachedFleetSettingsController().CacheForUnit(*unit);
    OrdersHelper::CancelAutoPilot(*unit);
    if (const Ref<HudScreen> hud = HudScreen::Instance()) {
        hud->ClearDesiredTurn();
        hud->ClearAutoTurnDesiredBearing();
    }
}

// Damage flicker

float HudFlickerEffect::CurrentCondition() {
    const Ref<HudScreen> hud = HudScreen::Instance();
    const Ref<Unit> unit = hud ? hud->GetPlayerUnit() : Ref<Unit>();
    // Nothing is less than the lowest float, so the first real reading after a time without a unit
    // cannot pass for a fall.
    if (!unit || !unit->GetDestructable()) return std::numeric_limits<float>::lowest();
    return unit->GetDestructable()->GetHealthNormalized();
}

void HudFlickerEffect::OnCreated() {
    if (const Ref<EngineKVO> engine = EngineKVO::Instance())
        engine->PlayerUnitChanged.Subscribe(*this, [this](EngineKVO&, Ref<Unit>) {
            // Starts afresh from the new ship's condition. Otherwise a move from a ship at 0.9 to
            // one at 0.1 would look like a hit.
            Stop();
            lastKnownCondition = CurrentCondition();
        });
}

void HudFlickerEffect::Stop() {
    if (FlickerController->IsEnabled()) FlickerController->SetEnabled(false);
}

void HudFlickerEffect::OnUpdate() {
    const float now = Time::Now();
    const float condition = CurrentCondition();
    if (FlickerController->IsEnabled()) {
        if (now > deactivateTime) Stop();
    } else if (now >= lastStartTime + MinTimeBeforeRepeat) {
        const Ref<HudScreen> hud = HudScreen::Instance();
        // The unit test keeps the loss of the ship, which reads as the lowest float, from counting
        // as damage. With the default threshold of 0.15, a fall from 0.20 to 0.12 goes on to the
        // random draw; staying at 0.12 does not, nor does a fall from 0.90 to 0.50.
        if (hud && hud->GetFadingState() == ScreenFadeState::None && hud->GetPlayerUnit() &&
            condition < lastKnownCondition && condition < HudFlickerEffectThreshold &&
            Random::Value() < HudFlickerProbabilityOnDamage) {
            lastStartTime = now;
            FlickerController->SetEnabled(true);
            deactivateTime = now + Random::Range(MinTime, MaxTime);
        }
    }
    // Updated whether or not a flicker started, so each fall gets one draw at most, and one that
    // comes during a flicker or the wait after it is not made up for later.
    lastKnownCondition = condition;
}
