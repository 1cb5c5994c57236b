#include <map>
#include <set>

#include <gmock/gmock.h>

#include "Common/BinaryStream.h"
#include "Common/Enum.h"
#include "SavedGames/V2/Model/SavedGame.h"

namespace {

// Each code makes a record that reports it (or the code it is written under), and only the codes with no record kind
// are refused. A record kind left out of its family's list is refused on reading and loses its fields on writing.
template <class Code, class Record>
void ExpectEveryCodeMakesItsKind(std::unique_ptr<Record> (*create)(Code), Code (Record::*reported)() const,
                                 const std::set<Code>& refused, const std::map<Code, Code>& writtenAs = {}) {
    for (const Code code : EnumValues<Code>()) {
        SCOPED_TRACE(EnumName(code));
        if (refused.contains(code)) {
            EXPECT_THROW(create(code), BinaryFormatError);
            continue;
        }
        const std::unique_ptr<Record> record = create(code);
        const auto other = writtenAs.find(code);
        EXPECT_EQ(((*record).*reported)(), other == writtenAs.end() ? code : other->second);
    }
}

TEST(SaveRecordKinds, EveryCodeThatAFileCanHoldMakesARecordOfItsKind) {
    ExpectEveryCodeMakesItsKind(TriggerUtils::CreateModelTrigger, &ModelTrigger::GetType,
                                {TriggerType::Unspecified, TriggerType::Unit_DockedAtUnit, TriggerType::Unit_InSector},
                                {{TriggerType::Player_NearUnit, TriggerType::Player_NearSectorTarget}});
    ExpectEveryCodeMakesItsKind(
        ActionUtils::CreateModelAction, &ModelAction::GetType,
        {ActionType::Unspecified, ActionType::Fleet_ActivateOrder, ActionType::Faction_Credits,
         ActionType::Hud_ActivateComponents, ActionType::Hud_ActivateComponent, ActionType::Hud_FlashAndEnableComponent,
         ActionType::Hud_AllowSteering, ActionType::Hud_AllowThrottle, ActionType::Hud_AllowTargetting,
         ActionType::Hud_ClearSpeech, ActionType::Hud_ShowSpeech, ActionType::Hud_SetTarget,
         ActionType::Misc_ActivateGameObject});
    ExpectEveryCodeMakesItsKind(CreateJobFromJobType::CreateJob, &ModelJob::GetJobType, {JobType::Unknown});
    // An unknown mission code reads as an authored mission, so none is refused.
    ExpectEveryCodeMakesItsKind(CreateMissionFromMissionType::Create, &ModelMission::GetMissionType, {});
}

}  // namespace
