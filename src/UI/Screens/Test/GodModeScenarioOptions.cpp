/*
 * Lets two toggles edit the running world's scenario options and two buttons fill or empty the
 * intel of the player's faction. OnEnabled copies the options into the toggles, and the handlers
 * subscribed in OnCreated write changes back. Both components look up the engine, and the world or
 * faction behind it, at each use and change nothing when one is missing.
 */
#include "UI/Screens/Test/GodModeScenarioOptions.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/WorldSeeding/ScenarioOptions.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/Screens/Test/GodModeMessages.h"

DESCRIBE(GodModeScenarioOptions) {
    schema.Fields(REQUIRED(AllowStationCaptureToggle), REQUIRED(AllowAbandonShipToggle));
}
DESCRIBE(GodModeIntelOptions) { schema.Fields(REQUIRED(DiscoverEverythingButton), REQUIRED(ClearIntelButton)); }

namespace {

Ref<ScenarioOptions> CurrentScenarioOptions() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine && engine->GetWorld() ? engine->GetWorld()->GetScenarioOptions() : Ref<ScenarioOptions>();
}

}  // namespace

void GodModeScenarioOptions::OnCreated() {
    // The options are looked up at each change and not captured, so the value goes to the world
    // that is current at that time.
    AllowAbandonShipToggle->ValueChanged.Subscribe(*this, [](bool value) {
        if (const Ref<ScenarioOptions> options = CurrentScenarioOptions()) options->AllowAbandonShip = value;
    });
    AllowStationCaptureToggle->ValueChanged.Subscribe(*this, [](bool value) {
        if (const Ref<ScenarioOptions> options = CurrentScenarioOptions()) options->AllowStationCapture = value;
    });
}

void GodModeScenarioOptions::OnEnabled() {
    const Ref<ScenarioOptions> options = CurrentScenarioOptions();
    // A world without options (no seeder) has nothing to change here.
    AllowStationCaptureToggle->SetInteractable(static_cast<bool>(options));
    AllowAbandonShipToggle->SetInteractable(static_cast<bool>(options));
    // Without options the toggles are disabled but keep the value they last showed.
    if (!options) return;
    AllowStationCaptureToggle->SetOnWithoutNotify(options->AllowStationCapture);
    AllowAbandonShipToggle->SetOnWithoutNotify(options->AllowAbandonShip);
}

void GodModeIntelOptions::OnCreated() {
    DiscoverEverythingButton->Clicked.Subscribe(*this, &GodModeIntelOptions::DiscoverEverythingButtonClick);
    ClearIntelButton->Clicked.Subscribe(*this, &GodModeIntelOptions::ClearIntelButtonClick);
}

void GodModeIntelOptions::DiscoverEverythingButtonClick() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<Faction> faction = engine ? engine->GetLocalFaction() : Ref<Faction>();
    // Returns without a message, so the box below appears only after the intel was told to
    // discover everything.
    if (!faction || !faction->Intel) return;
    faction->Intel->DiscoverEverything();
    // Follows the discovery, so that targets worked out anew can draw on the widened intel.
    faction->InvalidateTraderTargets();
    GodModeMessages::Show("All objects added to intel", MessageBoxIcon::Ok);
}

void GodModeIntelOptions::ClearIntelButtonClick() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<Faction> faction = engine ? engine->GetLocalFaction() : Ref<Faction>();
    if (!faction || !faction->Intel) return;
    faction->Intel->Clear();
    GodModeMessages::Show("All player intel removed", MessageBoxIcon::Ok);
}
