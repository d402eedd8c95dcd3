// The contacts list of a company of 50,000 contacts, each with a phone, an
// e-mail and an address, against the development database (KYT_DB_PORT,
// default 53306): the agent's own list, company-wide name and phone
// searches (statement times, median of the runs), then through the program's
// own list on an offscreen contacts tab a refresh (first step, read thread,
// second step) and 39 page changes, while a 1 ms heartbeat on the
// user-interface thread measures its longest stall. Target: every read under
// 1 s and no stall of 50 ms or more. The company's rows are removed at the end.
// Then the demo person of company 1 (10 phones, 10 e-mails, 5 addresses) is
// opened into its full view: reads and build under 150 ms, and ten views
// opened and closed 20 times leave the widget count and resident memory flat.
// Last, the same person's History page with 1,000 notes and 1,000 calls,
// chats and offline messages (the largest history size an agent may have):
// the time until every sheet and the timeline are built, and the longest
// stall of the user-interface thread meanwhile (target under 50 ms).

#include "BareConnection.h"
#include "BenchSession.h"
#include "BenchTiming.h"

#include "config/statements/StatementExecutor.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "crm/ValidateCRM.h"
#include "crm/contact_view/ContactViewHandlers.h"
#include "crm/contacts/records/ContactPageReads.h"
#include "crm/contacts/list/ContactsListPage.h"
#include "crm/contacts/list/ContactsListStatement.h"
#include "crm/contacts/list/ContactsListTable.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTab.h"
#include "telephony/customer/CustomerHistoryRead.h"
#include "ui/shell/reads/Customer360ViewHooks.h"
#include "ui/shell/reads/ServiceListStatementHooks.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

// The contacts take ids 9000001 to 9050000. Populate and Remove both delete that whole range, so
// it must stay free of other data.
constexpr int nCompany = 950;
constexpr int nFirstId = 9000001;
constexpr int nContacts = 50000;
constexpr int nRuns = 5;
const QString sAgent = QStringLiteral("95001");

// 50,000 contacts of the company; every fiftieth belongs to the agent.
bool Populate(const QSqlDatabase &db)
{
    // Four full digits and a fifth of only 0 to 4 give n from 0 to 49,999. A change of nContacts
    // needs a change here too, since the count is not passed in.
    const QString sNumbers =
        QStringLiteral("(SELECT a.d + 10 * b.d + 100 * c.d + 1000 * e.d + 10000 * f.d AS n FROM "
                       "(SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 "
                       "UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) a, "
                       "(SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 "
                       "UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) b, "
                       "(SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 "
                       "UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) c, "
                       "(SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 "
                       "UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) e, "
                       "(SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4) f) nums");
    // BETWEEN includes both ends, hence the - 1.
    const QString sRange = QStringLiteral("%1 AND %2").arg(nFirstId).arg(nFirstId + nContacts - 1);
    // Values derive from n, so results can be foretold: n % 50 = 0 gives the agent 1,000 contacts,
    // and contact 1234 gets the phone 11900001234. The modulo signs are followed by a space on
    // purpose of QString::arg: "%50" written together would be taken for a place marker and
    // replaced.
    return Exec(db, QStringLiteral("DELETE FROM tovi_vcrm_cliente_telefone_conf WHERE tovi_vcrm_cliente_conf_id BETWEEN ") + sRange) &&
           Exec(db, QStringLiteral("DELETE FROM tovi_vcrm_cliente_email_conf WHERE tovi_vcrm_cliente_conf_id BETWEEN ") + sRange) &&
           Exec(db, QStringLiteral("DELETE FROM tovi_vcrm_cliente_endereco_conf WHERE tovi_vcrm_cliente_conf_id BETWEEN ") + sRange) &&
           Exec(db, QStringLiteral("DELETE FROM tovi_vcrm_cliente_conf WHERE id BETWEEN ") + sRange) &&
           Exec(db, QStringLiteral("INSERT INTO tovi_vcrm_cliente_conf (id, tovi_call_empresa_conf_id, "
                                   "tovi_work_colaborador_conf_id, descricao01, descricao02, tipo, documento01, "
                                   "cadastrado, origem, visualizado_act, contatado_act) SELECT %1 + n, %2, "
                                   "IF(n % 50 = 0, '%3', '95002'), CONCAT('Nome', n), CONCAT('Sobrenome', n % 997), "
                                   "0, LPAD(n, 11, '0'), NOW() - INTERVAL (n % 1000) HOUR, 1 + n % 4, "
                                   "IF(n % 3 = 0, 'Y', 'N'), IF(n % 4 = 0, 'Y', 'N') FROM ")
                                    .arg(nFirstId)
                                    .arg(nCompany)
                                    .arg(sAgent) +
                                sNumbers) &&
           Exec(db, QStringLiteral("INSERT INTO tovi_vcrm_cliente_telefone_conf (tovi_vcrm_cliente_conf_id, "
                                   "tovi_vcrm_param_telefone_conf_id, telefone, prioridade) SELECT %1 + n, 1, "
                                   "CONCAT('119', LPAD(n, 8, '0')), 1 FROM ")
                                    .arg(nFirstId) +
                                sNumbers) &&
           Exec(db, QStringLiteral("INSERT INTO tovi_vcrm_cliente_email_conf (tovi_vcrm_cliente_conf_id, "
                                   "tovi_vcrm_param_eletronico_conf_id, email, prioridade) SELECT %1 + n, 3, "
                                   "CONCAT('c', n, '@example.com'), 1 FROM ")
                                    .arg(nFirstId) +
                                sNumbers) &&
           Exec(db, QStringLiteral("INSERT INTO tovi_vcrm_cliente_endereco_conf (tovi_vcrm_cliente_conf_id, "
                                   "tovi_vcrm_param_endereco_conf_id, logradouro, numero, cidade, prioridade) "
                                   "SELECT %1 + n, 1, CONCAT('Rua ', n % 500), n % 900, 'São Paulo', 1 FROM ")
                                    .arg(nFirstId) +
                                sNumbers);
}

// Takes phones, e-mails and addresses before the contacts they refer to, as Populate does.
void Remove(const QSqlDatabase &db)
{
    const QString sRange = QStringLiteral("%1 AND %2").arg(nFirstId).arg(nFirstId + nContacts - 1);
    for (const char *sTable : {"tovi_vcrm_cliente_telefone_conf", "tovi_vcrm_cliente_email_conf",
                               "tovi_vcrm_cliente_endereco_conf"})
        Exec(db, QStringLiteral("DELETE FROM %1 WHERE tovi_vcrm_cliente_conf_id BETWEEN ").arg(QString::fromLatin1(sTable)) +
                     sRange);
    Exec(db, QStringLiteral("DELETE FROM tovi_vcrm_cliente_conf WHERE id BETWEEN ") + sRange);
}

// This person is expected in the demo database; nothing here creates it. OpenDemoPerson names the
// same id as text, so the two must be changed together.
constexpr int nDemoPerson = 81001;
// The same thousand ids, 9710001 to 9711000, are used in all seven history tables, which lets
// RemoveHistory clear them with one range.
constexpr int nFirstService = 9710001;
// Also set as the agent's history size in main, so that the page may show all the rows written
// here.
constexpr int nServices = 1000;

// What the History page's reads look for, removed first and last.
void RemoveHistory(const QSqlDatabase &db)
{
    const QString sRange = QStringLiteral(" BETWEEN %1 AND %2").arg(nFirstService).arg(nFirstService + nServices - 1);
    for (const char *sTable : {"tovi_vcrm_cliente_contato_hist", "tovi_core_contatos_ctrl", "tovi_core_contatos_hist",
                               "tovi_core_contatos_chat_ctrl", "tovi_core_contatos_chat_hist",
                               "tovi_core_contatos_msg_ctrl", "tovi_core_contatos_msg_hist"})
        Exec(db, QStringLiteral("DELETE FROM %1 WHERE id").arg(QString::fromLatin1(sTable)) + sRange);
}

// 1,000 of each of the demo person's notes, calls, chats and offline messages
// of the last days, in the demo company; the messages belong to no agent's lists.
bool PopulateHistory(const QSqlDatabase &db)
{
    RemoveHistory(db);
    // Begins with FROM, so it closes any of the SELECT lists below; n runs from 0 to 999.
    const QString sNumbers = QStringLiteral(
        " FROM (SELECT a.d + 10 * b.d + 100 * c.d AS n FROM (SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 "
        "UNION SELECT 4 UNION SELECT 5 UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) a, (SELECT 0 d UNION "
        "SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 "
        "UNION SELECT 9) b, (SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 UNION "
        "SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) c) nums");
    // arg() is already applied here, so this is plain SQL, "9710001 + n", usable both as a row's
    // id and as the reference to its control row.
    const QString sId = QStringLiteral("%1 + n").arg(nFirstService);
    // Fills two columns, the time and its date, from one expression. At 100 minutes a step the
    // rows reach back 99,900 minutes, about 69 days, and so fall on many different dates.
    const QString sWhen = QStringLiteral("NOW() - INTERVAL n * 100 MINUTE, DATE(NOW() - INTERVAL n * 100 MINUTE)");
    const QString sContact = QString::number(nDemoPerson);
    // Notes lie one minute apart and repeat their phrase one to four times, so the rows differ in
    // length. The calls' remarks are long for the same kind of reason: the sheet has to wrap them,
    // which is part of the cost being measured.
    return Exec(db, QStringLiteral("INSERT INTO tovi_vcrm_cliente_contato_hist (id, active, tovi_vcrm_cliente_conf_id, "
                                   "tovi_work_colaborador_conf_id, datahora, anotacao) SELECT ") +
                        sId + QStringLiteral(", 'Y', ") + sContact +
                        QStringLiteral(", '311', NOW() - INTERVAL n MINUTE, CONCAT('Nota ', n, ': ', REPEAT('retorno "
                                       "combinado com o cliente ', 1 + n % 4))") +
                        sNumbers) &&
           Exec(db, QStringLiteral("INSERT INTO tovi_core_contatos_ctrl (id, datahora, data, class, canal, ddr, telefone, "
                                   "nome, email, cpf, pedido, tovi_vcrm_cliente_conf_id, tovi_call_empresa_conf_id, "
                                   "is_campo_01) SELECT ") +
                        sId + QStringLiteral(", ") + sWhen +
                        QStringLiteral(", 1 + n % 5, 1, '1140028922', '11987654321', 'Pessoa Demo', 'demo@example.com', "
                                       "'12345678909', CONCAT('PED-', n), ") +
                        sContact + QStringLiteral(", 1, 'SIM#Cidade#São Paulo'") + sNumbers) &&
           Exec(db, QStringLiteral("INSERT INTO tovi_core_contatos_hist (id, datahora, data, tovi_work_colaborador_conf_id, "
                                   "tovi_call_empresa_conf_id, tovi_core_contatos_ctrl_id, observacao, "
                                   "is_classificacao_finalizadora, is_pesq_aval) SELECT ") +
                        sId + QStringLiteral(", ") + sWhen + QStringLiteral(", 311, 1, ") + sId +
                        QStringLiteral(", CONCAT('Atendimento ', n, ' com observação longa o bastante para quebrar a "
                                       "linha da grade do histórico'), 'Y', 0") +
                        sNumbers) &&
           Exec(db, QStringLiteral("INSERT INTO tovi_core_contatos_chat_ctrl (id, datahora, data, telefone, canal, nome, "
                                   "email, cpf, pedido, tovi_vcrm_cliente_conf_id, tovi_call_empresa_conf_id) SELECT ") +
                        sId + QStringLiteral(", ") + sWhen +
                        QStringLiteral(", TO_BASE64('11987654321'), 3, TO_BASE64('Pessoa Demo'), "
                                       "TO_BASE64('demo@example.com'), TO_BASE64('12345678909'), TO_BASE64('PED-1'), ") +
                        sContact + QStringLiteral(", 1") + sNumbers) &&
           Exec(db, QStringLiteral("INSERT INTO tovi_core_contatos_chat_hist (id, tovi_core_contatos_chat_ctrl_id, data, "
                                   "tipo, observacao, tovi_work_colaborador_conf_id) SELECT ") +
                        sId + QStringLiteral(", ") + sId +
                        QStringLiteral(", CURDATE(), 1 + n % 2, CONCAT('Chat ', n), 311") + sNumbers) &&
           Exec(db, QStringLiteral("INSERT INTO tovi_core_contatos_msg_ctrl (id, active, tovi_work_colaborador_conf_id, "
                                   "tovi_call_empresa_conf_id, canal, assunto_original, tovi_vcrm_cliente_conf_id, "
                                   "datahora, data) SELECT ") +
                        sId + QStringLiteral(", 'N', 95002, 1, 1 + n % 8, CONCAT('Assunto ', n), ") + sContact +
                        QStringLiteral(", ") + sWhen + sNumbers) &&
           Exec(db, QStringLiteral("INSERT INTO tovi_core_contatos_msg_hist (id, tovi_core_contatos_ctrl_msg_id, "
                                   "tovi_work_colaborador_conf_id, datahora, data, tipo, nome, email, email_to, "
                                   "mensagem, is_read) SELECT ") +
                        sId + QStringLiteral(", ") + sId + QStringLiteral(", 311, ") + sWhen +
                        QStringLiteral(", 1 + n % 2, 'Pessoa Demo', 'demo@example.com', 'sac@demo.example', "
                                       "TO_BASE64(REPEAT('Corpo da mensagem. ', 30)), 'Y'") +
                        sNumbers);
}

// Works on a copy and needs at least one value. Five runs give index 2, and the 39 page changes
// index 19, the true middle in both cases.
double Median(std::vector<double> vMs)
{
    std::sort(vMs.begin(), vMs.end());
    return vMs[vMs.size() / 2];
}

// The list statement's time for a search, run at once on the program's executor.
double ReadTime(const TContactsListSearch &search, int *pnRows)
{
    TContactsListScope scope;
    scope.sAgenteCod = sAgent;
    scope.nEmpresaCod = nCompany;
    std::vector<double> vMs;
    for (int n = 0; n < nRuns; ++n) {
        // New for each run, so no rows of the run before are carried over. The target holds
        // pointers to both, which is why they are declared ahead of it in the same scope.
        int nCount = 0;
        QList<QStringList> vRows;
        const ListTarget target{QStringLiteral("bench"), QStringLiteral("rows"), ListColumns({QStringLiteral("cli_cod")}),
                                ListLayout::RowColumn, &nCount, &vRows};
        QElapsedTimer timer;
        timer.start();
        // The lambda refers to scope and search by reference; that holds because the read is
        // finished when the call returns.
        ReadList({QStringLiteral("GetContactsList"), [&] { return THelperSQL::SetSQLGetContactsList(scope, search); }},
                 target);
        vMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        *pnRows = nCount;
    }
    return Median(vMs);
}

// Resident memory in KiB.
long ResidentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long nPages = 0;
    long nResident = 0;
    statm >> nPages >> nResident;
    return nResident * 4;
}

// Opens the demo person into a view, as a double click does, and gives the
// time until its view is shown.
double OpenDemoPerson()
{
    QElapsedTimer timer;
    timer.start();
    ValidateCRM->ContactsViewAtIndicationsList(QStringLiteral("81001"), 1, 1, true, false, true);
    QCoreApplication::processEvents();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Brings all slots back to unused: the tab's widgets, then the two records kept for the same slot
// number. Leaving a record as it was would have the next opening start from the state of a closed
// view.
void CloseViews(ContactsTab &tab)
{
    for (int n = 0; n < nContactViewSlots; ++n) {
        tab.FreeSlot(n);
        MyAppControl.MyCRMInfo.MyContactsViewDynamic[static_cast<std::size_t>(n)] = {};
        MyContactsModule.MyContactsViewSlots[static_cast<std::size_t>(n)] = {};
    }
    // Carries out pending deleteLater() calls at once, for all objects of this thread. They
    // normally wait for control to return to the event loop, and the widget count taken after
    // closing would still include them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char **argv)
{
    const BenchSession session(argc, argv);
    BareConnection bare;
    if (!bare.Open() || !Populate(bare.Database()))
        return 1;
    // The identity the list reads go by. The company is changed to 1 further down, for the demo
    // person.
    MyLoginConf.sAgenteCod = sAgent;
    MyLoginConf.nEmpresaCod = nCompany;
    MyLoginConf.bContactsAct = true;
    MyLoginConf.nAgendaContatoStatus1 = 3600;
    MyLoginConf.nAgendaContatoStatus2 = 14400;
    MyLoginConf.nAgendaContatoStatus3 = 86400;
    MyLoginConf.nAgendaContatoStatus4 = 259200;
    MyLoginConf.nAgendaContatoStatus5 = 604800;

    bool bMet = true;
    // A value equal to its limit already counts as over target, and a single miss decides the
    // final verdict. Stall lines pass 0 as their row count.
    const auto report = [&](const char *sName, double nMs, int nRows, double nLimit) {
        std::printf("%-34s %9.1f ms %6d rows%s\n", sName, nMs, nRows, nMs < nLimit ? "" : "  (over target)");
        bMet = bMet && nMs < nLimit;
    };
    int nRows = 0;
    // An empty search gives the agent's own list, which is every fiftieth contact: 1,000 rows.
    double nMs = ReadTime({}, &nRows);
    report("own list (1000 of 50,000)", nMs, nRows, 1000);
    TContactsListSearch byName;
    // Both name fields carry the text. As a full surname it belongs to 51 contacts, those with n %
    // 997 = 12: n = 12, 1009, 2006 and so on up to 49862.
    byName.sDescricao01 = byName.sDescricao02 = QStringLiteral("Sobrenome12");
    nMs = ReadTime(byName, &nRows);
    report("company-wide name search", nMs, nRows, 1000);
    TContactsListSearch byPhone;
    // These digits occur in eleven of the phones: that of contact 1234 (11900001234) and those of
    // 12340 to 12349 (11900012340 and on).
    byPhone.sContactPhone = QStringLiteral("0001234");
    nMs = ReadTime(byPhone, &nRows);
    report("company-wide phone search", nMs, nRows, 1000);

    // The program's own list on an offscreen tab: a refresh and 39 page changes.
    ValidateCRM = new TValidateCRM();
    ContactsListTable::Size(MyContactsModule);
    QWidget page;
    page.resize(1024, 600);
    auto *tab = new ContactsTab(page);
    SetCurrentContactsTab(tab);
    page.show();
    TCRMContactsInfo &contacts = MyAppControl.MyCRMInfo.MyContacts;
    // The company-wide search fills the table with its 1000 newest rows. The
    // first read also pays what the running program has paid before (fonts,
    // pictures), so the second one is timed.
    TContactsListSearch wide;
    wide.sDescricao01 = wide.sDescricao02 = QStringLiteral("Nome");
    // Plays both halves of a refresh. The first step starts the read, which raises bReadyToGetList
    // when its rows are there; the second step puts them in the list. Returns the time of both
    // together in milliseconds.
    const auto refresh = [&] {
        QElapsedTimer timer;
        timer.start();
        ValidateCRM->ContactsList(wide, false, {}, CRM_CONTACT_READ_FIRSTSTEP);
        // Pumping keeps this thread's events running while the read is under way. After 30 s the
        // wait is given up, and the elapsed time is then far over the limit.
        while (!contacts.bReadyToGetList && timer.elapsed() < 30000)
            Pump(1);
        // Lowered by hand, or the next refresh would find it still raised and go to the second
        // step before its own read had finished.
        contacts.bReadyToGetList = false;
        ValidateCRM->ContactsList(wide, false, {}, CRM_CONTACT_READ_SECONDSTEP);
        const double nElapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        // Comes after the time is taken: the drawing that follows is left out of the refresh time
        // but still falls within the caller's heartbeat.
        Pump(20);
        return nElapsed;
    };
    refresh();
    {
        Heartbeat heartbeat;
        nMs = refresh();
        report("refresh (read and first page)", nMs, MyContactsModule.nTotalContactsList, 1000);
        report("  longest stall during refresh", heartbeat.LongestMs(), 0, 50);
    }
    {
        Heartbeat heartbeat;
        std::vector<double> vMs;
        // 39 steps forward lead from the first page to the fortieth.
        for (int n = 0; n < 39; ++n) {
            QElapsedTimer timer;
            timer.start();
            tab->ListPage()->imgContactsListPageNextClick();
            vMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
            // Gives the heartbeat a chance to beat between clicks. Without it the 39 changes would
            // run together and show up as one long stall.
            Pump(2);
        }
        // The rows column shows the page reached here, not a number of rows.
        report("page change (median of 39)", Median(vMs), MyContactsModule.MyContactsListPageInfo.nCurrentPage, 50);
        report("  longest stall during paging", heartbeat.LongestMs(), 0, 50);
    }
    Remove(bare.Database());

    // The contact view of the demo company's person.
    MyLoginConf.nEmpresaCod = 1;
    tab->ShowViewPage();
    // An opening that is not measured, so that first-time costs do not fall on the first timed
    // run.
    OpenDemoPerson();
    CloseViews(*tab);
    {
        // Each opening on its own: its time, and the longest gap of the
        // heartbeat while the view is read, built and shown.
        std::vector<double> vMs;
        std::vector<double> vStalls;
        for (int n = 0; n < nRuns; ++n) {
            {
                Heartbeat heartbeat;
                vMs.push_back(OpenDemoPerson());
                // The opening blocks this thread, so the heartbeat can notice the gap only once
                // events run again. Reading LongestMs without this pump could miss the very stall
                // being measured.
                Pump(5);
                vStalls.push_back(heartbeat.LongestMs());
            }
            // Done outside the heartbeat's block, so closing is not counted as part of opening.
            CloseViews(*tab);
            Pump(5);
        }
        report("contact view 10/10/5 shown (median)", Median(vMs), 1, 150);
        // Has the same limit as the opening itself, because the view is read and built on the
        // user-interface thread and the whole opening can appear as one gap.
        report("  stall while opening (median)", Median(vStalls), 0, 150);
    }
    // The History page of the demo person, read and built as the agent opens it.
    if (!PopulateHistory(bare.Database()))
        return 1;
    // Lets each list read all 1,000 of its rows.
    MyLoginConf.nFoneAgenteHistoricoQtd = nServices;
    // The History page gets its statements and its build, clear and timeline functions through
    // these hooks, so they are set before the page is first opened. They are emptied again after
    // the measurement.
    SetServiceListStatementHooks(CustomerHistoryRead::ServiceListStatements());
    SetCustomer360ViewHooks({TValidate::CreateGeneric360ViewHistoryServices, TValidate::ClearGeneric360ViewHistoryServices,
                             TValidate::TimelineIndicatorClickFor360ViewHistoryServices});
    {
        std::vector<double> vMs;
        std::vector<double> vStalls;
        int nShown = 0;
        for (int n = 0; n < nRuns; ++n) {
            OpenDemoPerson();
            Pump(5);
            {
                Heartbeat heartbeat;
                QElapsedTimer timer;
                timer.start();
                // Slot 0 is where the demo person's view is expected, as CloseViews has freed all
                // slots before. The opening above is outside the timing, which covers the History
                // page alone.
                ContactViewHandlers::OpenSidePage(0, ContactViewHandlers::nHistoryPage);
                // The page's reads go on after the call returns, so the wait pumps events until
                // slot 0 is no longer busy, for 30 s at most.
                while (ContactPageReads::Busy(0) && timer.elapsed() < 30000)
                    Pump(1);
                vMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
                Pump(5);
                vStalls.push_back(heartbeat.LongestMs());
            }
            // Sums the totals of the four lists. With each at its limit of 1,000 the report shows
            // 4000; a lower number means the times were taken on less data, but it does not affect
            // the verdict.
            nShown = MyContactsModule.MyContactsViewHistoryCall[0].nTotal +
                     MyContactsModule.MyContactsViewHistoryChat[0].nTotal +
                     MyContactsModule.MyContactsViewHistoryOfflineMessage[0].nTotal +
                     MyContactsModule.MyContactsViewHistoryAgent[0].nTotalContactHistory;
            CloseViews(*tab);
            Pump(5);
        }
        report("History page 4 x 1000 built (median)", Median(vMs), nShown, 5000);
        report("  longest stall while built (median)", Median(vStalls), 0, 50);
        // The worst of the five runs has the same limit as the median, so a single long stall is
        // enough to miss the target.
        report("  longest stall while built (worst)", *std::max_element(vStalls.begin(), vStalls.end()), 0, 50);
    }
    RemoveHistory(bare.Database());
    SetServiceListStatementHooks({});
    SetCustomer360ViewHooks({});

    // Ten views at once, opened and closed 20 times.
    const auto openTen = [] {
        for (int n = 0; n < nContactViewSlots; ++n) {
            TContactViewOpening opening;
            opening.tType = CRM_CONTACT_VIEW_INSERT;
            opening.nControlID = n;
            MyAppControl.MyCRMInfo.MyContactsViewDynamic[static_cast<std::size_t>(n)] = {true, true};
            ValidateCRM->BuildTab_ContactsViewDynamic(opening);
        }
    };
    // One round before the starting figures are taken. What is created once and then kept is
    // thereby already in them, and only growth from round to round remains visible.
    openTen();
    CloseViews(*tab);
    const qsizetype nWidgets = QApplication::allWidgets().size();
    const long nResident = ResidentKiB();
    for (int round = 0; round < 20; ++round) {
        openTen();
        CloseViews(*tab);
    }
    std::printf("%-34s %9lld -> %lld widgets, %ld -> %ld KiB resident\n", "ten views opened and closed 20 times",
                static_cast<long long>(nWidgets), static_cast<long long>(QApplication::allWidgets().size()), nResident,
                ResidentKiB());
    // The widget count must be exactly the same, as one widget left per view would add up to 200
    // over the 20 rounds. Memory may grow by 8 MiB, about 41 KiB for each of the 200 openings,
    // since an allocator does not return all freed memory to the system.
    bMet = bMet && QApplication::allWidgets().size() == nWidgets && ResidentKiB() < nResident + 8 * 1024;
    // The tab lives on until page is destroyed at the end of main, so it is first withdrawn as the
    // current one. The global ValidateCRM is null before its object's destructor runs.
    SetCurrentContactsTab(nullptr);
    delete std::exchange(ValidateCRM, nullptr);
    std::printf("target %s\n", bMet ? "met" : "NOT met");
    // 0 for all targets met, 2 for a miss; 1 means the data could not be set up.
    return bMet ? 0 : 2;
}
