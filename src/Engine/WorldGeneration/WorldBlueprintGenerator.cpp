/*
 * Builds the plan of a universe in stages: the graph is grown first, then planets and asteroids
 * are placed on it, then the asteroid kinds are dealt out. Growth starts from one sector and
 * repeatedly picks a sector with room, which either links to an existing one nearby or gets a new
 * neighbour. A link is stored both as a pair of connections and as a flat line, against which
 * later links are tested. Ids are given once the graph is complete, and the jump searches behind
 * the placing of planets and asteroids depend on them.
 */
#include "Engine/WorldGeneration/WorldBlueprintGenerator.h"

#include <algorithm>
#include <random>

#include "Engine/Application/GameController.h"
#include "Engine/Asteroids/AsteroidType.h"
#include "Engine/Settings/WorldGeneratorSettings.h"
#include "Engine/WorldGeneration/SectorNamer.h"
#include "Engine/WorldGeneration/WorldPopulatorSectorTypeSettings.h"
#include "Math/Geometry.h"
#include "Math/Vector.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Log.h"
#include "Utils/LogWrapper.h"

namespace {

constexpr float DegreesToRadians = 0.017453292f;
constexpr int MaxNameAttempts = 20;

using SectorList = std::vector<std::shared_ptr<SectorBlueprint>>;

Vector2 OnPlane(Vector3 position) { return {position.x, position.z}; }

// Lengthens a segment at both ends along its own direction.
void ExtendLine(Vector2& p1, Vector2& p2, float addition) {
    const Vector2 offset = p2 - p1;
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // A segment this short has no usable direction and stays as it is.
    if (length <= 0.00001f) return;
    const Vector2 direction = offset / length;
    p1 -= direction * addition;
    p2 += direction * addition;
}

// Strict at both ends like the plane's segment test, with a margin for the rounding of a shared end point: two
// connections of one sector would otherwise count as crossing now and then, and stunt the growth.
bool Intersects(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2) {
    constexpr float Margin = 1e-4f;
    const auto cross = [](Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; };
    const Vector2 r = p2 - p1;
    const Vector2 s = q2 - q1;
    // Zero for parallel segments, which count as not crossing even when they overlap.
    const float determinant = cross(r, s);
    if (LengthSquared(r) < 1e-10f || LengthSquared(s) < 1e-10f || determinant == 0) return false;
    // Both values are fractions of a segment's length, so the margin scales with it. For p from
    // (0,0) to (4,0) and q from (1,-1) to (1,1) the determinant is 8, alongQ is 4/8 and alongP is
    // 2/8: they cross halfway along q and a quarter along p.
    const float alongQ = cross(r, p1 - q1) / determinant;
    const float alongP = cross(s, p1 - q1) / determinant;
    return alongQ > Margin && alongQ < 1 - Margin && alongP > Margin && alongP < 1 - Margin;
}

// Keeps the open list down to sectors that can take another connection. Call it after the
// connection is added, for both ends, since it goes by the current count.
void RemoveIfFull(std::vector<SectorBlueprint*>& open, SectorBlueprint& sector, int maxConnections) {
    if (static_cast<int>(sector.Connections.size()) < maxConnections) return;
    std::erase(open, &sector);
}

// Jumps to the nearest planet sector within four jumps.
std::optional<int> JumpsToPlanet(SectorBlueprint& sector) {
    constexpr int SearchDistance = 4;
    const auto found = FindNearestSectorBlueprint::Find(
        sector, [](const SectorBlueprint& s) { return s.HasPlanets(); }, SearchDistance);
    return found ? std::optional(found->Jumps) : std::nullopt;
}

// Higher is better: well connected sectors are favoured, and those close to a planet are pushed
// back. With 3 connections, a sector next to a planet scores -3 - 10 + 3 = -10, one three jumps
// away scores -1 + 3 = 2, and one four or more jumps away keeps its 3.
int PlanetScore(SectorBlueprint& sector) {
    int score = 0;
    if (const std::optional<int> jumps = JumpsToPlanet(sector)) {
        if (*jumps <= 3) score -= 4 - *jumps;
        if (*jumps < 2) score -= 10;
    }
    return score + static_cast<int>(sector.Connections.size());
}

// A sector that carries several flags is counted under each of them.
int CountWithFlag(const SectorList& sectors, SectorType flag) {
    return static_cast<int>(std::ranges::count_if(sectors, [&](const auto& s) { return HasAny(s->sectorType, flag); }));
}

int Nearest(float value) { return RoundToInt(value); }

}  // namespace

std::shared_ptr<WorldBlueprint> WorldBlueprintGenerator::Generate(const WorldGeneratorSettings& settings,
                                                                  const std::vector<std::string>* customSectorNames,
                                                                  Ref<SectorNamer> namer, std::optional<int> seed) {
    // A seed passed in wins, then a setting of zero or more; a negative setting asks for a random
    // one. The shift drops one bit so that the unsigned value fits a non-negative int.
    if (!seed) seed = settings.SeedValue >= 0 ? settings.SeedValue : static_cast<int>(std::random_device()() >> 1);
    RandomGenerator random(*seed);
    if (!namer && GameController::Instance()) namer = GameController::Instance()->sectorNamer;

    auto blueprint = std::make_shared<WorldBlueprint>();
    WorldBlueprintSectorGenerator sectorGenerator(random, namer);
    // A null list means generated names, while an empty list counts as given and is then found too
    // short.
    sectorGenerator.UseRandomSectorNames = customSectorNames == nullptr;
    if (customSectorNames) sectorGenerator.CustomSectorNames = *customSectorNames;
    blueprint->SectorNodes = sectorGenerator.Generate(settings);

    // Needs the finished graph, as it scores sectors by their connections and their jumps to
    // planets.
    WorldBlueprintSectorTypeGenerator(random).GenerateSectorTypes(blueprint->SectorNodes, settings);
    // Goes over the kinds dealt in the step before: sectors that share a kind draw again, sole
    // holders keep theirs.
    WorldBlueprintSectorAsteroidTypeGenerator(random).Generate(blueprint->SectorNodes, settings);
    return blueprint;
}

// Graph growth

WorldBlueprintSectorGenerator::WorldBlueprintSectorGenerator(RandomGenerator& random, Ref<SectorNamer> namer)
    : random(random), namer(namer) {}

std::vector<std::shared_ptr<SectorBlueprint>> WorldBlueprintSectorGenerator::Generate(
    const WorldGeneratorSettings& settings) {
    // Clears what an earlier run left behind, or its lines and names would restrict the new graph.
    sectorBlueprints.clear();
    sectorLines.clear();
    existingSectorNames.clear();
    availableSectorNames.clear();

    // The upper bound of Next is excluded, so 5 and 8 give 5 to 8 sectors.
    const int count = random.Next(settings.MinNumScenes, settings.MaxNumScenes + 1);
    // A custom list is used only if it covers the whole count; a shorter one is dropped entirely
    // rather than topped up with generated names.
    if (!UseRandomSectorNames && static_cast<int>(CustomSectorNames.size()) >= count) {
        std::vector<std::string> remaining = CustomSectorNames;
        for (int i = 0; i < count; ++i) {
            // Each entry is removed once drawn, so none is used twice, and a list of exactly the
            // right size still comes out in random order.
            const int index = random.Next(0, static_cast<int>(remaining.size()));
            availableSectorNames.push_back(remaining[index]);
            remaining.erase(remaining.begin() + index);
        }
    } else {
        if (!UseRandomSectorNames)
            Log::Error(
                "Forcing to use random sector names as no name list was provided or name list did not have enough "
                "names");
        UseRandomSectorNames = true;
    }

    // The first sector sits at the origin, and the names have to be ready before it is made. Raw
    // pointers are enough here: the shared pointers in sectorBlueprints keep the sectors alive and
    // in place while that vector grows.
    std::vector<SectorBlueprint*> open{&CreateAndAddNewSector(settings, {})};
    const float tolerance = settings.MinAngleBetweenGates * DegreesToRadians;
    // Every pass costs one attempt, whether it is rejected, links two existing sectors or adds
    // one. A crowded map can therefore end with fewer sectors than wanted instead of looping
    // forever.
    const int attemptLimit = 30 * count;
    int attempts = 0;
    while (static_cast<int>(sectorBlueprints.size()) < count && attempts < attemptLimit && !open.empty()) {
        ++attempts;

        // The weight of a sector grows with its connections, less so the snakier the universe.
        SectorBlueprint* node = open.front();
        if (open.size() > 1) {
            int mostConnections = 0;
            for (const SectorBlueprint* sector : open)
                mostConnections = std::max(mostConnections, static_cast<int>(sector->Connections.size()));
            std::vector<float> weights;
            float total = 0;
            for (const SectorBlueprint* sector : open) {
                // The first connection earns nothing, so fresh ends of the graph stay at the base
                // weight of 1. With 4 as the highest count and a snakiness of 0, a sector with 3
                // connections has a share of 2/4 and weighs 1 + 0.5 * 15 = 8.5. At a snakiness of
                // 1 all sectors weigh the same.
                const float share =
                    mostConnections > 0
                        ? static_cast<float>(std::max(static_cast<int>(sector->Connections.size()) - 1, 0)) /
                              static_cast<float>(mostConnections)
                        : 0;
                weights.push_back(1 + (1 - settings.Snakiness) * share * 15);
                total += weights.back();
            }
            // The draw lands in one sector's stretch of the summed weights: with weights 1, 8.5
            // and 1, a draw of 5 passes the first at 1 and stops at the second at 9.5.
            const float draw = static_cast<float>(random.NextDouble()) * total;
            float reached = 0;
            // Stands in if the running sum never reaches the draw.
            node = open.back();
            for (size_t i = 0; i < open.size(); ++i) {
                reached += weights[i];
                if (reached >= draw) {
                    node = open[i];
                    break;
                }
            }
        }
        // Full sectors leave the open list as soon as they fill up, so this only stops the first
        // sector when the limit is zero or less.
        if (static_cast<int>(node->Connections.size()) >= settings.MaxConnections) continue;

        const Vector3 direction = Geometry::RandomXZUnitVector(random);
        if (node->ConnectionExistsAtDirection(direction, tolerance)) continue;
        const float length = random.NextFloat(settings.MinDistanceBetweenSectors, settings.MaxDistanceBetweenSectors);

        // Linking to a sector already there comes before growth and is what closes loops. The
        // direction and length just drawn then go unused. A linked pair is no longer a candidate,
        // so growth resumes once no eligible sector is left for the node.
        if (settings.SnapNodesEnabled) {
            std::vector<SectorBlueprint*> candidates;
            for (const auto& sector : sectorBlueprints) {
                if (CanSnapToNode(settings, *node, *sector)) candidates.push_back(sector.get());
            }
            if (!candidates.empty()) {
                SectorBlueprint& target = *candidates[random.Next(0, static_cast<int>(candidates.size()))];
                ApplyConnection(*node, target);
                LogWrapper::Trace("Created new connection between {0} and {1}", target.Name, node->Name);
                RemoveIfFull(open, *node, settings.MaxConnections);
                RemoveIfFull(open, target, settings.MaxConnections);
                continue;
            }
        }

        const Vector3 position = node->Position + direction * length;
        if (SectorIntersectsArea(position, settings.MinSectorDistance)) continue;
        // The new line is tested longer than it will be, so that a sector is not placed just short
        // of an existing connection.
        if (ConnectionIntersects(node->Position, position, settings.LineOvershootDistance, 0)) continue;

        SectorBlueprint& sector = CreateAndAddNewSector(settings, position);
        LogWrapper::Trace("Created new sector node {0} connected to {1}", sector.Name, node->Name);
        open.push_back(&sector);
        ApplyConnection(*node, sector);
        RemoveIfFull(open, *node, settings.MaxConnections);
        RemoveIfFull(open, sector, settings.MaxConnections);
    }
    if (attempts >= attemptLimit) Log::Warning("Exceeed maximum number of attempts when tryingn to generate sector");

    // Has to precede any jump search: those mark visited sectors by id, and until now all ids are
    // 0.
    for (size_t i = 0; i < sectorBlueprints.size(); ++i) sectorBlueprints[i]->Id = static_cast<int>(i);
    return sectorBlueprints;
}

SectorBlueprint& WorldBlueprintSectorGenerator::CreateAndAddNewSector(const WorldGeneratorSettings& settings,
                                                                      Vector3 position) {
    auto sector = std::make_shared<SectorBlueprint>();
    sector->Position = position;
    sector->GateDistanceMultiplier =
        random.NextFloat(settings.MinGateDistanceMultiplier, settings.MaxGateDistanceMultiplier);
    // Named before its own name joins the existing ones, or a generated name would be compared
    // with itself.
    sector->Name = NameSector();
    sectorBlueprints.push_back(sector);
    // Custom names are recorded too, although only generated names are checked against the set.
    existingSectorNames.insert(sector->Name);
    return *sector;
}

std::string WorldBlueprintSectorGenerator::NameSector() {
    // With custom names in use the queue holds one per planned sector, so the generated name is
    // just a fallback for an empty queue.
    if (UseRandomSectorNames || availableSectorNames.empty()) return GetRandomSectorName();
    std::string name = availableSectorNames.front();
    availableSectorNames.pop_front();
    return name;
}

std::string WorldBlueprintSectorGenerator::GetRandomSectorName() {
    std::string name;
    if (namer && namer->TryGenerateName(&existingSectorNames, MaxNameAttempts, namer->PrefixProbability,
                                        namer->NumberPosfixProbability, random, name))
        return name;
    // Reached without a namer or when all its attempts came too close; the last attempt is
    // discarded. The number runs from 101 to 872.
    return Format("Unknown {0}", random.Next(101, 873));
}

// The connection is added to both lists, but the line is stored once. Nothing here looks for
// duplicates: callers pass either a brand new sector or a pair that CanSnapToNode has accepted.
void WorldBlueprintSectorGenerator::ApplyConnection(SectorBlueprint& from, SectorBlueprint& to) {
    from.Connections.push_back(std::make_shared<SectorConnection>(to));
    to.Connections.push_back(std::make_shared<SectorConnection>(from));
    sectorLines.emplace_back(OnPlane(from.Position), OnPlane(to.Position));
}

bool WorldBlueprintSectorGenerator::CanSnapToNode(const WorldGeneratorSettings& settings, const SectorBlueprint& from,
                                                  const SectorBlueprint& to) const {
    if (&from == &to || static_cast<int>(to.Connections.size()) >= settings.MaxConnections) return false;
    if (from.IsConnectedTo(to) || to.IsConnectedTo(from)) return false;
    // A snaky universe snaps over shorter distances and so forms fewer loops. With radii of 10 and
    // 50, a snakiness of 0.25 gives 10 + 40 * 0.75 = 40.
    const float closeness = std::clamp(1 - settings.Snakiness, 0.0f, 1.0f);
    const float radius =
        settings.MinSectorSnapRadius + (settings.MaxSectorSnapRadius - settings.MinSectorSnapRadius) * closeness;
    if (!(Distance(from.Position, to.Position) < radius)) return false;
    const float tolerance = settings.MinAngleBetweenGates * DegreesToRadians;
    // Checked from both ends, since the link takes up a gate direction in each sector.
    if (from.ConnectionExistsAtDirection(to, tolerance) || to.ConnectionExistsAtDirection(from, tolerance))
        return false;
    // Here the existing lines are lengthened and the new one is not, the reverse of the test for
    // growth. Lines that end at either sector still meet the link only at its very end, which the
    // margin in Intersects leaves out.
    return !ConnectionIntersects(from.Position, to.Position, 0, settings.LineOvershootDistance);
}

bool WorldBlueprintSectorGenerator::ConnectionIntersects(Vector3 a, Vector3 b, float lengthAddition,
                                                         float otherLineLengthAddition) const {
    Vector2 p1 = OnPlane(a);
    Vector2 p2 = OnPlane(b);
    // Lengthened once before the loop. Both this and the lengthening below work on local points,
    // so the stored lines keep their true ends.
    if (lengthAddition > 0) ExtendLine(p1, p2, lengthAddition);
    for (const Line& line : sectorLines) {
        Vector2 q1 = line.GetP1();
        Vector2 q2 = line.GetP2();
        if (otherLineLengthAddition > 0) ExtendLine(q1, q2, otherLineLengthAddition);
        if (Intersects(p1, p2, q1, q2)) return true;
    }
    return false;
}

bool WorldBlueprintSectorGenerator::SectorIntersectsArea(Vector3 position, float radius) const {
    // Every sector is treated as a circle of this radius, so a setting of 5 keeps centres at least
    // 10 apart.
    return std::ranges::any_of(
        sectorBlueprints, [&](const auto& sector) { return Distance(sector->Position, position) < radius + radius; });
}

// Sector kinds

void WorldBlueprintSectorTypeGenerator::GenerateSectorTypes(SectorList& sectors,
                                                            const WorldGeneratorSettings& settings) {
    if (settings.SectorTypeSettings) {
        // Planets go first because the asteroid step caps its count by the number of planet
        // sectors and scores by the distance to them.
        DeterminePlanetSectors(sectors, settings);
        DetermineAsteroidSectors(sectors, settings);
    }
    WorldBlueprintSectorAsteroidTypeGenerator(random).Generate(sectors, settings);
    // Runs last, so that only sectors which received no kind at all become deep space.
    for (const auto& sector : sectors) {
        if (sector->sectorType == SectorType::Unspecified) sector->sectorType = SectorType::DeepSpace;
    }
}

// A weighting sum of 0 gives no share, so only the minimum counts.
void WorldBlueprintSectorTypeGenerator::DeterminePlanetSectors(SectorList& sectors,
                                                               const WorldGeneratorSettings& settings) {
    const WorldPopulatorSectorTypeSettings& types = *settings.SectorTypeSettings;
    const float total = types.GetTotalWeighting();
    const float share = total > 0 ? types.GetWeighting(SectorType::Planet) / total : 0;
    // With a planet weighting of 2 out of 8 and 20 sectors the share gives 5, and a higher minimum
    // would override it.
    const int wanted = std::max(Nearest(share * static_cast<float>(sectors.size())), types.MinNumberPlanetSectors);
    // Sectors already marked count towards the goal. A result of zero or less skips the loop.
    const int count = std::min(wanted, static_cast<int>(sectors.size())) - CountWithFlag(sectors, SectorType::Planet);
    for (int pick = 0; pick < count; ++pick) {
        SectorBlueprint* best = nullptr;
        int bestScore = 0;
        // Scores are worked out afresh for each pick, since a new planet lowers its surroundings,
        // and that spreads planets out. Scores can be negative, so the first candidate is taken
        // whatever it has; on a tie the earlier sector stays.
        for (const auto& sector : sectors) {
            if (sector->HasPlanets()) continue;
            const int score = PlanetScore(*sector);
            if (!best || score > bestScore) {
                best = sector.get();
                bestScore = score;
            }
        }
        if (!best) break;
        best->sectorType |= SectorType::Planet;
    }
}

void WorldBlueprintSectorTypeGenerator::DetermineAsteroidSectors(SectorList& sectors,
                                                                 const WorldGeneratorSettings& settings) {
    const WorldPopulatorSectorTypeSettings& types = *settings.SectorTypeSettings;
    const float total = types.GetTotalWeighting();
    const float share = total > 0 ? types.GetWeighting(SectorType::Asteroid) / total : 0;
    int count = std::max(Nearest(share * static_cast<float>(sectors.size())), types.MinNumberAsteroidSectors);
    // The cap is the number of sectors without planets: with 20 sectors and 5 planets, at most 15.
    // It limits only the count, as a planet sector can still be picked below and then carries both
    // flags.
    count = std::min(count, static_cast<int>(sectors.size()) - CountWithFlag(sectors, SectorType::Planet));
    count -= CountWithFlag(sectors, SectorType::Asteroid);
    for (int pick = 0; pick < count; ++pick) {
        SectorBlueprint* best = nullptr;
        float bestScore = 0;
        for (const auto& sector : sectors) {
            if (sector->HasAsteroids()) continue;
            const std::optional<int> jumps = JumpsToPlanet(*sector);
            const float nearPlanet = jumps && *jumps <= 3 ? static_cast<float>(*jumps) : 0;
            // Chance outweighs distance: a sector three jumps from a planet with a draw of 0.5
            // gets 3 + 15 = 18 and loses to one with no bonus and a draw of 0.7, which gets 21.
            const float score = nearPlanet + static_cast<float>(random.NextDouble()) * 30;
            if (!best || score > bestScore) {
                best = sector.get();
                bestScore = score;
            }
        }
        if (!best) break;
        best->sectorType |= SectorType::Asteroid;
    }
}

// Asteroid kinds

bool WorldBlueprintSectorAsteroidTypeGenerator::DoesSectorHaveAsteroidType(const SectorBlueprint& sector,
                                                                           const Ref<AsteroidType>& type) {
    return sector.asteroidType == type;
}

// A sector that alone holds its kind keeps it, or a second pass could lose that kind from the universe.
void WorldBlueprintSectorAsteroidTypeGenerator::Generate(SectorList& sectors, const WorldGeneratorSettings& settings) {
    for (const auto& sector : sectors) {
        if (!sector->HasAsteroids()) continue;
        if (sector->asteroidType) {
            // The count includes the sector itself, so 1 means that nobody else has this kind.
            const auto holders = std::ranges::count_if(
                sectors, [&](const auto& other) { return DoesSectorHaveAsteroidType(*other, sector->asteroidType); });
            if (holders == 1) continue;
        }
        // Stored at once, so that the next sector's choice takes it into account. A sector that
        // draws again still counts as a holder of its old kind while the new one is chosen.
        sector->asteroidType = GetAsteroidType(sectors, *sector, settings);
    }
}

Ref<AsteroidType> WorldBlueprintSectorAsteroidTypeGenerator::GetAsteroidType(const SectorList& sectors,
                                                                             const SectorBlueprint&,
                                                                             const WorldGeneratorSettings& settings) {
    // Kinds that no sector holds yet take precedence over any weighting.
    std::vector<Ref<AsteroidType>> missing;
    for (const Ref<AsteroidType>& type : settings.AsteroidTypes) {
        if (std::ranges::none_of(sectors,
                                 [&](const auto& sector) { return DoesSectorHaveAsteroidType(*sector, type); }))
            missing.push_back(type);
    }
    if (!missing.empty()) return missing[Random::Range(0, static_cast<int>(missing.size()))];
    return GetRandomAsteroidTypeForSector(sectors, settings);
}

Ref<AsteroidType> WorldBlueprintSectorAsteroidTypeGenerator::GetRandomAsteroidTypeForSector(
    const SectorList& sectors, const WorldGeneratorSettings& settings) {
    // At least 1, because kinds are chosen only for sectors that have the asteroid flag, so the
    // division below is never by zero.
    const float asteroidSectors = static_cast<float>(CountWithFlag(sectors, SectorType::Asteroid));
    float totalPreference = 0;
    for (const Ref<AsteroidType>& type : settings.AsteroidTypes) totalPreference += type->PreferredWeighting;

    Ref<AsteroidType> best;
    float bestScore = 0;
    for (const Ref<AsteroidType>& type : settings.AsteroidTypes) {
        const float holders = static_cast<float>(std::ranges::count_if(
            sectors, [&](const auto& sector) { return DoesSectorHaveAsteroidType(*sector, type); }));
        const float randomness = static_cast<float>(random.NextDouble());
        const float preference = totalPreference != 0 ? type->PreferredWeighting / totalPreference : 0;
        // The lowest score wins: a kind is held back by the share of sectors it has and helped by
        // its share of the preference. Leaving chance aside, with 10 asteroid sectors and a
        // preference of 1 in 4 each, a kind held by 4 scores 0.4 - 0.25 = 0.15 and loses to one
        // held by 2, at -0.05.
        const float score = holders / asteroidSectors + randomness * settings.AsteroidTypeWeightRandomness - preference;
        if (!best || score < bestScore) {
            best = type;
            bestScore = score;
        }
    }
    // Empty when the settings list no kinds.
    return best;
}
