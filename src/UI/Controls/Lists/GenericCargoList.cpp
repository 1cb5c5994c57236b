/*
 * Fills a cargo row from its item, turning quantity and volume into formatted text and looking up
 * the icon by cargo class in the engine's resources.
 */
#include "UI/Controls/Lists/GenericCargoList.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"

DESCRIBE(GenericCargoList) {}
DESCRIBE(GenericCargoListItem) {
    schema.Fields(REQUIRED(Icon), REQUIRED(NameLabel), REQUIRED(QuantityLabel), REQUIRED(TotalVolumeLabel));
}

// The item, its cargo class and the engine must exist by now, since all are read unchecked.
// Nothing here follows later changes to the item, so a new quantity appears only after another
// call.
void GenericCargoListItem::Refresh() {
    QuantityLabel->SetText(TextFormattingHelper::FormatNumber(Item->Quantity));
    NameLabel->SetText(Item->cargoClass->ClassName);
    TotalVolumeLabel->SetText(TextFormattingHelper::FormatCargoVolume(Item->GetLoad()));
    Icon->SetSprite(EngineKVO::Instance()->engineResources->GetCargoSpriteOrDefault(Item->cargoClass));
}
