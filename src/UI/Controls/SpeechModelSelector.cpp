#include "UI/Controls/SpeechModelSelector.h"

DESCRIBE(SpeechModelSelector) { schema.Actions(ACTION(OnClick)); }

void SpeechModelSelector::OnClick() {
    const Ref<Person> speaker = GetComponentInParent<SpeechModel>()->GetSpeakingPerson();
    if (speaker && speaker->GetCurrentUnit()) EngineKVO::Instance()->GetHud()->SetCurrentTarget(speaker->GetCurrentUnit());
}
