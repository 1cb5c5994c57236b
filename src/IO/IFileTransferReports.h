#pragma once

#include <string>

// How a transfer tells the player that the device refused it or that it failed. The interface answers it and hands it
// to FileTransfer::ProvideReports when it starts; without one, a failure is only logged.
class IFileTransferReports {
public:
    virtual void ReportNoPermission(const std::string& message) = 0;  // a warning titled "No permission"
    virtual void ReportFailure(const std::string& message) = 0;       // an error

protected:
    ~IFileTransferReports() = default;
};
