#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OggVorbis_File;

// Decodes a mono or stereo Ogg Vorbis file to 16-bit samples.
class VorbisFile {
public:
    explicit VorbisFile(const std::string& file);  // throws, naming the file
    ~VorbisFile();

    int GetChannels() const;
    int GetSampleRate() const;
    float GetLength() const;  // seconds

    // The next stretch, with the channels interleaved. It is shorter at the end, and empty after it.
    std::vector<std::int16_t> Read(float seconds);
    void Seek(float seconds);

private:
    std::unique_ptr<OggVorbis_File> stream;
};
