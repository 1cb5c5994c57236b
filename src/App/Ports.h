#pragma once

class AppController;
class UIController;

// The one place where the application connects the engine to what answers it: each port that the engine declares
// (Platform/Scene/Port.h) is provided here. A new port is one more line in one of these.
//
// What the application holds itself, from the moment it is created.
void ConnectApplication(AppController& app);
// What the interface holds, once its controller has started.
void ConnectInterface(UIController& ui);
