#include "CRMSalesFixture.h"

#include "config/sales/HelperSQLCRMParams.h"
#include "core/records/Variables.h"

namespace {

using CRMParamsTest = CRMSalesFixture;

struct ParamCase {
    int (*read)(int);
    const TCRMParamGeneralConf &list;
    const char *sMember;
    QStringList vDescriptions; // the demo company's active rows, in order of description
};

TEST_F(CRMParamsTest, EachListHoldsTheCompanysActiveRowsByDescription)
{
    const ParamCase vCases[] = {
        {THelperSQL::GetCRMParamEnderecoConf, MyCRMParamConf.MyCRMParamEnderecoConf, "MyCRMParamEnderecoConf",
         {QStringLiteral("Comercial"), QStringLiteral("Residencial")}},
        {THelperSQL::GetCRMParamTelefoneConf, MyCRMParamConf.MyCRMParamTelefoneConf, "MyCRMParamTelefoneConf",
         {QStringLiteral("Celular"), QStringLiteral("Fixo")}},
        {THelperSQL::GetCRMParamEMailConf, MyCRMParamConf.MyCRMParamEMailConf, "MyCRMParamEMailConf",
         {QStringLiteral("Pessoal"), QStringLiteral("Trabalho")}},
        {THelperSQL::GetCRMParamTratamentoConf, MyCRMParamConf.MyCRMParamTratamentoConf, "MyCRMParamTratamentoConf",
         {QStringLiteral("Senhor"), QStringLiteral("Senhora")}},
        {THelperSQL::GetCRMParamProfissaoConf, MyCRMParamConf.MyCRMParamProfissaoConf, "MyCRMParamProfissaoConf",
         {QStringLiteral("Engenheira"), QStringLiteral("Professor")}},
        {THelperSQL::GetCRMParamTipoEmpresaConf, MyCRMParamConf.MyCRMParamEmpresaConf, "MyCRMParamEmpresaConf",
         {QStringLiteral("LTDA"), QStringLiteral("MEI")}},
    };
    for (const ParamCase &param : vCases) {
        SCOPED_TRACE(param.sMember);
        ASSERT_EQ(param.read(1), 0);
        EXPECT_EQ(param.list.nTotalCRMParamGeneral, 2);
        ASSERT_EQ(param.list.vCRMParamGeneral.size(), 2);
        EXPECT_EQ(param.list.vCRMParamGeneral[1], param.vDescriptions);
        const QString sDump = QStringLiteral("MyCRMParamConf.") + QString::fromLatin1(param.sMember) +
                              QStringLiteral(".vCRMParamGeneral[1, 1]descricao::") + param.vDescriptions[1] +
                              QStringLiteral("\r\n");
        EXPECT_FALSE(LogLinesWith(sDump).isEmpty());

        EXPECT_EQ(param.read(Id(0)), -3);
        EXPECT_EQ(param.list.nTotalCRMParamGeneral, 0);
        EXPECT_TRUE(param.list.vCRMParamGeneral.isEmpty());
    }
    // The inactive address kind is not offered; ids follow their descriptions.
    EXPECT_EQ(MyCRMParamConf.MyCRMParamEnderecoConf.nTotalCRMParamGeneral, 0);
    ASSERT_EQ(THelperSQL::GetCRMParamEnderecoConf(1), 0);
    EXPECT_EQ(MyCRMParamConf.MyCRMParamEnderecoConf.vCRMParamGeneral[0],
              (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
}

// The demo's e-mail kinds are kinds the contact view reads back as e-mails:
// a contact's internet rows of kinds 0 to 2 are its web site, Facebook and
// LinkedIn, so an e-mail stored with such a kind would come back as one of them.
TEST_F(CRMParamsTest, TheEMailKindsStayClearOfTheWebSiteAndNetworkKinds)
{
    ASSERT_EQ(THelperSQL::GetCRMParamEMailConf(1), 0);
    const TCRMParamGeneralConf &list = MyCRMParamConf.MyCRMParamEMailConf;
    ASSERT_EQ(list.nTotalCRMParamGeneral, 2);
    for (const QString &sID : list.vCRMParamGeneral[0])
        EXPECT_GE(sID.toInt(), 3) << sID.toStdString();
}

// A login whose read fails must not offer the kinds of the login before.
TEST_F(CRMParamsTest, FailedReadEmptiesTheList)
{
    ASSERT_EQ(THelperSQL::GetCRMParamTelefoneConf(1), 0);
    ASSERT_EQ(MyCRMParamConf.MyCRMParamTelefoneConf.nTotalCRMParamGeneral, 2);
    MyConfigInfo.nDatabasePort = ClosedPort();
    EXPECT_EQ(THelperSQL::GetCRMParamTelefoneConf(1), -2);
    EXPECT_EQ(MyCRMParamConf.MyCRMParamTelefoneConf.nTotalCRMParamGeneral, 0);
    EXPECT_TRUE(MyCRMParamConf.MyCRMParamTelefoneConf.vCRMParamGeneral.isEmpty());
}

TEST_F(CRMParamsTest, StatementNamesTheCompanyAndTheSwitch)
{
    EXPECT_EQ(THelperSQL::SetSQLGetCRMParamTipoEmpresaConf(7),
              QStringLiteral("select id, descricao from tovi_vcrm_param_cliente_empresa_conf"
                             " where tovi_call_empresa_conf_id = 7 and active = 'Y' order by descricao asc;"));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("THelperSQL.SetSQLGetCRMParamTipoEmpresaConf: Received Parameters(nEmpresaCod::7)"))
                     .isEmpty());
}

} // namespace
