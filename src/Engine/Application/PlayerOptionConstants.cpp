/*
 * Opens the option defaults and the list of frame rates to content, while the storage keys stay
 * compile-time constants outside the schema.
 */
#include "Engine/Application/PlayerOptionConstants.h"

DESCRIBE(PlayerOptionConstants) {
    schema.Fields(FIELD(General_DefaultCameraShakeOnHullHit), FIELD(General_DefaultCameraShakeOnShieldHit),
                  FIELD(Video_DefaultWormholeAnimationEnabled), FIELD(Video_DefaultTargetFrameRate),
                  FIELD(Video_TargetFrameRates));
}
