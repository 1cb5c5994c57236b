/*
 * Passes the clip on at each click, so a clip swapped after creation is heard.
 */
#include "UI/Controls/ButtonSound.h"

#include "Platform/Audio/AudioClip.h"
#include "Platform/Widgets/Button.h"
#include "UI/UI.h"

DESCRIBE(ButtonSound) { schema.Fields(FIELD(audioClip)); }

void ButtonSound::OnCreated() {
    GetComponent<Button>()->Clicked.Subscribe(*this, [this] { UI::PlayButtonSound(audioClip); });
}
