#pragma once

#include <QString>

// The main-board identity of the workstation, read once at start-up.
class THardwareId {
public:
    // Reads the identity at once when bGenerate is set.
    explicit THardwareId(bool bGenerate);

    // Reads the main-board serial number; throws std::runtime_error when no
    // source of it can be read.
    void GenerateHardwareId();

    // Every value read, in the order read.
    QString FBuffer;
    // The last value read.
    QString FMainBoard_SerialNumber;
};
