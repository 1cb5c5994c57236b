/*
 * Decides how game state looks and sounds, by picking colours and by playing effects from pooled
 * objects. The colour methods reduce shields, hull, prices, attitudes and security to a position
 * on a list of colours, with fixed colours for special cases such as ownership or open hostility.
 * The effect methods fetch an instance from the pool, set it up and start it, and do nothing when
 * none comes back. Win and lose music share one helper that replaces the music queue.
 */
#include "Engine/Core/EngineKVO.h"

#include "Common/Units/TradeType.h"
#include "Engine/Application/AudioHelper.h"
#include "Engine/Application/GameController.h"
#include "Engine/Audio/SimpleMusicPlayer.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/FX/AnimatedUnitExplosion.h"
#include "Engine/FX/DebrisSimple.h"
#include "Engine/FX/EnginePooler.h"
#include "Engine/Factions/Faction.h"
#include "Engine/People/Person.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/ColorSettings.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Math/Drawing.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Rendering/LineRenderer.h"
#include "Platform/Rendering/ParticleEmitter.h"
#include "Utils/CollectionExtensions.h"

namespace {

// The current track fades and the queue is emptied before the new name goes in, so tracks already
// waiting don't come first. An empty list or a missing music player leaves everything as it was.
void PlayOneOfTracks(const std::vector<std::string>& names) {
    const Ref<SimpleMusicPlayer> music = GameController::Instance()->MusicPlayer;
    if (!music || names.empty()) return;
    const std::string name = CollectionExtensions::GetRandom(names);
    music->FadeOutIfPlaying();
    music->QueuedTracks.clear();
    music->EnqueueTrack(name, TrackFinishMode::Discard, false);
}

// Carries a missing pilot through as a missing faction, which the hostility colours accept.
Ref<Faction> FactionOfPilot(Ref<Person> pilot) { return pilot ? pilot->GetFaction() : Ref<Faction>(); }

}  // namespace

Colour EngineKVO::GetUnitShieldColor(const Unit& unit, int shieldIndex) const {
    return GetUnitShieldColor(unit.GetComponents(), shieldIndex);
}

// An index out of range, a missing or disabled shield and a strength of exactly 0 share
// NoShieldColor. Other strengths are inverted, so ShieldColors runs from intact to nearly gone:
// strength 1 looks up 0 and strength 0.25 looks up 0.75.
Colour EngineKVO::GetUnitShieldColor(Ref<UnitComponentHolder> holder, int shieldIndex) const {
    if (!holder || !holder->shieldComponent || !holder->IsShieldEnabled()) return NoShieldColor;
    if (shieldIndex < 0 || shieldIndex >= UnitShieldPoints) return NoShieldColor;
    const float strength = holder->shieldComponent->GetShieldPointNormalized(shieldIndex);
    return strength == 0 ? NoShieldColor : Drawing::MultiLevelColorLerp(ShieldColors, 1 - strength);
}

// A unit without a destructable part has no health to read and is coloured as undamaged.
Colour EngineKVO::GetUnitHullColor(const Unit& unit) const {
    return GetHullColor(unit.GetDestructable() ? unit.GetDestructable()->GetHealthNormalized() : 1);
}

Colour EngineKVO::GetHullColor(float normalisedHealth) const {
    return Drawing::MultiLevelColorLerp(HullColors, 1 - normalisedHealth);
}

// The base price lands in the middle of PriceColors and a better deal moves up from there. With a
// base of 100, a price of 80 and a CargoPriceMultiplierColorAffect of 0.5, buying has an advantage
// of 0.2 and looks up 0.9, while selling has -0.2 and looks up 0.1. Without a positive base price
// the ratio is 1, which again gives the middle.
Colour EngineKVO::GetPriceColor(TradeType tradeType, const CargoClass& cargoClass, float price) const {
    const float ratio = cargoClass.BasePrice > 0 ? price / static_cast<float>(cargoClass.BasePrice) : 1;
    const float advantage = tradeType == TradeType::Buy ? 1 - ratio : ratio - 1;
    return Drawing::MultiLevelColorLerp(PriceColors,
                                        0.5f + advantage / EconomySettings->CargoPriceMultiplierColorAffect);
}

// The order of the tests matters. Two missing factions count as the same one, but a single missing
// side is neutral. Hostility is tested before alliance and so wins if both hold, and opinion is
// consulted only when neither does.
Colour EngineKVO::GetFactionHostilityColor(Ref<Faction> faction, Ref<Faction> viewer) const {
    if (faction == viewer || (!faction && !viewer)) return OwnedColor;
    if (!faction || !viewer) return GetAttitudeNeutralColor();
    if (faction->IsHostileToOrAlwaysHostileTo(viewer)) return HostilityColor;
    if (faction->IsAlliedTo(viewer)) return AlliedColor;
    return GetFactionHostilityColor(faction->GetOpinionNormalized(viewer));
}

Colour EngineKVO::GetFactionHostilityColor(float attitude01) const {
    return Drawing::MultiLevelColorLerp(AttitudeColors, attitude01);
}

// Two missing pilots become two missing factions and so get OwnedColor, while one missing pilot
// gets the neutral colour.
Colour EngineKVO::GetPilotHostilityColor(Ref<Person> pilot, Ref<Person> viewer) const {
    return GetFactionHostilityColor(FactionOfPilot(pilot), FactionOfPilot(viewer));
}

Colour EngineKVO::GetFactionHostilityColorForPlayerTarget(Ref<Faction> faction) const {
    return GetFactionHostilityColor(faction, GetLocalFaction());
}

Colour EngineKVO::GetFactionHostilityColorForPlayerTarget(const Unit& unit) const {
    return GetFactionHostilityColorForPlayerTarget(unit.GetFaction());
}

// Neutral is the halfway point of AttitudeColors, not a colour of its own, so editing that list
// moves it too.
Colour EngineKVO::GetAttitudeNeutralColor() const { return GetFactionHostilityColor(0.5f); }

Colour EngineKVO::GetSecurityColor(float security) const {
    return Drawing::MultiLevelColorLerp(GetGameSettings().colorSettings->SecurityColors, security);
}

// GetUnitShieldColor doesn't wrap but answers NoShieldColor for an index out of range, so a
// stepped index has to come through here first.
int EngineKVO::WrapShieldIndex(int index) { return Maths::WrapValue(index, 0, UnitShieldPoints); }

Ref<SceneObject> EngineKVO::GetPooledObject(SceneObject& prefab) {
    const Ref<SceneObject> copy = Pooler->GetPooledObjectOrCreate(prefab);
    // Switched on here so that callers needn't care whether the pool reused an instance or created
    // one.
    if (copy) copy->SetActive(true);
    return copy;
}

Ref<AudioSource> EngineKVO::PlayPooledAudioSource(AudioSource& prefab, Vector3 position) {
    const auto source = GetPooledObject<AudioSource>(prefab.GetObject());
    if (!source) return {};
    // A reused source may still carry changes from its last use, so it is enabled and given the
    // prefab's volume again. It is placed before Play so that the sound starts at the right spot.
    source->SetEnabled(true);
    source->SetVolume(prefab.GetVolume());
    source->GetObject().SetPosition(position);
    source->Play();
    return source;
}

Ref<AudioSource> EngineKVO::PlayPooledAudioSource(SceneObject& prefab, Vector3 position) {
    return PlayPooledAudioSource(*prefab.GetComponent<AudioSource>(), position);
}

Ref<ParticleEmitter> EngineKVO::PlayPooledParticleSystem(SceneObject& prefab, Vector3 position, Quaternion rotation) {
    const auto particles = GetPooledObject<ParticleEmitter>(prefab);
    if (!particles) return {};
    particles->GetObject().SetPosition(position);
    particles->GetObject().SetRotation(rotation);
    particles->Play();
    return particles;
}

Ref<TrailRenderer> EngineKVO::GetPooledTrailRenderer(SceneObject& prefab) {
    return GetPooledObject<TrailRenderer>(prefab);
}

Ref<AnimatedUnitExplosion> EngineKVO::PlayPooledAnimatedUnitExplosion(SceneObject& prefab, Unit& unit) {
    const auto explosion = GetPooledObject<AnimatedUnitExplosion>(prefab);
    if (!explosion) return {};
    explosion->GetObject().SetPosition(unit.GetObject().GetPosition());
    // Set before Play, so the effect knows its unit when it starts.
    explosion->unit = unit;
    explosion->Play();
    return explosion;
}

void EngineKVO::PlayPooledDebris(SceneObject& prefab, Vector3 position) {
    const auto debris = GetPooledObject<DebrisSimple>(prefab);
    if (!debris) return;
    debris->GetObject().SetRotation(Random::Rotation());
    debris->GetObject().SetPosition(position);
    // Clears the parent, so the debris doesn't move with whatever the instance was attached to.
    debris->GetObject().SetParent({});
    debris->Play(*this);
}

void EngineKVO::PlayCollectCargoAudio(Vector3 worldPosition) {
    if (CargoCollectAudioSource) PlayPooledAudioSource(*CargoCollectAudioSource, worldPosition);
}

void EngineKVO::PlayChangeShipAudio() {
    if (EnterShipAudioClip) AudioHelper::PlaySound(EnterShipAudioClip, 1);
}

void EngineKVO::PlayWinAudio() { PlayOneOfTracks(WinAudioSourceNames); }

void EngineKVO::PlayLoseAudio() { PlayOneOfTracks(LoseAudioSourceNames); }
