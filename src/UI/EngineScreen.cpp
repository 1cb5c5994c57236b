#include "UI/EngineScreen.h"

#include "Engine/Core/EngineKVO.h"
#include "UI/Screens/Docked/DockUI.h"

DESCRIBE(EngineScreen) { schema.Fields(FIELD(ShowDockHeader), FIELD(LegacyPauseWhenShown)); }

Ref<EngineKVO> EngineScreen::GetEng() const { return engine ? engine : EngineKVO::Instance(); }

Ref<DockUI> EngineScreen::GetDockUI() const { return GetEng() ? &GetEng()->GetDockUI() : nullptr; }

void EngineScreen::awake() {
    engine = EngineKVO::Instance();
    if (LegacyPauseWhenShown)
        Log::Error("{0}: \"LegacyPauseWhenShown\" is no longer used. Use PauseWhenShown instead", GetObject());
}
