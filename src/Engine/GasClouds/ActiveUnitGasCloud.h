#pragma once

#include "Engine/Cameras/CameraFollowers.h"

class ActiveGasCloud;
class Unit;

// A gas cloud seen from outside: a picture at its near edge, which fades as the camera goes in.
class ActiveUnitGasCloud : public Component {
    COMPONENT(ActiveUnitGasCloud, Component)

public:
    // The camera has left a cloud only once it is this far beyond the edge.
    static constexpr float EdgeMargin = 50;

    Ref<ActiveGasCloud> ActiveGasCloudPrefab;
    Ref<SceneObject> Bilboard;

    Ref<Unit> GetUnit() const { return unit; }

protected:
    void OnCreated() override;

private:
    void ShapeBilboard();

    Ref<Unit> unit;
};

// Holds a cloud's picture between the cloud's centre and the camera, facing it.
class GasCloudBilboardController : public OffsetLocalPositionTowardsCamera {
    COMPONENT(GasCloudBilboardController, OffsetLocalPositionTowardsCamera)

protected:
    void OnLateUpdate() override;
};
