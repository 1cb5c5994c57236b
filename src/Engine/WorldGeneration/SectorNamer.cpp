/*
 * Joins random picks from three word lists into names and rejects those too close to names already
 * taken. The lists are filled once at creation and only read afterwards, so parts come out empty
 * until that has happened. A long name builds on a short one, and the retrying method draws long
 * names until one passes the distance check.
 */
#include "Engine/WorldGeneration/SectorNamer.h"

#include "Math/Random.h"
#include "Platform/Content/Asset.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Strings.h"
#include "Utils/LevenshteinDistance.h"

DESCRIBE(SectorNamer) {
    schema.Fields(FIELD(PrefixProbability), FIELD(NumberPosfixProbability), FIELD(FirstPartsFile), FIELD(LastPartsFile),
                  FIELD(PrefixesFile), FIELD(SceneNameSimilarityTolerance));
}

void SectorNamer::OnCreated() {
    if (!hasInit) LoadNames();
    hasInit = true;
}

void SectorNamer::LoadNames() {
    firstParts = ReadNames(FirstPartsFile);
    lastParts = ReadNames(LastPartsFile);
    prefixes = ReadNames(PrefixesFile);
}

std::vector<std::string> SectorNamer::ReadNames(const Ref<TextAsset>& file) {
    return file ? Strings::Lines(file->GetText()) : std::vector<std::string>{};
}

std::string SectorNamer::RandomPart(const std::vector<std::string>& parts, RandomGenerator& random) {
    if (parts.empty()) return {};
    return parts[random.Next(0, static_cast<int>(parts.size()))];
}

std::string SectorNamer::GenerateShortName(RandomGenerator& random) const {
    // Drawn in its own statement because the operands of + have no fixed order, and the same
    // random state has to give the same name.
    std::string name = RandomPart(firstParts, random);
    return name + RandomPart(lastParts, random);
}

std::string SectorNamer::GenerateLongName(double prefixProb, double numberPostfixProb, RandomGenerator& random) const {
    const std::string base = GenerateShortName(random);
    if (prefixProb > random.NextFloat()) {
        const std::string prefix = RandomPart(prefixes, random);
        return prefix + " " + base;
    }
    // A prefixed name has already returned, so it never gets a number. The number runs from 100 to
    // 971.
    if (numberPostfixProb > random.NextFloat()) return Format("{0} {1}", base, random.Next(0, 872) + 100);
    return base;
}

bool SectorNamer::TryGenerateName(const std::set<std::string>* existingNames, int maxAttempts, double prefixProb,
                                  double numberPostfixProb, RandomGenerator& random, std::string& name) const {
    // One attempt is made even for a limit of zero or less, so `name` is filled in either case.
    for (int attempt = 0; attempt < std::max(maxAttempts, 1); ++attempt) {
        name = GenerateLongName(prefixProb, numberPostfixProb, random);
        if (!MatchesExisting(name, existingNames, SceneNameSimilarityTolerance)) return true;
    }
    return false;
}

bool SectorNamer::MatchesExisting(const std::string& name, const std::set<std::string>* existingNames, int tolerance) {
    if (!existingNames) return false;
    for (const std::string& existing : *existingNames) {
        // The bound is inclusive: at tolerance 3, Alpha and Alpine, three edits apart, match.
        if (LevenshteinDistance::Dist(existing, name) <= tolerance) return true;
    }
    return false;
}
