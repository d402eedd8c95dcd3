/*
 * Answers yes/no questions about an optional contact field by turning its enum value into a column
 * name, finding the first configuration row with that name and reading one flag column from it.
 * Both questions go through Answer and differ only in column and default, so a field without a row
 * is visible and editable.
 */
#include "crm/contact_view/rows/ContactFieldRules.h"

#include "core/util/Util.h"

#include <array>

namespace {

// Indexed by the numeric value of the enum, so the order must follow it; a name inserted midway
// shifts the fields after it.
constexpr std::array<const char *, 26> vKeys{
    "documento02",         "documento03",        "tovi_vcrm_param_cliente_tratamento_conf_id",
    "descricao02",         "apelido",            "codigoext",
    "pf_estado_civil",     "pj_tipo_empresa",    "pf_data_nascimento",
    "pf_local_nascimento", "pf_nacionalidade",   "pf_rg_org_exp",
    "pf_rg_data_emissao",  "pf_filiacao_mae",    "pf_filiacao_pai",
    "pf_dependentes",      "pf_profissao",       "pf_renda",
    "valor_patrimonio",    "pj_porte",           "pj_funcionarios",
    "pj_segmento",         "pj_faturamento_mensal", "pj_beneficiario_final",
    "receber_emails_act",  "receber_correspondencias_act"};

constexpr int nActiveColumn = 1;
constexpr int nFieldColumn = 2;
constexpr int nReadOnlyColumn = 4;

QString Cell(const TContactsFieldsConf &conf, int nColumn, int nRow)
{
    // The table is stored column first. A cell beyond either bound reads as empty text.
    if (nColumn >= conf.vContactsFields.size() || nRow >= conf.vContactsFields[nColumn].size())
        return QString();
    return conf.vContactsFields[nColumn][nRow];
}

// The flag column of the first row that names the field, or the default.
bool Answer(const TContactsFieldsConf &conf, TCRM_Contacts_Fields_OPT tField, int nColumn, bool bDefault)
{
    const QString sKey = ContactFieldRules::Key(tField).trimmed().toUpper();
    if (sKey.isEmpty())
        return bDefault;
    for (int r = 0; r < conf.nTotalContactsFields; ++r)
        if (Cell(conf, nFieldColumn, r).trimmed().toUpper() == sKey)
            return TUtil::StrToBoolEx(Cell(conf, nColumn, r));
    return bDefault;
}

} // namespace

namespace ContactFieldRules {

QString Key(TCRM_Contacts_Fields_OPT tField)
{
    // A negative value turns into a huge unsigned one, so the single comparison below rejects both
    // ends.
    const auto n = static_cast<std::size_t>(tField);
    return n < vKeys.size() ? QString::fromLatin1(vKeys[n]) : QString();
}

bool IsVisible(const TContactsFieldsConf &conf, TCRM_Contacts_Fields_OPT tField)
{
    return Answer(conf, tField, nActiveColumn, true);
}

bool IsReadOnly(const TContactsFieldsConf &conf, TCRM_Contacts_Fields_OPT tField)
{
    return Answer(conf, tField, nReadOnlyColumn, false);
}

} // namespace ContactFieldRules
