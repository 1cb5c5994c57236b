/*
 * These components set themselves up when created or started, and afterwards change through a
 * toggle's event, a click or a call, without polling. The setters of the two stateful ones act
 * only on a real change, so their starting state is applied separately in OnStarted.
 */
#include "UI/Controls/ToggleControls.h"

#include "Engine/Application/GameController.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/UIButtonColorSettings.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Rendering/Sprite.h"
#include "Platform/Widgets/Graphic.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Selectable.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/UI.h"

DESCRIBE(ToggleSpriteSwap) { schema.Fields(REQUIRED(Image), FIELD(IsOnSprite), FIELD(IsOffSprite)); }

void ToggleSpriteSwap::OnCreated() {
    Toggle& toggle = *GetComponent<Toggle>();
    toggle.ValueChanged.Subscribe(*this, &ToggleSpriteSwap::Refresh);
    // The subscription brings only later changes, so the state that the toggle already has is
    // applied here.
    Refresh(toggle.IsOn());
}

void ToggleSpriteSwap::Refresh(bool isOn) { Image->SetSprite(isOn ? IsOnSprite : IsOffSprite); }

DESCRIBE(ToggleSound) { schema.Fields(FIELD(AudioClip), FIELD(PlayWhenOnOnly)); }

void ToggleSound::OnPointerClick(const PointerEvent& event) {
    const Toggle& toggle = *GetComponent<Toggle>();
    if (event.Source.IsPrimary() && toggle.CanInteract() && (toggle.IsOn() || !PlayWhenOnOnly))
        UI::PlayButtonSound(AudioClip);
}

DESCRIBE(ToggleGroupButtonSoundsController) { schema.Fields(FIELD(PlayToggleSounds)); }
DESCRIBE(TabControl) { schema.Fields(REQUIRED(Toggles), REQUIRED(Panels)); }

void TabControl::OnCreated() {
    const std::vector<Ref<Toggle>> tabs = Toggles->GetComponentsInImmediateChildren<Toggle>(Inactive::Include);
    // This comes before the subscriptions below, so no panel hears of it; the last line of the
    // loop gives each panel its starting state instead.
    if (!tabs.empty()) tabs.front()->SetOn(true);
    for (int index = 0; const Ref<Toggle>& tab : tabs) {
        // Tabs and panels are paired by position, inactive tabs included, so Panels needs a child
        // for every tab, in the same order.
        const Ref<SceneObject> panel = Panels->GetChild(index++);
        if (!tab->GetGroup()) tab->SetGroup(Toggles->GetComponent<ToggleGroup>());
        // The panel is captured by value, so each handler keeps the panel of its own tab.
        tab->ValueChanged.Subscribe(*this, [panel](bool isOn) { panel->SetActive(isOn); });
        panel->SetActive(tab->IsOn());
    }
}

DESCRIBE(ToggleActiveButtonUI) { schema.Fields(FIELD(Target)).Actions(ACTION(OnClick)); }

void ToggleActiveButtonUI::OnClick() {
    // Flips the object's own switch, so it works the same while a parent is hidden.
    if (Target) Target->SetActive(!Target->IsActiveSelf());
}

DESCRIBE(ToggleButton) { schema.Fields(REQUIRED(ColorTarget), FIELD(ActiveColor), FIELD(isActive)); }

void ToggleButton::OnStarted() {
    // While inactive the graphic simply keeps its authored colour.
    if (isActive) onActiveChanged();
}

void ToggleButton::SetIsActive(bool value) {
    if (std::exchange(isActive, value) != value) onActiveChanged();
}

void ToggleButton::UpdateColor() {
    // Taken on the first call, before the graphic is ever recoloured here; taken later, it could
    // record ActiveColor as the default.
    if (!defaultColor) defaultColor = ColorTarget->GetColour();
    ColorTarget->SetColour(isActive ? ActiveColor : *defaultColor);
}

DESCRIBE(TwoStateCheckBox) {
    schema.Fields(REQUIRED(OffObject), REQUIRED(OnObject), FIELD(state)).Actions(ACTION(OnButtonActivatedChanged));
}

void TwoStateCheckBox::SetState(bool value) {
    if (std::exchange(state, value) != value) OnButtonActivatedChanged();
}

void TwoStateCheckBox::OnButtonActivatedChanged() {
    OnObject->SetActive(state);
    OffObject->SetActive(!state);
}

DESCRIBE(UseButtonColorSettings) {}

void UseButtonColorSettings::OnCreated() {
    // Without a game controller the control keeps its own colours.
    if (!GameController::Instance()) return;
    const UIButtonColorSettings& settings = *GameController::Instance()->gameSettings->UIButtonColors;
    GetComponent<Selectable>()->Colours = settings.ButtonColors;
    if (const Ref<Toggle> toggle = GetComponent<Toggle>(); toggle && toggle->CheckGraphic)
        toggle->CheckGraphic->SetColour(settings.ToggleGraphicColor);
}

DESCRIBE(DisableSelectableHighlightOnMobile) {}

void DisableSelectableHighlightOnMobile::OnStarted() {
    ControlColours& colours = GetComponent<Selectable>()->Colours;
    // Copies Normal as it stands at the start; a later change to Normal is not followed.
    colours.Highlighted = colours.Selected = colours.Normal;
}
