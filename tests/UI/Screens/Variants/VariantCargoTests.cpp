/*
 * Checks the cargo screen of the unit designer, where cargo can be filled in by a button, changed
 * in steps or set with a slider. The screen works on the same shared design that the test holds,
 * so limits are checked both on the selected row and in the design's own cargo. One test presses
 * against the limit of the hold, the other against the limit on worth, which it confirms by
 * writing the design to memory and reading it back.
 */
#include "Common/BinaryStream.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/CustomUnitVariants/CustomUnitVariant.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantFormat.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantHelper.h"
#include "Engine/Units/Unit.h"
#include "Math/Scalar.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Slider.h"
#include "Support/GameTest.h"
#include "UI/Controls/Lists/GenericCargoList.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Variants/CreateUnitVariantCargoScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

class VariantCargo : public GameTest {
protected:
    VariantCargo() { Time::SetScale(1); }
    Driver driver{application};

    CreateUnitVariantCargoScreen& Open(std::shared_ptr<CustomUnitVariant> variant) {
        ScreenNavigatorExtensions::ShowCreateUnitVariantCargoScreen(std::move(variant));
        driver.Wait(0.3f);
        return *UI::GetNavigator().GetCurrentScreen().As<CreateUnitVariantCargoScreen>();
    }
};

TEST_F(VariantCargo, StockAmmunitionFillsTheDesignAndTheStepsStayWithinTheHold) {
    AddSector("Home");
    UnitClass& hornet = *AddShip("HornetX", *Engine().GetSectors().front()).GetUnitClass();
    auto variant = std::make_shared<CustomUnitVariant>(CustomUnitVariantHelper::CreateFromUnitClass(hornet));
    // Emptied first, so that whatever the design holds afterwards was put there by the button.
    variant->CargoItems.clear();
    CreateUnitVariantCargoScreen& screen = Open(variant);
    screen.AutoAddCargoButtonClick();
    ASSERT_FALSE(variant->CargoItems.empty());
    const std::vector<CargoBayItem> stock = CustomUnitVariantHelper::GetDefaultCompatibleCargoItems(*variant);
    ASSERT_EQ(variant->CargoItems.size(), stock.size());
    for (size_t i = 0; i < stock.size(); ++i) EXPECT_EQ(variant->CargoItems[i].Quantity, stock[i].Quantity);

    const CreateUnitVariantCargoScreen::Row row = screen.CargoItemList->GetActiveItems().front();
    screen.CargoItemList->SetFirstSelectedItem(row);
    const int max = screen.GetMaxCountOfCargoItem(*row);
    ASSERT_GE(max, 1);
    // Goes three steps past the limit on purpose. With a limit of 5, eight steps up must end at 5;
    // of the eight steps down, four reach 1 and the other four must change nothing.
    for (int i = 0; i < max + 3; ++i) screen.ChangeCargoQuantity(1);
    EXPECT_EQ(row->Quantity, max);
    for (int i = 0; i < max + 3; ++i) screen.ChangeCargoQuantity(-1);
    EXPECT_EQ(row->Quantity, 1);
    // The entry is looked up by its cargo class in the design, since a change that reached the row
    // alone would be lost on saving.
    const auto written = std::ranges::find(variant->CargoItems, row->cargoClass, &CargoBayItem::cargoClass);
    ASSERT_NE(written, variant->CargoItems.end());
    EXPECT_EQ(written->Quantity, 1);  // the design itself changed

    // However full the hold, the slider stores at least one.
    screen.SelectedCargoQuantitySlider->SetValue(0);
    for (const CargoBayItem& item : variant->CargoItems) EXPECT_GE(item.Quantity, 1);

    screen.RemoveCargoButtonClick();
    EXPECT_EQ(screen.CargoItemList->GetActiveItems().size(), variant->CargoItems.size());
}

// The designer offers no more of a costly cargo than the design file may hold, so a saved design always reads back.
TEST_F(VariantCargo, TheDesignsCargoStaysWorthNoMoreThanItsFileCanHold) {
    AddSector("Home");
    UnitClass& hornet = *AddShip("HornetX", *Engine().GetSectors().front()).GetUnitClass();
    auto variant = std::make_shared<CustomUnitVariant>(CustomUnitVariantHelper::CreateFromUnitClass(hornet));
    variant->CargoItems = CustomUnitVariantHelper::GetDefaultCompatibleCargoItems(*variant);
    ASSERT_FALSE(variant->CargoItems.empty());
    CargoClass& costly = *variant->CargoItems.front().cargoClass;
    // At a third of the largest int, three units still fit and a fourth would overflow: with 32
    // bits, 3 x 715827882 = 2147483646, one below the maximum. That is where the limit of 3 below
    // comes from. The old price is kept because the cargo class is not part of the design and
    // outlives it.
    const int listPrice = std::exchange(costly.BasePrice, MaxInt / 3);
    variant->CargoItems.front().Quantity = 1;

    CreateUnitVariantCargoScreen& screen = Open(variant);
    const auto shown = screen.CargoItemList->GetActiveItems();
    // Finds the row by the identity of the cargo class. The iterator is dereferenced at once, so
    // the class must be among the rows shown.
    const CreateUnitVariantCargoScreen::Row row = *std::ranges::find(
        shown, &costly, [](const CreateUnitVariantCargoScreen::Row& item) { return item->cargoClass.Get(); });
    screen.CargoItemList->SetFirstSelectedItem(row);
    EXPECT_LE(screen.GetMaxCountOfCargoItem(*row), 3);
    // Ten steps would go well past three units if the limit on worth did not hold, and the slider
    // then tries the other way of changing the quantity.
    for (int i = 0; i < 10; ++i) screen.ChangeCargoQuantity(1);
    screen.SelectedCargoQuantitySlider->SetValue(1);

    BinaryWriter writer;
    CustomUnitVariantWriter::Write(*variant, writer);
    BinaryReader reader(writer.GetBytes());
    EXPECT_NO_THROW(CustomUnitVariantReader::Read(reader));
    // Puts the list price back, as the class was changed in place.
    costly.BasePrice = listPrice;
}
