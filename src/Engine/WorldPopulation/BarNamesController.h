#pragma once

#include <optional>

#include "Platform/Scene/Component.h"

class TextAsset;

// A name for a station's bar, with the short one for labels.
struct BarName {
    std::string Name;
    std::string ShortName;
};

// Hands out bar names that no bar of the running universe carries yet, from a small cache refilled on demand.
class BarNamesController : public Component {
    COMPONENT(BarNamesController, Component)

public:
    Ref<TextAsset> NamesFile;  // lines of "Name,ShortName"
    int CacheCount = 20;

    void LoadNames();
    void LoadNames(std::string_view text);
    std::optional<BarName> PeekNextUniqueBarName();
    std::optional<BarName> GetAndRemoveUniqueBarName();
    static std::vector<std::string> GetNamesInUse();
    static std::optional<BarName> ParseBarName(std::string_view line);

private:
    void CacheNewNames();

    std::vector<BarName> nextBarNames;
    std::vector<BarName> allNames;
};
