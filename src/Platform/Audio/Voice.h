#pragma once

#include <array>
#include <memory>

#include "Math/Vector.h"

class VorbisFile;

// One channel of the sound device, playing a decoded clip or streaming a long one. It is heard from its first update.
class Voice {
public:
    Voice(unsigned buffer, float startSeconds);
    explicit Voice(std::unique_ptr<VorbisFile> file);
    Voice(const Voice&) = delete;
    ~Voice();

    // `offset` is from the listener, in the listener's axes.
    void Update(float gain, float pitch, Vector3 offset, bool loop);

    // Decodes the next stretch of a file into a buffer. False at the file's end.
    static bool Fill(unsigned buffer, VorbisFile& file, float seconds);

private:
    void Stream(bool loop);
    void Enqueue(unsigned buffer, bool loop);

    unsigned source = 0;
    bool started = false;
    std::unique_ptr<VorbisFile> stream;
    std::array<unsigned, 6> streamBuffers{};
};
