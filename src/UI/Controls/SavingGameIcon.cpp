/*
 * Flashes an icon for Duration seconds of real time after Activate, then disables both the image
 * and the component, which Activate enables again. Activating during a flash restarts the time.
 */
#include "UI/Controls/SavingGameIcon.h"

#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Image.h"

DESCRIBE(SavingGameIcon) {
    schema.Fields(REQUIRED(Image), FIELD(FlashRate), FIELD(MinAlpha), FIELD(MaxAlpha), FIELD(Duration));
}

void SavingGameIcon::OnCreated() { Image->SetEnabled(false); }

void SavingGameIcon::Activate() {
    SetEnabled(true);
    Image->SetEnabled(true);
    enabledRealTime = Time::Real();
}

float SavingGameIcon::GetAlphaAt(float seconds) const {
    // Maps the sine from -1..1 to 0..1. At 0 seconds the wave is 0.5, so the flash starts halfway
    // between MinAlpha and MaxAlpha.
    const float wave = Clamp01((std::sin(FlashRate * seconds) + 1) * 0.5f);
    return MinAlpha + (MaxAlpha - MinAlpha) * wave;
}

void SavingGameIcon::OnUpdate() {
    const float seconds = Time::Real() - enabledRealTime;
    Image->SetColour({1, 1, 1, GetAlphaAt(seconds)});
    if (seconds <= Duration) return;
    SetEnabled(false);
    Image->SetEnabled(false);
}
