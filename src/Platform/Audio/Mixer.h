#pragma once

#include <map>
#include <memory>

#include "Platform/Audio/AudioSource.h"

class Voice;

// The sound device. Each frame it gives its few voices to the loudest sounds; the others go on unheard, and take up
// where they have got to if they get a voice later.
class Mixer {
public:
    static std::unique_ptr<Mixer> Open();  // null without a device
    ~Mixer();

    void Update();

private:
    struct Device;
    struct Candidate {
        Ref<AudioSource> Source;
        AudioSource::Sound Sound;
        float Gain;
    };

    explicit Mixer(std::unique_ptr<Device> opened);

    std::vector<Candidate> ChooseAudible() const;
    std::unique_ptr<Voice> StartVoice(const Candidate& candidate);
    unsigned GetBuffer(const AudioClip& clip);

    std::unique_ptr<Device> device;
    std::map<Ref<AudioClip>, unsigned> buffers;
    std::map<int, std::unique_ptr<Voice>> voices;  // by sound id
    Vector3 listenerPosition;
    Quaternion listenerRotation;
};
