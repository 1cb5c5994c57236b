/*
 * Lets the player change the active sector's backdrop, through its seed or through custom settings
 * for nebula colours, nebula count and star brightness. Control handlers write straight into the
 * sector's custom settings, while the seed buttons also have the background generated again. The
 * sector is looked up anew in each handler instead of being stored, so the code follows whichever
 * sector is active and does nothing without one. A second, smaller component shows the sector's
 * name and opens the screens for renaming it and for changing its look.
 */
#include "UI/Screens/Test/ChangeSectorAppearanceScreen.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Sectors/CustomSectorAppearance.h"
#include "Engine/Sectors/Sector.h"
#include "Math/Scalar.h"
#include "Platform/Rendering/Skybox.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/Toggle.h"
#include "SpaceRig/SpaceConstructor.h"
#include "UI/Controls/WidgetExtensions.h"
#include "UI/ScreenNavigatorExtensions.h"

DESCRIBE(ChangeSectorAppearanceScreen) {
    schema.Fields(REQUIRED(SetSeedButton), REQUIRED(RandomizeButton), REQUIRED(CustomSettingsToggle),
                  REQUIRED(CustomSettingsTransform), REQUIRED(NebulaColourTogglesRoot), REQUIRED(NebulaTogglePrefab),
                  REQUIRED(CurrentSeedValueLabel), REQUIRED(StarsIntensitySlider), REQUIRED(NebulaCountSlider));
}
DESCRIBE(SectorAppearanceOptions) {
    schema.Fields(REQUIRED(SectorNameLabel), REQUIRED(ChangeSectorAppearanceButton), REQUIRED(RenameSectorButton));
}

namespace {

// The order here is the order in which the colour toggles are created under their root.
constexpr NebulaColour AllColours[] = {NebulaColour::BLUE,  NebulaColour::PINK,   NebulaColour::PURPLE,
                                       NebulaColour::GREEN, NebulaColour::YELLOW, NebulaColour::ORANGE,
                                       NebulaColour::RED,   NebulaColour::CYAN};

Ref<Sector> ActiveSector() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->GetActiveSector() : Ref<Sector>();
}

// The active sector's own backdrop settings, made with the defaults when it has none; none without a sector.
SpaceConstructorParams* CustomParams() {
    // Calling this can add custom settings to the sector, so code that only wants to look must not
    // use it. The result points into the component, so use it at once and don't store it.
    const Ref<Sector> sector = ActiveSector();
    if (!sector) return nullptr;
    const Ref<CustomSectorAppearance> custom = sector->GetOrCreateCustomAppearanceSettings();
    return custom ? &custom->spaceConstructorParams : nullptr;
}

}  // namespace

void ChangeSectorAppearanceScreen::awake() {
    EngineScreen::awake();
    RandomizeButton->Clicked.Subscribe(*this, &Self::RandomizeButtonClick);
    SetSeedButton->Clicked.Subscribe(*this, &Self::SetSeedButtonClick);
    CustomSettingsToggle->ValueChanged.Subscribe(*this, &Self::CustomSettingsToggleOnValueChanged);
    CreateNebulaColourToggles();
    // The range is set before subscribing, so a value adjusted to fit it can't reach the handler,
    // which would write it to the sector.
    StarsIntensitySlider->SetRange(0, 2);
    StarsIntensitySlider->ValueChanged.Subscribe(*this, &Self::StarsIntensitySliderValueChanged);
    NebulaCountSlider->SetWholeNumbers(true);
    NebulaCountSlider->SetRange(0, 64);
    NebulaCountSlider->ValueChanged.Subscribe(*this, &Self::NebulaCountSliderValueChanged);
}

void ChangeSectorAppearanceScreen::CreateNebulaColourToggles() {
    nebulaColourToggles.clear();
    for (const NebulaColour colour : AllColours) {
        const Ref<Toggle> toggle = Instantiate(*NebulaTogglePrefab, NebulaColourTogglesRoot);
        toggle->GetObject().SetLocalScale({1, 1, 1});
        ToggleExtensions::SetText(*toggle, Strings::ToTitleCase(EnumName(colour)));
        // The colour is captured by value because the loop variable is gone by the time the toggle
        // is clicked.
        toggle->ValueChanged.Subscribe(*this, [this, colour](bool on) { NebulaColourToggleChanged(colour, on); });
        nebulaColourToggles.push_back({toggle, colour});
    }
}

void ChangeSectorAppearanceScreen::refresh() {
    EngineScreen::refresh();
    const Ref<Sector> sector = ActiveSector();
    if (!sector) return;
    // GetComponent is used here and not the get-or-create call, so that merely opening the screen
    // doesn't give the sector custom settings.
    const Ref<CustomSectorAppearance> custom = sector->GetComponent<CustomSectorAppearance>();
    CustomSettingsToggle->SetOn(static_cast<bool>(custom));
    // Without custom settings the controls are left alone: setting them could run their handlers,
    // and those would create the settings.
    if (custom) {
        RefreshNebulaColourToggles(*custom);
        StarsIntensitySlider->SetValue(custom->spaceConstructorParams.StarsIntensity);
        NebulaCountSlider->SetValue(static_cast<float>(custom->spaceConstructorParams.NebulaCount));
    }
    RefreshCustomSettingsVisible();
    RefreshCurrentSeedText();
}

void ChangeSectorAppearanceScreen::onMadeCurrentPanel(bool navigatedForward) {
    EngineScreen::onMadeCurrentPanel(navigatedForward);
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    // Only arriving forward moves the camera; coming back from a later screen, such as the seed
    // entry, leaves the view as it was.
    if (navigatedForward && engine && engine->GetLocalUnit()) engine->CameraOrbitPlayerUnit();
}

void ChangeSectorAppearanceScreen::RefreshNebulaColourToggles(const CustomSectorAppearance& customSector) {
    // Read first: each toggle's handler writes its own bit back.
    const NebulaColour colours = customSector.spaceConstructorParams.NebulaColors;
    for (const NebulaColourToggle& entry : nebulaColourToggles)
        entry.toggle->SetOn(HasAny(colours, entry.nebulaColour));
}

void ChangeSectorAppearanceScreen::RefreshCustomSettingsVisible() {
    const Ref<Sector> sector = ActiveSector();
    CustomSettingsTransform->SetActive(sector && sector->HasCustomAppearanceSettings());
}

void ChangeSectorAppearanceScreen::RefreshCurrentSeedText() {
    if (const Ref<Sector> sector = ActiveSector()) CurrentSeedValueLabel->SetText(Format("{0}", sector->RandomSeed));
}

void ChangeSectorAppearanceScreen::NebulaColourToggleChanged(NebulaColour colour, bool on) {
    SpaceConstructorParams* params = CustomParams();
    if (!params) return;
    // Only this colour's bit changes. With BLUE and RED stored, switching BLUE off masks out its
    // bit and leaves RED. The new value is stored, and nothing is redrawn here.
    params->NebulaColors = on ? (params->NebulaColors | colour) : (params->NebulaColors & ~colour);
}

void ChangeSectorAppearanceScreen::StarsIntensitySliderValueChanged(float value) {
    SpaceConstructorParams* params = CustomParams();
    if (!params) return;
    params->StarsIntensity = value;
    // The engine needs no null check: CustomParams found the sector through it. The star field may
    // be missing, and then the value is only stored; otherwise it is also applied at once.
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (engine->spaceConstructor && engine->spaceConstructor->starField) {
        engine->spaceConstructor->starField->StarsIntensity = value;
        engine->spaceConstructor->starField->UpdateMaterial();
    }
}

void ChangeSectorAppearanceScreen::NebulaCountSliderValueChanged(float value) {
    // Rounding, unlike a plain cast, turns a float such as 11.9999 into 12 and not 11.
    if (SpaceConstructorParams* params = CustomParams()) params->NebulaCount = RoundToInt(value);
}

void ChangeSectorAppearanceScreen::CustomSettingsToggleOnValueChanged(bool value) {
    const Ref<Sector> sector = ActiveSector();
    if (!sector) return;
    if (value) {
        // This must be read before the next call, after which the sector has settings either way.
        const bool created = !sector->HasCustomAppearanceSettings();
        sector->GetOrCreateCustomAppearanceSettings();
        // New settings need their values loaded into the controls and the panel shown. The refresh
        // sets this toggle again, but by then the settings exist, so a repeated call of this
        // handler stops without another refresh.
        if (created) refresh();
        return;
    }
    // Switching off discards the settings, so switching on again starts from the defaults and not
    // from the earlier choices.
    sector->RemoveCustomSectorAppearanceSettings();
    CustomSettingsTransform->SetActive(false);
}

void ChangeSectorAppearanceScreen::RandomizeButtonClick() {
    if (const Ref<Sector> sector = ActiveSector()) sector->GenerateSpaceBackgroundWithNewSeed();
    RefreshCurrentSeedText();
}

void ChangeSectorAppearanceScreen::SetSeedButtonClick() {
    const Ref<Sector> sector = ActiveSector();
    if (!sector) return;
    // The answer may come after this screen has gone, so the callback holds its own reference and
    // tests it before use.
    const Ref<ChangeSectorAppearanceScreen> self = *this;
    ScreenNavigatorExtensions::ShowEnterNumberScreen(
        sector->RandomSeed,
        [self](EnterNumberScreen& handler, bool entered, std::optional<int> value) {
            if (self) self->EnterSectorSeedValueConfirm(handler, entered, value);
        },
        "Enter Sector Seed Value...");
}

void ChangeSectorAppearanceScreen::EnterSectorSeedValueConfirm(EnterNumberScreen&, bool enteredValue,
                                                               std::optional<int> newValue) {
    const Ref<Sector> sector = ActiveSector();
    // A cancelled entry, a missing number or a vanished sector changes nothing. Entering the
    // current seed, say 42 over 42, also stops here and spares a rebuild of the same background.
    if (!enteredValue || !newValue || !sector || *newValue == sector->RandomSeed) return;
    // The generating call takes no seed, so the new one has to be stored first.
    sector->RandomSeed = *newValue;
    sector->GenerateSpaceBackground();
    RefreshCurrentSeedText();
}

void SectorAppearanceOptions::OnCreated() {
    ChangeSectorAppearanceButton->Clicked.Subscribe(
        *this, [] { ScreenNavigatorExtensions::ShowChangeSectorAppearanceScreen(); });
    RenameSectorButton->Clicked.Subscribe(*this, &Self::RenameSectorButtonClick);
    RefreshSectorNameLabel();
}

// The sector or its name may have changed while this was disabled, so the label is read again each
// time it is enabled.
void SectorAppearanceOptions::OnEnabled() { RefreshSectorNameLabel(); }

void SectorAppearanceOptions::RefreshSectorNameLabel() {
    const Ref<Sector> sector = ActiveSector();
    SectorNameLabel->SetText(sector ? sector->Name : "-");
}

void SectorAppearanceOptions::RenameSectorButtonClick() {
    const Ref<Sector> sector = ActiveSector();
    if (!sector) return;
    const Ref<SectorAppearanceOptions> self = *this;
    ScreenNavigatorExtensions::ShowRenameSectorScreen(
        *sector, [self](RenameUnitScreen& handler, bool rename, const std::string& name) {
            if (self) self->RenameSectorButtonClickCallback(handler, rename, name);
        });
}

void SectorAppearanceOptions::RenameSectorButtonClickCallback(RenameUnitScreen&, bool rename,
                                                              const std::string& newName) {
    if (!rename) return;
    if (const Ref<Sector> sector = ActiveSector()) sector->Name = newName;
    // The label holds a copy of the name as text, so it has to be set again after a rename.
    RefreshSectorNameLabel();
}
