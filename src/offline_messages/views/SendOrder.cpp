/*
 * Turns a send order into a procedure name and a list of values bound by position. The action
 * decides both, so ProcedureOf and ParamsOf have to be changed together, and moving a value shifts
 * all those after it.
 */
#include "offline_messages/views/SendOrder.h"

namespace {

// An empty text goes as '', never as NULL, as a quoted text would.
QVariant Text(const QString &sText)
{
    // Qt binds a null QString as NULL; the literal is empty but not null.
    return sText.isNull() ? QVariant(QStringLiteral("")) : QVariant(sText);
}

} // namespace

namespace SendOrder {

QString ProcedureOf(const TOfflineMessageSendOrder &order)
{
    switch (order.tAction) {
    case OFFLINEMESSAGE_ACTION_REPLY:
        return QStringLiteral("spMensageriaResponse");
    case OFFLINEMESSAGE_ACTION_FORWARD:
        return QStringLiteral("spMensageriaForward");
    default:
        return QStringLiteral("spMensageriaWriter_v2");
    }
}

QList<QVariant> ParamsOf(const TOfflineMessageSendOrder &o)
{
    QList<QVariant> vParams;
    // A new message starts with the agent's place in the organisation, six values; a reply or
    // forward starts with the ids of the message it answers, four values.
    if (o.tAction == OFFLINEMESSAGE_ACTION_NEW)
        vParams << Text(o.sAgenteCod) << o.nSupervisorCod << o.nEquipeCod << o.nOperacaoCod << o.nDepartamentoCod
                << o.nEmpresaCod;
    else
        vParams << Text(o.sCtrlID) << Text(o.sHistID) << Text(o.sAgenteCod) << o.nEmpresaCod;
    // These thirteen values are common to all actions. The last is the number of new files, not
    // counting forwarded ones.
    vParams << Text(o.sUID) << static_cast<int>(OFFLINEMESSAGE_TYPE_MAIL) << o.nEngineCod << o.nESenderCod
            << Text(o.sFrom) << Text(o.sDest1) << Text(o.sDest2) << Text(o.sDest3) << Text(o.sReplyTo)
            << Text(o.sSubject) << Text(o.sSubjectOriginal) << Text(o.sMessage) << static_cast<int>(o.vFiles.size());
    // The forwarded ids sit between the file count and the queue, giving 21 values for a forward
    // against 20 for a reply and 22 for a new message.
    if (o.tAction == OFFLINEMESSAGE_ACTION_FORWARD)
        vParams << Text(o.sAttachmentListID);
    vParams << o.nQueue << o.nClassification << o.nSubClassification;
    return vParams;
}

QList<QVariant> AttachmentParams(const TOfflineMessageSendOrder &order, const QString &sMimeType,
                                 const QString &sFileName, const QByteArray &vContent)
{
    // The order's UID ties the file to its message. A null content is swapped for an empty one, so
    // that an empty file is not bound as NULL.
    return {Text(order.sAgenteCod), order.nEmpresaCod, Text(order.sUID), Text(sMimeType), Text(sFileName),
            vContent.isNull() ? QByteArray("", 0) : vContent};
}

} // namespace SendOrder
