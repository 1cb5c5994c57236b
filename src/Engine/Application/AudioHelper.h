#pragma once

#include "Platform/Scene/Component.h"

class AudioClip;
class AudioSource;

// Sounds of the interface, which come from nowhere in particular.
namespace AudioHelper {

Ref<AudioSource> PlaySound(Ref<AudioClip> clip, float volume = 1);

}  // namespace AudioHelper
