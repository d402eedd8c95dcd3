/*
 * Checks how one lead is gathered into the numbered slots of a TLeadsViewValues. SetUp loads the
 * campaign and mailing lists, then seeds lead 920001 with three phones and contact 92001 with two
 * phones and two e-mails. Each test calls LeadMainInfo::GetLeadMainInfoValues and reads the result
 * through Slot. The custom fields also depend on the global MyCampaignsConf, whose label columns
 * one test edits after SetUp has loaded them.
 */
#include "support/DevDatabaseFixture.h"

#include "config/sales/HelperSQLCampaigns.h"
#include "core/records/ConfigListsCRM.h"
#include "core/records/Variables.h"
#include "crm/leads/data/LeadMainInfoRead.h"

namespace {

// A lead of the preview campaign linked to a contact with two phones and two
// e-mails, with three phones of its own: one never dialled nor classified.
class LeadMainInfoReadTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        MyLoginConf.sAgenteCod = QStringLiteral("4901");
        ASSERT_EQ(THelperSQL::GetCampaignsConf(1), 0);
        ASSERT_EQ(THelperSQL::GetMailingsConf(1), 0);
        const QString sRemove =
            QStringLiteral("DELETE FROM tovi_vcrm_cliente_telefone_conf WHERE tovi_vcrm_cliente_conf_id = 92001; "
                           "DELETE FROM tovi_vcrm_cliente_email_conf WHERE tovi_vcrm_cliente_conf_id = 92001; "
                           "DELETE FROM tovi_vcrm_cliente_conf WHERE id = 92001; "
                           "DELETE FROM tovi_disc_mailing_new_list_tel WHERE tovi_disc_mailing_new_list_id = 920001; "
                           "DELETE FROM tovi_disc_mailing_new_list WHERE id = 920001");
        // Each DELETE runs on its own and is also given as its own cleanup. The split needs "; "
        // to appear only between the statements.
        for (const QString &sStatement : sRemove.split(QStringLiteral("; ")))
            ExecWithCleanup(sStatement, sStatement);
        Run(QStringLiteral("INSERT INTO tovi_vcrm_cliente_conf (id, descricao01, descricao02, documento01, "
                            "tovi_call_empresa_conf_id) VALUES (92001, 'Renata', 'Lopes', '12345678909', 1)"));
        // The second phone and e-mail come first by priority.
        Run(QStringLiteral("INSERT INTO tovi_vcrm_cliente_telefone_conf (tovi_vcrm_cliente_conf_id, telefone, "
                            "prioridade) VALUES (92001, '1130000002', 2), (92001, '1130000001', 1)"));
        Run(QStringLiteral("INSERT INTO tovi_vcrm_cliente_email_conf (tovi_vcrm_cliente_conf_id, email, prioridade) "
                            "VALUES (92001, 'segundo@exemplo.com', 2), (92001, 'renata@exemplo.com', 1)"));
        // The import time lies 40 days back for the age check, and the second custom field holds
        // the "#" that also separates the parts of a slot.
        Run(QStringLiteral("INSERT INTO tovi_disc_mailing_new_list (id, active, nome, email, cpf, pedido, "
                            "is_importacao_datahora, is_origem, visualizado_act, contatado_act, is_retry, "
                            "tovi_pabx_serv_fila_universal_ctr_id, tovi_disc_campanha_conf_id, tovi_disc_mailing_conf_id, "
                            "tovi_vcrm_cliente_conf_id, tovi_work_colaborador_conf_id, tovi_call_empresa_conf_id, "
                            "is_campo_01, is_campo_02, is_last_dial_data, codigo) VALUES (920001, 'Y', 'Renata Lopes', "
                            "'renata@exemplo.com', '12345678909', 'P-1', NOW() - INTERVAL 40 DAY, 3, 'Y', 'N', 2, 1, "
                            "96, 96, 92001, '4901', 1, 'Ouro', 'a#b', '2026-12-14 10:30:00', 'EXT-9')"));
        // Inserted as positions 3, 1, 2, so an ordered result must come from indice. The NULL
        // columns show whether a phone without a dial date or classification survives the joining
        // of its fields.
        Run(QStringLiteral("INSERT INTO tovi_disc_mailing_new_list_tel (active, tovi_disc_mailing_new_list_id, indice, "
                            "telefone, is_last_dial_data, is_retry, tovi_pabx_serv_fila_universal_classificacao_conf_id, "
                            "tovi_pabx_serv_fila_universal_classificacao_sub_conf_id) VALUES "
                            "('N', 920001, 3, '21999990003', NULL, 0, NULL, NULL), "
                            "('Y', 920001, 1, '11999990001', '2026-12-14 10:30:00', 2, 51, 51), "
                            "('Y', 920001, 2, '11999990002', NULL, 0, NULL, NULL)"));
    }

    // ASSERT_TRUE leaves only Run when it fails; SetUp goes on with the next statement, so the
    // first failure reported may explain the later ones.
    static void Run(const QString &sSQL)
    {
        ASSERT_TRUE(Exec(sSQL)) << sSQL.toStdString();
    }

    static const QString &Slot(const TLeadsViewValues &values, int nSlot)
    {
        return values.vLeadPersonalValue[static_cast<std::size_t>(nSlot)];
    }
};

TEST_F(LeadMainInfoReadTest, TheLeadsRowPhonesContactAndLookUpsFillTheirSlots)
{
    TLeadsViewValues values;
    ASSERT_TRUE(LeadMainInfo::GetLeadMainInfoValues(values, QStringLiteral("0000920001")));
    // One row in all, although the lead has three phones and its contact two phones and two
    // e-mails.
    EXPECT_EQ(values.nTotalLeadPersonalValue, 1);
    EXPECT_EQ(Slot(values, LEAD_VIEW_COD), QStringLiteral("920001"));
    EXPECT_EQ(Slot(values, LEAD_VIEW_NOME), QStringLiteral("Renata Lopes"));
    EXPECT_EQ(Slot(values, LEAD_VIEW_MAILING_DESC), QStringLiteral("Leads Preview"));
    EXPECT_EQ(Slot(values, LEAD_VIEW_CAMPANHA_DESC), QStringLiteral("Preview Vendas"));
    EXPECT_EQ(Slot(values, LEAD_VIEW_PERSISTENCIA), QStringLiteral("2"));
    EXPECT_EQ(Slot(values, LEAD_VIEW_MAILING_PERSISTENCIA), QStringLiteral("3"));
    EXPECT_EQ(Slot(values, LEAD_VIEW_CODIGO_EXTERNO), QStringLiteral("EXT-9"));
    EXPECT_EQ(Slot(values, LEAD_VIEW_FILA), QStringLiteral("1"));
    EXPECT_TRUE(Slot(values, LEAD_VIEW_AUTODIAL_ACT).isEmpty());
    // Forty days old: past the 838 hours the time type would stop at.
    EXPECT_GE(Slot(values, LEAD_VIEW_CADASTRADO).toLongLong(), 40LL * 24 * 3600);

    // Every phone in the order of its position, the never-dialled ones too,
    // seven fields each.
    const QStringList vPhones = Slot(values, LEAD_VIEW_TELEFONES).split(u'|');
    ASSERT_EQ(vPhones.size(), 3) << Slot(values, LEAD_VIEW_TELEFONES).toStdString();
    for (const QString &sPhone : vPhones)
        EXPECT_EQ(sPhone.split(u'#').size(), 7) << sPhone.toStdString();
    EXPECT_TRUE(vPhones[0].startsWith(QStringLiteral("Y#"))) << vPhones[0].toStdString();
    // The first part is the active flag, and the last five are number, last dial time, is_retry,
    // classification and sub-classification. The second part is not pinned down here.
    EXPECT_TRUE(vPhones[0].endsWith(QStringLiteral("#11999990001#2026-12-14 10:30:00#2#51#51"))) << vPhones[0].toStdString();
    // The NULL date and classifications come out as empty parts, so the seven-part form holds:
    // after the number come an empty date, 0 and two empty parts.
    EXPECT_TRUE(vPhones[1].endsWith(QStringLiteral("#11999990002##0##"))) << vPhones[1].toStdString();
    EXPECT_TRUE(vPhones[2].startsWith(QStringLiteral("N#"))) << vPhones[2].toStdString();

    // The contact gives one row: its first phone and e-mail by priority.
    EXPECT_EQ(Slot(values, LEAD_VIEW_CONTACT_ID), QStringLiteral("92001"));
    EXPECT_EQ(Slot(values, LEAD_VIEW_CONTACT_NAME), QStringLiteral("Renata"));
    EXPECT_EQ(Slot(values, LEAD_VIEW_CONTACT_PHONE), QStringLiteral("1130000001"));
    EXPECT_EQ(Slot(values, LEAD_VIEW_CONTACT_EMAIL), QStringLiteral("renata@exemplo.com"));
}

TEST_F(LeadMainInfoReadTest, CustomFieldsCarryTheCampaignsLabelOrStayBare)
{
    // A reference to the global list, so the edits below are what the reader sees. It is indexed
    // by column first, then by campaign row.
    TBidimensionalStringArray &v = MyCampaignsConf.vCampaigns;
    const qsizetype nRow = v.value(1).indexOf(QStringLiteral("96"));
    ASSERT_GE(nRow, 0);
    // Adds columns until index 12 exists, each as long as column 1 so that nRow is valid in it.
    while (v.size() <= 12)
        v.append(QStringList(v[1].size(), QString()));
    // Column 10 + k names custom field k, so 11 and 12 label is_campo_01 and is_campo_02.
    v[11][nRow] = QStringLiteral("Plano");
    v[12][nRow] = QStringLiteral("Código");

    TLeadsViewValues values;
    ASSERT_TRUE(LeadMainInfo::GetLeadMainInfoValues(values, QStringLiteral("920001")));
    EXPECT_EQ(Slot(values, LEAD_VIEW_FIRST_CUSTOM), QStringLiteral("Y#Plano#Ouro"));
    // A value holding "#" is kept as stored.
    EXPECT_EQ(Slot(values, LEAD_VIEW_FIRST_CUSTOM + 1), QStringLiteral("Y#Código#a#b"));
    // Nothing was seeded for the third field, so its slot is empty, without even a flag.
    EXPECT_EQ(Slot(values, LEAD_VIEW_FIRST_CUSTOM + 2), QString());
}

// A read that cannot run or finds nothing leaves none of the lead read
// before, so that the view never shows it under another id.
TEST_F(LeadMainInfoReadTest, AFailedOrEmptyReadLeavesNothingOfTheLeadBefore)
{
    // Five ids are malformed; the last is well formed but has no lead. Both kinds must return
    // false.
    const QString vRefused[] = {QStringLiteral("920001abc"), QStringLiteral("920001 or 1=1"),
                                QStringLiteral("' or ''='"), QStringLiteral("-920001"), QString(),
                                QStringLiteral("999999999")};
    for (const QString &sId : vRefused) {
        TLeadsViewValues values;
        // A good read fills the record first, so the empty slots afterwards are the work of the
        // refused read.
        ASSERT_TRUE(LeadMainInfo::GetLeadMainInfoValues(values, QStringLiteral("920001")));
        EXPECT_FALSE(LeadMainInfo::GetLeadMainInfoValues(values, sId)) << sId.toStdString();
        EXPECT_EQ(values.nTotalLeadPersonalValue, 0) << sId.toStdString();
        EXPECT_TRUE(Slot(values, LEAD_VIEW_NOME).isEmpty()) << sId.toStdString();
    }
    EXPECT_FALSE(LogLinesWith(QStringLiteral("3102 - ")).isEmpty());
}

} // namespace
