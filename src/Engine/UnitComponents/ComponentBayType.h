#pragma once

#include "Common/Enum.h"
#include "Platform/Scene/Component.h"

// The kinds of equipment bay.
enum class BayType {
    Capacitor = 0,
    Countermeasure = 1,
    Electronics = 2,
    Engine = 3,
    Hyperdrive = 4,
    Mine = 5,
    Turret = 6,
    PowerGenerator = 7,
    Shield = 8,
    TractorBeam = 9,
    PassengerModule = 10,
    Mining = 11,
    DamageControl = 12,
};
ENUM_NAMES(BayType, Capacitor, Countermeasure, Electronics, Engine, Hyperdrive, Mine, Turret, PowerGenerator, Shield,
           TractorBeam, PassengerModule, Mining, DamageControl)

// A category of equipment bay. Equipment fits only bays of its own category; categories are compared by identity.
class ComponentBayType : public Component {
    COMPONENT(ComponentBayType, Component)

public:
    int UniqueId = 0;
    bool UseCustomBayNames = false;  // bays are shown by their object's name
    BayType bayType = BayType::Turret;
    std::string FriendlyName;
    bool IgnoreInTradeUI = false;
    int OrderInTradeUI = 1000;
    bool ShowInInfoUI = true;

    std::string GetIconSpriteName() const;
};
