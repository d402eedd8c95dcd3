#include "app/WorkingDayWiring.h"

#include "telephony/ValidateTelephony.h"
#include "ui/shell/MainWindowWorkingDayParts.h"

namespace {

class ProgramWorkingDayParts : public MainWindowWorkingDayParts
{
public:
    using MainWindowWorkingDayParts::MainWindowWorkingDayParts;

    TSipHostStart CreateSipHost() override
    {
        return ValidateTelephony ? ValidateTelephony->CreateSipHost() : TSipHostStart::Failed;
    }

    bool VerifySIPConf() override
    {
        return ValidateTelephony && ValidateTelephony->VerifySIPConf();
    }

    bool StartServerCommandReader() override
    {
        return ValidateTelephony && ValidateTelephony->StartServerCommandReader();
    }
};

} // namespace

void WireWorkingDay(TfrmPrincipal &window)
{
    SetWorkingDayParts(std::make_unique<ProgramWorkingDayParts>(window));
}
