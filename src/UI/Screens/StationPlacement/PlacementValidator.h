#pragma once

#include "Platform/Scene/Component.h"

class Label;
class Sector;
class UnitClass;

// Checks the preview position of the station placement screen every frame, and shows what is wrong with it.
class PlacementValidator : public Component {
    COMPONENT(PlacementValidator, Component)

public:
    Ref<Label> ErrorMessageText;
    Ref<UnitClass> unitClass;
    Ref<Sector> TargetSector;
    Ref<SceneObject> TargetTransform;

    bool IsValid() const { return isValid; }
    std::string Validate() const;  // empty when the station may be built there

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    bool isValid = false;
};
