/*
 * Instantiates fittings under the model's object, one for each mesh marker matching a configured
 * name; entries without a template, or a model without a mesh, are skipped.
 */
#include "Engine/ActiveUnits/ModelFittings.h"

#include "Platform/Rendering/Mesh.h"
#include "Platform/Rendering/MeshRenderer.h"

DESCRIBE(ModelFittings) { schema.Fields(REQUIRED(Model), FIELD(Fittings)); }

void ModelFittings::OnCreated() {
    for (const auto& [markerName, prefab] : Fittings) {
        if (!prefab || !Model->mesh) continue;
        for (const MeshMarker& marker : Model->mesh->FindMarkers(markerName)) {
            Instantiate(*prefab, Model->GetObject(), [&](SceneObject& fitting) {
                fitting.SetLocalPosition(marker.Position);
                fitting.SetLocalRotation(marker.Rotation);
                // Multiplied, so the template's own scale still counts.
                fitting.SetLocalScale(marker.Scale * fitting.GetLocalScale());
            });
        }
    }
}
