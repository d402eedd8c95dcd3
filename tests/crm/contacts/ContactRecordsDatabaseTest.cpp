/*
 * Reads a contact's appointments, proposals, tickets and notes through THelperSQL from the
 * development database and compares each list with rows inserted for the test. The fixture gives
 * contact 93990 rows that differ in state, type, status and agent, so that filters, order and
 * fallback names all show in the result. A read returns 0 and fills the record it is given, or
 * returns -1 and leaves it empty. Each insert is paired with a delete by contact id, so rows of
 * other contacts stay untouched.
 */
#include "support/DevDatabaseFixture.h"

#include "core/records/Variables.h"
#include "crm/contacts/records/ContactHistoryNotes.h"
#include "crm/contacts/records/ContactRecordReads.h"
#include "crm/contacts/records/ContactRecordRows.h"

#include <QStringList>

namespace {

// Contact 93990 of no contact row, with appointments of every state,
// proposals and tickets of its own.
class ContactRecordsDatabaseTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        // The state, type and status names are compared in Portuguese, so the language is set
        // before a test reads or names anything.
        nLanguage = LANGUAGE_BR;
        // The column motivo carries the state: 0 is active, 1 concluded, 2 cancelled and 3 done
        // ahead of time. The days do not follow the ids, so a list sorted by id would fail the
        // order test. Row 93905 has no type, and row 93901 was created by 99999, who is not in the
        // users list.
        ExecWithCleanup(
            QStringLiteral(
                "INSERT INTO tovi_vcrm_cliente_compromisso_conf (id, active, datahora, data, horainicio, horatermino, "
                "tipo, local, assunto, motivo, criado_por, tovi_work_colaborador_conf_id, tovi_agenda_contato_ctrl_id) "
                "VALUES (93901, 'Y', NOW(), '2027-02-01', '09:00:00', '09:30:00', 1, 'No telefone', 'Ativo', 0, "
                "'99999', '311', 93990), "
                "(93902, 'N', NOW(), '2026-11-10', '14:00:00', '15:00:00', 3, '', 'Concluido', 1, '311', '311', 93990), "
                "(93903, 'N', NOW(), '2026-11-12', '08:00:00', '08:15:00', 1, '', 'Antecipado', 3, '311', '311', 93990), "
                "(93904, 'N', NOW(), '2026-11-14', '16:00:00', '16:30:00', 2, '', 'Cancelado', 2, '311', '311', 93990), "
                "(93905, 'Y', NOW(), '2026-12-28', '11:00:00', '11:30:00', NULL, '', 'Sem tipo', 0, '311', '311', 93990)"),
            QStringLiteral("DELETE FROM tovi_vcrm_cliente_compromisso_conf WHERE tovi_agenda_contato_ctrl_id = 93990"));
        // Of the three proposals, 93902 is inactive and must be left out. 93903 names a status and
        // an agent that have no entry in the lists, while 93901 is complete and carries an
        // external code.
        ExecWithCleanup(
            QStringLiteral("INSERT INTO tovi_vcrm_sales_pedido_ctrl (id, active, datahora, valor_total, codigo_externo, "
                           "tovi_work_colaborador_conf_id, tovi_vcrm_cliente_conf_id, "
                           "tovi_vcrm_sales_pedido_status_conf_id) VALUES "
                           "(93901, 'Y', '2026-11-20 14:05:00', 1234.5, 'ERP-778', 311, 93990, 1), "
                           "(93902, 'N', '2026-11-21 14:05:00', 10, NULL, 311, 93990, 1), "
                           "(93903, 'Y', '2026-12-04 16:45:00', 0, NULL, 99999, 93990, 77)"),
            QStringLiteral("DELETE FROM tovi_vcrm_sales_pedido_ctrl WHERE tovi_vcrm_cliente_conf_id = 93990"));
        // The two tickets have different statuses, 93203 and 93201, which the ticket test expects
        // as "Fechado" and "Aberto".
        ExecWithCleanup(
            QStringLiteral("INSERT INTO tovi_vcrm_ticket_ctrl (id, datahora_abertura, descricao, "
                           "tovi_work_colaborador_conf_id, tovi_vcrm_cliente_conf_id, tovi_vcrm_ticket_status_conf_id) "
                           "VALUES (93901, '2026-10-01 08:00:00', 'Troca de aparelho', 311, 93990, 93203), "
                           "(93902, '2026-12-10 17:00:00', 'Sem sinal', 2, 93990, 93201)"),
            QStringLiteral("DELETE FROM tovi_vcrm_ticket_ctrl WHERE tovi_vcrm_cliente_conf_id = 93990"));
    }
};

TEST_F(ContactRecordsDatabaseTest, AppointmentsAreListedNewestDayFirstWithTheirStatesTypesAndNames)
{
    TContactsViewDatebook datebook;
    ASSERT_EQ(THelperSQL::GetContactDatebookList(QStringLiteral("93990"), datebook), 0);
    ASSERT_EQ(datebook.nTotalContactDatebook, 5);
    struct Row {
        const char *sId, *sState, *sType;
    };
    // By day the order is 2027-02-01, 2026-12-28, 2026-11-14, 2026-11-12, 2026-11-10, which gives
    // the ids 93901, 93905, 93904, 93903, 93902. The NULL type of 93905 reads as "Pessoal", and
    // types 1, 2 and 3 as "Telefone", "E-Mail" and "Conferência".
    const Row expected[] = {{"93901", "Ativo", "Telefone"},
                            {"93905", "Ativo", "Pessoal"},
                            {"93904", "Cancelado", "E-Mail"},
                            {"93903", "Antecipado", "Telefone"},
                            {"93902", "Concluído", "Conferência"}};
    // The count asserted above keeps r inside the rows that were read.
    for (std::size_t r = 0; r < std::size(expected); ++r) {
        const std::array<QString, 30> &row = datebook.vContactDatebookValue[r];
        EXPECT_EQ(row[CONTACT_DATEBOOK_ID], QLatin1String(expected[r].sId));
        EXPECT_EQ(ContactRecordRows::AppointmentStateName(ContactRecordRows::AppointmentState(row)),
                  QString::fromUtf8(expected[r].sState))
            << r;
        EXPECT_EQ(ContactRecordRows::AppointmentTypeName(row[CONTACT_DATEBOOK_TYPE]), QString::fromUtf8(expected[r].sType))
            << r;
    }
    const std::array<QString, 30> &first = datebook.vContactDatebookValue[0];
    EXPECT_EQ(first[CONTACT_DATEBOOK_DATA], QStringLiteral("2027-02-01"));
    EXPECT_EQ(first[CONTACT_DATEBOOK_START], QStringLiteral("09:00:00"));
    // Creators and queues not in the lists are named " - ".
    EXPECT_EQ(first[CONTACT_DATEBOOK_CREATED_BY_NAME], QStringLiteral(" - "));
    // The last of the row's 30 columns holds the queue's name. The insert sets no queue, so the
    // fallback shows.
    EXPECT_EQ(first[29], QStringLiteral(" - "));
}

TEST_F(ContactRecordsDatabaseTest, OnlyActiveProposalsAreListedHighestFirstWithTheirStatusAndAgentNames)
{
    TContactsViewOrders orders;
    ASSERT_EQ(THelperSQL::GetContactOrdersList(QStringLiteral("93990"), orders), 0);
    ASSERT_EQ(orders.nTotalContactOrders, 2);
    // Proposal ids come padded to ten digits, 93903 as "0000093903", whereas the ticket list gives
    // its ids unpadded. Code that compares the two forms has to compare them as numbers.
    EXPECT_EQ(orders.vContactOrdersValue[0][0], QStringLiteral("0000093903"));
    // The stored 2026-12-04 16:45:00 is shown day first and without its seconds.
    EXPECT_EQ(orders.vContactOrdersValue[0][1], QStringLiteral("04/12/2026 16:45"));
    // A status the company does not have and an agent not in the users list.
    EXPECT_EQ(orders.vContactOrdersValue[0][2], QStringLiteral(" - "));
    EXPECT_EQ(orders.vContactOrdersValue[0][4], QStringLiteral(" - "));
    EXPECT_EQ(orders.vContactOrdersValue[1][0], QStringLiteral("0000093901"));
    EXPECT_EQ(orders.vContactOrdersValue[1][5], QStringLiteral("ERP-778"));
    // The total is compared as a number, so the count of decimals in the text does not matter:
    // "1234.5" and "1234.50" both pass.
    EXPECT_EQ(orders.vContactOrdersValue[1][3].toDouble(), 1234.5);
}

TEST_F(ContactRecordsDatabaseTest, TicketsAreListedHighestFirstWithTheirStatus)
{
    TContactsViewTickets tickets;
    ASSERT_EQ(THelperSQL::GetContactTicketsList(QStringLiteral("93990"), tickets), 0);
    ASSERT_EQ(tickets.nTotalContactTickets, 2);
    // 93902 comes before 93901 because its id is higher; it was also opened later, so both orders
    // agree here.
    EXPECT_EQ(tickets.vContactTicketsValue[0][0], QStringLiteral("93902"));
    EXPECT_EQ(tickets.vContactTicketsValue[0][1], QStringLiteral("10/12/2026 17:00"));
    EXPECT_EQ(tickets.vContactTicketsValue[0][2], QStringLiteral("Aberto"));
    EXPECT_EQ(tickets.vContactTicketsValue[0][3], QStringLiteral("Sem sinal"));
    EXPECT_EQ(tickets.vContactTicketsValue[1][2], QStringLiteral("Fechado"));
}

TEST_F(ContactRecordsDatabaseTest, AContactIdThatIsNotANumberReadsNothingAndEmptiesTheRecord)
{
    // The first text begins with a valid id, so a check of the leading digits alone would let it
    // through. The second closes a quote and adds a statement of its own, and the third is empty.
    // All of them must end in -1.
    for (const QString &sId : {QStringLiteral("93990 or 1=1"), QStringLiteral("93990'; DELETE FROM tovi_vcrm_ticket_ctrl; -- "),
                               QStringLiteral("")}) {
        TContactsViewTickets tickets;
        // The record starts with an old row and a count of 1. Without them an untouched record
        // would look the same as one the refused read had emptied.
        tickets.vContactTicketsValue.push_back({"1", "", "", "", ""});
        tickets.nTotalContactTickets = 1;
        EXPECT_EQ(THelperSQL::GetContactTicketsList(sId, tickets), -1) << sId.toStdString();
        EXPECT_EQ(tickets.nTotalContactTickets, 0);
        EXPECT_TRUE(tickets.vContactTicketsValue.empty());
        TContactsViewDatebook datebook;
        EXPECT_EQ(THelperSQL::GetContactDatebookList(sId, datebook), -1);
        TContactsViewOrders orders;
        EXPECT_EQ(THelperSQL::GetContactOrdersList(sId, orders), -1);
    }
    // Both tickets of the fixture are still stored, so the DELETE inside the second text did not
    // reach the server as a statement.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_ticket_ctrl WHERE tovi_vcrm_cliente_conf_id = 93990")),
              QStringLiteral("2"));
}

TEST_F(ContactRecordsDatabaseTest, AContactWithMoreThanAThousandTicketsKeepsTheNewestThousand)
{
    // Crossing three tables of the digits 0 to 9 with one of 0 and 1 gives k from 0 to 1999, and
    // the WHERE keeps 0 to 1000. That makes 1001 tickets with ids 9400001 to 9401001, one more
    // than the list takes.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_vcrm_ticket_ctrl (id, descricao, tovi_vcrm_cliente_conf_id) "
                                   "SELECT 9400001 + k, CONCAT('T', k), 93991 FROM (SELECT a.d + 10 * b.d + 100 * c.d "
                                   "+ 1000 * e.d AS k FROM (SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 "
                                   "UNION SELECT 4 UNION SELECT 5 UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION "
                                   "SELECT 9) a, (SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 "
                                   "UNION SELECT 5 UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) b, "
                                   "(SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION "
                                   "SELECT 5 UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) c, "
                                   "(SELECT 0 d UNION SELECT 1) e) n WHERE k < 1001"),
                    QStringLiteral("DELETE FROM tovi_vcrm_ticket_ctrl WHERE tovi_vcrm_cliente_conf_id = 93991"));
    TContactsViewTickets tickets;
    ASSERT_EQ(THelperSQL::GetContactTicketsList(QStringLiteral("93991"), tickets), 0);
    EXPECT_EQ(tickets.nTotalContactTickets, 1000);
    ASSERT_EQ(tickets.vContactTicketsValue.size(), 1000U);
    EXPECT_EQ(tickets.vContactTicketsValue.front()[0], QStringLiteral("9401001"));
    // From 9401001 down to 9400002 are exactly 1000 ids, so the one left out is the oldest,
    // 9400001.
    EXPECT_EQ(tickets.vContactTicketsValue.back()[0], QStringLiteral("9400002"));
}

TEST_F(ContactRecordsDatabaseTest, NotesAreTheContactsActiveOnesNewestFirstWithTheirDayInFull)
{
    // Note 93902 is inactive and must not appear. The doubled quote in O''Brien is SQL for a
    // single one, so the stored text holds one apostrophe and two double quotes.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_vcrm_cliente_contato_hist (id, active, tovi_vcrm_cliente_conf_id, "
                                   "tovi_work_colaborador_conf_id, datahora, anotacao) VALUES "
                                   "(93901, 'Y', 93990, '99999', '2026-11-20 14:10:05', 'Primeira'), "
                                   "(93902, 'N', 93990, '2', '2026-12-01 09:00:00', 'Retirada'), "
                                   "(93903, 'Y', 93990, '2', '2026-12-02 09:35:00', 'O''Brien & \"aspas\"')"),
                    QStringLiteral("DELETE FROM tovi_vcrm_cliente_contato_hist WHERE tovi_vcrm_cliente_conf_id = 93990"));
    TContactsViewHistoryAgent notes;
    ASSERT_EQ(THelperSQL::GetContactHistoryAgent(QStringLiteral("93990"), notes), 0);
    ASSERT_EQ(notes.nTotalContactHistory, 2);
    // The newest active note, 93903, comes first, and its quotes and ampersand come back as they
    // were stored.
    EXPECT_EQ(notes.vContactHistoryValue[0][1], QStringLiteral("O'Brien & \"aspas\""));
    // Notes keep the seconds in their time, unlike proposals and tickets.
    EXPECT_EQ(notes.vContactHistoryValue[1][0], QStringLiteral("20/11/2026 14:10:05"));
    // The writer of this note is 99999, who is not in the users list.
    EXPECT_EQ(notes.vContactHistoryValue[1][2], QStringLiteral(" - "));
    // A failed read empties what the record held.
    EXPECT_EQ(THelperSQL::GetContactHistoryAgent(QStringLiteral("93990 or 1=1"), notes), -1);
    EXPECT_EQ(notes.nTotalContactHistory, 0);
    EXPECT_TRUE(notes.vContactHistoryValue.empty());
}

} // namespace
