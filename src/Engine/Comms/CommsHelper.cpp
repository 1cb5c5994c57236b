/*
 * Resolves who answers a hail and starts the talk. A unit leads to a person, either crew of its
 * own faction or, for larger stations, the faction's leader; a person leads to an authored dialog
 * or else to a handler from the faction's AI. An empty pointer from these lookups means nobody
 * answers. OpenCommsWithHandler takes the handler found, settles the attitudes between the
 * factions and passes its first stage to the comms screen.
 */
#include "Engine/Comms/CommsHelper.h"

#include "Engine/Comms/CommsModel.h"
#include "Engine/Comms/DialogBase.h"
#include "Engine/Comms/DynamicCommsHandler.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/People/Person.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Scene/Port.h"
#include "Platform/Text/Format.h"

namespace CommsHelper {

std::shared_ptr<ICommsHandler> TryGetCommsHandlerFromUnit(Unit& unit) {
    const Ref<UnitComponentHolder> parts = unit.GetComponents();
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    if (!parts || (unitClass && unitClass->IsTurret())) return {};
    // The first crew member of the unit's own faction decides the outcome. If that person yields
    // no handler, neither the rest of the crew nor the leader is tried.
    for (const Ref<Person>& person : parts->GetCrew())
        if (person && person->GetFaction() == unit.GetFaction()) return TryGetCommsHandlerFromPerson(person);
    const bool majorStation = unit.GetUnitType() == UnitType::Station && unitClass &&
                              unitClass->stationPurpose != StationPurpose::Satellite &&
                              unitClass->stationPurpose != StationPurpose::Defence;
    const Ref<Faction> faction = unit.GetFaction();
    if (majorStation && faction && faction->GetLeaderPerson())
        return TryGetCommsHandlerFromPerson(faction->GetLeaderPerson());
    return {};
}

std::shared_ptr<ICommsHandler> TryGetCommsHandlerFromPerson(Ref<Person> pilot) {
    if (!pilot) return {};
    // An authored dialog goes first, so it also works for a person on autopilot or without a
    // faction AI.
    if (std::shared_ptr<ICommsHandler> authored = TryGetManualCommsHandlerFromPerson(pilot)) return authored;
    const Ref<Faction> faction = pilot->GetFaction();
    if (!faction || !faction->GetFactionAI() || pilot->IsAutoPilot) return {};
    std::shared_ptr<ICommsHandler> handler = faction->GetFactionAI()->GetCommsHandlerForPilot(*pilot);
    // GetStage is called here just to see that there is something to say, and again when the comms
    // open, so a handler must cope with repeated calls.
    return handler && handler->IsEnabled() && handler->GetStage() ? handler : nullptr;
}

std::shared_ptr<ICommsHandler> TryGetManualCommsHandlerFromPerson(Ref<Person> person) {
    if (!person || !person->CommsHandler) return {};
    DialogBase& dialog = *person->CommsHandler;
    return dialog.AllowDialogToShow && dialog.EntryDialogStage ? dialog.GetCommsHandler() : nullptr;
}

std::string FormatMessageWithCreditsCost(const std::string& message, int cost) {
    return Format("{0} [Pay {1} credits]", message, TextFormattingHelper::FormatCredits(cost));
}

void OpenCommsWithHandler(std::shared_ptr<ICommsHandler> commsHandler, Ref<Faction> requestorFaction) {
    if (!commsHandler) return;
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine) return;
    if (const Ref<Faction> owner = commsHandler->GetOwnerFaction()) {
        // One's own crew, such as a team-mate in a skirmish, needs no attitude towards one's own faction.
        if (requestorFaction && requestorFaction != owner) owner->GetOrCreateAttitude(requestorFaction);
        // This concerns the local player's faction, whoever the requestor is, and runs even
        // without one.
        if (const Ref<Faction> local = engine->GetLocalFaction(); local && local != owner)
            local->SyncNeutrality(*owner);
    }
    // The stage is fetched only after the attitude exists, so a handler that reads it while
    // building its stage will find it.
    const std::shared_ptr<ICommsStage> stage = commsHandler->GetStage();
    if (const Ref<ICommsController> comms = Port<ICommsController>::Get(); stage && comms) comms->ChangeStage(stage);
}

}  // namespace CommsHelper
