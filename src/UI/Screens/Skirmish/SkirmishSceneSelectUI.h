#pragma once

#include "UI/ScreenBase.h"

class Image;
class Label;
class ScrollView;
class Sector;
class SkirmishSetupScreen;

// Steps through the sectors a skirmish can be fought in, with a preview picture, name and description, and starts
// the skirmish that the set-up screen has put together in the one shown.
class SkirmishSceneSelectUI : public ScreenBase {
    COMPONENT(SkirmishSceneSelectUI, ScreenBase)

public:
    Ref<Button> NextSceneButton, PreviousSceneButton, PlayButton;
    Ref<Label> SceneNameLabel, SceneDescriptionLabel;
    Ref<Image> ScenePreviewImage;
    Ref<ScrollView> DescriptionScrollRect;  // may be none

    // The game's sector templates, in their order.
    std::vector<Ref<Sector>> GetAvailableSectors() const;
    Ref<Sector> GetCurrentSector() const { return currentSector; }
    void SetCurrentSector(Ref<Sector> value);
    Ref<SkirmishSetupScreen> GetSkirmishUI() const { return skirmishUI; }

    void NextScene() { SwitchScene(1); }
    void PreviousScene() { SwitchScene(-1); }
    void SwitchScene(int change);  // wraps around at either end
    void Play();

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    Ref<Sector> currentSector;
    Ref<SkirmishSetupScreen> skirmishUI;
};
