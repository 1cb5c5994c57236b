#pragma once

#include <map>

#include "Platform/Scene/Component.h"

class EngineKVO;
class SimpleMusicPlayer;

// Chooses a scenario's music: combat tracks in a fight, otherwise the sector's own, otherwise the jukebox's least
// played. It never cuts a track off, but fades it and waits.
class EngineMusicPlayerController : public Component {
    COMPONENT(EngineMusicPlayerController, Component)

public:
    int GetPlaycountOfTrack(const std::string& musicTrack) const;

protected:
    void OnUpdate() override;

private:
    void PlayCombatMusic(const EngineKVO& engine, SimpleMusicPlayer& player);
    void PlaySectorMusic(const std::string& name, SimpleMusicPlayer& player);
    void PlayJukebox(const EngineKVO& engine, SimpleMusicPlayer& player);
    std::vector<std::string> GetLeastPlayed(std::vector<std::string> names) const;

    std::map<std::string, int> trackPlayCounts;
};
