/*
 * Times a blink from its start and applies it to a graphic. After each frame's updates the base
 * controller either ends a flash that has run its duration or passes the lit state to Show, which
 * the subclasses turn into a colour or a visibility.
 */
#include "UI/Controls/Units/DamageFlash.h"

#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/DamageFlashSettings.h"
#include "Platform/Widgets/Graphic.h"

namespace {

const DamageFlashSettings& FlashSettings() { return *GameSettings::Current().damageFlashSettings; }

}  // namespace

DESCRIBE(DamageFlashControllerBase) { schema.Fields(REQUIRED(TargetGraphic)); }
DESCRIBE(DamageFlashController) { schema.Fields(FIELD(RememberOriginalColor)); }
DESCRIBE(DamageFlashOnOffController) {}

bool DamageFlash::IsOver(float now) const { return startTime && now - *startTime > FlashSettings().FlashDuration; }

// The sine takes elapsed time times FlashRate in radians, so one blink lasts 2π / FlashRate, and a
// higher FlashSineValue shortens its lit part.
bool DamageFlash::IsLit(float now) const {
    return startTime && std::sin((now - *startTime) * FlashSettings().FlashRate) > FlashSettings().FlashSineValue;
}

void DamageFlashControllerBase::OnLateUpdate() {
    // StopFlash is virtual, so a flash that runs out also puts the graphic in its unlit state.
    if (flash.IsOver(Time::Now()))
        StopFlash();
    else if (flash.IsRunning())
        Show(flash.IsLit(Time::Now()));
}

void DamageFlashController::StartFlash() {
    if (RememberOriginalColor) originalColor = TargetGraphic->GetColour();
    Base::StartFlash();
}

void DamageFlashController::StopFlash() {
    Base::StopFlash();
    Show(false);
}

void DamageFlashController::Show(bool isLit) {
    if (isLit)
        TargetGraphic->SetColour(FlashSettings().FlashColor);
    else if (originalColor)
        TargetGraphic->SetColour(*originalColor);
}

void DamageFlashOnOffController::StartFlash() {
    Base::StartFlash();
    // Set once here, because Show only switches the graphic on and off.
    TargetGraphic->SetColour(FlashSettings().FlashColor);
}

void DamageFlashOnOffController::StopFlash() {
    Base::StopFlash();
    Show(false);
}

void DamageFlashOnOffController::Show(bool isLit) { TargetGraphic->SetEnabled(isLit); }
