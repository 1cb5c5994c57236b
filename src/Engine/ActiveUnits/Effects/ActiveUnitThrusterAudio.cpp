/*
 * Sets the volume of an engine's audio source from the unit's throttle each frame. Init must hand
 * over the unit's model first, and until then the update does nothing.
 */
#include "Engine/ActiveUnits/Effects/ActiveUnitThrusterAudio.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/GameAudioSettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Platform/Audio/AudioSource.h"

DESCRIBE(ActiveUnitThrusterAudio) {}

void ActiveUnitThrusterAudio::Init(Ref<ActiveUnit> owner) {
    activeUnit = owner;
    if (!activeUnit) Log::Error("Expecting active unit parent");
    audioSource = GetComponent<AudioSource>();
    if (!audioSource) Log::Error("Expecting audio source");
}

float ActiveUnitThrusterAudio::GetEngineThrottleValue() const {
    return activeUnit->GetUnit()->GetComponents()->GetEngineThrottle();
}

float ActiveUnitThrusterAudio::CalculateVolumeFromEngineThrottle(float engineThrottle) {
    // Idle engines keep the minimum volume. With a minimum of 0.2, half throttle gives 0.2 + 0.8 *
    // 0.5 = 0.6.
    return Lerp(GameSettings::Current().AudioSettings->MinThrusterVolume, 1, engineThrottle);
}

void ActiveUnitThrusterAudio::OnUpdate() {
    // Left empty if either reference is missing, so the test below covers both cases.
    const Ref<Unit> unit = activeUnit && audioSource ? activeUnit->GetUnit() : Ref<Unit>();
    if (!unit || !unit->IsValidAndNotDestroyed() || !unit->GetComponents()) return;
    // Out of range the source is muted, not stopped, and the next update in range sets its volume
    // again.
    if (!activeUnit->IsInDrawRange()) return audioSource->SetVolume(0);

    float volume = CalculateVolumeFromEngineThrottle(GetEngineThrottleValue());
    // Applied after the blend, so it scales the idle minimum too.
    if (unit->IsSameRootUnitAsPlayer()) volume *= GameSettings::Current().AudioSettings->PlayerThrusterVolumeMultiplier;
    audioSource->SetVolume(volume);
}
