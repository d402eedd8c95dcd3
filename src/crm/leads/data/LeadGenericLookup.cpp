/*
 * Looks up one lead by its id and fills a TOpenGenericLead with its fixed fields and its
 * additional fields. LeadGenericLookup::GetGenericLead checks the id and runs
 * THelperSQL::GetGenericLead, which reads the row into an array of texts; the named members and
 * the customer information are then copied out of that array by position. Additional fields pass
 * through two steps: StoredField joins the campaign's label to the value during the read, and
 * PresentField takes the two apart again for display.
 */
#include "crm/leads/data/LeadGenericLookup.h"

#include "config/statements/ControllerStatementCall.h"
#include "config/statements/StatementExecutor.h"
#include "core/db/dtmDataTalk.h"
#include "core/log/Logger.h"
#include "core/util/Guard.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "crm/leads/LeadsTexts.h"
#include "login/agentday/AgentDayStatementText.h"

#include <QRegularExpression>

namespace {

// The eleven fixed texts at 0 to 10 and these hundred fields make up the 111 entries of
// vLeadValue; a change here must also change that size.
constexpr int nFields = 100;
constexpr int nFirstField = 11;

// The number is padded to two digits at least: 1 gives "is_campo_01" and 100 gives "is_campo_100".
QString LookupFieldColumn(int k)
{
    return QStringLiteral("is_campo_%1").arg(k, 2, 10, QLatin1Char('0'));
}

QString ListName(quint8 nKind, const QString &sCod)
{
    QString sName;
    TUtil::GetGenericInfoAboutAContainer(nKind, 0, sCod, QString(), sName);
    return sName;
}

} // namespace

namespace THelperSQL {

QString SetSQLGetGenericLead(const QString &sLeadID)
{
    // The id goes in as given, without a check; LeadGenericLookup::GetGenericLead tests and trims
    // it before it gets here.
    return BuildStatement(QStringLiteral("SetSQLGetGenericLead"), {TextParameter("sLeadID", sLeadID)}, [&] {
        QStringList vColumns{QStringLiteral("l.id as cli_cod"),   QStringLiteral("l.active"),
                             QStringLiteral("l.nome"),            QStringLiteral("l.email"),
                             QStringLiteral("l.cpf"),             QStringLiteral("l.pedido"),
                             QStringLiteral("l.tovi_disc_mailing_conf_id as mailing_cod"),
                             QStringLiteral("l.tovi_disc_campanha_conf_id as campanha_cod"), QStringLiteral("l.codigo")};
        for (int k = 1; k <= nFields; ++k)
            vColumns.append(QStringLiteral("l.") + LookupFieldColumn(k));
        return QStringLiteral("select ") + vColumns.join(QStringLiteral(", ")) +
               QStringLiteral(" from tovi_disc_mailing_new_list l where l.id = ") + SqlQuote::text(sLeadID) +
               QLatin1Char(';');
    });
}

int GetGenericLead(TOpenGenericLead &lead, const QString &sLeadID)
{
    std::array<QString, 111> vRead;
    RecordTarget target;
    // The row is copied into the local array, so the caller's lead stays as it was until the read
    // has succeeded.
    target.copy = [&vRead](const QSqlQuery &row) {
        const auto text = [&row](const QString &sName) { return DatabaseText(row.value(ResultColumn(row, sName))); };
        // The id is padded with zeros to ten digits, so 12 becomes "0000000012"; a text that is no
        // number becomes ten zeros.
        vRead[0] = QStringLiteral("%1").arg(text(QStringLiteral("cli_cod")).toLongLong(), 10, 10, QLatin1Char('0'));
        vRead[1] = text(QStringLiteral("active"));
        vRead[2] = text(QStringLiteral("nome"));
        vRead[3] = text(QStringLiteral("email"));
        vRead[4] = text(QStringLiteral("cpf"));
        vRead[5] = text(QStringLiteral("pedido"));
        vRead[6] = text(QStringLiteral("mailing_cod"));
        vRead[7] = ListName(6, vRead[6]);
        vRead[8] = text(QStringLiteral("campanha_cod"));
        vRead[9] = ListName(5, vRead[8]);
        vRead[10] = text(QStringLiteral("codigo"));
        // Field k goes to 10 + k, so 1 lands at 11 and 100 at 110. The campaign's code in vRead[8]
        // must be set before this loop, since StoredField finds the label by it.
        for (int k = 1; k <= nFields; ++k)
            vRead[static_cast<std::size_t>(10 + k)] =
                LeadGenericLookup::StoredField(vRead[8], k, text(LookupFieldColumn(k)));
    };
    target.dump = [&vRead] {
        static const char *const names[] = {"cli_cod", "active", "nome", "email", "cpf", "pedido",
                                            "mailing_cod", "mailing_desc", "campanha_cod", "campanha_desc", "codigo"};
        QString sDump = QString::fromLatin1(sDumpLineBreak);
        // Entries from 11 on are named by their field number, so entry 11 is written as
        // painel_agente_campo_01.
        for (std::size_t n = 0; n < vRead.size(); ++n)
            sDump += QStringLiteral("MyOpenGenericLead.vLeadValue[") + QString::number(n) + QLatin1Char(']') +
                     (n < 11 ? QString::fromLatin1(names[n])
                             : QStringLiteral("painel_agente_campo_%1").arg(n - 10, 2, 10, QLatin1Char('0'))) +
                     QStringLiteral("::") + vRead[n] + QString::fromLatin1(sDumpLineBreak);
        return sDump;
    };
    const int nCode = ReadRecord(
        {QStringLiteral("GetGenericLead"), [&] { return SetSQLGetGenericLead(sLeadID); }, TARGET_DATABASE_SLAVE}, target);
    if (nCode == 0) {
        lead.nTotalLead = 1;
        lead.vLeadValue = vRead;
    } else if (nCode == -3) {
        lead.nTotalLead = 0;
    }
    return nCode;
}

} // namespace THelperSQL

namespace LeadGenericLookup {

bool IsLeadId(const QString &sLeadID)
{
    // Eighteen digits always fit a signed 64-bit number, which holds up to nineteen-digit values
    // only in part. The trimmed copy is what is tested: " 12 " passes, so callers trim the id
    // themselves before using it.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
    return digits.match(sLeadID.trimmed()).hasMatch();
}

QString StoredField(const QString &sCampaignCod, int k, const QString &sValue)
{
    QString sLabel;
    // A label of blanks counts as no label. With the label "Plan", the value "A#1" is stored as
    // "Y#Plan#A#1".
    if (!TUtil::GetGenericInfoAboutAContainer(5, 22, sCampaignCod, QString::number(k), sLabel) ||
        sLabel.trimmed().isEmpty())
        return sValue;
    return QStringLiteral("Y#") + sLabel + QLatin1Char('#') + sValue;
}

void PresentField(const QString &sStored, bool &bEnabled, QString &sLabel, QString &sValue)
{
    // The outputs are cleared first, so each early return leaves the entry switched off and empty.
    bEnabled = false;
    sLabel.clear();
    sValue.clear();
    // Only the first two "#" divide the text: in "Y#Plan#A#1" they stand at 1 and 6, which gives
    // the label "Plan" and the value "A#1". A bare value without two of them stays off.
    const qsizetype nFirst = sStored.indexOf(QLatin1Char('#'));
    const qsizetype nSecond = nFirst < 0 ? -1 : sStored.indexOf(QLatin1Char('#'), nFirst + 1);
    if (nSecond < 0 || !TUtil::StrToBoolEx(sStored.left(nFirst)))
        return;
    sLabel = sStored.mid(nFirst + 1, nSecond - nFirst - 1).trimmed();
    sValue = sStored.mid(nSecond + 1).trimmed();
    bEnabled = !sLabel.isEmpty();
    if (!bEnabled) {
        sLabel.clear();
        sValue.clear();
    }
}

bool GetGenericLead(TOpenGenericLead &lead, const QString &sFindLeadID)
{
    const QString sSender = QStringLiteral("TValidate.GetGenericLead");
    return guarded(sSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("GetGenericLead")), false, [&] {
        // Compared with a number column, "12abc" would find lead 12.
        if (!IsLeadId(sFindLeadID)) {
            WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                     QStringLiteral("Lead id refused, not a number: ") + sFindLeadID);
            lead.nTotalLead = 0;
            return false;
        }
        // A lead that was not read or not found leaves here, before the named fields are touched.
        if (!CallStatement({QStringLiteral("GetGenericLead"), QStringLiteral("GetGenericLeadList"),
                            &LeadsTexts::MSG_3136, FailureNotice::LogOnly, true},
                           [&] { return THelperSQL::GetGenericLead(lead, sFindLeadID.trimmed()); }))
            return false;
        // These positions are the ones set by the copy step of THelperSQL::GetGenericLead; the
        // e-mail is at 3 and the document at 4.
        const auto &v = lead.vLeadValue;
        lead.sLeadID = v[0];
        lead.sName = v[2];
        lead.sDocument01 = v[4];
        lead.sEMail01 = v[3];
        lead.sOrder = v[5];
        lead.sExternalCod = v[10];
        lead.sCampaignName = v[9];
        lead.sCampaignCod = v[8];
        lead.sMailingName = v[7];
        lead.sMailingCod = v[6];
        // Starts from a fresh record so that nothing of the lead looked up before remains.
        lead.vCustomerInfo = TGenericPresentCustomerInfo{};
        // Entry n shows field n + 1: entry 0 comes from v[11].
        for (std::size_t n = 0; n < static_cast<std::size_t>(nFields); ++n)
            PresentField(v[nFirstField + n], lead.vCustomerInfo.vEnabledField[n], lead.vCustomerInfo.vDescField[n],
                         lead.vCustomerInfo.vValueField[n]);
        return true;
    });
}

} // namespace LeadGenericLookup
