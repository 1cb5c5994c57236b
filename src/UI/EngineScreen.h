#pragma once

#include "UI/ScreenBase.h"

class DockUI;
class EngineKVO;

// A screen that reads or acts on the running world.
class EngineScreen : public ScreenBase {
    COMPONENT(EngineScreen, ScreenBase)

public:
    bool ShowDockHeader = true;

    Ref<EngineKVO> GetEng() const;
    void SetEng(Ref<EngineKVO> value) { engine = value; }
    Ref<DockUI> GetDockUI() const;
    virtual bool ShouldShowDockHeader() { return ShowDockHeader; }

protected:
    void awake() override;

private:
    bool LegacyPauseWhenShown = false;
    Ref<EngineKVO> engine;
};
