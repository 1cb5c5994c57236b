#pragma once

// Aims and fires one turret without a pilot's help.
class IAutoTurret {
public:
    virtual ~IAutoTurret() = default;
    virtual void Update(float elapsedTime) = 0;
};
