/*
 * Turns the sandbox controls into world seed settings and, on request, a world blueprint. Values
 * travel from the stored player settings into the controls (InitAllInputs), and from the controls
 * both into seedSettings (PopulateSeedSettings) and back to the stored settings (SavePreferences).
 * The blueprint is built from the generator part of seedSettings, so that must be populated first,
 * and moving a control that feeds the generator drops the blueprint. The seed is kept in
 * seedSettings and is not saved with the preferences. Next hands blueprint and settings to the
 * role screen; Preview shows the blueprint and can have it rebuilt.
 */
#include "UI/Screens/UniverseSetup/UniverseSandboxSettingsScreen.h"

#include "Engine/Application/GameController.h"
#include "Engine/Sandbox/SandboxPlayerSettings.h"
#include "Engine/Sandbox/SandboxSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/WorldDiscoverySettings.h"
#include "Engine/Settings/WorldGeneratorSettings.h"
#include "Engine/WorldGeneration/WorldBlueprintGenerator.h"
#include "Engine/WorldSeeding/AsteroidSeeding.h"
#include "Engine/WorldSeeding/FactionSeeding.h"
#include "Engine/WorldSeeding/ScenarioOptions.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Math/Random.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/ScreenNavigatorExtensions.h"

DESCRIBE(UniverseSandboxSettingsScreen) {
    schema
        .Fields(FIELD(MaxWormholesMinValue), FIELD(MaxWormholesMaxValue), FIELD(SectorSizeLowerValue),
                FIELD(SectorSizeUpperValue), REQUIRED(SandboxScenarioInfo), REQUIRED(NextButton),
                REQUIRED(PreviewButton), REQUIRED(NumSectorsSlider), REQUIRED(SnakinessSlider),
                REQUIRED(MinSectorSizeSlider), REQUIRED(MaxSectorSizeSlider), REQUIRED(MaxWormholesSlider),
                REQUIRED(AsteroidDustCloudsSlider), REQUIRED(DiscoverAllSectorsToggle),
                REQUIRED(DiscoverEverythingToggle), REQUIRED(FactionSeedingToggle),
                REQUIRED(BanditFactionSeedingToggle), REQUIRED(FreelancerSeedingToggle),
                REQUIRED(FactionSpawningToggle), REQUIRED(RespawnOnDeathToggle), REQUIRED(AllowTeleportingToggle),
                REQUIRED(PermadeathToggle), REQUIRED(AsteroidRespawningToggle), REQUIRED(AsteroidRespawnTimeSlider),
                REQUIRED(SuperChargedBanditsToggle), REQUIRED(FactionSeedingBanditPowerSlider),
                REQUIRED(FactionSeedingNonBanditPowerSlider), REQUIRED(FactionSeedingMinEmpireFactionsSlider),
                REQUIRED(FactionSeedingMaxEmpireFactionsSlider), REQUIRED(FactionSeedingMinEmpireExpansionSlider),
                REQUIRED(FactionSeedingMaxEmpireExpansionSlider), REQUIRED(FactionSeedingCargoVolumeSlider),
                REQUIRED(GroupEmpireFactionsToggle), REQUIRED(SectorCountLabel), REQUIRED(MaxWormholesLabel),
                REQUIRED(GenerationSeedButton), REQUIRED(RestoreDefaultsButton))
        .Actions(ACTION(Next), ACTION(Preview), ACTION(GenerationSeedButtonClick), ACTION(RestoreDefaultsButtonClick));
}

namespace {

SandboxPlayerSettings& Stored() { return *GameController::Instance()->GetSandboxPlayerSettings(); }
const SandboxSettings& Defaults() { return *GameSettings::Current().sandboxSettings; }

int RoundHalfToEven(float value) { return RoundToInt(value); }

void SetValueThenRange(Slider& slider, float value, float min, float max) {
    slider.SetValueWithoutNotify(value);
    slider.SetRange(min, max);
}

// Keeps a pair of sliders in order: moving one past the other takes the other along.
void Couple(Component& owner, Slider& lower, Slider& upper) {
    // The handlers hold references of their own and test them, as the partner may be gone by the
    // time an event arrives.
    const Ref<Slider> low = lower, high = upper;
    lower.ValueChanged.Subscribe(owner, [high](float value) {
        // The strict comparison ends the exchange. With the pair at 0.3 and 0.5, moving the lower
        // to 0.7 sets the upper to 0.7; the upper's own handler then finds 0.7 > 0.7 false and
        // leaves the lower alone. SetValue is used rather than SetValueWithoutNotify, so the
        // partner's other handlers hear of the change too.
        if (high && high->GetValue() < value) high->SetValue(value);
    });
    upper.ValueChanged.Subscribe(owner, [low](float value) {
        if (low && low->GetValue() > value) low->SetValue(value);
    });
}

}  // namespace

// Creation and navigation

void UniverseSandboxSettingsScreen::awake() {
    NextButton->Clicked.Subscribe(*this, &Self::Next);
    PreviewButton->Clicked.Subscribe(*this, &Self::Preview);
    GenerationSeedButton->Clicked.Subscribe(*this, &Self::GenerationSeedButtonClick);
    RestoreDefaultsButton->Clicked.Subscribe(*this, &Self::RestoreDefaultsButtonClick);
    // The controls are filled from the stored settings later, in start, so the values copied here
    // are provisional. Next and each path that builds a blueprint populate the object again.
    seedSettings = CreateSeedSettings();
}

Ref<WorldSeedSettings> UniverseSandboxSettingsScreen::CreateSeedSettings() {
    const Ref<WorldSeedSettings> copy = Instantiate(*GameSettings::Current().DefaultWorldSeedSettings);
    copy->GetObject().SetName("Sandbox seed settings");
    // The game that the player starts from here is seeded with it, after the scene has changed.
    Scenes::KeepAcrossScenes(copy->GetObject());
    PopulateSeedSettings(*copy);
    return copy;
}

void UniverseSandboxSettingsScreen::start() {
    InitAllInputs();
    // Handlers are attached after the first fill, so loading the stored values cannot set them
    // off.
    SubscribeHandlers();
    // A blueprint belongs to the seed it was made from, so a random seed is drawn only while there
    // is none.
    if (!worldBlueprint) SetSeed(Random::Range(1, 1'000'000));
}

void UniverseSandboxSettingsScreen::refresh() { UpdateSeedButtonText(); }

void UniverseSandboxSettingsScreen::onMadeCurrentPanel(bool navigatedForward) {
    if (navigatedForward) return;
    // Back from the role screen: the universe handed over there must not carry into some other game.
    GameController::Instance()->WorldBlueprintToGenerate.reset();
    // The preview screen works on the same generator settings and can change the seed, so the
    // button's text is renewed on return.
    refresh();
}

void UniverseSandboxSettingsScreen::onNotCurrentPanel() { SavePreferences(); }

bool UniverseSandboxSettingsScreen::onNavigatingBack() {
    if (!ScreenBase::onNavigatingBack()) return false;
    // Reached only once the base class has agreed to leave; after a refusal the screen still needs
    // the settings. They are destroyed by hand because KeepAcrossScenes stops a scene change from
    // removing them. Next leaves them alive, since the role screen receives them.
    if (seedSettings) Destroy(seedSettings->GetObject());
    return true;
}

void UniverseSandboxSettingsScreen::Next() {
    // The role screen asks the stored settings which roles this universe allows.
    SavePreferences();
    PopulateSeedSettings(*seedSettings);
    // May be null: nothing is generated here, so a player who neither previewed nor entered a
    // seed, or who has moved a generator control since, hands over no blueprint.
    GameController::Instance()->WorldBlueprintToGenerate = worldBlueprint;
    ScreenNavigatorExtensions::ShowUniverseGameTypeScreen(SandboxScenarioInfo, seedSettings);
}

void UniverseSandboxSettingsScreen::Preview() {
    // A blueprint still in place is shown as it is, so reopening the preview without changes shows
    // the same universe.
    CreateWorldBlueprintIfNull();
    // The callback can outlive this screen, so it holds a reference that it tests and returns null
    // once the screen is gone.
    const Ref<UniverseSandboxSettingsScreen> self = *this;
    ScreenNavigatorExtensions::ShowUniverseBlueprintScreen(
        worldBlueprint, seedSettings->worldGeneratorSettings, seedSettings->createBlueprintSectorsSeederSettings,
        [self] { return self ? self->ApplySettingsAndCreateWorldBlueprint() : nullptr; });
}

// The seed

int UniverseSandboxSettingsScreen::GetSeed() const { return seedSettings->worldGeneratorSettings->SeedValue; }
// Leaves the button's text and an existing blueprint as they are; a caller that replaces a seed in
// use must renew both.
void UniverseSandboxSettingsScreen::SetSeed(int seed) { seedSettings->worldGeneratorSettings->SeedValue = seed; }

void UniverseSandboxSettingsScreen::GenerationSeedButtonClick() {
    const Ref<UniverseSandboxSettingsScreen> self = *this;
    ScreenNavigatorExtensions::ShowEnterNumberScreen(
        GetSeed(),
        [self](EnterNumberScreen& sender, bool confirmed, std::optional<int> value) {
            if (self) self->EnterGenerationSeedValueConfirmed(sender, confirmed, value);
        },
        "Enter seed value");
}

void UniverseSandboxSettingsScreen::EnterGenerationSeedValueConfirmed(EnterNumberScreen&, bool confirmed,
                                                                      std::optional<int> newValue) {
    if (!confirmed || !newValue) return;
    SetSeed(*newValue);
    UpdateSeedButtonText();
    // The blueprint is rebuilt at once, so that Next cannot hand over the one made with the
    // previous seed.
    PopulateSeedSettings(*seedSettings);
    worldBlueprint = CreateWorldBlueprint();
}

void UniverseSandboxSettingsScreen::UpdateSeedButtonText() {
    if (const Ref<Label> label = GenerationSeedButton->GetComponentInChildren<Label>())
        label->SetText(Format("Seed: {0}", GetSeed()));
}

// The universe

std::shared_ptr<WorldBlueprint> UniverseSandboxSettingsScreen::ApplySettingsAndCreateWorldBlueprint() {
    PopulateSeedSettings(*seedSettings);
    // The result is kept as well as returned, so a universe regenerated from the preview is also
    // the one that Next hands over. Unlike CreateWorldBlueprintIfNull, this replaces a blueprint
    // that already exists.
    worldBlueprint = CreateWorldBlueprint();
    return worldBlueprint;
}

void UniverseSandboxSettingsScreen::CreateWorldBlueprintIfNull() {
    if (worldBlueprint) return;
    PopulateSeedSettings(*seedSettings);
    worldBlueprint = CreateWorldBlueprint();
}

// Reads the generator settings as they stand, not the controls, so callers populate them first.
// Faction, discovery and scenario options are not passed in, which is why changing those controls
// leaves the blueprint in place.
std::shared_ptr<WorldBlueprint> UniverseSandboxSettingsScreen::CreateWorldBlueprint() const {
    return WorldBlueprintGenerator::Generate(*seedSettings->worldGeneratorSettings,
                                             &GameController::Instance()->CustomSectorNames);
}

Ref<SandboxSectorCount> UniverseSandboxSettingsScreen::GetCurrentSectorCountSetting() const {
    const auto& counts = Defaults().SectorCounts;
    // The slider's value is an index into SectorCounts, and the cast drops a fraction, so 2.9
    // would give 2. With four entries, 0 to 3 are accepted; with an empty list even 0 throws.
    const int index = static_cast<int>(NumSectorsSlider->GetValue());
    if (index < 0 || index >= std::ssize(counts)) throw std::out_of_range(Format("No sector count at {0}", index));
    return counts[index];
}

// The label, the generator and the stored preference all take the number from here, so they agree:
// a slider at 4.3 counts as 4 in each.
int UniverseSandboxSettingsScreen::GetCurrentMaxWormholesSetting() const {
    return RoundHalfToEven(MaxWormholesSlider->GetValue());
}

std::string UniverseSandboxSettingsScreen::GetSectorCountText() const {
    const SandboxSectorCount& count = *GetCurrentSectorCountSetting();
    // Equal bounds collapse to one number: 20 and 20 give "20", while 20 and 30 give "20-30".
    const std::string counts = count.MinCount == count.MaxCount ? std::to_string(count.MinCount)
                                                                : Format("{0}-{1}", count.MinCount, count.MaxCount);
    return count.Name + " (" + counts + ")";
}

// Settings

void UniverseSandboxSettingsScreen::PopulateSeedSettings(WorldSeedSettings& settings) const {
    // Maps a slider's 0..1 onto the span between the two limits. With limits of 1 and 3, a slider
    // at 0.25 gives 1 + 2 * 0.25 = 1.5; the clamp holds positions outside 0..1 at the nearer
    // limit.
    const auto size = [this](const Slider& slider) {
        return SectorSizeLowerValue + (SectorSizeUpperValue - SectorSizeLowerValue) * Clamp01(slider.GetValue());
    };
    // Each settings group is tested on its own, so a missing one is skipped and the others are
    // still written. SeedValue is not among the values written, so populating again keeps the
    // seed.
    if (WorldGeneratorSettings* generator = settings.worldGeneratorSettings.Get()) {
        const SandboxSectorCount& count = *GetCurrentSectorCountSetting();
        generator->MinNumScenes = count.MinCount;
        generator->MaxNumScenes = count.MaxCount;
        generator->MaxConnections = GetCurrentMaxWormholesSetting();
        generator->Snakiness = SnakinessSlider->GetValue();
        generator->MinGateDistanceMultiplier = size(*MinSectorSizeSlider);
        generator->MaxGateDistanceMultiplier = size(*MaxSectorSizeSlider);
    }
    if (auto* clusters = settings.createAsteroidClustersSeederSettings.Get())
        clusters->ProbabilityOfGeneratingGasCloud = AsteroidDustCloudsSlider->GetValue();
    if (WorldDiscoverySettings* discovery = settings.DiscoverySettings.Get()) {
        discovery->DiscoverAllNormalJumpGates = DiscoverAllSectorsToggle->IsOn();
        discovery->DiscoverEverything = DiscoverEverythingToggle->IsOn();
    }
    if (FactionSeederSettings* factions = settings.factionSeederSettings.Get()) {
        factions->SeedNonBanditFactions = FactionSeedingToggle->IsOn();
        factions->SeedBanditFactions = BanditFactionSeedingToggle->IsOn();
        factions->SeedFreelancers = FreelancerSeedingToggle->IsOn();
        factions->BanditPower01 = FactionSeedingBanditPowerSlider->GetValue();
        factions->NonBanditPower01 = FactionSeedingNonBanditPowerSlider->GetValue();
        factions->SuperchargedBanditsEnabled = SuperChargedBanditsToggle->IsOn();
    }
    if (CreateEmpireFactionsSeederSettings* empires = settings.createEmpireFactionsSeederSettings.Get()) {
        empires->MinFactions = RoundHalfToEven(FactionSeedingMinEmpireFactionsSlider->GetValue());
        empires->MaxFactions = RoundHalfToEven(FactionSeedingMaxEmpireFactionsSlider->GetValue());
        empires->MinExpansion = FactionSeedingMinEmpireExpansionSlider->GetValue();
        empires->MaxExpansion = FactionSeedingMaxEmpireExpansionSlider->GetValue();
        empires->GroupEmpireFactions = GroupEmpireFactionsToggle->IsOn();
    }
    if (ScenarioOptions* options = settings.scenarioOptions.Get()) {
        options->FactionSpawningEnabled = FactionSpawningToggle->IsOn();
        // On does not demand a respawn but leaves the preference unset; only the off position
        // writes a definite choice.
        options->RespawnOnDeath =
            RespawnOnDeathToggle->IsOn() ? RespawnOnDeathPreference::NotSet : RespawnOnDeathPreference::DontRespawn;
        options->AllowTeleporting = AllowTeleportingToggle->IsOn();
        options->Permadeath = PermadeathToggle->IsOn();
        options->AsteroidRespawningEnabled = AsteroidRespawningToggle->IsOn();
        options->AsteroidRespawnTime = AsteroidRespawnTimeSlider->GetValue();
    }
}

// Reads the controls and not seedSettings, so it does not depend on that object still existing
// when the player has navigated back.
void UniverseSandboxSettingsScreen::SavePreferences() {
    SandboxPlayerSettings& stored = Stored();
    stored.GenerationNumSectorsIndex = static_cast<int>(NumSectorsSlider->GetValue());
    stored.GenerationMaxWormholes = GetCurrentMaxWormholesSetting();
    stored.GenerationSnakiness = SnakinessSlider->GetValue();
    // The raw slider positions are stored, not the multipliers that PopulateSeedSettings derives
    // from them, so InitAllInputs can put them straight back.
    stored.GenerationMinSectorSize = MinSectorSizeSlider->GetValue();
    stored.GenerationMaxSectorSize = MaxSectorSizeSlider->GetValue();
    stored.GenerationAsteroidDustCloudsProbability = AsteroidDustCloudsSlider->GetValue();
    stored.DiscoverAllSectors = DiscoverAllSectorsToggle->IsOn();
    stored.DiscoverEverything = DiscoverEverythingToggle->IsOn();
    stored.FactionSeedingNonBanditFactions = FactionSeedingToggle->IsOn();
    stored.FactionSeedingBanditFactions = BanditFactionSeedingToggle->IsOn();
    stored.FactionSeedingFreelancers = FreelancerSeedingToggle->IsOn();
    stored.FactionSeedingBanditPower = FactionSeedingBanditPowerSlider->GetValue();
    stored.FactionSeedingNonBanditPower = FactionSeedingNonBanditPowerSlider->GetValue();
    stored.SuperchargedBanditsEnabled = SuperChargedBanditsToggle->IsOn();
    stored.FactionSeedingMinEmpireFactions = RoundHalfToEven(FactionSeedingMinEmpireFactionsSlider->GetValue());
    stored.FactionSeedingMaxEmpireFactions = RoundHalfToEven(FactionSeedingMaxEmpireFactionsSlider->GetValue());
    stored.FactionSeedingMinEmpireExpansion = RoundHalfToEven(FactionSeedingMinEmpireExpansionSlider->GetValue());
    stored.FactionSeedingMaxEmpireExpansion = RoundHalfToEven(FactionSeedingMaxEmpireExpansionSlider->GetValue());
    stored.FactionSeedingGroupEmpireFactions = GroupEmpireFactionsToggle->IsOn();
    stored.FactionSeedingCargoVolume = FactionSeedingCargoVolumeSlider->GetValue();
    stored.FactionSpawning = FactionSpawningToggle->IsOn();
    stored.RespawnOnDeath = RespawnOnDeathToggle->IsOn();
    stored.AllowTeleporting = AllowTeleportingToggle->IsOn();
    stored.Permadeath = PermadeathToggle->IsOn();
    stored.AsteroidRespawningEnabled = AsteroidRespawningToggle->IsOn();
    stored.AsteroidRespawnTime = AsteroidRespawnTimeSlider->GetValue();
    GameController::Instance()->SaveSandboxPlayerSettings();
}

void UniverseSandboxSettingsScreen::RestoreDefaultsButtonClick() {
    GameController::Instance()->ResetSandboxPlayerSettings();
    // Must follow the reset, as it reads the stored settings into the controls. It sets values
    // without notifying, so no handler drops the blueprint and that has to be done explicitly. The
    // seed is not a control value and stays as it was.
    InitAllInputs();
    DropBlueprint();  // the generator's values may have changed under it
}

// The controls

void UniverseSandboxSettingsScreen::InitAllInputs() {
    const SandboxPlayerSettings& stored = Stored();
    NumSectorsSlider->SetWholeNumbers(true);
    // ssize is signed, so an empty list gives -1, which max raises to 0; an unsigned size would
    // wrap to a huge number. Five entries give the range 0 to 4, which are the valid indexes.
    NumSectorsSlider->SetRange(
        0, static_cast<float>(std::max<std::ptrdiff_t>(0, std::ssize(Defaults().SectorCounts) - 1)));
    NumSectorsSlider->SetValueWithoutNotify(static_cast<float>(stored.GenerationNumSectorsIndex));

    DiscoverAllSectorsToggle->SetOnWithoutNotify(stored.DiscoverAllSectors);
    DiscoverEverythingToggle->SetOnWithoutNotify(stored.DiscoverEverything);
    FactionSeedingToggle->SetOnWithoutNotify(stored.FactionSeedingNonBanditFactions);
    BanditFactionSeedingToggle->SetOnWithoutNotify(stored.FactionSeedingBanditFactions);
    FreelancerSeedingToggle->SetOnWithoutNotify(stored.FactionSeedingFreelancers);
    FactionSeedingBanditPowerSlider->SetValueWithoutNotify(stored.FactionSeedingBanditPower);
    FactionSeedingNonBanditPowerSlider->SetValueWithoutNotify(stored.FactionSeedingNonBanditPower);
    FactionSeedingMinEmpireFactionsSlider->SetValueWithoutNotify(
        static_cast<float>(stored.FactionSeedingMinEmpireFactions));
    FactionSeedingMaxEmpireFactionsSlider->SetValueWithoutNotify(
        static_cast<float>(stored.FactionSeedingMaxEmpireFactions));
    FactionSeedingMinEmpireExpansionSlider->SetValueWithoutNotify(
        static_cast<float>(stored.FactionSeedingMinEmpireExpansion));
    FactionSeedingMaxEmpireExpansionSlider->SetValueWithoutNotify(
        static_cast<float>(stored.FactionSeedingMaxEmpireExpansion));
    GroupEmpireFactionsToggle->SetOnWithoutNotify(stored.FactionSeedingGroupEmpireFactions);
    FactionSeedingCargoVolumeSlider->SetValueWithoutNotify(stored.FactionSeedingCargoVolume);
    FactionSpawningToggle->SetOnWithoutNotify(stored.FactionSpawning);
    AllowTeleportingToggle->SetOnWithoutNotify(stored.AllowTeleporting);
    RespawnOnDeathToggle->SetOnWithoutNotify(stored.RespawnOnDeath);
    PermadeathToggle->SetOnWithoutNotify(stored.Permadeath);
    AsteroidRespawningToggle->SetOnWithoutNotify(stored.AsteroidRespawningEnabled);
    SuperChargedBanditsToggle->SetOnWithoutNotify(stored.SuperchargedBanditsEnabled);
    // Limits a stored number outside 0..1: 3 becomes 1, and -1 becomes 0.
    AsteroidRespawnTimeSlider->SetValueWithoutNotify(Clamp01(stored.AsteroidRespawnTime));

    SetValueThenRange(*SnakinessSlider, stored.GenerationSnakiness, 0, 1);
    SetValueThenRange(*MinSectorSizeSlider, stored.GenerationMinSectorSize, 0, 1);
    SetValueThenRange(*MaxSectorSizeSlider, stored.GenerationMaxSectorSize, 0, 1);
    SetValueThenRange(*MaxWormholesSlider, static_cast<float>(stored.GenerationMaxWormholes),
                      static_cast<float>(MaxWormholesMinValue), static_cast<float>(MaxWormholesMaxValue));
    AsteroidDustCloudsSlider->SetRange(0, 1);
    AsteroidDustCloudsSlider->SetValueWithoutNotify(stored.GenerationAsteroidDustCloudsProbability);

    // The values above went in through setters that do not notify, so after a restore the handlers
    // for labels and visibility have not run. These two calls do their work and must come after
    // the last value is set.
    RefreshLabels();
    RefreshVisibility();
}

// The five sliders that feed the generator settings drop the blueprint when moved; the other
// controls leave it alone. A new control that PopulateSeedSettings copies into the generator needs
// the same call, or Preview and Next would go on using a blueprint made from the old value.
void UniverseSandboxSettingsScreen::SubscribeHandlers() {
    NumSectorsSlider->ValueChanged.Subscribe(*this, [this](float) {
        RefreshLabels();
        DropBlueprint();
    });
    SnakinessSlider->ValueChanged.Subscribe(*this, [this](float) { DropBlueprint(); });
    MaxWormholesSlider->ValueChanged.Subscribe(*this, [this](float) {
        RefreshLabels();
        DropBlueprint();
    });
    MinSectorSizeSlider->ValueChanged.Subscribe(*this, [this](float) { DropBlueprint(); });
    MaxSectorSizeSlider->ValueChanged.Subscribe(*this, [this](float) { DropBlueprint(); });
    Couple(*this, *MinSectorSizeSlider, *MaxSectorSizeSlider);
    Couple(*this, *FactionSeedingMinEmpireExpansionSlider, *FactionSeedingMaxEmpireExpansionSlider);
    Couple(*this, *FactionSeedingMinEmpireFactionsSlider, *FactionSeedingMaxEmpireFactionsSlider);
    // This toggle has a handler of its own because switching it off also changes another control's
    // value, not just what is visible.
    FactionSeedingToggle->ValueChanged.Subscribe(*this, [this](bool) { RefreshFactionSeedingDependents(); });
    for (const Ref<Toggle>& toggle :
         {BanditFactionSeedingToggle, DiscoverEverythingToggle, PermadeathToggle, AsteroidRespawningToggle})
        toggle->ValueChanged.Subscribe(*this, [this](bool) { RefreshVisibility(); });
}

void UniverseSandboxSettingsScreen::RefreshLabels() {
    SectorCountLabel->SetText(GetSectorCountText());
    MaxWormholesLabel->SetText(std::to_string(GetCurrentMaxWormholesSetting()));
}

void UniverseSandboxSettingsScreen::RefreshFactionSeedingDependents() {
    // A hidden freelancer toggle would still be read by PopulateSeedSettings, so it is switched
    // off together with the factions. Switching factions on again shows it but does not turn it
    // back on.
    if (!FactionSeedingToggle->IsOn()) FreelancerSeedingToggle->SetOn(false);
    RefreshVisibility();
}

void UniverseSandboxSettingsScreen::RefreshVisibility() {
    // A hidden control keeps its value, and the value still counts.
    const auto show = [](const Component& control, bool shown) {
        // For a slider the parent is switched, so whatever shares that row goes with it; toggles,
        // and sliders without a parent, are switched themselves. A slider's parent must therefore
        // hold nothing that should stay in view.
        SceneObject& row = control.GetObject().GetParent() && control.GetComponent<Slider>()
                               ? *control.GetObject().GetParent()
                               : control.GetObject();
        row.SetActive(shown);
    };
    const bool bandits = BanditFactionSeedingToggle->IsOn();
    const bool factions = FactionSeedingToggle->IsOn();
    show(*FactionSeedingBanditPowerSlider, bandits);
    show(*SuperChargedBanditsToggle, bandits);
    for (const Ref<Slider>& slider : {FactionSeedingNonBanditPowerSlider, FactionSeedingMinEmpireFactionsSlider,
                                      FactionSeedingMaxEmpireFactionsSlider, FactionSeedingMinEmpireExpansionSlider,
                                      FactionSeedingMaxEmpireExpansionSlider})
        show(*slider, factions);
    show(*GroupEmpireFactionsToggle, factions);
    show(*FreelancerSeedingToggle, factions);
    // With permadeath on, the respawn toggle disappears, yet its position is still copied to the
    // scenario options and the stored settings, and it returns unchanged when permadeath is
    // switched off.
    show(*RespawnOnDeathToggle, !PermadeathToggle->IsOn());
    show(*AsteroidRespawnTimeSlider, AsteroidRespawningToggle->IsOn());
    show(*DiscoverAllSectorsToggle, !DiscoverEverythingToggle->IsOn());
}
