/*
 * Checks how a person's name is joined to a rank or a custom title, with one rank object changed
 * in place and the name read again.
 */
#include "Engine/People/Person.h"
#include "Engine/Ranks/PilotRank.h"
#include "Support/GameTest.h"

namespace {

class PersonNameTest : public GameTest {};

TEST_F(PersonNameTest, RanksAndTitlesReadAsTheyAreSpoken) {
    Person& person = *NewSceneObject<Person>();
    person.Name = "Ada Quill";
    person.ShortName = "Quill";
    const Ref<PilotRank> lieutenant = NewSceneObject<PilotRank>();
    lieutenant->Name = "Lieutenant";
    lieutenant->ShortName = "Lt.";
    person.Rank = lieutenant;
    EXPECT_EQ(person.GetNameAndRank(false, false), "Lieutenant Ada Quill");
    EXPECT_EQ(person.GetNameAndRank(true, true), "Lt. Quill");
    // The spoken form gains its full stop when the short rank has none, and "Lt." above does not
    // get a second.
    lieutenant->ShortName = "Lt";
    EXPECT_EQ(person.GetNameAndRank(false, true), "Lt. Ada Quill");
    // A rank without a short form is dropped: no "Lieutenant" in its place and no leading space.
    lieutenant->ShortName.clear();
    EXPECT_EQ(person.GetNameAndRank(true, true), "Quill");

    person.CustomTitle = "Captain";
    EXPECT_EQ(person.GetNameAndTitle(), "Captain Quill");
}

}  // namespace
