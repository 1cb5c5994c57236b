#pragma once

// Sweeps the universe for expired containers, one container per frame.
class CargoUpdater {
public:
    void Update();

private:
    int sectorIndex = -1;
    int cargoIndex = -1;
};
