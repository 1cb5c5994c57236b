#pragma once

#include "Platform/Scene/Component.h"

class DialogStage;
class EngineKVO;
class Faction;
class ICommsHandler;
class Person;
class Unit;

// An authored conversation: an object with stages below it, attached to the person who speaks. Its object is
// inactive except while it is on show.
class DialogBase : public Component {
    COMPONENT(DialogBase, Component)

public:
    bool AllowDialogToShow = true;  // taken away when the mission it belongs to is over
    Ref<DialogStage> EntryDialogStage;
    Ref<Person> Owner;
    int UniqueId = -1;

    void Init();
    std::shared_ptr<ICommsHandler> GetCommsHandler();  // a handle for the comms screen
    Ref<Faction> GetOwnerFaction() const;
    Ref<Unit> GetOwnerUnit() const;
    std::vector<Ref<DialogStage>> FindStages(bool includeInactive) const;
    void Hide() { GetObject().SetActive(false); }
    void Show() { GetObject().SetActive(true); }
};
