#pragma once

#include <string>

#include "Platform/Scene/Component.h"

class CargoClass;

// For balancing the economy: placed in a scene, it records how much of every traded cargo the universe holds, at an
// interval, as "elapsed time,class name,count" lines of a text file. A new start replaces the old file.
class CargoCountRecorder : public Component {
    COMPONENT(CargoCountRecorder, Component)

public:
    float WriteInterval = 60;                  // seconds of engine time
    std::string FilePath = "CargoCounts.csv";  // a relative path lies in the data folder

    std::string WriteCargoCounts() const;  // the records of one write

protected:
    void OnStarted() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    std::filesystem::path GetPath() const;
    void CreateWriter();
    void Flush() const;

    std::string written;  // what the file holds
    bool isOpen = false;
    float nextWriteTime = 0;
};

// For checking the graphics: placed in a scene, it draws a button for each quality level.
class QualitySetter : public Component {
    COMPONENT(QualitySetter, Component)

protected:
    void OnUpdate() override;
};
