/*
 * Splits one required text asset into lines that become a shared word list.
 */
#include "Engine/Application/GameData.h"

#include "Platform/Text/Strings.h"

DESCRIBE(GameData) { schema.Fields(REQUIRED(BarTypeNamesTextAsset)); }

void GameData::Init() { BarTypeNames = Strings::Lines(BarTypeNamesTextAsset->GetText()); }
