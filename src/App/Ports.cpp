#include "App/Ports.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/Port.h"
#include "Engine/Player/INotices.h"
#include "IO/FileTransfer.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/UIController.h"

void ConnectInterface(GameController& game, UIController& ui) {
    game.SetUIController(ui);
    Port<INotices>::Provide(ui.QuickMsg);
    FileTransfer::ProvideReports(ui);
}
