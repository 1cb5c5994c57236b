/*
 * Wraps vorbisfile: opens a file, reports its format and length, and decodes onward from the
 * current position, which Read advances and Seek moves.
 */
#include "Platform/Audio/VorbisFile.h"

#include <bit>
#include <stdexcept>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "Math/Scalar.h"

VorbisFile::VorbisFile(const std::string& file) : stream(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(file.c_str(), stream.get()) != 0) throw std::runtime_error("Cannot read the sound " + file);
    if (GetChannels() > 2) {
        // The destructor does not run when a constructor throws, so the opened file is closed
        // here.
        ov_clear(stream.get());
        throw std::runtime_error("The sound " + file + " is neither mono nor stereo");
    }
}

VorbisFile::~VorbisFile() { ov_clear(stream.get()); }

int VorbisFile::GetChannels() const { return ov_info(stream.get(), -1)->channels; }

int VorbisFile::GetSampleRate() const { return static_cast<int>(ov_info(stream.get(), -1)->rate); }

float VorbisFile::GetLength() const { return static_cast<float>(ov_time_total(stream.get(), -1)); }

std::vector<std::int16_t> VorbisFile::Read(float seconds) {
    constexpr int SampleSize = sizeof(std::int16_t);
    // Sized for all channels: 0.4 seconds of stereo at 44100 Hz is 17640 * 2 = 35280 samples.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(CeilToInt(seconds * GetSampleRate())) * GetChannels());
    std::size_t filled = 0;
    // ov_read may return far less than was asked for, so it is called until the buffer is full.
    // Zero marks the end and a negative result an error; both keep what was decoded.
    while (filled < samples.size()) {
        const long bytes = ov_read(stream.get(), reinterpret_cast<char*>(&samples[filled]),
                                   static_cast<int>(samples.size() - filled) * SampleSize,
                                   std::endian::native == std::endian::big, SampleSize, true, nullptr);
        if (bytes <= 0) break;
        filled += bytes / SampleSize;
    }
    samples.resize(filled);
    return samples;
}

void VorbisFile::Seek(float seconds) { ov_time_seek(stream.get(), seconds); }
