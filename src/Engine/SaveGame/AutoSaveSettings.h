/*
 * Holds the autosave switches and interval, with a text key for each. Nothing here reads the keys
 * or starts a save; the class is plain data.
 */
#pragma once

#include "Platform/Scene/Component.h"

// When the game saves by itself.
class AutoSaveSettings : public Component {
    COMPONENT(AutoSaveSettings, Component)

public:
    // The keys match the fields below one for one.
    static constexpr const char* AutoSaveOnDockingKey = "auto_save_on_docking";
    static constexpr const char* AutoSaveOnWormholeExitKey = "auto_save_on_wormhole_exit";
    static constexpr const char* AutoSaveAfterDurationKey = "auto_save_after_duration";
    static constexpr const char* AutoSaveAfterDurationMinutesKey = "auto_save_after_duration_minutes";

    bool AutoSaveOnDocking = true;
    bool AutoSaveOnWormholeExit = true;
    bool AutoSaveAfterDuration = true;
    int AutoSaveAfterDurationMinutes = 15;
};
