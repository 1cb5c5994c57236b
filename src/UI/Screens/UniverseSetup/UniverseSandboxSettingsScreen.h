#pragma once

#include "UI/ScreenBase.h"

class EnterNumberScreen;
class Label;
class SandboxSectorCount;
class ScenarioInfo;
class Slider;
class Toggle;
class WorldBlueprint;
class WorldSeedSettings;

// Sets up a new sandbox universe: its size and shape, who lives in it and the rules of play. The choices are stored
// for next time, and copied into a private set of seeding settings that the new game is seeded with. The universe
// last generated from them is kept, so that the preview and the game are the same universe.
class UniverseSandboxSettingsScreen : public ScreenBase {
    COMPONENT(UniverseSandboxSettingsScreen, ScreenBase)

public:
    int MaxWormholesMinValue = 3;
    int MaxWormholesMaxValue = 7;
    float SectorSizeLowerValue = 0.4f;  // gate-distance multiplier at sector size 0
    float SectorSizeUpperValue = 1;     // and at 1
    Ref<ScenarioInfo> SandboxScenarioInfo;
    Ref<Button> NextButton, PreviewButton;
    Ref<Slider> NumSectorsSlider, SnakinessSlider, MinSectorSizeSlider, MaxSectorSizeSlider, MaxWormholesSlider,
        AsteroidDustCloudsSlider;
    Ref<Toggle> DiscoverAllSectorsToggle, DiscoverEverythingToggle;
    Ref<Toggle> FactionSeedingToggle, BanditFactionSeedingToggle, FreelancerSeedingToggle;
    Ref<Toggle> FactionSpawningToggle, RespawnOnDeathToggle, AllowTeleportingToggle, PermadeathToggle,
        AsteroidRespawningToggle;
    Ref<Slider> AsteroidRespawnTimeSlider;
    Ref<Toggle> SuperChargedBanditsToggle;
    Ref<Slider> FactionSeedingBanditPowerSlider, FactionSeedingNonBanditPowerSlider,
        FactionSeedingMinEmpireFactionsSlider, FactionSeedingMaxEmpireFactionsSlider,
        FactionSeedingMinEmpireExpansionSlider, FactionSeedingMaxEmpireExpansionSlider, FactionSeedingCargoVolumeSlider;
    Ref<Toggle> GroupEmpireFactionsToggle;
    Ref<Label> SectorCountLabel, MaxWormholesLabel;
    Ref<Button> GenerationSeedButton, RestoreDefaultsButton;

    std::shared_ptr<WorldBlueprint> GetWorldBlueprint() const { return worldBlueprint; }
    Ref<WorldSeedSettings> GetSeedSettings() const { return seedSettings; }
    int GetSeed() const;
    void SetSeed(int seed);

    void Next();
    void Preview();
    void GenerationSeedButtonClick();
    void EnterGenerationSeedValueConfirmed(EnterNumberScreen& sender, bool confirmed, std::optional<int> newValue);
    void UpdateSeedButtonText();
    std::shared_ptr<WorldBlueprint> ApplySettingsAndCreateWorldBlueprint();
    void CreateWorldBlueprintIfNull();
    std::shared_ptr<WorldBlueprint> CreateWorldBlueprint() const;
    void PopulateSeedSettings(WorldSeedSettings& settings) const;
    void SavePreferences();
    void RestoreDefaultsButtonClick();
    Ref<SandboxSectorCount> GetCurrentSectorCountSetting() const;
    int GetCurrentMaxWormholesSetting() const;
    std::string GetSectorCountText() const;

protected:
    void awake() override;
    void start() override;
    void refresh() override;
    bool onNavigatingBack() override;
    void onNotCurrentPanel() override;
    void onMadeCurrentPanel(bool navigatedForward) override;

private:
    Ref<WorldSeedSettings> CreateSeedSettings();
    void InitAllInputs();
    void SubscribeHandlers();
    void RefreshLabels();
    void RefreshVisibility();
    void RefreshFactionSeedingDependents();
    void DropBlueprint() { worldBlueprint.reset(); }

    std::shared_ptr<WorldBlueprint> worldBlueprint;  // none when stale
    Ref<WorldSeedSettings> seedSettings;
};
