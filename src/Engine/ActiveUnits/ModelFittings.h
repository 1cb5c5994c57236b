#pragma once

#include <map>

#include "Platform/Scene/Component.h"

class MeshRenderer;

// Puts a copy of a template at each of a model's markers, so that flames and fires are where the artist placed them
// and no template repeats their positions.
class ModelFittings : public Component {
    COMPONENT(ModelFittings, Component)

public:
    Ref<MeshRenderer> Model;
    std::map<std::string, Ref<SceneObject>> Fittings;  // by the markers' name, less its number

protected:
    void OnCreated() override;
};
