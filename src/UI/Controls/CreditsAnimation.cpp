/*
 * Moves a displayed number towards the local player's credits. An update that finds the two
 * different only starts the animation; later updates step it, spaced in real time, until they are
 * equal. A loaded world sets the number outright. A credits deal permits the beeps, and the end of
 * the animation withdraws that permission, so changes without a deal run silently.
 */
#include "UI/Controls/CreditsAnimation.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Player/GamePlayer.h"
#include "Math/Random.h"
#include "Platform/Audio/AudioSource.h"

DESCRIBE(CreditsAnimation) {
    schema.Fields(FIELD(CreditsAnimMinLerp), FIELD(CreditsAnimMaxLerp), FIELD(CreditsAnimMinMovement),
                  FIELD(TimeBetweenCreditLabelAnimUpdate), FIELD(CreditsUpAudioSource), FIELD(CreditsDownAudioSource));
}

// The engine's scene holds this beside the engine, which is made first.
void CreditsAnimation::OnCreated() {
    if (const Ref<EngineKVO> engine = EngineKVO::Instance())
        engine->PlayerCreditsDeal.Subscribe(*this, [this](EngineKVO&) { AllowCreditBeepAudio = true; });
}

void CreditsAnimation::OnStarted() {
    EngineKVO::Instance()->WorldLoaded.Subscribe(*this, &CreditsAnimation::JumpToCredits);
}

// Without this jump a loaded world would count up or down from whatever number was displayed
// before. With no local player the number becomes 0.
void CreditsAnimation::JumpToCredits(EngineKVO& engine) {
    animatedValue = engine.GetLocalPlayer() ? engine.GetLocalPlayer()->GetCredits() : 0;
}

void CreditsAnimation::OnUpdate() {
    const Ref<GamePlayer> player = EngineKVO::Instance()->GetLocalPlayer();
    if (!player) return;
    const int credits = player->GetCredits();
    if (!isAnimatingPlayerCredits)
        isAnimatingPlayerCredits = credits != animatedValue;
    else if (credits == animatedValue)
        isAnimatingPlayerCredits = AllowCreditBeepAudio = false;
    else if (Time::Real() > nextCreditsLabelAnimUpdate)
        StepTowards(credits);
}

// Covers a random share of the gap, but at least CreditsAnimMinMovement and at most the gap
// itself, so it cannot overshoot. With a share of 0.15 and a minimum of 50, a gap of 1000 moves
// 150, a gap of 200 moves 50 (30 is too little), and a gap of 30 moves 30 and ends exactly on
// target.
void CreditsAnimation::StepTowards(int credits) {
    const bool isRising = credits > animatedValue;
    // Widened to 64 bits before subtracting, since the difference of two ints can overflow an int.
    const std::int64_t gap = std::abs(std::int64_t{credits} - animatedValue);
    const double share = Random::Range(CreditsAnimMinLerp, CreditsAnimMaxLerp);
    const std::int64_t step =
        std::min<std::int64_t>(std::max(CeilToInt(share * static_cast<double>(gap)), CreditsAnimMinMovement), gap);
    animatedValue = SaturateToInt(animatedValue + (isRising ? step : -step));
    nextCreditsLabelAnimUpdate = Time::Real() + TimeBetweenCreditLabelAnimUpdate;
    if (const auto beep = isRising ? CreditsUpAudioSource : CreditsDownAudioSource; beep && AllowCreditBeepAudio)
        beep->Play();
}
