/*
 * Writes a chat's customer values to its database row and then carries them over into the
 * position's record. The statement builder makes the update text, the function that runs it turns
 * a write that met no row into an error, and the function that takes a position updates the record
 * after that succeeded. The position can change hands during the wait, so the record is touched
 * only if it still holds the same chat.
 */
#include "chat/customer/ChatCustomerInfoStatement.h"

#include "chat/customer/ChatCustomerFields.h"
#include "chat/positions/ChatPositionRecords.h"
#include "config/statements/ControllerStatementCall.h"
#include "config/statements/RowCountWrite.h"
#include "core/log/Logger.h"
#include "core/db/dtmDataTalk.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "login/agentday/AgentDayStatementText.h"
#include "ui/shell/reads/CustomerInfoTexts.h"

namespace {

QString Encoded(const QString &sValue)
{
    // The Base64 text is what gets quoted, so a reader of these columns has to decode them.
    return SqlQuote::text(TUtil::EncodeBase64(sValue));
}

QString CustomColumn(int k)
{
    // Pads the number to two digits: 1 gives c.is_campo_01 and 20 gives c.is_campo_20.
    return QStringLiteral("c.is_campo_%1").arg(k, 2, 10, QLatin1Char('0'));
}

} // namespace

namespace THelperSQL {

QString SetSQLUpdateChatCustomerInfo(const TChatCustomerInfoUpdate &update, qint64 nCustomerID, int nEmpresaCod)
{
    // The parameters carry the values as they are, while the text built below holds them encoded.
    QList<SqlParameter> vParameters{TextParameter("sTelefone", update.sTelefone), TextParameter("sNome", update.sNome),
                                    TextParameter("sEMail", update.sEMail), TextParameter("sDocumento", update.sDocumento),
                                    TextParameter("sPedido", update.sPedido),
                                    TextParameter("sCodigoExterno", update.sCodigoExterno)};
    // Names count from 1 and the array from 0, so sCampo01 goes with vCampos[0].
    for (int k = 1; k <= 20; ++k)
        vParameters.append({QStringLiteral("sCampo%1").arg(k, 2, 10, QLatin1Char('0')),
                            update.vCampos[static_cast<std::size_t>(k - 1)]});
    vParameters << IntegerParameter("nCustomerID", nCustomerID) << IntegerParameter("nEmpresaCod", nEmpresaCod);
    return BuildStatement(QStringLiteral("SetSQLUpdateChatCustomerInfo"), vParameters, [&] {
        QString sText = QStringLiteral("update tovi_core_contatos_chat_ctrl c set c.telefone = ") +
                        Encoded(update.sTelefone) + QStringLiteral(", c.nome = ") + Encoded(update.sNome) +
                        QStringLiteral(", c.email = ") + Encoded(update.sEMail) + QStringLiteral(", c.cpf = ") +
                        Encoded(update.sDocumento) + QStringLiteral(", c.pedido = ") + Encoded(update.sPedido) +
                        QStringLiteral(", c.codigo = ") + Encoded(update.sCodigoExterno);
        for (int k = 1; k <= 20; ++k)
            sText += QStringLiteral(", ") + CustomColumn(k) + QStringLiteral(" = ") +
                     Encoded(update.vCampos[static_cast<std::size_t>(k - 1)]);
        // The company condition keeps an id that belongs to another company from being updated: no
        // row matches then, and the caller sees zero rows.
        return sText + QStringLiteral(" where c.id = ") + SqlQuote::integer(nCustomerID) +
               QStringLiteral(" and tovi_call_empresa_conf_id = ") + SqlQuote::integer(nEmpresaCod) +
               QLatin1Char(';');
    });
}

int UpdateChatCustomerInfo(const TChatCustomerInfoUpdate &update, qint64 nCustomerID, int nEmpresaCod)
{
    // Starts at zero and is looked at only when the write itself reports 0.
    int nRows = 0;
    const int nCode = WriteStatementCountingRows(
        {QStringLiteral("UpdateChatCustomerInfo"),
         [&] { return SetSQLUpdateChatCustomerInfo(update, nCustomerID, nEmpresaCod); }},
        WriteWording::Update, nRows);
    // A chat of another company, or no chat at all, stored nothing.
    if (nCode == 0 && nRows == 0) {
        WriteLog(QStringLiteral("THelperSQL.UpdateChatCustomerInfo"), LOG_TYPE_HELPERSQL, LOG_LEVEL_WARNING,
                 QStringLiteral("Error, Zero Rows Changed."));
        // Without its own code, a write that met no row would look the same as a stored one.
        return -3;
    }
    return nCode;
}

} // namespace THelperSQL

// False means the statement failed and the record was left as it was. True means the database took
// the values, even when the record no longer holds the same chat.
bool UpdateChatCustomerInfo(int nChatPos, qint64 nCustomerID, const TChatCustomerInfoUpdate &update)
{
    const QString sMethod = QStringLiteral("UpdateChatCustomerInfo");
    // Taken before the statement runs, to tell afterwards whether the position still has the same
    // chat.
    const qint64 nHistID = ChatPosition(nChatPos).nHistID;
    if (!CallStatement({sMethod, sMethod, &untCustomerInfoTexts::MSG_3048, FailureNotice::LogOnly, false}, [&] {
            return THelperSQL::UpdateChatCustomerInfo(update, nCustomerID, MyLoginConf.nEmpresaCod);
        }))
        return false;
    // The record is looked up after the wait, so the comparison and the copies below work on what
    // the position holds now.
    TChatControl &chat = ChatPosition(nChatPos);
    // The write waits for the database: the position may have ended this chat
    // and taken another meanwhile, whose values are not these.
    if (chat.nHistID != nHistID) {
        WriteLog(QStringLiteral("TValidateChat.UpdateChatCustomerInfo"), LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                 QStringLiteral("The chat ended while its customer's values were stored: the position keeps its own."));
        return true;
    }
    chat.sPhone = update.sTelefone;
    chat.sName = update.sNome;
    chat.sEMail = update.sEMail;
    chat.sDocument = update.sDocumento;
    chat.sOrder = update.sPedido;
    chat.sExternalCod = update.sCodigoExterno;
    // The index k serves both arrays, so the record must not hold more custom fields than the 20
    // values of the update.
    for (std::size_t k = 0; k < chat.sCustomFieldValue.size(); ++k) {
        const TChatCustomField field = SplitChatCustomField(chat.sCustomFieldValue[k]);
        // The stored text is rebuilt in its "#" form, which SplitChatCustomField reads back. An
        // active field named Size, given the value XL, becomes "True#Size#XL" whatever form its
        // flag had before.
        if (field.bActive && !field.sName.trimmed().isEmpty())
            chat.sCustomFieldValue[k] = QStringLiteral("True#") + field.sName + QLatin1Char('#') + update.vCampos[k];
    }
    return true;
}
