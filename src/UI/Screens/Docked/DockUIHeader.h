#pragma once

#include "Platform/Scene/Component.h"

class Button;
class Image;
class Label;
class Sector;
class Unit;

// The bar across the top of the in-game screens: credits, where the player is, a paused marker, and the shortcuts
// that are open from anywhere (pause, menu, log, property, fleets, maps, inbox).
class DockUIHeader : public Component {
    COMPONENT(DockUIHeader, Component)

public:
    Ref<Label> CreditsText, LocationText;
    Ref<Image> PausedActivatorImage;
    Ref<Button> NewMessagesButton, LogButton, MenuButton, PauseButton, SectorMapButton, UniverseMapButton,
        PropertyButton, FleetsButton;

    void StopCreditsAnimation(int playerCredits);
    std::string GetLocationText() const;  // empty without a current unit
    static std::string GetLocationTextNonAlloc(const Unit& currentUnit);
    static std::string GetUnitName(const Unit& unit, bool shortName);
    void UpdateTitleLabels();
    static void ToggleUniverseMap();

    void PauseButtonClick();
    void MenuButtonClick();

protected:
    void OnCreated() override;
    void OnStarted() override { StorePlayerCreditsValue(); }
    void OnEnabled() override { StorePlayerCreditsValue(); }
    void OnUpdate() override;

private:
    void StorePlayerCreditsValue();
    void ShowCredits(int credits);

    float lastTimeRefreshedTitleLabel = -100;  // real time
    std::string lastKnownShipName, lastKnownUnitName, lastKnownRootUnitName;
    Ref<Sector> lastPlayerScene;
    Ref<Unit> lastPlayerUnit, lastPlayerRootUnit;
    int oldPlayerCredits = -1;
};
