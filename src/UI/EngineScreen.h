#pragma once

#include "UI/ScreenBase.h"

class DockUI;
class EngineKVO;

// A screen that reads or acts on the running world.
class EngineScreen : public ScreenBase {
    COMPONENT(EngineScreen, ScreenBase)

public:
    bool ShowDockHeader = true;

    // Makes a screen of the running game from its template, hidden and kept ready for as long as the engine lives.
    // Throws when the screen has no template.
    static Ref<EngineScreen> LoadFor(EngineKVO& engine, ScreenType type);
    template <class Screen>
    static Ref<Screen> LoadFor(EngineKVO& engine) {
        return LoadFor(engine, Screen::StaticType().Name).template As<Screen>();
    }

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
