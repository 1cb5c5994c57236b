/*
 * Picks a line of dialogue that suits a faction and its speaker. Init gathers the messages below
 * this object into a map by type and compiles each one, so it has to run before GetMessaage can
 * find anything. GetMessaage then filters the list for one type through MessageMatches, draws one
 * of the fitting messages at random and returns its raw, singular or plural text.
 */
#include "Engine/Comms/AdvDialogController.h"

#include "Engine/Factions/Faction.h"
#include "Engine/People/Person.h"
#include "Math/Random.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Text/Strings.h"

DESCRIBE(AdvDialogMessage) {
    schema.Fields(FIELD(DialogType), FIELD(Message), FIELD(MinAggression), FIELD(MaxAggression), FIELD(MinGreed),
                  FIELD(MaxGreed), FIELD(MinVirtue), FIELD(MaxVirtue), FIELD(MinOpinion), FIELD(MaxOpinion),
                  FIELD(MinProperness), FIELD(MaxProperness), FIELD(ExcludeFreelancer));
}
DESCRIBE(AdvDialogController) {}

namespace {

std::string Speaking(std::string_view text, std::string_view self, std::string_view possessive,
                     std::string_view object) {
    std::string spoken = Strings::Replace(text, "{I_or_We}", self);
    spoken = Strings::Replace(spoken, "{my_or_our}", possessive);
    return Strings::Replace(spoken, "{me_or_us}", object);
}

// Both ends count, so a value of exactly 1 still fits the default range of 0 to 1.
bool Within(float value, float low, float high) { return value >= low && value <= high; }

}  // namespace

void AdvDialogMessage::Compile() {
    // A brace anywhere is taken as a sign of placeholders. Without one the variants stay empty and
    // the flag stays false, which makes GetMessaage return Message itself.
    if (Message.find('{') == std::string::npos) return;
    SingularVersion = Speaking(Message, "I", "my", "me");
    PluralVersion = Speaking(Message, "We", "our", "us");
    HasSingularPluralVariants = true;
}

void AdvDialogController::Init() {
    // Clearing first lets Init run again without listing the same messages twice.
    messageByType.clear();
    for (const Ref<AdvDialogMessage>& message : GetObject().GetComponentsInChildren<AdvDialogMessage>()) {
        messageByType[message->DialogType].push_back(message);
        message->Compile();
    }
}

bool AdvDialogController::MessageMatches(const AdvDialogMessage& message, Ref<Faction> sourceFaction,
                                         Ref<Person> sourcePerson, std::optional<float> opinionToSource,
                                         bool sourceIsFreelancer) {
    if (message.ExcludeFreelancer && sourceIsFreelancer) return false;
    // Without a faction the character ranges are skipped, and so is the opinion range, even when
    // an opinion is given. A missing value therefore never rules a message out.
    if (sourceFaction) {
        const Faction& faction = *sourceFaction;
        if (!Within(faction.Aggression, message.MinAggression, message.MaxAggression)) return false;
        if (!Within(faction.Virtue, message.MinVirtue, message.MaxVirtue)) return false;
        if (!Within(faction.Greed, message.MinGreed, message.MaxGreed)) return false;
        if (opinionToSource && !Within(*opinionToSource, message.MinOpinion, message.MaxOpinion)) return false;
    }
    return !sourcePerson || Within(sourcePerson->Properness, message.MinProperness, message.MaxProperness);
}

std::string AdvDialogController::GetMessaage(AdvDialogType type, Ref<Faction> sourceFaction, Ref<Person> sourcePerson,
                                             std::optional<float> opinionToSource) const {
    const auto found = messageByType.find(type);
    if (found == messageByType.end()) return {};
    const size_t people = sourceFaction ? sourceFaction->GetPeople().size() : 0;
    const bool freelancer = sourceFaction && people == 1;

    std::vector<Ref<AdvDialogMessage>> fitting;
    for (const Ref<AdvDialogMessage>& message : found->second)
        if (message && MessageMatches(*message, sourceFaction, sourcePerson, opinionToSource, freelancer))
            fitting.push_back(message);
    if (fitting.empty()) return {};

    // The size is passed as the upper bound, so the index relies on Range leaving that bound out:
    // 3 fitting messages need 0, 1 or 2.
    const AdvDialogMessage& picked = *fitting[static_cast<size_t>(Random::Range(0, static_cast<int>(fitting.size())))];
    if (!picked.HasSingularPluralVariants || !sourceFaction) return picked.Message;
    // A count of 0 also speaks in the singular, whereas the freelancer test above asks for exactly
    // 1.
    return people < 2 ? picked.SingularVersion : picked.PluralVersion;
}
