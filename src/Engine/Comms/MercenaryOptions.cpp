// Hiring a mercenary pilot's fleet through comms.

#include <cmath>

#include "Engine/Comms/CommsHelper.h"
#include "Engine/Comms/CommsOptions.h"
#include "Engine/Comms/DynamicCommsHandler.h"
#include "Engine/Comms/DynamicCommsOptionFamilies.h"
#include "Engine/Comms/DynamicCommsStage.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/Types/FactionAIMercenary.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/People/Person.h"
#include "Engine/People/PersonExtensions.h"
#include "Engine/Player/IPlayerAlerts.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/MercenarySettings.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Math/Scalar.h"
#include "Platform/Scene/Port.h"
#include "Platform/Text/Format.h"

namespace {

// Quoted when the fleet has no mercenary AI to ask. HireMercenary needs that AI and does nothing
// without it.
constexpr int UnknownFleetHourlyRate = 1000;

// Follows handler, pilot and fleet in turn; a gap at any step gives a null fleet, which the
// callers test for.
Ref<Fleet> OwnerFleet(const std::shared_ptr<ICommsHandler>& handler) {
    const Ref<Person> pilot = handler ? handler->GetOwnerPilot() : Ref<Person>{};
    return pilot ? PersonExtensions::GetFleet(*pilot) : Ref<Fleet>{};
}

// Goes by the fleet's own faction, and gives null when there is no fleet, faction or faction AI.
Ref<FactionAIMercenary> MercenaryAI(const Ref<Fleet>& fleet) {
    const Ref<Faction> faction = fleet ? fleet->GetFaction() : Ref<Faction>{};
    return faction && faction->GetFactionAI() ? faction->GetFactionAI().As<FactionAIMercenary>()
                                              : Ref<FactionAIMercenary>{};
}

// Quotes the hourly rate and offers one option for each hire duration in the settings. Fleet and
// AI are not stored but found through the handler whenever they are needed, so the handler has to
// be set before the stage is shown.
class HireMercenaryConfirmStage : public DynamicCommsStage {
public:
    int GetHourlyRate() const {
        const Ref<Fleet> fleet = OwnerFleet(GetHandler());
        const Ref<FactionAIMercenary> ai = MercenaryAI(fleet);
        const Ref<EngineKVO> engine = EngineKVO::Instance();
        return ai ? ai->GetHourlyRate(fleet, engine->GetLocalFaction()) : UnknownFleetHourlyRate;
    }

    // Multiplies in double and rounds to the nearest whole credit. Under the default rounding mode
    // a half goes to the even neighbour: 500.5 becomes 500 and 1501.5 becomes 1502.
    static int GetDurationCost(const MercenaryHireDurationSetting& setting, int hourlyRate) {
        return ToInt(std::nearbyint(static_cast<double>(setting.NumHours) * hourlyRate));
    }

    void Show(ICommsController&) override {
        ClearOptions();
        // Read once, so that the rate in the message and the cost of every duration rest on the
        // same figure.
        const int rate = GetHourlyRate();
        SetMessage(std::make_shared<DynamicCommsMessage>(
            Format("You need protection? I'll follow your current ship around and take out your enemies for as long as "
                   "you need me. My "
                   "rate is {0} credits per hour payable in advance. So, what do you say?",
                   TextFormattingHelper::FormatCredits(rate))));
        AddNevermindOption();
        const Ref<MercenarySettings> settings = GameSettings::Current().mercenarySettings;
        // The message and the way out are already in place, so without settings the player can
        // still leave the conversation.
        if (!settings) return;
        for (const Ref<MercenaryHireDurationSetting>& setting : settings->HireDurationSettings) {
            if (!setting) continue;
            const int cost = GetDurationCost(*setting, rate);
            // Setting and cost are captured by value, as the loop's variables are gone when the
            // option is chosen. The cost checked is therefore the one on the label, even if the
            // rate has moved since. Three hours at 1000 cost 3000, and a player with 2999 gets the
            // alert and remains on this stage.
            AddOption(std::make_shared<CommsStageEventOption>(
                CommsHelper::FormatMessageWithCreditsCost(setting->DisplayText, cost),
                [this, setting, cost](CommsStageEventOption&, ICommsController& commsController) {
                    const Ref<Faction> player = EngineKVO::Instance()->GetLocalFaction();
                    if (!player || player->GetCredits() < cost) {
                        if (const Ref<IPlayerAlerts> alerts = Port<IPlayerAlerts>::Get())
                            alerts->ShowInsufficientCreditsMessageBox();
                        return;
                    }
                    // Has to precede the return to the greeting: hiring reads this stage's
                    // handler, and leaving the stage can free it.
                    if (setting) HireMercenary(*setting);
                    commsController.GoToHandlerDefaultStage();
                }));
        }
    }

    // Finds fleet, AI and player again, since any of them may have gone while the offer was open;
    // it then returns without hiring.
    void HireMercenary(const MercenaryHireDurationSetting& setting) const {
        const Ref<Fleet> fleet = OwnerFleet(GetHandler());
        const Ref<FactionAIMercenary> ai = MercenaryAI(fleet);
        const Ref<EngineKVO> engine = EngineKVO::Instance();
        const Ref<Faction> player = engine->GetLocalFaction();
        if (!fleet || !ai || !player) return;
        // The AI is told of the hire, with its hours, only after the fleet has taken on the
        // protection. A refused assignment leaves no hire behind.
        if (ai->TryAssignFleetToProtectHiringPerson(*fleet, engine->GetLocalPerson()))
            ai->OnHired(*fleet, setting.NumHours, *player);
    }
};

class HireMercenaryOption : public DynamicCommsStageOption {
public:
    HireMercenaryOption() : DynamicCommsStageOption("Hire you...") {}
    void Select(ICommsController& commsController) override {
        const auto stage = std::make_shared<HireMercenaryConfirmStage>();
        // The new stage reaches the pilot's fleet only through this handler, so it is passed on
        // before the change of stage.
        stage->SetHandler(std::dynamic_pointer_cast<DynamicCommsHandler>(commsController.GetCommsHandler()));
        commsController.ChangeStage(stage);
    }
};

}  // namespace

namespace MercenaryOptionsController {

// Offers the option only when the pilot has a fleet, the owner has an AI and a local person
// exists; the mercenary AI's own rule then decides. The AI asked here belongs to the handler's
// owner faction, whereas the stage takes it from the fleet's faction.
void PopulateOptions(DynamicCommsInitialStage& greeting) {
    const std::shared_ptr<ICommsHandler> handler = greeting.GetHandler();
    const Ref<Fleet> fleet = OwnerFleet(handler);
    const Ref<Faction> owner = handler ? handler->GetOwnerFaction() : Ref<Faction>{};
    const Ref<Person> player = EngineKVO::Instance()->GetLocalPerson();
    if (!fleet || !owner || !owner->GetFactionAI() || !player) return;
    if (FactionAIMercenary::CanFleetBeHiredAsMercenaryByPerson(*owner->GetFactionAI(), fleet, *player))
        greeting.AddOption(std::make_shared<HireMercenaryOption>());
}

}  // namespace MercenaryOptionsController
