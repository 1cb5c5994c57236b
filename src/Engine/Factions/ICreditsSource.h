#pragma once

// Anything that holds credits and can pay: a faction, or a fleet order with a budget of its own.
class ICreditsSource {
public:
    virtual int GetCredits() const = 0;
    virtual void SetCredits(int value) = 0;
    virtual bool IsAffordableConsideringReserve(int creditsCost) = 0;

protected:
    ~ICreditsSource() = default;
};
