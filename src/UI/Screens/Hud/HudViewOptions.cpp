/*
 * One table pairs toggles with player options, preference keys and HUD parts, and the code loops
 * over it instead of naming the options one by one. A tap writes the option, applies it to the HUD
 * and then saves it to the preferences. In the other direction, stored options are copied into the
 * toggles without firing their handlers. The stored option is what toggles and HUD parts both
 * follow.
 */
#include "UI/Screens/Hud/HudViewOptions.h"

#include "Engine/Application/GameController.h"
#include "Engine/Application/PlayerOptionConstants.h"
#include "Engine/Application/PlayerOptions.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/Screens/Hud/HudScreen.h"

namespace {

// One option: its toggle, its field, its key and the parts of the HUD that it shows.
struct ViewOption {
    // Pointers to members, since the table is shared by all instances: the toggle is picked from
    // the window at hand and the option from the stored player options.
    Ref<Toggle> HudViewOptions::*toggle;
    bool PlayerOptions::*option;
    const char* key;
    // Empty for the status bar, which Apply handles by refreshing the HUD's padder.
    std::vector<HudComponent> parts;
};

// In the order in which they are applied.
const std::vector<ViewOption>& Options() {
    using enum HudComponent;
    // Static because the toggle handlers keep references to these entries long after OnCreated has
    // returned.
    static const std::vector<ViewOption> options{
        {&HudViewOptions::ShowStatusBarToggle,
         &PlayerOptions::UI_ShowHudHeader,
         PlayerOptionConstants::UI_ShowHudHeaderKey,
         {}},
        {&HudViewOptions::ShowTargetsToggle,
         &PlayerOptions::UI_ShowHudTargets,
         PlayerOptionConstants::UI_ShowHudTargetsKey,
         {TargetSprites}},
        {&HudViewOptions::ShowComponentsToggle,
         &PlayerOptions::UI_ShowHudComponents,
         PlayerOptionConstants::UI_ShowHudComponentsKey,
         {TurretComponents}},
        {&HudViewOptions::ShowTargetPanelToggle,
         &PlayerOptions::UI_ShowHudTargetPanel,
         PlayerOptionConstants::UI_ShowHudTargetPanelKey,
         {TargetPanel}},
        {&HudViewOptions::ShowControlsToggle,
         &PlayerOptions::UI_ShowHudControls,
         PlayerOptionConstants::UI_ShowHudControlsKey,
         {TurnButtons, Throttle, DockButton, CommsButton, TractorLoot, CameraControls}},
        {&HudViewOptions::ShowDialogToggle,
         &PlayerOptions::UI_ShowHudDialog,
         PlayerOptionConstants::UI_ShowHudDialogKey,
         {Dialog}},
        {&HudViewOptions::ShowIndicatorsToggle,
         &PlayerOptions::UI_ShowHudIndicators,
         PlayerOptionConstants::UI_ShowHudIndicatorsKey,
         {PlayerCapacitor, PlayerShields, PlayerHull, MissileLocks, AutoPilot}},
        {&HudViewOptions::ShowTargetIndicatorsToggle,
         &PlayerOptions::UI_ShowHudTargetIndicators,
         PlayerOptionConstants::UI_ShowHudTargetIndicatorsKey,
         {Compass}},
    };
    return options;
}

PlayerOptions& Stored() { return *GameController::Instance()->playerOptions; }

// Reads the value from the stored options, so a caller must write it there first. Turning the
// indicators off, for example, passes false for all five of their parts.
void Apply(const ViewOption& option) {
    const Ref<HudScreen> hud = HudScreen::Instance();
    if (!hud) return;
    // Comes before the ComponentManager check because the padder does not need that manager.
    if (option.parts.empty()) hud->RefreshHudPadder();
    if (!hud->ComponentManager) return;
    for (HudComponent part : option.parts) hud->ComponentManager->SetHudComponentActive(part, Stored().*option.option);
}

}  // namespace

DESCRIBE(HudViewOptions) {
    schema
        .Fields(FIELD(ModalWindow), FIELD(ShowStatusBarToggle), FIELD(ShowComponentsToggle),
                FIELD(ShowTargetPanelToggle), FIELD(ShowTargetsToggle), FIELD(ShowControlsToggle),
                FIELD(ShowDialogToggle), FIELD(ShowIndicatorsToggle), FIELD(ShowTargetIndicatorsToggle))
        .Actions(ACTION(ToggleWindow));
}

void HudViewOptions::OnCreated() {
    for (const ViewOption& option : Options()) {
        const Ref<Toggle> toggle = this->*option.toggle;
        if (!toggle) continue;
        // The option is captured by reference, which holds only because the table outlives the
        // handlers.
        toggle->ValueChanged.Subscribe(*this, [&option](bool on) {
            Stored().*option.option = on;
            Apply(option);
            Preferences::SetInt(option.key, on ? 1 : 0);
            Preferences::Save();
        });
    }
}

void HudViewOptions::RefreshControls() {
    // Setting the toggles silently keeps this from running the handlers, which would apply and
    // save every option again.
    for (const ViewOption& option : Options())
        if (const Ref<Toggle> toggle = this->*option.toggle) toggle->SetOnWithoutNotify(Stored().*option.option);
}

void HudViewOptions::ApplyPlayerPrefs() {
    RefreshControls();
    for (const ViewOption& option : Options()) Apply(option);
}

void HudViewOptions::ToggleWindow() {
    if (!ModalWindow) return;
    // Only needed on the way to opening, so the toggles show the stored values when the window
    // appears.
    if (!ModalWindow->IsActiveSelf()) RefreshControls();
    ModalWindow->SetActive(!ModalWindow->IsActiveSelf());
}
