/*
 * Drives the capacitor display, the capacitor bar and the cloak button by polling the player's
 * unit. The display compares the charge with that of the previous update and runs a small timer to
 * hide itself after a steady full charge. The bar decides afresh in each update whether to show,
 * and sets its value only when it does. The cloak button derives its interactable state from the
 * cloak at intervals and again around each click, and uses that state as the gate for the action.
 */
#include "UI/Screens/Hud/CapacitorControls.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/UnitComponents/Systems/CapacitorComponent.h"
#include "Engine/UnitComponents/Systems/CloakComponent.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Slider.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/Hud/Showing.h"

DESCRIBE(CapacitorControlUI) { schema.Fields(FIELD(HideableObjects)); }
DESCRIBE(CapacitorSliderUI) {
    schema.Fields(FIELD(AutoHideChargeThreshold), FIELD(Hud), REQUIRED(slider), FIELD(AutoHide));
}
DESCRIBE(CloakButtonUI) { schema.Fields(FIELD(CheckEnabledFrequency)).Actions(ACTION(Cloak)); }

namespace {

// Counted from the first update that finds a full and unchanged charge.
constexpr float HideAfterFullSeconds = 2;

}  // namespace

// The capacitor's display

float CapacitorControlUI::GetCharge() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<Unit> unit = engine ? engine->GetPlayerUnit() : Ref<Unit>();
    const Ref<CapacitorComponent> capacitor = unit ? UnitExtensions::GetCapacitor(*unit) : Ref<CapacitorComponent>();
    // A missing engine, unit or capacitor counts as full, so the display treats it as nothing to
    // report and lets itself expire.
    return capacitor ? capacitor->GetChargeNormalized() : 1.f;
}

void CapacitorControlUI::ShowObjects(bool shown) {
    for (const Ref<SceneObject>& object : HideableObjects)
        if (object) HudShowing::SetShown(*object, shown);
    // Records the last request, which OnUpdate uses to avoid showing the objects again with every
    // change in charge.
    visible = shown;
}

void CapacitorControlUI::OnUpdate() {
    const float charge = GetCharge();
    const GameSettings& settings = GameSettings::Current();
    // Any change, up or down, cancels a pending hide and restarts the wait. Showing is considered
    // only here, so a charge that stays the same never brings the objects up.
    if (charge != lastCapacitorValue) {
        expire = false;
        lastCapacitorValue = charge;
        if (!visible && charge < settings.ShowCapacitorLowerThreshold) ShowObjects(true);
    } else if (!expire) {
        // The timer is armed once, when the charge has stopped changing at 1 or more. If that
        // happens at time 30, the objects are hidden in the first update after 32.
        if (charge >= 1) {
            expire = true;
            expiryTime = Time::Now() + HideAfterFullSeconds;
        }
    } else if (Time::Now() > expiryTime && charge > settings.ShowCapacitorUpperThreshold) {
        // Disarming lets a charge that stays full arm the timer again. Hiding does not test
        // visible, so it also covers objects that were showing before this component first ran.
        expire = false;
        ShowObjects(false);
    }
}

// The bar

bool CapacitorSliderUI::ShouldShowCapacitor(const Unit& unit) const {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    // Hiding needs the component's flag, a world and the world's permission together; if one is
    // lacking, the bar stays up.
    if (!AutoHide || !engine->GetWorld() || !engine->GetWorld()->GetPermissions().AutoHideCapacitor) return true;
    const Ref<CapacitorComponent> capacitor = UnitExtensions::GetCapacitor(unit);
    // The comparison is strict: with a threshold of 0.9, a charge of 0.85 shows the bar and 0.9
    // hides it. When auto-hide applies, a unit without a capacitor gets no bar.
    return capacitor && capacitor->GetChargeNormalized() < AutoHideChargeThreshold;
}

void CapacitorSliderUI::OnUpdate() {
    const Ref<HudScreen> hud = Hud ? Hud : HudScreen::Instance();
    if (!EngineKVO::LoadedAndReady() || !hud || !hud->GetPlayerUnit()) return;
    const Unit& unit = *hud->GetPlayerUnit();
    const bool show = ShouldShowCapacitor(unit);
    HudShowing::SetShown(slider->GetObject(), show);
    if (!show) return;
    const Ref<CapacitorComponent> capacitor = UnitExtensions::GetCapacitor(unit);
    // Setting the value without notifying keeps this display update from reaching the slider's
    // listeners as if the player had moved it. A bar shown for a unit without a capacitor reads 0.
    slider->SetValueWithoutNotify(capacitor ? capacitor->GetChargeNormalized() : 0.f);
}

// The cloak

void CloakButtonUI::OnStarted() {
    button = GetObject().GetComponent<Button>();
    hud = GetObject().GetComponentInParent<HudScreen>();
    if (button) button->Clicked.Subscribe(*this, [this] { Cloak(); });
    RefreshInteractable();
}

bool CloakButtonUI::GetShouldBeEnabled() const {
    const Ref<HudScreen> screen = hud ? hud : HudScreen::Instance();
    const Ref<Unit> unit = screen ? screen->GetPlayerUnit() : Ref<Unit>();
    const Ref<CloakComponent> cloak = unit ? unit->GetCloakComponent() : Ref<CloakComponent>();
    if (!cloak) return false;
    // A cloaked ship can always decloak, while a decloaked one must pass CanCloak. In other states
    // the button is off, so a click cannot interrupt them.
    switch (cloak->GetState()) {
        case CloakState::Cloaked: return true;
        case CloakState::Decloaked: return cloak->CanCloak();
        default: return false;
    }
}

void CloakButtonUI::RefreshInteractable() {
    const bool enabled = GetShouldBeEnabled();
    if (button && button->IsInteractable() != enabled) button->SetInteractable(enabled);
}

void CloakButtonUI::Cloak() {
    // The periodic check may be out of date by up to CheckEnabledFrequency, so the state is worked
    // out again before acting. An interactable button then implies a screen, a unit and a cloak,
    // which the lines below use without testing.
    RefreshInteractable();
    if (button && button->IsInteractable()) {
        const Ref<HudScreen> screen = hud ? hud : HudScreen::Instance();
        const Ref<CloakComponent> cloak = screen->GetPlayerUnit()->GetCloakComponent();
        // Only Cloaked and Decloaked pass the gate, so the else branch means Cloaked.
        if (cloak->GetState() == CloakState::Decloaked)
            cloak->StartCloak();
        else
            cloak->StartDecloak();
    }
    // Starting either action can change the cloak's state, so the button is brought up to date at
    // once instead of at the next check.
    RefreshInteractable();
}

void CloakButtonUI::OnUpdate() {
    if (Time::Now() < nextCheck) return;
    // With the default of 0.2, a check at time 10 puts the next one at 10.2 or the first update
    // after it.
    nextCheck = Time::Now() + CheckEnabledFrequency;
    RefreshInteractable();
}
