/*
 * Ties a whole-number slider to the game's list of combat difficulty levels. A slider change is
 * first written to the game and then read back as the label's text, so the label names the level
 * the game really has. Init needs an existing GameController, because it takes the slider's range
 * from the level list.
 */
#include "UI/Controls/DifficultySlider.h"

#include "Engine/Application/GameCombatDifficultyLevel.h"
#include "Engine/Application/GameController.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"

DESCRIBE(DifficultySlider) { schema.Fields(REQUIRED(Slider), REQUIRED(DifficultyLevelText)); }

void DifficultySlider::Init() {
    // Drops earlier subscriptions, so that running Init again does not handle a change twice. This
    // removes other listeners of the slider too.
    Slider->ValueChanged.Clear();
    Slider->SetWholeNumbers(true);
    // With 4 levels the range is 0 to 3. The size becomes a float before 1 is taken off, so an
    // empty list gives -1 and not a huge unsigned number.
    Slider->SetRange(0, static_cast<float>(GameController::Instance()->CombatDifficultyLevels.size()) - 1);
    Slider->ValueChanged.Subscribe(*this, [this](float) {
        SetGameDifficultyFromSliderValue();
        RefreshDifficultyLevelLabel();
    });
}

int DifficultySlider::GetDifficultySliderIndex() const { return RoundToInt(Slider->GetValue()); }

void DifficultySlider::SetDifficultyLevelIndex(int index) {
    Slider->SetValue(static_cast<float>(index));
    RefreshDifficultyLevelLabel();
}

void DifficultySlider::SetGameDifficultyFromSliderValue() const {
    const Ref<GameController> game = GameController::Instance();
    const int index = GetDifficultySliderIndex();
    // An index the game already has is not set again, so moving the slider to match the game has
    // no effect on it.
    if (!game || index == game->GetCombatDifficultyLevelIndex()) return;
    if (index >= 0 && index < std::ssize(game->CombatDifficultyLevels))
        game->SetCombatDifficultyLevelIndex(index);
    else
        Log::Warning("Trying to set invalid difficulty index: {0}", index);
}

void DifficultySlider::RefreshDifficultyLevelLabel() {
    DifficultyLevelText->SetText(GameController::Instance()->CombatDifficultyLevel->Name);
}
