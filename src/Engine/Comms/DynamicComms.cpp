// Comms generated for NPC pilots: the handler, the greeting and how it is worded.

#include "Engine/Comms/CommsHelper.h"
#include "Engine/Comms/CommsOptions.h"
#include "Engine/Comms/DynamicCommsHandler.h"
#include "Engine/Comms/DynamicCommsOptionFamilies.h"
#include "Engine/Comms/DynamicCommsSettings.h"
#include "Engine/Comms/DynamicCommsStage.h"
#include "Engine/Comms/DynamicCommsWelcomeMessageCalculator.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/Faction.h"
#include "Engine/People/Person.h"
#include "Engine/Settings/GameSettings.h"
#include "Platform/Text/Strings.h"
#include "Utils/CollectionExtensions.h"

namespace {

// Runs the generated side of comms: a handler hands out one reusable greeting stage, which
// rebuilds its replies and picks a new welcome line whenever it is shown. The line comes from the
// profile that best fits the AI faction's neutrality and opinion towards the player, chosen at
// random among that profile's messages and then filled in with names and pronouns. The handler
// owns the greeting and the greeting points back weakly, so neither keeps the other alive in a
// cycle. Missing settings, factions or profiles lead to an empty greeting, not a failure.
constexpr float FriendlyOpinion = 0.5f;
// Scores are added over two criteria, so a full match gives 40, one match plus a neutral entry 25,
// and two neutral entries 10. One match outweighs any pair of neutral fallbacks.
constexpr int MatchScore = 20;
constexpr int NeutralScore = 5;

}  // namespace

DESCRIBE_RECORD(DynamicCommsProfile) { schema.Fields(FIELD(neutrality), FIELD(Opinion), FIELD(Messages)); }
DESCRIBE_RECORD(DynamicCommsSubstitutionSettings) {
    schema.Fields(FIELD(PlayerName), FIELD(PlayerTitle), FIELD(WeOrI));
}
DESCRIBE(DynamicCommsSettings) {
    schema.Fields(FIELD(Substitutions), FIELD(WelcomeMessageProfiles), FIELD(RepeatWelcomeMessageProfiles));
}
DESCRIBE(DynamicCommsWelcomeMessageCalculator) {}

DynamicCommsHandler::DynamicCommsHandler() : initialStage(std::make_shared<DynamicCommsInitialStage>()) {}

std::shared_ptr<ICommsStage> DynamicCommsHandler::GetStage() {
    // Done here and not in the constructor, because shared_from_this works only once a shared_ptr
    // owns the handler. The handler must therefore be created through one.
    initialStage->SetHandler(shared_from_this());
    return initialStage;
}

// Null once the handler is gone, so callers must check the result.
std::shared_ptr<ICommsHandler> DynamicCommsStage::GetHandler() const { return commsHandler.lock(); }

// Returns to the greeting through the controller's current handler. The callback captures nothing,
// so the stage's own reply holds no pointer back to the stage.
void DynamicCommsStage::AddNevermindOption() {
    AddOption(std::make_shared<CommsStageEventOption>(
        CommsHelper::DefaultDismissText, [](CommsStageEventOption&, ICommsController& commsController) {
            if (const std::shared_ptr<ICommsHandler> handler = commsController.GetCommsHandler())
                commsController.ChangeStage(handler->GetStage());
        }));
}

// Carries the same text as the reply from AddNevermindOption, but closes the comms instead of
// going back.
DismissStageOption::DismissStageOption() : DynamicCommsStageOption(CommsHelper::DefaultDismissText) {}

void DismissStageOption::Select(ICommsController& commsController) { commsController.Dismiss(); }

void DynamicCommsInitialStage::Show(ICommsController& commsController) {
    // The handler reuses this stage object, so without clearing, each return to the greeting would
    // add a second set of replies.
    ClearOptions();
    AddOption(std::make_shared<DismissStageOption>());
    DynamicCommsOptionFamilies::AddAll(*this);
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const std::string greeting = engine && engine->dynamicCommsWelcomeMessageCalculator
                                     ? engine->dynamicCommsWelcomeMessageCalculator->GetMessage(commsController)
                                     : "";
    SetMessage(std::make_shared<DynamicCommsMessage>(greeting));
}

// Picks and fills in one welcome line, or returns an empty string as soon as something it needs is
// missing.
std::string DynamicCommsWelcomeMessageCalculator::GetMessage(ICommsController& commsController) const {
    const Ref<DynamicCommsSettings> settings = GameSettings::Current().dynamicCommsSettings;
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const std::shared_ptr<ICommsHandler> handler = commsController.GetCommsHandler();
    if (!settings || !engine || !handler) return {};
    const Ref<Faction> player = engine->GetLocalFaction();
    const Ref<Faction> aiFaction = handler->GetOwnerFaction();
    if (!player || !aiFaction) return {};
    // Counts of 0 and 1 use the welcome profiles; from 2 on the repeat profiles apply.
    const auto& profiles = commsController.GetNumStagesShownFromCommsHandler() < 2
                               ? settings->WelcomeMessageProfiles
                               : settings->RepeatWelcomeMessageProfiles;
    const DynamicCommsProfile* profile = DynamicCommsProfileFinder::GetProfile(*player, *aiFaction, profiles);
    // GetRandom needs something to pick from. A best profile without messages gives an empty
    // greeting; the next best is not tried.
    if (!profile || profile->Messages.empty()) return {};
    return DynamicCommsMessageSubstitutions::Substitute(CollectionExtensions::GetRandom(profile->Messages),
                                                        engine->GetLocalPerson(), aiFaction);
}

namespace DynamicCommsProfileFinder {

Neutrality GetDynamicCommsNeutrality(Faction& playerFaction, Faction& aiFaction) {
    return aiFaction.GetNeutralityWithInternal(playerFaction);
}

// Both limits are inclusive: 0.5 is friendly, -0.5 unfriendly, and 0.49 or -0.49 neutral.
DynamicCommsProfileOpinion GetDynamicCommsOpinion(Faction& playerFaction, Faction& aiFaction) {
    const float opinion = aiFaction.GetOpinion(playerFaction);
    if (opinion >= FriendlyOpinion) return DynamicCommsProfileOpinion::Friendly;
    if (opinion <= -FriendlyOpinion) return DynamicCommsProfileOpinion::Unfriendly;
    return DynamicCommsProfileOpinion::Neutral;
}

const DynamicCommsProfile* GetProfile(Faction& playerFaction, Faction& aiFaction,
                                      const std::vector<DynamicCommsProfile>& profiles) {
    return GetBestProfile(profiles, GetDynamicCommsNeutrality(playerFaction, aiFaction),
                          GetDynamicCommsOpinion(playerFaction, aiFaction));
}

// Adds up a score per profile and keeps the highest. The result points into the given list, so it
// is valid only while that list exists and is unchanged.
const DynamicCommsProfile* GetBestProfile(const std::vector<DynamicCommsProfile>& profiles, Neutrality neutrality,
                                          DynamicCommsProfileOpinion opinion) {
    const DynamicCommsProfile* best = nullptr;
    // Starting below zero lets a profile that scores 0 win, so a list with entries always gives a
    // result.
    int bestScore = -1;
    for (const DynamicCommsProfile& profile : profiles) {
        // Equality is tested first, so a neutral entry scores 20 when neutral is what is sought,
        // and 5 only as a fallback.
        int score = profile.neutrality == neutrality            ? MatchScore
                    : profile.neutrality == Neutrality::Neutral ? NeutralScore
                                                                : 0;
        score += profile.Opinion == opinion                               ? MatchScore
                 : profile.Opinion == DynamicCommsProfileOpinion::Neutral ? NeutralScore
                                                                          : 0;
        // Strictly greater, so on a tie the earlier profile stays and the order of the list
        // matters.
        if (score > bestScore) {
            best = &profile;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace DynamicCommsProfileFinder

namespace DynamicCommsMessageSubstitutions {

// Works on its own copy of the message. Replacements run one after another, so a token contained
// in an inserted name would be replaced by a later step.
std::string Substitute(std::string message, Ref<Person> playerPilot, Ref<Faction> aiFaction) {
    const Ref<DynamicCommsSettings> settings = GameSettings::Current().dynamicCommsSettings;
    if (!settings) return message;
    const DynamicCommsSubstitutionSettings& tokens = settings->Substitutions;
    const bool single = aiFaction && aiFaction->AISettings && aiFaction->AISettings->PreferSingleShip();
    // An empty token turns its replacement off, here and below, as there is no text to search for.
    if (!tokens.WeOrI.empty()) message = Strings::Replace(message, tokens.WeOrI, single ? "I" : "We");
    if (!tokens.PlayerName.empty())
        message = Strings::Replace(message, tokens.PlayerName,
                                   playerPilot ? playerPilot->GetNameAndTitleOrFullRank(true) : "");
    // Without a player pilot the token is still replaced, by nothing, so the raw placeholder does
    // not show up in the greeting.
    if (!tokens.PlayerTitle.empty())
        message = Strings::Replace(message, tokens.PlayerTitle, playerPilot ? playerPilot->GetTitle() : "");
    return message;
}

}  // namespace DynamicCommsMessageSubstitutions
