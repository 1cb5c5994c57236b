#pragma once

#include <string>

// The short notices that the game gives the player over whatever is on screen: credits gained, cargo collected, a
// sector discovered, an objective met. The engine raises them; the interface queues them, shows a few at a time and
// lets each fade. Without an interface (the tools, most tests) there is no one to tell, and a notice goes nowhere.
class INotices {
public:
    virtual ~INotices() = default;

    // Queues a notice. With a delay (real seconds, so that it also passes while the game is paused) it waits that
    // long first and then joins the queue even when the queue is full.
    virtual void Show(const std::string& text, float delay) = 0;
    // "1,250 Credits Added", "1 Credit Removed": nothing for a change of 0.
    virtual void ShowCreditsChange(int change) = 0;
    // Takes away those shown and those waiting in the queue; delayed ones keep their time.
    virtual void Clear() = 0;
    // Hidden, none shows and the queue holds what comes meanwhile: while a scenario's outcome is on screen.
    virtual void SetShown(bool shown) = 0;
};

// How the engine raises them: each reaches the notices that the interface provides, and does nothing without one.
namespace Notices {

void Show(const std::string& text, float delay = 0);
void ShowCreditsChange(int change);
void Clear();
void SetShown(bool shown);

}  // namespace Notices
