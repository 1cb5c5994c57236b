#include "Engine/Core/EngineKVO.h"
#include "Engine/Units/Unit.h"
#include "Platform/Content/Content.h"
#include "Platform/Widgets/Image.h"
#include "Support/GameTest.h"
#include "UI/Controls/Units/UnitConditionControllerUI.h"

namespace {

class UnitConditionTest : public GameTest {
protected:
    Sector& home = AddSector("Home");
};

// A unit with no hull to lose, such as a gas cloud, is drawn in the colour of a whole hull wherever its class takes
// the hull colour, by both widgets, rather than left white.
TEST_F(UnitConditionTest, AUnitWithoutAHullTakesTheColourOfAWholeOne) {
    Unit& cloud = AddUnit("Space/GasCloud1", home, {}, {0, 0, 3000});
    ASSERT_FALSE(cloud.GetDestructable());
    ASSERT_TRUE(cloud.GetUnitClass()->GetApplyThumbnailHullColor());
    const Colour whole = EngineKVO::Instance()->GetHullColor(1);
    ASSERT_NE(whole, Colour::White);

    for (const bool revert : {true, false}) {
        UnitConditionControllerUI& widget =
            *Instantiate(*Content::Require<UnitConditionControllerUI>("UI/Widgets/UnitCondition"));
        widget.RevertHullIconToRenderSprite = revert;
        widget.SetLocalUnit(cloud);
        widget.Tick();
        EXPECT_EQ(widget.HullWidget->GetColour(), whole) << "revert " << revert;
    }

    UnitConditionControllerStatic& still = *NewSceneObject<UnitConditionControllerStatic>();
    still.HullWidget = NewSceneObject<Image>();
    still.SetLocalUnit(cloud);
    EXPECT_EQ(still.GetHullWidgetColor(), whole);
    EXPECT_EQ(still.HullWidget->GetColour(), whole);
}

}  // namespace
