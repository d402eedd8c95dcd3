#pragma once

#include "core/records/Enumerations.h"
#include "offline_messages/views/ComposeFiles.h"

#include <QList>
#include <QString>
#include <QVariant>

// Everything one send stores: the message's procedure and its values, and
// the new files that go before it under the same UID.
struct TOfflineMessageSendOrder {
    TOfflineMessage_Action_OPT tAction = OFFLINEMESSAGE_ACTION_NEW;
    QString sCtrlID;
    QString sHistID;
    QString sAgenteCod;
    int nSupervisorCod = 0;
    int nEquipeCod = 0;
    int nOperacaoCod = 0;
    int nDepartamentoCod = 0;
    int nEmpresaCod = 0;
    QString sUID;
    int nEngineCod = 0;
    int nESenderCod = 0;
    QString sFrom;
    QString sDest1;
    QString sDest2;
    QString sDest3;
    QString sReplyTo;
    // Base64 of the UTF-8 texts, and the subject as typed.
    QString sSubject;
    QString sSubjectOriginal;
    QString sMessage;
    QString sAttachmentListID;
    int nQueue = 0;
    int nClassification = 0;
    int nSubClassification = 0;
    QList<TOfflineMessageSendFile> vFiles;
};

namespace SendOrder {

// spMensageriaWriter_v2, spMensageriaResponse or spMensageriaForward.
QString ProcedureOf(const TOfflineMessageSendOrder &order);
// The message procedure's values in its order, every one bound, never written into the call.
QList<QVariant> ParamsOf(const TOfflineMessageSendOrder &order);
// spMensageriaAttachment's values for one file; the content goes last.
QList<QVariant> AttachmentParams(const TOfflineMessageSendOrder &order, const QString &sMimeType,
                                 const QString &sFileName, const QByteArray &vContent);

} // namespace SendOrder
