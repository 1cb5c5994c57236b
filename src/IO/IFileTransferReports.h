#pragma once

#include <string>

// How a transfer tells the player that the device refused it or that it failed. The interface answers it, and the
// application provides it as a port (Platform/Scene/Port.h) when the interface starts; without one, a failure is only
// logged.
class IFileTransferReports {
public:
    virtual ~IFileTransferReports() = default;
    virtual void ReportNoPermission(const std::string& message) = 0;  // a warning titled "No permission"
    virtual void ReportFailure(const std::string& message) = 0;       // an error
};
