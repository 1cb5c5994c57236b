#pragma once

#include "Platform/Scene/Component.h"

class BinaryReader;
class BinaryWriter;
class DialogBase;
class DialogStage;
class EngineKVO;
class ICommsController;

// What the speaker of an authored stage says.
class DialogMessage : public Component {
    COMPONENT(DialogMessage, Component)

public:
    int UniqueId = -1;
    std::string Text;
    int TimesConfirmed = 0;

    void Confirm() { ++TimesConfirmed; }
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine);
};

// A reply of an authored stage. Picking it runs the actions placed below it, charges its cost, and leads to its
// target stage.
class DialogOption : public Component {
    COMPONENT(DialogOption, Component)

public:
    int CreditsCost = 0;                 // 0 or less is free
    Ref<DialogStage> TargetDialogStage;  // none ends the conversation
    std::string Text;
    int TimesEntered = 0;
    int UniqueId = -1;

    std::string GetOptionText() const;
    void Select(ICommsController& commsController);
    Ref<DialogStage> GetDialogStage() const { return dialogStage; }
    Ref<DialogBase> GetDialog() const;
    void WriteBinary(BinaryWriter& writer, EngineKVO& engine) const;
    void ReadBinary(BinaryReader& reader, EngineKVO& engine);

protected:
    void OnCreated() override;

private:
    Ref<DialogStage> dialogStage;
};
