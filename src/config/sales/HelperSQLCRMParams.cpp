/*
 * Reads six id-and-description lists that differ only in table and destination. A constant
 * descriptor per list carries those differences, and the public pairs just hand their descriptor
 * to Build, which writes the statement, or to Read, which runs it and fills the member of
 * MyCRMParamConf. A failed read leaves its list empty.
 */
#include "config/sales/HelperSQLCRMParams.h"

#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "core/util/sql/SqlQuote.h"
#include "core/records/Variables.h"

namespace {

// One list of the family: its statement name, the table it reads and where it goes.
struct CRMParamList {
    const char *sName; // the statement's name, e.g. "GetCRMParamEnderecoConf"
    const char *sTable;
    const char *sMember; // the list's name inside MyCRMParamConf
    // A pointer to member rather than an address, so the descriptor names the list and Read
    // applies it to the global record.
    TCRMParamGeneralConf TCRMParamConf::*list;
};

const CRMParamList addressKinds{"GetCRMParamEnderecoConf", "tovi_vcrm_param_endereco_conf", "MyCRMParamEnderecoConf",
                                &TCRMParamConf::MyCRMParamEnderecoConf};
const CRMParamList phoneKinds{"GetCRMParamTelefoneConf", "tovi_vcrm_param_telefone_conf", "MyCRMParamTelefoneConf",
                              &TCRMParamConf::MyCRMParamTelefoneConf};
const CRMParamList emailKinds{"GetCRMParamEMailConf", "tovi_vcrm_param_eletronico_conf", "MyCRMParamEMailConf",
                              &TCRMParamConf::MyCRMParamEMailConf};
const CRMParamList treatments{"GetCRMParamTratamentoConf", "tovi_vcrm_param_cliente_tratamento_conf",
                              "MyCRMParamTratamentoConf", &TCRMParamConf::MyCRMParamTratamentoConf};
const CRMParamList occupations{"GetCRMParamProfissaoConf", "tovi_vcrm_param_cliente_profissao_conf",
                               "MyCRMParamProfissaoConf", &TCRMParamConf::MyCRMParamProfissaoConf};
// The statement says TipoEmpresa while the member is MyCRMParamEmpresaConf, so neither name can be
// derived from the other.
const CRMParamList companyTypes{"GetCRMParamTipoEmpresaConf", "tovi_vcrm_param_cliente_empresa_conf",
                                "MyCRMParamEmpresaConf", &TCRMParamConf::MyCRMParamEmpresaConf};

QString Build(const CRMParamList &param, int nEmpresaCod)
{
    // The logged name is the descriptor's with a prefix: GetCRMParamEMailConf becomes
    // SetSQLGetCRMParamEMailConf.
    return BuildStatement(QStringLiteral("SetSQL") + QString::fromLatin1(param.sName),
                          {{QStringLiteral("nEmpresaCod"), QString::number(nEmpresaCod)}}, [&] {
        // Company 7 and the phone descriptor give "select id, descricao from
        // tovi_vcrm_param_telefone_conf where tovi_call_empresa_conf_id = 7 and active = ..." in
        // description order. The two selected names must stay the ones Read lists as columns.
        return QStringLiteral("select id, descricao from ") + QString::fromLatin1(param.sTable) +
               QStringLiteral(" where tovi_call_empresa_conf_id = ") + SqlQuote::integer(nEmpresaCod) +
               QStringLiteral(" and active = ") + QuotedYes() + QStringLiteral(" order by descricao asc;");
    });
}

// Returns ReadList's code unchanged; anything but 0 counts as failure.
int Read(const CRMParamList &param, int nEmpresaCod)
{
    TCRMParamGeneralConf &list = MyCRMParamConf.*param.list;
    const ListTarget target{QStringLiteral("MyCRMParamConf.") + QString::fromLatin1(param.sMember),
                            QStringLiteral("vCRMParamGeneral"),
                            ListColumns({QStringLiteral("id"), QStringLiteral("descricao")}), ListLayout::ColumnRow,
                            &list.nTotalCRMParamGeneral, &list.vCRMParamGeneral};
    // The lambda refers to the descriptor and the company by reference, which is enough while this
    // call lasts.
    const int nCode = ReadList({QString::fromLatin1(param.sName), [&] { return Build(param, nEmpresaCod); }}, target);
    // A list that could not be read is empty, not the previous login's.
    if (nCode != 0) {
        // Count and rows are reset together, so code that loops up to the total never meets a
        // missing row.
        list.nTotalCRMParamGeneral = 0;
        list.vCRMParamGeneral.clear();
    }
    return nCode;
}

} // namespace

namespace THelperSQL {

QString SetSQLGetCRMParamEnderecoConf(int nEmpresaCod) { return Build(addressKinds, nEmpresaCod); }
int GetCRMParamEnderecoConf(int nEmpresaCod) { return Read(addressKinds, nEmpresaCod); }

QString SetSQLGetCRMParamTelefoneConf(int nEmpresaCod) { return Build(phoneKinds, nEmpresaCod); }
int GetCRMParamTelefoneConf(int nEmpresaCod) { return Read(phoneKinds, nEmpresaCod); }

QString SetSQLGetCRMParamEMailConf(int nEmpresaCod) { return Build(emailKinds, nEmpresaCod); }
int GetCRMParamEMailConf(int nEmpresaCod) { return Read(emailKinds, nEmpresaCod); }

QString SetSQLGetCRMParamTratamentoConf(int nEmpresaCod) { return Build(treatments, nEmpresaCod); }
int GetCRMParamTratamentoConf(int nEmpresaCod) { return Read(treatments, nEmpresaCod); }

QString SetSQLGetCRMParamProfissaoConf(int nEmpresaCod) { return Build(occupations, nEmpresaCod); }
int GetCRMParamProfissaoConf(int nEmpresaCod) { return Read(occupations, nEmpresaCod); }

QString SetSQLGetCRMParamTipoEmpresaConf(int nEmpresaCod) { return Build(companyTypes, nEmpresaCod); }
int GetCRMParamTipoEmpresaConf(int nEmpresaCod) { return Read(companyTypes, nEmpresaCod); }

} // namespace THelperSQL
