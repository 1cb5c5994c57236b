#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Common/Factions/Neutrality.h"
#include "Platform/Scene/Ref.h"

class Faction;

// How one faction stands towards another and what it thinks of it. The other's view is a separate attitude. An
// attitude lives only in the blocks that its faction makes them in (FactionAttitudeBlocks below), which keep the
// time of its last change of opinion beside those of the attitudes made before and after it.
class FactionAttitude {
public:
    Ref<Faction> TargetFaction;

private:
    friend class FactionAttitudeBlocks;
    FactionAttitude() = default;

    // Written only through Faction::SetAttitudeNeutrality, which keeps the faction's table of stances alike.
    friend class Faction;
    Neutrality neutrality = Neutrality::Neutral;
    float opinion = 0;  // written only through SetOpinion, which keeps the faction's table of opinions alike

public:
    FactionAttitude(const FactionAttitude&) = delete;
    FactionAttitude& operator=(const FactionAttitude&) = delete;

    bool PermanentPeace = false;            // damage from the target never leads to war
    bool RestrictHostilityTimeout = false;  // permanent war

private:
    // Where its faction files its opinion, by the target's place from the first generated id, while the faction
    // holds it under that id; -1 when it does not. Set and cleared only by the faction.
    int filedPlace = -1;

public:
    double HostilityEndTime = 0;            // scenario time
    double CreatedTime = -1;                // scenario time

    Neutrality GetNeutrality() const { return neutrality; }  // changed by the faction that holds it
    bool IsHostile() const { return neutrality == Neutrality::Hostile; }
    float GetOpinion() const { return opinion; }
    void SetOpinion(float value);  // clamped to -1..1
    void SetOpinionAndRecordTimeOfChange(float newOpinion);
    float GetTimeOfLastOpinionChange() const;  // engine time; 0 until the opinion changes
    void SetTimeOfLastOpinionChange(float time);
    double GetAge() const;  // attitudes from the start of the game count as old
};

// Where a faction makes its attitudes: in blocks, one after another in order of creation. The drift of opinions walks a
// faction's attitudes in that order, a thousand a frame in hypersleep, and nine in ten of them it leaves alone only
// because their opinion changed lately. So a block keeps those times of change together at its start, after the faction
// that made it, sixteen to a line, and the drift reads an attitude itself only when its time says that it will change:
// where each attitude on the heap of its own cost the drift a line, a block costs it a line for sixteen and one for
// each that drifts. A block is aligned to its size, so that an attitude finds its time from its own address. Whoever
// holds an attitude shares in its block, which lasts until its last attitude is let go; an attitude that the faction
// forgets keeps its place in the block until then.
class FactionAttitudeBlocks {
public:
    static constexpr std::size_t BlockBytes = 2048;
    static constexpr std::size_t AttitudesPerBlock =
        (BlockBytes - sizeof(Faction*)) / (sizeof(FactionAttitude) + sizeof(float));

    // The faction that holds the attitudes made here, if any: an opinion changed is filed with it.
    explicit FactionAttitudeBlocks(Faction* owner = nullptr) : owner(owner) {}
    // A copy would hand out the places of the same block a second time.
    FactionAttitudeBlocks(const FactionAttitudeBlocks&) = delete;
    FactionAttitudeBlocks& operator=(const FactionAttitudeBlocks&) = delete;

    std::shared_ptr<FactionAttitude> Make();

    static float& TimeOfLastOpinionChange(const FactionAttitude& attitude) {
        Block& block = BlockOf(attitude);
        return block.TimesOfLastOpinionChange[&attitude - block.Attitudes];
    }
    // The faction whose blocks made it. It may be gone once the attitude is not filed with it.
    static Faction* OwnerOf(const FactionAttitude& attitude) { return BlockOf(attitude).Owner; }

private:
    // The maker first, on the line of the first times, which the drift reads of every block.
    struct alignas(BlockBytes) Block {
        Faction* Owner = nullptr;
        float TimesOfLastOpinionChange[AttitudesPerBlock] = {};
        FactionAttitude Attitudes[AttitudesPerBlock];
    };
    static_assert(sizeof(Block) == BlockBytes);
    static_assert(sizeof(FactionAttitude) == 40, "the place filed fills the room after the flags");

    static Block& BlockOf(const FactionAttitude& attitude) {
        const auto address = reinterpret_cast<std::uintptr_t>(&attitude);
        return *reinterpret_cast<Block*>(address & ~static_cast<std::uintptr_t>(BlockBytes - 1));
    }

    Faction* owner = nullptr;
    std::shared_ptr<Block> current;
    std::size_t used = AttitudesPerBlock;
};

inline float FactionAttitude::GetTimeOfLastOpinionChange() const {
    return FactionAttitudeBlocks::TimeOfLastOpinionChange(*this);
}

inline void FactionAttitude::SetTimeOfLastOpinionChange(float time) {
    FactionAttitudeBlocks::TimeOfLastOpinionChange(*this) = time;
}
