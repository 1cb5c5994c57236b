/*
 * Declares the screen that edits the player's faction and pilot settings, and a small button
 * component that opens it for the local faction. The faction is handed in through SetFaction, and
 * the widgets take on its values when refresh runs.
 */
#pragma once

#include "UI/EngineScreen.h"

class Faction;
class Image;
class Label;
class Toggle;

// The names of the player's faction and pilot, and the faction's standing preferences: illegal cargo, sectors the
// autopilot avoids, and the preferred formation.
class FactionSettingsScreen : public EngineScreen {
    COMPONENT(FactionSettingsScreen, EngineScreen)

public:
    Ref<Toggle> TradeIllegalCargoToggle;
    Ref<Button> PreferredFormationButton, RandomizePilotTitleButton;
    Ref<Label> PreferredFormationLabel;
    Ref<Image> PreferredFormationImage;
    Ref<Button> RenamePilotButton, RenamePilotTitleButton, AutopilotExcludeSectorsButton;
    // May be null: refresh then leaves the faction's widgets as they are, and the faction renames
    // do nothing.
    Ref<::Faction> faction;
    Ref<Button> RenameFactionButton, RenameFactionShortNameButton;
    Ref<Label> PilotTitleText, PilotNameText, FactionNameText, FactionShortNameText;

    Ref<::Faction> GetFaction() const { return faction; }
    // Only stores the faction; the labels keep their old text until the next refresh.
    void SetFaction(Ref<::Faction> value) { faction = value; }

    // The four handlers below take the rename prompt's answer and change nothing unless it was
    // confirmed.
    void OnRenamePilotConfirmed(bool confirmed, const std::string& name);
    void OnRenamePilotTitleConfirmed(bool confirmed, const std::string& name);
    void OnRenameFactionConfirmed(bool confirmed, const std::string& name);
    void OnRenameFactionShortNameConfirmed(bool confirmed, const std::string& name);

protected:
    void awake() override;
    void refresh() override;

private:
    void OnTradeIllegalCargoChanged(bool on);
    void RenamePilot();
    void RenamePilotTitle();
    void RenameFaction();
    void RenameFactionShortName();
    void RandomizePilotTitle();
    void ExcludeSectors();
    void ChooseFormation();
};

// Opens the faction settings from wherever it is placed.
class FactionSettingsButton : public Component {
    COMPONENT(FactionSettingsButton, Component)

public:
    void OnClick();

protected:
    void OnCreated() override;

private:
    // Found in OnCreated, and null if the object has no Button.
    Ref<Button> button;
};
