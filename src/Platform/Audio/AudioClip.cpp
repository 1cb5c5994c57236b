/*
 * Measures a clip on the first request and keeps the answer, even the zero after a failure.
 */
#include "Platform/Audio/AudioClip.h"

#include "Platform/Audio/VorbisFile.h"
#include "Platform/Text/Log.h"

float AudioClip::GetLength() const {
    if (length) return *length;
    try {
        length = VorbisFile(GetFile()).GetLength();
    } catch (const std::runtime_error& failure) {
        Log::Error(failure.what());
        length = 0;
    }
    return *length;
}
