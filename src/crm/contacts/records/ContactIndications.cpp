/*
 * Reads the active contacts that name a given contact as the one who indicated them. The
 * controller's read wraps the executor in CallStatement, and the executor empties the record, has
 * RelatedRows::Read fill nine columns in the order listed and then brings the two id columns to
 * ten digits. The column names in that list have to match the names and aliases of the select, and
 * their order fixes the indexes used afterwards.
 */
#include "crm/contacts/records/ContactIndications.h"

#include "config/statements/ControllerStatementCall.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementTargets.h"
#include "core/records/TextTriple.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "crm/contacts/list/ContactsListStatement.h"
#include "crm/contacts/records/RelatedRows.h"

namespace {

// Portuguese, English and Spanish, in that order. The text ends open after "ErrCod.: " to leave
// room for the code.
inline constexpr TTextTriple MSG_3038{{u"3038 - Erro ao recuperar as informações das Indicações do Contato.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3038 - Error retrieving the Contact's Referrals information.\rContact the system administrator.\rErrCod.: ",
                                       u"3038 - Error al recuperar las informaciones de las Indicaciones del Contacto.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};

} // namespace

namespace THelperSQL {

QString SetSQLGetIndicationsContactsList(const QString &sContactID)
{
    return BuildStatement(QStringLiteral("SetSQLGetIndicationsContactsList"), {{QStringLiteral("sContactID"), sContactID}},
                          [&] {
        // The link is a column of the indicated contact's own row, so no join is needed. The order
        // names cli.cadastrado with its table because the bare name is also the alias of the
        // formatted text, and sorting on that would go by day before month and year.
        return QStringLiteral("select ") + TUtil::SQLRowLimit(0, nMaxRelatedRows) +
               QStringLiteral(" cli.id, cli.descricao01, cli.descricao02, date_format(cli.cadastrado, ") +
               SqlQuote::text(QStringLiteral("%d/%m/%Y %H:%i")) + QStringLiteral(") as cadastrado, ") +
               SecondsSince(QStringLiteral("cli.cadastrado")) +
               QStringLiteral(" as cadastrado_sec, cli.origem, cli.visualizado_act, "
                              "cli.contatado_act, cli.tovi_vcrm_cliente_conf_id from tovi_vcrm_cliente_conf cli "
                              "where cli.tovi_vcrm_cliente_conf_id = ") +
               SqlQuote::integer(sContactID.trimmed()) + QStringLiteral(" and cli.active = ") + QuotedYes() +
               QStringLiteral(" order by cli.cadastrado DESC ") + TUtil::SQLRowLimit(1, nMaxRelatedRows) +
               QLatin1Char(';');
    });
}

int GetIndicationsContactsList(const QString &sContactID, TContactsViewIndications &indications)
{
    // Cleared first, so that rows of the contact shown before do not survive a failed read.
    indications = {};
    const StatementRun run{QStringLiteral("GetIndicationsContactsList"),
                           [&] { return SetSQLGetIndicationsContactsList(sContactID); }, TARGET_DATABASE_SLAVE};
    const int nCode = RelatedRows::Read(
        run, QStringLiteral("MyContactsViewIndications"), QStringLiteral("vContactIndicationsValue"),
        {QStringLiteral("id"), QStringLiteral("descricao01"), QStringLiteral("descricao02"), QStringLiteral("cadastrado"),
         QStringLiteral("cadastrado_sec"), QStringLiteral("origem"), QStringLiteral("visualizado_act"),
         QStringLiteral("contatado_act"), QStringLiteral("tovi_vcrm_cliente_conf_id")},
        indications.vContactIndicationsValue);
    // Index 0 is the indicated contact and 8 the one who indicated it. Both are padded the same
    // way, so they can be compared as text with other ten-digit ids.
    for (std::array<QString, 9> &row : indications.vContactIndicationsValue) {
        row[0] = RelatedRows::TenDigits(row[0]);
        row[8] = RelatedRows::TenDigits(row[8]);
    }
    indications.nTotalContactIndications = static_cast<int>(indications.vContactIndicationsValue.size());
    return nCode;
}

} // namespace THelperSQL

namespace ContactIndications {

bool GetContactIndications(const QString &sContactID, TContactsViewIndications &indications)
{
    // The two names differ here: the first is the controller's and the second is the executor's,
    // the one its StatementRun also carries.
    CallStatement({QStringLiteral("GetContactIndications"), QStringLiteral("GetIndicationsContactsList"), &MSG_3038,
                   FailureNotice::LogOnly, true},
                  [&] { return THelperSQL::GetIndicationsContactsList(sContactID, indications); });
    // The result code is not passed on; a caller sees a failure as an empty record.
    return true;
}

} // namespace ContactIndications
