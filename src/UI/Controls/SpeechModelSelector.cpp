/*
 * Turns a click into a change of the HUD's current target, by way of the speech model above this
 * object.
 */
#include "UI/Controls/SpeechModelSelector.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/People/Person.h"
#include "Engine/Speech/SpeechModel.h"
#include "UI/Screens/Hud/HudScreen.h"

DESCRIBE(SpeechModelSelector) { schema.Actions(ACTION(OnClick)); }

void SpeechModelSelector::OnClick() {
    const Ref<Person> speaker = GetComponentInParent<SpeechModel>()->GetSpeakingPerson();
    // A speaker without a unit leaves the target alone.
    if (speaker && speaker->GetCurrentUnit()) HudScreen::Instance()->SetCurrentTarget(speaker->GetCurrentUnit());
}
