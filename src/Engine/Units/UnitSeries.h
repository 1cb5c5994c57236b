#pragma once

#include "Platform/Scene/Component.h"

// A family of ships built on one hull.
class UnitSeries : public Component {
    COMPONENT(UnitSeries, Component)

public:
    std::string Name;
    std::string ShortName;
    std::string Description;
    std::string ShortDescription;
    int DisplayOrder = 0;
};
