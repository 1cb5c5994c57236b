/*
 * Resolves what an inbox message says and remembers where its units were. The plain getters choose
 * between the template and the message's own texts, and the friendly getters build on them to fill
 * gaps for display.
 */
#include "Engine/Messages/PlayerActiveMessage.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Messages/MessageTemplate.h"
#include "Engine/People/Person.h"
#include "Engine/People/PersonExtensions.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Text/Strings.h"

// Takes a snapshot: sector and position stay as they were at this call even if the unit later
// moves. A null unit clears all three fields.
void PlayerActiveMessage::SetSenderUnitAndPosition(Ref<Unit> unit) {
    SenderUnit = unit;
    SenderUnitSector = unit ? unit->GetSector() : Ref<Sector>();
    SenderUnitSectorPosition = unit ? unit->GetSectorPosition() : Vector3();
}

void PlayerActiveMessage::SetSubjectUnitAndPosition(Ref<Unit> unit) {
    SubjectUnit = unit;
    SubjectUnitSector = unit ? unit->GetSector() : Ref<Sector>();
    SubjectUnitSectorPosition = unit ? unit->GetSectorPosition() : Vector3();
}

// A template wins even where its text is empty; the message's own text is then not used as a
// fallback.
const std::string& PlayerActiveMessage::GetFromText() const {
    return messageTemplate ? messageTemplate->FromText : FromText;
}

const std::string& PlayerActiveMessage::GetToText() const { return messageTemplate ? messageTemplate->ToText : ToText; }

const std::string& PlayerActiveMessage::GetSubjectText() const {
    return messageTemplate ? messageTemplate->SubjectText : SubjectText;
}

const std::string& PlayerActiveMessage::GetMessageText() const {
    return messageTemplate ? messageTemplate->MessageText : MessageText;
}

// An empty sender text falls back to the sending unit's pilot, then to "Unknown".
std::string PlayerActiveMessage::GetFriendlyFromText() const {
    if (!GetFromText().empty()) return GetFromText();
    const Ref<Person> pilot = SenderUnit ? UnitExtensions::GetPilot(*SenderUnit) : Ref<Person>();
    return pilot ? PersonExtensions::GetShortNameAndFaction(*pilot) : "Unknown";
}

std::string PlayerActiveMessage::GetFriendlyToText() const {
    if (GetToText().empty()) return "-";
    // The placeholder is replaced on each call, so the stored text keeps it.
    return Strings::Replace(GetToText(), PlayerEnvVar, EngineKVO::Instance()->GetLocalPerson()->GetNameAndTitle());
}

std::string PlayerActiveMessage::GetFriendlySubjectText() const {
    return GetSubjectText().empty() ? "[No Subject]" : GetSubjectText();
}
