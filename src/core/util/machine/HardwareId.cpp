/*
 * Takes the board serial from MachineIdentity; a failed read throws before either field changes,
 * while each successful call appends to FBuffer.
 */
#include "core/util/machine/HardwareId.h"

#include "platform/os/MachineIdentity.h"

#include <stdexcept>

THardwareId::THardwareId(bool bGenerate)
{
    if (bGenerate)
        GenerateHardwareId();
}

void THardwareId::GenerateHardwareId()
{
    const std::optional<QString> sSerial = MachineIdentity::boardSerial();
    if (!sSerial)
        throw std::runtime_error("main-board serial number not readable");
    FMainBoard_SerialNumber = *sSerial;
    FBuffer += *sSerial;
}
