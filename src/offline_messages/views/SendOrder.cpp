#include "offline_messages/views/SendOrder.h"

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
    if (o.tAction == OFFLINEMESSAGE_ACTION_NEW)
        vParams << o.sAgenteCod << o.nSupervisorCod << o.nEquipeCod << o.nOperacaoCod << o.nDepartamentoCod
                << o.nEmpresaCod;
    else
        vParams << o.sCtrlID << o.sHistID << o.sAgenteCod << o.nEmpresaCod;
    vParams << o.sUID << static_cast<int>(OFFLINEMESSAGE_TYPE_MAIL) << o.nEngineCod << o.nESenderCod << o.sFrom
            << o.sDest1 << o.sDest2 << o.sDest3 << o.sReplyTo << o.sSubject << o.sSubjectOriginal << o.sMessage
            << static_cast<int>(o.vFiles.size());
    if (o.tAction == OFFLINEMESSAGE_ACTION_FORWARD)
        vParams << o.sAttachmentListID;
    vParams << o.nQueue << o.nClassification << o.nSubClassification;
    return vParams;
}

QList<QVariant> AttachmentParams(const TOfflineMessageSendOrder &order, const QString &sMimeType,
                                 const QString &sFileName, const QByteArray &vContent)
{
    return {order.sAgenteCod, order.nEmpresaCod, order.sUID, sMimeType, sFileName, vContent};
}

} // namespace SendOrder
