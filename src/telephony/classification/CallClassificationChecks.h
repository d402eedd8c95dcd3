#pragma once

#include "core/records/CallSeams.h"
#include "core/util/time/ClassificationDates.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>


// The values one classification of a call works with, from its checks to
// its record; all reset at its start.
struct TClassificationWork {
    bool bValidated = false;
    int nQueueCod = 0;
    // "N" no appointment, "E" for one agent, "G" for the group.
    QString sScheduleKind = QStringLiteral("N");
    QString sScheduleAgent;
    // "yyyy-mm-dd" and "hh:nn" once checked, "0" otherwise.
    QString sDate = QStringLiteral("0");
    QString sHour = QStringLiteral("0");
    QDate tDate;
    QTime tHour;
    QString sNextLeadPhone;
    QString sCallBackPhone;
    bool bFinalizing = false;
    bool bFinalizingPhone = false;
    bool bAddLead = false;
    bool bAutoExec = false;
    QString sNewLeadsMailing;
    bool bSuccess = false;
    bool bApproached = false;
    bool bContacted = false;
    bool bIntegration = false;
    int nIntegrationKey = -1;
    int nQuality = 0;
};

// The 36 classification settings of a queue, classification and
// sub-classification of the telephone, by position.
namespace ClassParam {
inline constexpr int QueueCod = 0;
inline constexpr int ClassCod = 1;
inline constexpr int SubCod = 2;
inline constexpr int Finalizadora = 3;
inline constexpr int Intervalo = 4;
inline constexpr int FinalizadoraFone = 6;
inline constexpr int Agendar = 7;
inline constexpr int MailingPadrao = 8;
inline constexpr int AutoExec = 9;
inline constexpr int FormExterno = 10;
inline constexpr int FormExternoCod = 11;
inline constexpr int SetNextFone = 15;
inline constexpr int Sucesso = 16;
inline constexpr int Abordado = 17;
inline constexpr int Contatado = 18;
inline constexpr int AddLead = 19;
inline constexpr int HasCod = 21;
inline constexpr int IntegradorAct = 22;
inline constexpr int TipoIntervalo = 24;
inline constexpr int CriacaoMaxAct = 25;
inline constexpr int CriacaoMaxQtd = 26;
inline constexpr int CompromissoMaxAct = 27;
inline constexpr int CompromissoMaxQtd = 28;
inline constexpr int Count = 36;
} // namespace ClassParam

// The checks of a classification in their order. Each failing check's
// message is collected; the messages are answered in that order.
QStringList CheckCallClassification(const TCallClassificationParams &p, TClassificationWork &work);

// The agent's switches make it mandatory for the ended call: the outgoing,
// incoming or internal switch as the call is; always for a call without direction.
bool MandatoryForCall(bool bOutgoing, bool bIncoming, bool bInternal);

// The call is a lead's: dialled from the leads module (or, with
// bFromDatebook, the datebook) for a lead, or an incoming lead operation.
bool CallBelongsToLead(bool bFromDatebook);
