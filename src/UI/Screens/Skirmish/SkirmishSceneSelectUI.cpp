/*
 * Shows one sector at a time and launches the skirmish in it. The buttons step currentSector
 * through the game's sector list, and SetCurrentSector is where the picture and texts are brought
 * into line with it. The teams stay with the set-up screen, found once in start; Play hands that
 * screen the sector and lets it do the launch.
 */
#include "UI/Screens/Skirmish/SkirmishSceneSelectUI.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Sectors/Sector.h"
#include "Math/Maths.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/ScrollView.h"
#include "UI/Screens/Skirmish/SkirmishSetupScreen.h"
#include "Utils/CollectionStepping.h"

DESCRIBE(SkirmishSceneSelectUI) {
    schema
        .Fields(REQUIRED(NextSceneButton), REQUIRED(PreviousSceneButton), REQUIRED(PlayButton),
                REQUIRED(SceneNameLabel), REQUIRED(SceneDescriptionLabel), REQUIRED(ScenePreviewImage),
                FIELD(DescriptionScrollRect))
        .Actions(ACTION(NextScene), ACTION(PreviousScene), ACTION(Play));
}

std::vector<Ref<Sector>> SkirmishSceneSelectUI::GetAvailableSectors() const {
    return GameController::Instance()->GetAllSectors();
}

void SkirmishSceneSelectUI::awake() {
    NextSceneButton->Clicked.Subscribe(*this, &Self::NextScene);
    PreviousSceneButton->Clicked.Subscribe(*this, &Self::PreviousScene);
    PlayButton->Clicked.Subscribe(*this, &Self::Play);
}

void SkirmishSceneSelectUI::start() {
    // Inactive objects are searched too, because the set-up screen may be hidden while this one is
    // shown.
    skirmishUI = Scenes::FindComponent<SkirmishSetupScreen>(Inactive::Include);
    const std::vector<Ref<Sector>> sectors = GetAvailableSectors();
    if (!sectors.empty()) SetCurrentSector(sectors.front());
}

void SkirmishSceneSelectUI::update() {
    // A skirmish needs a ship on each of two sides; the set-up screen says when it has them.
    PlayButton->SetInteractable(currentSector && skirmishUI && skirmishUI->ShouldNextButtonBeEnabled());
}

void SkirmishSceneSelectUI::SetCurrentSector(Ref<Sector> value) {
    // Choosing the sector already shown leaves the widgets and the scroll position alone. Setting
    // none leaves the old picture and texts, but update then disables the Play button.
    if (value == currentSector) return;
    currentSector = value;
    if (!currentSector) return;
    ScenePreviewImage->SetTexture(
        currentSector->ThumbnailImageName.empty() ? Ref<Texture>() : EngineKVO::LoadSceneTexture(*currentSector));
    SceneNameLabel->SetText(currentSector->Name);
    SceneDescriptionLabel->SetText(currentSector->Description);
    // A new description is shown from its beginning, whichever way the view scrolls.
    if (DescriptionScrollRect) {
        if (DescriptionScrollRect->Vertical)
            DescriptionScrollRect->SetVerticalNormalizedPosition(1);
        else
            DescriptionScrollRect->SetHorizontalNormalizedPosition(0);
    }
}

void SkirmishSceneSelectUI::SwitchScene(int change) {
    const std::vector<Ref<Sector>> sectors = GetAvailableSectors();
    if (sectors.empty()) return;
    SetCurrentSector(CollectionExtensions::StepFrom(sectors, currentSector, change));
}

void SkirmishSceneSelectUI::Play() {
    if (!skirmishUI) return;
    // The sector has to be set before the call, since the set-up screen reads SpecificSceneToLoad
    // while launching; none there means a random sector.
    skirmishUI->SpecificSceneToLoad = currentSector;
    skirmishUI->Play();
}
