#pragma once

#include <set>

#include "Platform/Scene/Component.h"

class RandomGenerator;
class TextAsset;

// Makes up sector names from a first and a last part, sometimes with a prefix word or a number, and keeps them
// from coming too close to names already given. One serves the whole application.
class SectorNamer : public Component {
    COMPONENT(SectorNamer, Component)

public:
    double PrefixProbability = 0.1;
    double NumberPosfixProbability = 0.05;  // only for names without a prefix
    Ref<TextAsset> FirstPartsFile;
    Ref<TextAsset> LastPartsFile;
    Ref<TextAsset> PrefixesFile;
    int SceneNameSimilarityTolerance = 3;  // edits

    void LoadNames();
    std::string GenerateShortName(RandomGenerator& random) const;
    std::string GenerateLongName(double prefixProb, double numberPostfixProb, RandomGenerator& random) const;
    // False when every attempt came too close to an existing name; `name` then holds the last one.
    bool TryGenerateName(const std::set<std::string>* existingNames, int maxAttempts, double prefixProb,
                         double numberPostfixProb, RandomGenerator& random, std::string& name) const;
    static bool MatchesExisting(const std::string& name, const std::set<std::string>* existingNames, int tolerance);

protected:
    void OnCreated() override;

private:
    static std::vector<std::string> ReadNames(const Ref<TextAsset>& file);
    static std::string RandomPart(const std::vector<std::string>& parts, RandomGenerator& random);

    std::vector<std::string> firstParts;
    std::vector<std::string> lastParts;
    std::vector<std::string> prefixes;
    bool hasInit = false;
};
