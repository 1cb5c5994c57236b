/*
 * Picks the next music track and queues it with the player, but only during a scenario's intro or
 * play. A track of another kind is faded first, and nothing is queued here until the player has
 * neither a playing nor a queued track, so the choice is made afresh each time. Sector and jukebox
 * choices are counted by name in one map, which the jukebox uses to prefer the least played.
 */
#include "Engine/Audio/EngineMusicPlayerController.h"

#include <algorithm>

#include "Engine/Application/GameController.h"
#include "Engine/Audio/SimpleMusicPlayer.h"
#include "Engine/Backdrop/ActiveSectorData.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Scenario/WorldBase.h"
#include "Utils/CollectionExtensions.h"

namespace {

// Fades out a track of another kind, and tells whether the player is now free for a new one.
bool MakeWayFor(Track::Kind kind, SimpleMusicPlayer& player) {
    // A queued track counts as occupying the player, which stops a second one being added before
    // the player has taken the first.
    if (!player.GetPlayingTrack()) return player.QueuedTracks.empty();
    if (player.GetPlayingTrack()->track.Origin != kind) player.FadeOutIfPlaying();
    return false;
}

}  // namespace

DESCRIBE(EngineMusicPlayerController) {}

int EngineMusicPlayerController::GetPlaycountOfTrack(const std::string& musicTrack) const {
    return CollectionExtensions::GetItemOrDefault(trackPlayCounts, musicTrack);
}

void EngineMusicPlayerController::OnUpdate() {
    if (!EngineKVO::LoadedAndReady() || !GameController::Instance()->MusicPlayer) return;
    const EngineKVO& engine = *EngineKVO::Instance();
    const WorldBase& world = *engine.GetWorld();
    if (world.GetObjectiveState() != ScenarioState::Intro && world.GetObjectiveState() != ScenarioState::Playing)
        return;

    SimpleMusicPlayer& player = *GameController::Instance()->MusicPlayer;
    if (engine.IsPlayerInCombat()) return PlayCombatMusic(engine, player);
    if (!world.UseScenarioMusic) return;
    const Ref<ActiveSectorData> backdrop = engine.activeSectorData;
    if (engine.GetActiveSector() && backdrop && !backdrop->BackgroundMusicResourceName.empty())
        PlaySectorMusic(backdrop->BackgroundMusicResourceName, player);
    else
        PlayJukebox(engine, player);
}

void EngineMusicPlayerController::PlayCombatMusic(const EngineKVO& engine, SimpleMusicPlayer& player) {
    if (!MakeWayFor(Track::Kind::CombatTrack, player) || engine.CombatAudioSourceNames.empty()) return;
    player.EnqueueTrack({.TrackName = CollectionExtensions::GetRandom(engine.CombatAudioSourceNames),
                         .Origin = Track::Kind::CombatTrack});
}

void EngineMusicPlayerController::PlaySectorMusic(const std::string& name, SimpleMusicPlayer& player) {
    // MakeWayFor leaves a track of the same kind alone, so another sector's track has to be faded
    // here by its name.
    if (player.GetPlayingTrack() && player.GetPlayingTrack()->track.TrackName != name) player.FadeOutIfPlaying();
    if (!MakeWayFor(Track::Kind::SectorTrack, player)) return;
    ++trackPlayCounts[name];
    player.EnqueueTrack({.TrackName = name, .Origin = Track::Kind::SectorTrack});
}

void EngineMusicPlayerController::PlayJukebox(const EngineKVO& engine, SimpleMusicPlayer& player) {
    // MakeWayFor is asked first, so that a track of another kind fades even if the jukebox has no
    // names. The check for names also keeps an empty list from GetLeastPlayed, where
    // std::ranges::min can't take one.
    if (!MakeWayFor(Track::Kind::JukeboxTrack, player) || engine.JukeboxAudioSourceNames.empty()) return;
    const std::string name = CollectionExtensions::GetRandom(GetLeastPlayed(engine.JukeboxAudioSourceNames));
    ++trackPlayCounts[name];
    player.EnqueueTrack({.TrackName = name, .Origin = Track::Kind::JukeboxTrack});
}

std::vector<std::string> EngineMusicPlayerController::GetLeastPlayed(std::vector<std::string> names) const {
    const auto playCount = [this](const std::string& name) { return GetPlaycountOfTrack(name); };
    // With counts of 2, 1 and 1 the fewest is 1, and the two names played once stay.
    const int fewest = playCount(std::ranges::min(names, {}, playCount));
    std::erase_if(names, [&](const std::string& name) { return playCount(name) > fewest; });
    return names;
}
