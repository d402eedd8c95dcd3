/*
 * Builds the statements for a company's chat engines and for the engine and queue pairs of an
 * agent's team, and reads their rows into global lists. One column list feeds both the engine
 * statement and its target, so the two name the same columns. The pair statement fetches codes
 * only; the other cells are looked up by engine code while the rows are read. Each Get method
 * passes its statement builder to ReadList as a lambda and returns the code it gets back.
 */
#include "config/lists/HelperSQLChatEngines.h"

#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"

#include <QStringList>

namespace {

// The seven standard fields of the customer's identification form, in column order.
const char *const vStandardFormFields[] = {"nome", "email", "cpf", "codigo", "pedido", "telefone", "mensagem"};
// Gives campo_01 to campo_20, with three columns each: 60 of the engine's columns.
constexpr int nCustomFormFields = 20;

// The three columns of a form field: shown, caption, mandatory.
void AppendFormField(QStringList &vColumns, const QString &sField)
{
    // "nome" becomes int_nome_act, int_nome_descricao and int_nome_obg, in this order.
    for (const char *sPart : {"_act", "_descricao", "_obg"})
        vColumns.append(QStringLiteral("int_") + sField + QString::fromLatin1(sPart));
}

// The 103 columns of an engine in the list's column order; each is read by its name.
QStringList EngineColumns()
{
    // The order matters beyond the statement: a name's position is its first index in the [column,
    // row] list. After 12 leading columns, 21 standard and 60 custom form columns, the closing
    // block starts at index 93, which puts tipo at 97. A name added in the middle shifts the index
    // of those behind it.
    QStringList vColumns{QStringLiteral("id"), QStringLiteral("active"), QStringLiteral("descricao"),
                         QStringLiteral("nsalas"), QStringLiteral("wrapuptime"), QStringLiteral("desconexao_auto_act"),
                         QStringLiteral("desconexao_auto_tmp"), QStringLiteral("desconexao_auto_msg"),
                         QStringLiteral("desconexao_calendario_msg"), QStringLiteral("desconexao_normal_act"),
                         QStringLiteral("desconexao_normal_msg"), QStringLiteral("gerar_mailing_act")};
    for (const char *sField : vStandardFormFields)
        AppendFormField(vColumns, QString::fromLatin1(sField));
    // Width 2 with a "0" fill turns 1 into campo_01 and leaves 20 as campo_20; without the fill
    // the first nine names would not match their columns.
    for (int n = 1; n <= nCustomFormFields; ++n)
        AppendFormField(vColumns, QStringLiteral("campo_%1").arg(n, 2, 10, QLatin1Char('0')));
    vColumns << QStringLiteral("tovi_disc_mailing_new_list_id") << QStringLiteral("tovi_call_empresa_conf_id")
             << QStringLiteral("tovi_call_empresa_calendario_conf_id") << QStringLiteral("domainpath")
             << QStringLiteral("tipo") << QStringLiteral("attach_size_webchat") << QStringLiteral("attach_size_facebook")
             << QStringLiteral("attach_size_telegram") << QStringLiteral("attach_size_whatsapp")
             << QStringLiteral("attach_exts");
    return vColumns;
}

// The look-up answers through sValue. It starts empty, so a look-up that writes nothing gives an
// empty cell. Container 7 is the chat-engine list.
QString EngineInfo(quint8 nSelector, const QString &sMotorCod)
{
    QString sValue;
    TUtil::GetGenericInfoAboutAContainer(7, nSelector, sMotorCod, QString(), sValue);
    return sValue;
}

} // namespace

namespace THelperSQL {

QString SetSQLGetChatsConf(int nEmpresaCod)
{
    return BuildStatement(QStringLiteral("SetSQLGetChatsConf"),
                          {{QStringLiteral("nEmpresaCod"), QString::number(nEmpresaCod)}}, [&] {
        // The type comes fourth in the statement; the list keeps it by name in its own column.
        QStringList vSelected = EngineColumns();
        // Removed before it is inserted again, so the name is selected once; index 3 is the place
        // right after id, active and descricao.
        vSelected.removeOne(QStringLiteral("tipo"));
        vSelected.insert(3, QStringLiteral("tipo"));
        return QStringLiteral("select ") + vSelected.join(QStringLiteral(", ")) +
               QStringLiteral(" from tovi_chat_motor_conf where tovi_call_empresa_conf_id = ") +
               SqlQuote::integer(nEmpresaCod) + QLatin1Char(';');
    });
}

int GetChatsConf(int nEmpresaCod)
{
    const ListTarget target{QStringLiteral("MyChatsConf"), QStringLiteral("vChats"), ListColumns(EngineColumns()),
                            ListLayout::ColumnRow, &MyChatsConf.nTotalChats, &MyChatsConf.vChats, true, {}, 2};
    return ReadList({QStringLiteral("GetChatsConf"), [=] { return SetSQLGetChatsConf(nEmpresaCod); }}, target);
}

QString SetSQLGetChatMotorSaidaConf(int nEquipeCod, int nEmpresaCod)
{
    return BuildStatement(QStringLiteral("SetSQLGetChatMotorSaidaConf"),
                          {{QStringLiteral("nEquipeCod"), QString::number(nEquipeCod)},
                           {QStringLiteral("nEmpresaCod"), QString::number(nEmpresaCod)}},
                          [&] {
        // The where clause tests hasm and fila, so queues without an engine link drop out in spite
        // of the left joins. An engine that serves two of the team's queues gives two rows, one
        // for each FilaCod.
        return QStringLiteral("select hasm.tovi_chat_motor_conf_id as MotorCod, fila.id as FilaCod "
                              "from tovi_work_equipe_has_fila as hasf "
                              "left join tovi_pabx_serv_fila_universal_ctr as fila "
                              "on hasf.tovi_pabx_serv_fila_universal_ctr_id = fila.id "
                              "left join tovi_chat_motor_has_fila_universal as hasm "
                              "on fila.id = hasm.tovi_pabx_serv_fila_universal_ctr_id "
                              "where hasm.active = ") +
               QuotedYes() + QStringLiteral(" and fila.active = ") + QuotedYes() +
               QStringLiteral(" and hasf.active = ") + QuotedYes() + QStringLiteral(" and hasf.tovi_work_equipe_conf_id = ") +
               SqlQuote::integer(nEquipeCod) + QStringLiteral(" and hasf.chat_atendimento_act = ") + QuotedYes() +
               QStringLiteral(" and fila.tovi_call_empresa_conf_id = ") + SqlQuote::integer(nEmpresaCod) +
               QStringLiteral(" and fila.chat_active = ") + QuotedYes() + QLatin1Char(';');
    });
}

int GetChatMotorSaidaConf(int nEquipeCod, int nEmpresaCod)
{
    // Description, switch and type of the row's engine, from the chat-engine list.
    const auto engine = [](quint8 nSelector) {
        // Cell 0 of the row is MotorCod, so that column has to stay first in the list below; moved
        // elsewhere, the look-ups would search by another value.
        return [nSelector](const QStringList &vRowCells) { return EngineInfo(nSelector, vRowCells.value(0)); };
    };
    std::vector<ListColumn> vColumns{{QStringLiteral("MotorCod")},
                                     {QStringLiteral("MotorDesc"), engine(0)},
                                     {QStringLiteral("MotorActive"), engine(2)},
                                     {QStringLiteral("MotorTipo"), engine(17)},
                                     {QStringLiteral("FilaCod")}};
    const ListTarget target{QStringLiteral("MyChatMotorSaidaConf"), QStringLiteral("vMotores"), std::move(vColumns),
                            ListLayout::ColumnRow, &MyChatMotorSaidaConf.nTotalMotores,
                            &MyChatMotorSaidaConf.vMotores, true};
    return ReadList({QStringLiteral("GetChatMotorSaidaConf"),
                     [=] { return SetSQLGetChatMotorSaidaConf(nEquipeCod, nEmpresaCod); }},
                    target);
}

} // namespace THelperSQL
