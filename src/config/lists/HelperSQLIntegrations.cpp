/*
 * Reads the integrations tied to a moment of a call or chat, and a single webhook, into global
 * records. The column tables drive the select list, the read and the dump alike, so their order is
 * the layout of the stored rows. GetIntegradorConf picks the record for the moment, reads rows of
 * 50 cells into a local table and splits them into 10 integration cells and 40 parameter cells.
 * When a read finds no rows, a "False" marker is stored in place of data, so callers can test the
 * first cell.
 */
#include "config/lists/HelperSQLIntegrations.h"

#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "core/records/ConfigListsIntegrations.h"
#include "core/util/sql/SqlQuote.h"

#include <QStringList>

#include <optional>
#include <stdexcept>

namespace {

constexpr int nIntegrationColumns = 10;
constexpr int nParameters = 10;

// The integration's own columns in table order, with the labels of the value dump.
struct IntegrationColumn {
    // Column name in the table, used for the select list and as the alias of the read.
    const char *sName;
    const char *sLabel;
    // Marks a cell whose value the dump replaces with ProtectedText(); the stored row still gets
    // the real value.
    bool bSecret;
};

// The position here is the cell index in vIntegrador, and ReadColumns relies on integrador_tipo
// being at 1. A new column needs nIntegrationColumns raised, which also moves the point where rows
// are split.
constexpr IntegrationColumn vIntegrationColumns[nIntegrationColumns] = {
    {"active", "active", false},
    {"integrador_tipo", "tipo", false},
    {"integrador_dest", "integrador_dest", false},
    {"integrador_autenticacao_tipo", "integrador_autenticacao_tipo", false},
    {"integrador_usuario", "integrador_usuario", false},
    {"integrador_senha", "integrador_senha", true},
    {"integrador_token", "integrador_token", true},
    {"integrador_assunto", "integrador_assunto", false},
    {"integrador_body", "integrador_body", false},
    {"integrador_sepa", "integrador_sepa", false},
};

// The four columns of each parameter, each group numbered 0 to 9, with the dump label of the group.
struct ParameterGroup {
    const char *sPrefix;
    const char *sSuffix;
    const char *sLabel;
};

// The group order fixes the parameter offsets: _act takes 0 to 9, _val 10 to 19, _nome_act 20 to
// 29 and _nome_txt 30 to 39.
constexpr ParameterGroup vParameterGroups[] = {
    {"param", "_act", "paramX_act"},
    {"param", "_val", "paramX_val"},
    {"param", "_nome_act", "paramX_nome_act"},
    {"param", "_nome_txt", "param_X_nome_txt"},
};

// The forty parameter columns in the order of vIntegradorParams (and of the select list).
QStringList ParameterColumns()
{
    QStringList vColumns;
    // The group is the outer loop, so param0_act to param9_act come first and param0_val follows
    // at index 10.
    for (const ParameterGroup &group : vParameterGroups)
        for (int j = 0; j < nParameters; ++j)
            vColumns.append(QLatin1String(group.sPrefix) + QString::number(j) + QLatin1String(group.sSuffix));
    return vColumns;
}

QString ParameterLabel(int nColumn)
{
    // Integer division finds the group: column 23 gives 23 / 10 = 2, the label paramX_nome_act.
    // nColumn must lie between 0 and 39.
    return QLatin1String(vParameterGroups[nColumn / nParameters].sLabel);
}

// The kind as the program numbers it: the stored kind minus one.
QString ProgramKind(const QString &sStored)
{
    // A stored " 3 " is trimmed and becomes "2". Empty or non-numeric text throws instead of
    // passing for kind 0.
    bool bOk = false;
    const int nKind = sStored.trimmed().toInt(&bOk, 10);
    if (!bOk)
        throw std::invalid_argument("'" + sStored.toStdString() + "' is not a valid integer value");
    return QString::number(nKind - 1);
}

// Every column the read copies, integration columns first, then the parameters.
std::vector<ListColumn> ReadColumns()
{
    std::vector<ListColumn> vColumns;
    for (const IntegrationColumn &column : vIntegrationColumns)
        vColumns.push_back({.sAlias = QLatin1String(column.sName), .bSecret = column.bSecret});
    // Index 1 is integrador_tipo, the only cell changed on its way in.
    vColumns[1].convert = ProgramKind;
    for (const QString &sParameter : ParameterColumns())
        vColumns.push_back({.sAlias = sParameter});
    return vColumns;
}

// One dump per integration, then one with the parameters of them all.
QStringList IntegrationDumps(const QString &sRecordName, const TBidimensionalStringArray &vRows)
{
    // Two integrations give three dumps, the last with the parameters of both. No rows still give
    // one dump, holding just a line break.
    const QString sBreak = QString::fromLatin1(sDumpLineBreak);
    QStringList vDumps;
    QString sParameters = sBreak;
    for (const QStringList &vRow : vRows) {
        QString sDump = sBreak;
        for (int c = 0; c < nIntegrationColumns; ++c)
            sDump += sRecordName + QStringLiteral(".vIntegrador[nInd, ") + QString::number(c) + QLatin1Char(']') +
                     QLatin1String(vIntegrationColumns[c].sLabel) + QStringLiteral("::") +
                     (vIntegrationColumns[c].bSecret ? ProtectedText() : vRow.value(c)) + sBreak;
        vDumps.append(sDump);
        // Parameter p is cell 10 + p of the undivided row: p = 23 reads cell 33, which is
        // param3_nome_act.
        for (int p = 0; p < nParameters * 4; ++p)
            sParameters += sRecordName + QStringLiteral(".vIntegradorParams[nInd, ") + QString::number(p) +
                           QLatin1Char(']') + ParameterLabel(p) + QStringLiteral("::") +
                           vRow.value(nIntegrationColumns + p) + sBreak;
    }
    vDumps.append(sParameters);
    return vDumps;
}

struct MomentRecord {
    // Points to a global record and does not own it.
    TIntegradorConf *pRecord;
    QString sName;
};

// The record a moment fills; a classification moment makes the entry of its link id.
std::optional<MomentRecord> RecordOf(TIntegratorWhen_OPT tIntegratorWhen, int nGenericPos)
{
    // nGenericPos counts only for the two classification moments, which share one entry for the
    // same id. A value outside the listed cases falls through to the empty result.
    switch (tIntegratorWhen) {
    case INTEGRATOR_PHONE_START: return MomentRecord{&MyIntegradorPhoneStartConf, QStringLiteral("MyIntegradorPhoneStartConf")};
    case INTEGRATOR_PHONE_END: return MomentRecord{&MyIntegradorPhoneEndConf, QStringLiteral("MyIntegradorPhoneEndConf")};
    case INTEGRATOR_PHONE_MANUAL:
        return MomentRecord{&MyIntegradorPhoneManualConf, QStringLiteral("MyIntegradorPhoneManualConf")};
    case INTEGRATOR_CHAT_START: return MomentRecord{&MyIntegradorChatStartConf, QStringLiteral("MyIntegradorChatStartConf")};
    case INTEGRATOR_CHAT_END: return MomentRecord{&MyIntegradorChatEndConf, QStringLiteral("MyIntegradorChatEndConf")};
    case INTEGRATOR_CHAT_MANUAL:
        return MomentRecord{&MyIntegradorChatManualConf, QStringLiteral("MyIntegradorChatManualConf")};
    case INTEGRATOR_OFFLINEMESSAGE_MANUAL:
        return MomentRecord{&MyIntegradorOfflineMessageManualConf, QStringLiteral("MyIntegradorOfflineMessageManualConf")};
    case INTEGRATOR_CLASSIFICATION_PHONE:
    case INTEGRATOR_CLASSIFICATION_CHAT:
        return MomentRecord{&MyIntegradorClassificationConf[nGenericPos],
                            QStringLiteral("MyIntegradorClassificationConf[nGenericPos]")};
    }
    return std::nullopt;
}

} // namespace

namespace THelperSQL {

QString SetSQLIntegradorConf(int nIntegradorCod)
{
    return BuildStatement(QStringLiteral("SetSQLIntegradorConf"),
                          {{QStringLiteral("nIntegradorCod"), QString::number(nIntegradorCod)}}, [&] {
        QStringList vSelect{QStringLiteral("integrador.id"), QStringLiteral("integrador.active"),
                            QStringLiteral("integrador.descricao")};
        // Starts at 1 because active, column 0, is already selected above. With the 40 parameters
        // and two group columns the list has 3 + 9 + 40 + 2 = 54 entries.
        for (int c = 1; c < nIntegrationColumns; ++c)
            vSelect.append(QStringLiteral("integrador.") + QLatin1String(vIntegrationColumns[c].sName));
        for (const QString &sParameter : ParameterColumns())
            vSelect.append(QStringLiteral("integrador.") + sParameter);
        vSelect << QStringLiteral("grupo_integrador.id") << QStringLiteral("grupo_integrador.descricao");
        // The code is compared with the group's id, not the integration's, so one code can bring
        // several rows. Their order follows prioridade, and the link, the group and the
        // integration must all be active.
        return QStringLiteral("select ") + vSelect.join(QStringLiteral(", ")) +
               QStringLiteral(" from tovi_kytagent_integrador_conf as integrador"
                              " left join tovi_kytagent_grupo_integrador_has_integrador as has_integrador"
                              " on integrador.id = has_integrador.tovi_kytagent_integrador_conf_id"
                              " left join tovi_kytagent_grupo_integrador_conf as grupo_integrador"
                              " on has_integrador.tovi_kytagent_grupo_integrador_conf_id = grupo_integrador.id"
                              " where integrador.active = ") +
               QuotedYes() + QStringLiteral(" and grupo_integrador.active = ") + QuotedYes() +
               QStringLiteral(" and has_integrador.active = ") + QuotedYes() +
               QStringLiteral(" and grupo_integrador.id = ") + SqlQuote::integer(nIntegradorCod) +
               QStringLiteral(" order by has_integrador.prioridade;");
    });
}

int GetIntegradorConf(TIntegratorWhen_OPT tIntegratorWhen, int nIntegradorCod, int nGenericPos)
{
    const std::optional<MomentRecord> moment = RecordOf(tIntegratorWhen, nGenericPos);
    // An unknown moment returns 0 like a successful read, with no statement run and no record
    // changed.
    if (!moment)
        return 0;
    TIntegradorConf &record = *moment->pRecord;

    // Both tables come from one row of the result: read whole, then split.
    TBidimensionalStringArray vRows;
    // The count goes straight into the record, while the rows go to the local table until they are
    // split.
    ListTarget target{moment->sName, QStringLiteral("vIntegrador"), ReadColumns(), ListLayout::RowColumn,
                      &record.nTotalIntegrador, &vRows};
    // Captured by reference, so the dump shows the rows as they are when it is called, not the
    // empty table of this moment.
    target.dumps = [&] { return IntegrationDumps(moment->sName, vRows); };
    const int nCode = ReadList(
        {QStringLiteral("GetIntegradorConf"), [=] { return SetSQLIntegradorConf(nIntegradorCod); }}, target);
    // -3 means the read found no rows. Both tables then get a single one-cell row, so cell [0][0]
    // exists and old integrations are gone.
    if (nCode == -3) {
        record.vIntegrador = {{QStringLiteral("False")}};
        record.vIntegradorParams = {{QString()}};
    }
    // On other failures both tables keep what they held before.
    if (nCode != 0)
        return nCode;
    record.vIntegrador.clear();
    record.vIntegradorParams.clear();
    // Row i of both tables belongs to the same integration; cells 0 to 9 go to the first and 10 to
    // 49 to the second.
    for (const QStringList &vRow : vRows) {
        record.vIntegrador.append(vRow.mid(0, nIntegrationColumns));
        record.vIntegradorParams.append(vRow.mid(nIntegrationColumns));
    }
    return 0;
}

QString SetSQLWebhookConf(int nWebhookCod)
{
    return BuildStatement(QStringLiteral("SetSQLWebhookConf"),
                          {{QStringLiteral("nWebhookCod"), QString::number(nWebhookCod)}}, [&] {
        return QStringLiteral("select id, active, descricao, webhook from tovi_kytagent_webhook_conf where active = ") +
               QuotedYes() + QStringLiteral(" and id = ") + SqlQuote::integer(nWebhookCod);
    });
}

int GetWebhookConf(int nWebhookCod)
{
    // The id is selected but not kept: slot 0 is active, 1 descricao and 2 webhook.
    const int nCode = ReadRecord({QStringLiteral("GetWebhookConf"), [=] { return SetSQLWebhookConf(nWebhookCod); }},
                                 FixedRowTarget<3>(QStringLiteral("MyWebhookConf.vWebhook"), MyWebhookConf.vWebhook,
                                                   {"active", "descricao", "webhook"}));
    // The marker takes the slot of the active flag; this branch leaves slots 1 and 2 alone.
    if (nCode == -3)
        MyWebhookConf.vWebhook[0] = QStringLiteral("False");
    return nCode;
}

} // namespace THelperSQL
