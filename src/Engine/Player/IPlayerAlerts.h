#pragma once

#include <string>

// A message that the player acknowledges before playing on: a purchase refused for want of credits, a file that would
// not load. The interface shows it over whatever is on screen; without an interface it is not shown at all.
//
//     if (const Ref<IPlayerAlerts> alerts = Port<IPlayerAlerts>::Get()) alerts->ShowInsufficientCreditsMessageBox();
class IPlayerAlerts {
public:
    virtual ~IPlayerAlerts() = default;
    virtual void ShowWarning(const std::string& message, const std::string& title) = 0;  // an empty title shows none
    virtual void ShowError(const std::string& message) = 0;
    virtual void ShowInsufficientCreditsMessageBox() = 0;
};
