// Diplomacy through the comms of an AI faction's pilot.

#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Comms/CargoOptionsController.h"
#include "Engine/Comms/CommsHelper.h"
#include "Engine/Comms/CommsOptions.h"
#include "Engine/Comms/DynamicCommsHandler.h"
#include "Engine/Comms/DynamicCommsOptionFamilies.h"
#include "Engine/Comms/DynamicCommsStage.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/Bounty/BountyHelper.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/TruceHelper.h"
#include "Engine/Factions/War/FactionWarDeclarationsController.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetRecentAttacksLog.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/Player/IPlayerAlerts.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Platform/Scene/Port.h"
#include "Platform/Text/Format.h"

namespace {

// Adds diplomacy replies to the greeting of an AI faction's pilot: a truce when the faction is
// hostile, a declaration of war when it is not, and paying off a bounty it has placed on the
// player. Truce and bounty open a confirm stage that states the price and acts only on "Ok", while
// war is declared at once and ends the call. Stages find the other faction through their handler,
// so the handler must be set before a stage is shown. The player's faction and credits are looked
// up again when a reply is chosen.
bool PrefersSingleShip(const Faction& faction) { return faction.AISettings && faction.AISettings->PreferSingleShip(); }

Ref<Faction> PlayerFaction() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->GetLocalFaction() : Ref<Faction>{};
}

// Null covers both a missing handler and a handler without a faction, so callers need a single
// check.
Ref<Faction> OwnerFactionOf(const std::shared_ptr<ICommsHandler>& handler) {
    return handler ? handler->GetOwnerFaction() : Ref<Faction>{};
}

void ShowInsufficientCredits() {
    if (const Ref<IPlayerAlerts> alerts = Port<IPlayerAlerts>::Get()) alerts->ShowInsufficientCreditsMessageBox();
}

class TruceConfirmStage : public DynamicCommsStage {
public:
    // Builds the stage from the AI's answer. RequestTruce is asked once per showing, and its
    // result decides both the wording and whether "Ok" is offered.
    void Show(ICommsController&) override {
        ClearOptions();
        const Ref<Faction> other = OwnerFactionOf(GetHandler());
        const Ref<Faction> player = PlayerFaction();
        // Stays empty when a faction or its AI is missing as well as when the AI names no price,
        // so these cases all read as a refusal.
        std::optional<int> cost;
        if (other && player && other->GetFactionAI()) cost = other->GetFactionAI()->RequestTruce(*player);
        const std::string speaker = other && PrefersSingleShip(*other) ? "I am" : "We are";
        SetMessage(std::make_shared<DynamicCommsMessage>(
            cost ? Format("{0} willing to forgive your past actions and cease hostilities for the sum of {1} credits.",
                          speaker, TextFormattingHelper::FormatCredits(*cost))
                 : Format("{0} not willing to discuss peace at this time", speaker)));
        // Added before the early return, so a refusal still leaves the player a way back to the
        // greeting.
        AddNevermindOption();
        if (!cost) return;
        // The quoted price is copied into the reply, so accepting costs what was shown and the AI
        // is not asked again.
        const int truceCost = *cost;
        AddOption(std::make_shared<CommsStageEventOption>(
            CommsHelper::FormatMessageWithCreditsCost("Ok", truceCost),
            [truceCost, other](CommsStageEventOption&, ICommsController& commsController) {
                const Ref<EngineKVO> engine = EngineKVO::Instance();
                const Ref<Faction> player = PlayerFaction();
                if (!player || !other) return;
                // Credits may have changed since the stage was shown, so they are checked on
                // acceptance. Too few brings up the message box and leaves this stage open.
                if (player->GetCredits() < truceCost) return ShowInsufficientCredits();
                // The engine is not tested because PlayerFaction returns a faction only when there
                // is an engine.
                TruceHelper::PlayerMakeTruceWithCreditsExchange(*player, engine->GetLocalPerson(), *other, truceCost);
                commsController.GoToHandlerDefaultStage();
            }));
    }
};

class PayOffBountyConfirmStage : public DynamicCommsStage {
public:
    // Quotes the total bounty that the other faction has on the player's. If either faction is
    // missing, the amount keeps its earlier value, 0 on a new stage.
    void Show(ICommsController&) override {
        ClearOptions();
        const Ref<Faction> other = OwnerFactionOf(GetHandler());
        const Ref<Faction> player = PlayerFaction();
        if (other && player)
            bountyPlacedOnPlayerFaction = BountyHelper::GetTotalBountyPlacedOnFactionByFaction(*player, *other);
        SetMessage(std::make_shared<DynamicCommsMessage>(
            Format("You want to pay {0} to remove your bounty?", other && PrefersSingleShip(*other) ? "me" : "us")));
        AddNevermindOption();
        AddOption(std::make_shared<CommsStageEventOption>(
            CommsHelper::FormatMessageWithCreditsCost("Ok", bountyPlacedOnPlayerFaction),
            [this, other](CommsStageEventOption&, ICommsController& commsController) {
                const Ref<EngineKVO> engine = EngineKVO::Instance();
                const Ref<Faction> player = PlayerFaction();
                if (!player || !other) return;
                // Counted again on acceptance, as the bounty may have changed while the stage was
                // open. If 3000 was quoted and 2000 remains, 2000 is checked and announced; if
                // nothing remains, the payment is skipped and the greeting returns.
                bountyPlacedOnPlayerFaction = BountyHelper::GetTotalBountyPlacedOnFactionByFaction(*player, *other);
                if (bountyPlacedOnPlayerFaction > 0) {
                    if (player->GetCredits() < bountyPlacedOnPlayerFaction) return ShowInsufficientCredits();
                    BountyHelper::PayOffBountyPlacedByFactionOnFaction(*player, *other);
                    // Uses the amount read before the payoff, since a count taken afterwards would
                    // no longer tell what was paid. The minus sign marks it as money leaving the
                    // player.
                    engine->AnnounceCredits(-bountyPlacedOnPlayerFaction);
                }
                commsController.GoToHandlerDefaultStage();
            }));
    }

private:
    int bountyPlacedOnPlayerFaction = 0;
};

// Opens a confirm stage of the current handler.
template <class Stage>
class ConfirmStageOption : public DynamicCommsStageOption {
public:
    using DynamicCommsStageOption::DynamicCommsStageOption;
    void Select(ICommsController& commsController) override {
        // The cast gives null for any other kind of handler. The stage then has no owner faction:
        // a truce is refused, and a bounty "Ok" does nothing.
        const auto handler = std::dynamic_pointer_cast<DynamicCommsHandler>(commsController.GetCommsHandler());
        const auto stage = std::make_shared<Stage>();
        // Must come before ChangeStage, because the stage's Show reads the faction from its
        // handler.
        stage->SetHandler(handler);
        commsController.ChangeStage(stage);
    }
};

class PrepareToDieStageOption : public DynamicCommsStageOption {
public:
    PrepareToDieStageOption() : DynamicCommsStageOption("Prepare to die! [Declare War]") {}
    // Declares war without a confirm stage, logs an attack on the pilot's fleet if there is one,
    // and closes the comms. The steps are independent: a missing faction skips the declaration but
    // not the log or the dismissal.
    void Select(ICommsController& commsController) override {
        const std::shared_ptr<ICommsHandler> handler = commsController.GetCommsHandler();
        const Ref<Faction> other = OwnerFactionOf(handler);
        const Ref<Faction> player = PlayerFaction();
        if (other && player) {
            const FactionWarDeclaration declaration = FactionWarDeclarationsController::CreateWarDeclaration(
                *player, *other, FactionWarMotivation::NoneSpecified);
            FactionWarDeclarationsController::ApplyWarDeclaration(declaration);
        }
        const Ref<EngineKVO> engine = EngineKVO::Instance();
        const Ref<Person> pilot = handler ? handler->GetOwnerPilot() : Ref<Person>{};
        const Ref<Person> playerPerson = engine ? engine->GetLocalPerson() : Ref<Person>{};
        const Ref<NpcPilot> npc = pilot ? pilot->GetNpcPilot() : Ref<NpcPilot>{};
        // The log needs an NPC pilot in a fleet and a player who is currently a pilot. A non-null
        // playerPerson also proves that the engine exists, so it is used without a test of its
        // own.
        if (npc && npc->GetFleet() && playerPerson && playerPerson->IsPilot() && engine->fleetRecentAttacksLog)
            engine->fleetRecentAttacksLog->LogAttack(playerPerson->GetCurrentUnit(), *npc->GetFleet());
        commsController.Dismiss();
    }
};

}  // namespace

namespace DiplomacyOptionsController {

// Expects a greeting whose handler is already set; without one the faction is null and nothing is
// added.
void PopulateOptions(DynamicCommsInitialStage& greeting) {
    const Ref<Faction> other = OwnerFactionOf(greeting.GetHandler());
    const Ref<Faction> player = PlayerFaction();
    // One's own crew, such as a team-mate in a skirmish, is no one to make war or peace with.
    if (!other || !player || other == player) return;
    // One group object is shared by the replies below, which is what places them under the same
    // heading.
    const auto group = std::make_shared<CommsStageOptionGroup>("Diplomacy...");
    std::shared_ptr<ICommsStageOption> stance;
    // Exactly one stance is offered: truce to a hostile faction, war to any other.
    if (other->IsHostileTo(player))
        stance = std::make_shared<ConfirmStageOption<TruceConfirmStage>>("Truce");
    else
        stance = std::make_shared<PrepareToDieStageOption>();
    stance->SetOptionGroup(group);
    greeting.AddOption(stance);
    // Independent of the stance, so a faction that is not hostile can still offer this. A total of
    // 1 is enough; 0 adds nothing.
    if (BountyHelper::GetTotalBountyPlacedOnFactionByFaction(*player, *other) >= 1) {
        const auto payOff = std::make_shared<ConfirmStageOption<PayOffBountyConfirmStage>>("Pay off Bounty");
        payOff->SetOptionGroup(group);
        greeting.AddOption(payOff);
    }
}

}  // namespace DiplomacyOptionsController

namespace DynamicCommsOptionFamilies {

// Replies are appended in call order, so reordering these calls reorders the greeting's list. The
// greeting has already put its dismiss reply ahead of them.
void AddAll(DynamicCommsInitialStage& greeting) {
    MercenaryOptionsController::PopulateOptions(greeting);
    DiplomacyOptionsController::PopulateOptions(greeting);
    CargoOptionsController::PopulateOptions(greeting);
    SectorIntelOptionsController::PopulateOptions(greeting);
}

}  // namespace DynamicCommsOptionFamilies
