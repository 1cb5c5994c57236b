/*
 * Plays one sound on one OpenAL source, either from a shared buffer that it does not own or from a
 * file that it decodes piece by piece into its own buffers. A streaming voice depends on regular
 * Update calls, which refill the buffers that have been played.
 */
#include "Platform/Audio/Voice.h"

#include <utility>

#include <AL/al.h>

#include "Platform/Audio/VorbisFile.h"

namespace {

// The six stream buffers together hold 2.4 seconds, which is how long a stream lasts at normal
// pitch without an update.
constexpr float StreamBufferSeconds = 0.4f;

ALint QueryAlSource(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

Voice::Voice(unsigned buffer, float startSeconds) {
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_SEC_OFFSET, startSeconds);
}

Voice::Voice(std::unique_ptr<VorbisFile> file) : stream(std::move(file)) {
    alGenSources(1, &source);
    alGenBuffers(static_cast<ALsizei>(streamBuffers.size()), streamBuffers.data());
}

Voice::~Voice() {
    // The source goes first, because its queue may still hold the buffers.
    alDeleteSources(1, &source);
    if (stream) alDeleteBuffers(static_cast<ALsizei>(streamBuffers.size()), streamBuffers.data());
}

void Voice::Update(float gain, float pitch, Vector3 offset, bool loop) {
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, pitch);
    alSource3f(source, AL_POSITION, offset.x, offset.y, -offset.z);  // the device's listener faces -z
    if (stream) {
        Stream(loop);
    } else {
        alSourcei(source, AL_LOOPING, loop);
        // Playing a source that already plays would start it again from the beginning.
        if (!started) alSourcePlay(source);
    }
    started = true;
}

bool Voice::Fill(unsigned buffer, VorbisFile& file, float seconds) {
    const std::vector<std::int16_t> samples = file.Read(seconds);
    if (samples.empty()) return false;
    alBufferData(buffer, file.GetChannels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), file.GetSampleRate());
    return true;
}

void Voice::Stream(bool loop) {
    if (!started) {
        for (unsigned buffer : streamBuffers) Enqueue(buffer, loop);
    }
    // A buffer must leave the queue before it can be filled again, and it rejoins at the back,
    // which keeps the order.
    for (int played = QueryAlSource(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        Enqueue(buffer, loop);
    }
    // This also restarts a stream that ran dry during a long load.
    const bool hasMore = QueryAlSource(source, AL_BUFFERS_QUEUED) > 0;
    // At the end of a file that does not loop the queue runs empty, so a finished stream is not
    // started again.
    if (hasMore && QueryAlSource(source, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source);
}

void Voice::Enqueue(unsigned buffer, bool loop) {
    // A loop rewinds and tries once more. If that also gives nothing, the buffer stays out of the
    // queue.
    bool filled = Fill(buffer, *stream, StreamBufferSeconds);
    if (!filled && loop) {
        stream->Seek(0);
        filled = Fill(buffer, *stream, StreamBufferSeconds);
    }
    if (filled) alSourceQueueBuffers(source, 1, &buffer);
}
