/*
 * Gives each port the object that answers it, in two stages. The scenario loader is at hand as
 * soon as the application controller is created, while the rest has to wait until the interface's
 * scene has loaded and its controller is found.
 */
#include "App/Ports.h"

#include "App/AppController.h"
#include "Engine/Comms/CommsModel.h"
#include "Engine/Core/IGameScreens.h"
#include "Engine/Player/IFlightView.h"
#include "Engine/Player/INotices.h"
#include "Engine/Player/IPlayerAlerts.h"
#include "Engine/Player/IPlayerTarget.h"
#include "Engine/Scenario/IScenarioLoader.h"
#include "IO/IFileTransferReports.h"
#include "Platform/Scene/Port.h"
#include "Platform/Scene/SceneObject.h"
#include "UI/GameView.h"
#include "UI/Screens/Dialog/DialogController.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/ScenarioLoader/ScenarioLoaderUI.h"
#include "UI/UIController.h"

void ConnectApplication(AppController& app) { Port<IScenarioLoader>::Provide(app.ScenarioLoader); }

void ConnectInterface(UIController& ui) {
    Port<INotices>::Provide(ui.QuickMsg);
    Port<IFileTransferReports>::Provide(ui);
    Port<IPlayerAlerts>::Provide(ui);
    Port<IGameScreens>::Provide(ui);
    // One component beside the interface's controller answers both of the ports below.
    const Ref<GameView> view = ui.GetObject().GetComponent<GameView>();
    Port<IGameView>::Provide(view);
    Port<ICinematics>::Provide(view);
    // The screens of a game are made again for each game.
    ui.GameScreensLoaded.Subscribe(ui, [](UIController& loaded) {
        // Provided again whenever the screens load; done only once, these ports would stay on the
        // screens of an earlier game.
        Port<ICommsController>::Provide(loaded.GetDialogController());
        Port<IPlayerTarget>::Provide(loaded.GetHud());
        Port<IFlightView>::Provide(loaded.GetHud());
    });
}
