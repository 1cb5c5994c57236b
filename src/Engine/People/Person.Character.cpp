/*
 * Gives a person its name, rank, personality, face and voice. Name and ShortName are derived from
 * the custom name or the generated ids, and the display methods combine them with rank or title.
 * Dialog events pass through a chain of checks on the event, the profile, the unit and what the
 * player can hear before the engine is asked for speech.
 */
#include "Engine/People/Person.h"

#include "Avatars/AvatarController.h"
#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Naming/CharacterNames.h"
#include "Engine/Ranks/PilotRank.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Speech/DialogEvent.h"
#include "Engine/Speech/DialogProfile.h"
#include "Engine/Speech/EngineDialogEvents.h"
#include "Engine/Speech/SpeechModel.h"
#include "Engine/Units/Unit.h"
#include "Platform/Text/Strings.h"
#include "Utils/CollectionExtensions.h"

namespace {

const std::vector<Ref<AvatarProfile>>& AvatarProfilesOf(const Faction& faction) {
    // A faction's own list wins. Otherwise Virtue decides, and a value on a limit falls into the
    // higher group: 0.1 gives the punk profiles, 0.25 the plain ones and 0.5 the clean ones.
    if (!faction.PersonAvatarProfiles.empty()) return faction.PersonAvatarProfiles;
    const AvatarController& avatars = *GameController::Instance()->avatarController;
    if (faction.Virtue < 0.25f) return avatars.HumanPunkAvatarProfiles;
    return faction.Virtue < 0.5f ? avatars.HumanAvatarProfiles : avatars.HumanCleanAvatarProfiles;
}

}  // namespace

void Person::RefreshName() {
    // A custom name brings its own short name, even a blank one; GetShortNameElseLong then falls
    // back to the long name.
    if (!Strings::IsBlank(CustomName)) {
        Name = CustomName;
        ShortName = CustomShortName;
        return;
    }
    Name = hasGeneratedName ? EngineKVO::Instance()->characterNames->GetName(generatedFirstNameId, generatedLastNameId)
                            : "";
    ShortName = ShortenName(Name);
}

std::string Person::ShortenName(std::string_view name) {
    std::vector<std::string> words = Strings::Split(name, ' ');
    // Doubled spaces leave empty words, which would otherwise become empty initials: "Ada  Mae
    // Quill" must give "A.M.Quill".
    std::erase(words, "");
    if (words.size() < 2) return {};
    // Decoded before cutting, so that a first letter of several bytes stays whole. The loop stops
    // short of the last word, which keeps its full length.
    for (size_t i = 0; i + 1 < words.size(); ++i) words[i] = Strings::Encode(Strings::Decode(words[i]).substr(0, 1));
    return Strings::Join(words, ".");
}

void Person::AutoAssignName() { AutoAssignName(*EngineKVO::Instance()->characterNames); }

void Person::AutoAssignName(CharacterNames& characterNames) { characterNames.GenerateName(*this); }

// Name and ShortName keep their text until RefreshName runs again.
void Person::ClearGeneratedName() {
    generatedFirstNameId = generatedLastNameId = -1;
    hasGeneratedName = false;
}

const std::string& Person::GetShortNameElseLong() const { return Strings::IsBlank(ShortName) ? Name : ShortName; }

std::string Person::GetNameAndRank(bool shortName, bool shortRank) const {
    const std::string& name = shortName ? GetShortNameElseLong() : Name;
    // A rank without an abbreviation is left out of the short form rather than spelled in full.
    if (!Rank || (shortRank && Rank->ShortName.empty())) return name;
    // "Lt. Ada Quill" and "Lieutenant Ada Quill": a full stop marks an abbreviation, and only once.
    if (!shortRank) return Rank->Name + " " + name;
    return Rank->ShortName + (Rank->ShortName.ends_with('.') ? " " : ". ") + name;
}

std::string Person::GetNameAndTitle() const {
    // With the title "Captain", Ada Quill becomes "Captain A.Quill"; without one she is plain "Ada
    // Quill", with no rank.
    return CustomTitle.empty() ? Name : CustomTitle + " " + GetShortNameElseLong();
}

std::string Person::GetNameAndTitleOrFullRank(bool shortName) const {
    // The flag shortens name and rank together. It has no effect on a person with a custom title,
    // whose name is shortened wherever a short form exists.
    return CustomTitle.empty() ? GetNameAndRank(shortName, shortName) : GetNameAndTitle();
}

std::string Person::GetTitle() const {
    if (!CustomTitle.empty()) return CustomTitle;
    if (IsLocalPlayer()) return GameController::Instance()->DefaultPilotTitle;
    return IsMale ? "Sir" : "Maam";
}

void Person::AssignFirstPilotRankIfNull() {
    // Without a faction there is no ranking system to take a first rank from, and an autopilot
    // gets none.
    if (IsAutoPilot || Rank || !faction) return;
    const Ref<PilotRankingSystem> system = faction->pilotRankingSystem;
    if (system && !system->Ranks.empty()) ChangeRank(system->Ranks.front().Rank);
}

void Person::ChangeRank(Ref<PilotRank> value) {
    if (value == Rank) return;
    Rank = value;
    // The entry depends on the faction's ranking system as well as on the rank, but is looked up
    // here only when the rank changes; RefreshRankingSystemRank looks it up again at other times.
    rankingSystemRank = FindRankingSystemRank();
}

std::optional<PilotRankingSystemRank> Person::FindRankingSystemRank() const {
    if (!Rank || !faction || !faction->pilotRankingSystem) return std::nullopt;
    for (const PilotRankingSystemRank& entry : faction->pilotRankingSystem->Ranks)
        if (entry.Rank == Rank) return entry;
    return std::nullopt;
}

bool Person::OutRanks(const Person& other) const {
    // A faction's leader outranks anybody, whatever the ranks. Otherwise the higher Superiority
    // wins, a rank beats no rank, and of two equals neither outranks the other.
    if (faction && faction->GetLeaderPerson() == this) return true;
    return Rank && (!other.Rank || other.Rank->Superiority < Rank->Superiority);
}

void Person::RandomizeNameAndPersonalityAndAssignDialog() {
    const EngineKVO& currentEngine = *EngineKVO::Instance();
    RandomizeGenderAndName(GameSettings::Current().gameplaySettings->ProbabilityOfMaleNpc,
                           *currentEngine.characterNames);
    RandomizePersonality();
    // Comes last, so that the engine is handed a person whose sex, name and personality are
    // settled.
    dialogProfile = currentEngine.GetDialogProfileForPerson(*this);
}

void Person::RandomizeGenderAndName(float probabilityOfMale, CharacterNames& characterNames) {
    // Set before the name is generated, because the generator is handed the person. With a
    // probability of 0.7, a draw of 0.69 makes a man and 0.7 a woman.
    IsMale = Random::Value() < probabilityOfMale;
    AutoAssignName(characterNames);
}

void Person::RandomizePersonality() {
    Properness = Random::Value();
    Aggression = Random::Value();
    Greed = Random::Value();
}

// Properness stays the person's own.
void Person::SyncPersonalityWithFaction(const Faction& source) {
    Aggression = source.Aggression;
    Greed = source.Greed;
}

void Person::AutoAssignDialogProfileIfNone() {
    if (!dialogProfile) dialogProfile = EngineKVO::Instance()->GetDialogProfileForPerson(*this);
}

void Person::AutoAssignAvatarProfileFromFactionIfNone() {
    if (!avatarProfile && faction) avatarProfile = CollectionExtensions::GetRandom(AvatarProfilesOf(*faction));
}

void Person::RaiseDialogEventRandomly(Ref<DialogEvent> dialogEvent, float additionalDelay,
                                      const DialogRequestArguments& arguments, float probabilityMultiplier) {
    // The two chances multiply: a HandledProbability of 0.6 with a multiplier of 0.5 lets the
    // event through when the draw is below 0.3. The draw comes last, so a missing event or an
    // inactive sector uses up no random number.
    if (dialogEvent && IsInActiveSector() && Random::Value() < probabilityMultiplier * dialogEvent->HandledProbability)
        RaiseDialogEvent(dialogEvent, additionalDelay, arguments);
}

void Person::RaiseDialogEvent(Ref<DialogEvent> dialogEvent, float additionalDelay,
                              const DialogRequestArguments& arguments) {
    if (!dialogEvent || !dialogProfile || !currentUnit) return;
    // The player hears only people aboard their own current unit or aboard one they have scanned.
    if (!currentUnit->IsPlayerCurrentUnit() && !currentUnit->IsScannedByPlayer()) return;
    const auto handler = dialogProfile->GetDialogEventHandler(*dialogEvent);
    if (!handler) return;
    engine->RequestSpeech(*this, *dialogEvent, *handler, additionalDelay, arguments);
    // The speaker of a Destroyed line may be gone before it is spoken, so that request alone is
    // told to outlive them.
    if (dialogEvent != engine->DialogEvents->Destroyed) return;
    if (const Ref<SpeechModel> speech = SpeechModel::OfFlightView()) speech->LetRequestOutliveSpeaker(*this);
}
