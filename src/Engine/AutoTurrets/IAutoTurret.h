#pragma once

// Aims and fires one turret without a pilot's help.
class IAutoTurret {
public:
    virtual ~IAutoTurret() = default;
    virtual void Update(float elapsedTime) = 0;
    // True when the next Update would change nothing unless the unit's turret modules change first.
    virtual bool IsIdle() const = 0;
};
