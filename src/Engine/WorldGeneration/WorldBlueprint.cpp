/*
 * Answers questions about a sector graph: which way a connection points, whether a direction is
 * already taken and how many jumps lie between sectors. Directions are worked out from the
 * positions at each call, so nothing stored goes stale when a sector moves. Both searches go
 * breadth first through the connection lists and stop at the first match, which is therefore a
 * nearest one.
 */
#include "Engine/WorldGeneration/WorldBlueprint.h"

#include <cmath>
#include <deque>
#include <map>
#include <set>

namespace {

Vector3 DirectionBetween(Vector3 from, Vector3 to) {
    constexpr float MinDistance = 0.00001f;
    const Vector3 offset = to - from;
    const float length = std::sqrt(Dot(offset, offset));
    // Points that nearly coincide give a zero vector instead of a division by almost nothing.
    return length > MinDistance ? offset / length : Vector3{};
}

// Radians, as the engine measures the angle between two vectors.
float AngleBetween(Vector3 a, Vector3 b) {
    const float product = Dot(a, a) * Dot(b, b);
    if (product < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos would give NaN, hence the clamp.
    return std::acos(std::clamp(Dot(a, b) / std::sqrt(product), -1.0f, 1.0f));
}

}  // namespace

Vector3 SectorConnection::GetDirection(const SectorBlueprint& from) const {
    return DirectionBetween(from.Position, TargetSector->Position);
}

bool SectorBlueprint::ConnectionExistsAtDirection(Vector3 direction, float toleranceRadians) const {
    for (const auto& connection : Connections) {
        // A tolerance of 40 degrees blocks 20 on either side of a connection.
        if (std::abs(AngleBetween(direction, connection->GetDirection(*this))) < toleranceRadians / 2) return true;
    }
    return false;
}

bool SectorBlueprint::ConnectionExistsAtDirection(const SectorBlueprint& target, float toleranceRadians) const {
    return ConnectionExistsAtDirection(DirectionBetween(Position, target.Position), toleranceRadians);
}

bool SectorBlueprint::IsConnectedTo(const SectorBlueprint& target) const {
    for (const auto& connection : Connections) {
        if (connection->TargetSector == &target) return true;
    }
    return false;
}

std::optional<FindNearestSectorBlueprint::Result> FindNearestSectorBlueprint::Find(
    SectorBlueprint& start, const std::function<bool(const SectorBlueprint&)>& predicate, int maxJumpDistance) {
    if (predicate(start)) return Result{&start, 0};
    std::deque<Result> queue{{&start, 0}};
    // Ids have to be unique before a search, since sectors that share one count as a single
    // visited sector.
    std::set<int> visited;  // by id; the start is not entered
    while (!queue.empty()) {
        const Result entry = queue.front();
        queue.pop_front();
        if (predicate(*entry.Sector)) return entry;
        // A sector at the limit has still been tested above; only its neighbours are left out.
        if (entry.Jumps >= maxJumpDistance) continue;
        for (const auto& connection : entry.Sector->Connections) {
            if (!visited.insert(connection->TargetSector->Id).second) continue;
            queue.push_back({connection->TargetSector, entry.Jumps + 1});
        }
    }
    return std::nullopt;
}

int JumpDistanceCalculator::GetJumpDistance(const SectorBlueprint& sector, const SectorBlueprint& target) {
    std::deque<const SectorBlueprint*> queue{&sector};
    // Doubles as the visited set: the first distance entered for a sector is its shortest, so
    // later routes to it are ignored.
    std::map<const SectorBlueprint*, int> jumps{{&sector, 0}};
    while (!queue.empty()) {
        const SectorBlueprint* current = queue.front();
        queue.pop_front();
        const int distance = jumps.at(current);
        if (current == &target) return distance;
        for (const auto& connection : current->Connections) {
            if (jumps.emplace(connection->TargetSector, distance + 1).second) queue.push_back(connection->TargetSector);
        }
    }
    return -1;
}
