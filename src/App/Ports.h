#pragma once

class GameController;
class UIController;

// The one place where the interface is connected to the engine, once it has started: each port that the engine
// declares (Engine/Core/Port.h) is provided here with the part of the interface that answers it. A new port is one
// more line in ConnectInterface.
void ConnectInterface(GameController& game, UIController& ui);
