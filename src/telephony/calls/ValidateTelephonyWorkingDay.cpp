/*
 * Gets telephony ready for the day: makes sure the shared Vax host exists, gives it the login's
 * auto answer and recording choices, and readies the call panels if the tab is open. A failure on
 * the way is answered as TSipHostStart::Failed. Reading server commands is started separately.
 */
#include "telephony/calls/ValidateTelephony.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "telephony/commands/ServerCommandChannel.h"
#include "telephony/tab/TelephonyCallPanels.h"
#include "telephony/tab/TelephonyTab.h"
#include "telephony/host/Vax.h"

// The working day creates the SIP host once; the login's configuration check
// then starts it (VerifySIPConf). The server-command reader starts with the day.

TSipHostStart TValidateTelephony::CreateSipHost()
{
    return guarded(QStringLiteral("TValidateTelephony.CreateSipHost"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("CreateSipHost")), TSipHostStart::Failed, [] {
                       // An existing host is kept, so a second call only applies the settings
                       // again. SetAutoAnswer and SetAutoRec use Vax directly and must come after
                       // this.
                       if (!Vax)
                           Vax = new TVax();
                       ValidateTelephony->SetAutoAnswer(MyLoginConf.bFoneAtendimentoAutoAct);
                       ValidateTelephony->SetAutoRec(MyLoginConf.bGravadorVozAct,
                                                     MyLoginConf.bGravadorVozAgenteAutoAct);
                       if (TelephonyTab *tab = CurrentTelephonyTab())
                           tab->CallPanels()->StartOfDay();
                       return TSipHostStart::Created;
                   });
}

bool TValidateTelephony::StartServerCommandReader()
{
    return ServerCommandChannel::Start();
}
