#pragma once

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/Cameras/HudCamera.h"
#include "Engine/Cameras/MainCamera.h"
#include "Platform/Rendering/Camera.h"
#include "Support/GameTest.h"

// A game in which the player sits in a fighter at the centre of a sector, with the flight camera behind.
class PresentationTest : public GameTest {
protected:
    PresentationTest() {
        AddPlayer(*ship);
        Engine().InitialiseCamerasForHud();
        StepFrames(2);
    }

    static SceneObject& CameraObject() { return Game().GetMainCamera()->GetObject(); }

    // Leaves the camera there, away from the ship.
    static void JumpCameraTo(Vector3 position) {
        Engine().TrySetHudCameraEnabled(false);
        Engine().TrySetCameraSpectatorEnabled(false);
        CameraObject().SetPosition(position);
        Engine().OnCameraMoved();
    }

    Ref<Sector> home = AddSector("Home");
    Ref<Unit> ship = AddShip("HornetA", *home, PlayerFaction());
};
