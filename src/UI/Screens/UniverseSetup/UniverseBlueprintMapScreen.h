#pragma once

#include "UI/ScreenBase.h"

class CreateBlueprintSectorsSeederSettings;
class WorldBlueprint;
class WorldGeneratorSettings;

// Previews a generated universe.
class UniverseBlueprintMapScreen : public ScreenBase {
    COMPONENT(UniverseBlueprintMapScreen, ScreenBase)

public:
    std::shared_ptr<WorldBlueprint> worldBlueprint;
    Ref<WorldGeneratorSettings> worldGeneratorSettings;
    Ref<CreateBlueprintSectorsSeederSettings> createBlueprintSectorsSeederSettings;
    std::function<std::shared_ptr<WorldBlueprint>()> RegenerateCallback;
};
