// The lead view's Appointments page over the leads tab and the datebook tab,
// each on a page of its own and with no database behind them: its grid, and
// the open column that shows an appointment in the datebook's view.
#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/datebook/AppointmentViewRecord.h"
#include "crm/datebook/DatebookEdit.h"
#include "crm/datebook/DatebookRecord.h"
#include "crm/datebook/DatebookTab.h"
#include "crm/sales/leads/LeadViewAppointments.h"
#include "crm/sales/leads/LeadViewPage.h"
#include "crm/sales/leads/LeadsModuleRecord.h"
#include "crm/sales/leads/LeadsTab.h"
#include "platform/ui/PageControl.h"
#include "support/RecordingNotifier.h"

#include <QDir>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A row of the lead's appointments as the read keeps it.
QStringList Appointment(const char *sId, const char *sAgent, const char *sPrivate, const char *sSubject)
{
    // Sized to the full column count up front, so each index below is valid and the columns not
    // set here, such as LEAD_DATEBOOK_ORIGEM and LEAD_DATEBOOK_AUTO_EXEC, stay empty.
    QStringList v(nLeadDatebookColumns);
    v[LEAD_DATEBOOK_ID] = QString::fromLatin1(sId);
    v[LEAD_DATEBOOK_ACTIVE] = QStringLiteral("Y");
    v[LEAD_DATEBOOK_DATA] = QStringLiteral("2027-01-20");
    v[LEAD_DATEBOOK_HORAINICIO] = QStringLiteral("09:00:00");
    v[LEAD_DATEBOOK_HORATERMINO] = QStringLiteral("09:30:00");
    v[LEAD_DATEBOOK_TIPO] = QStringLiteral("1");
    v[LEAD_DATEBOOK_DADO] = QStringLiteral("11987654321");
    v[LEAD_DATEBOOK_ASSUNTO] = QString::fromUtf8(sSubject);
    v[LEAD_DATEBOOK_AVISAR] = QStringLiteral("Y");
    v[LEAD_DATEBOOK_MOTIVO] = QStringLiteral("0");
    v[LEAD_DATEBOOK_AGENT] = QString::fromLatin1(sAgent);
    // Agent and creator get the same code, so sAgent alone settles whether a row is the user's own
    // or a colleague's.
    v[LEAD_DATEBOOK_CRIADO_POR] = QString::fromLatin1(sAgent);
    v[LEAD_DATEBOOK_PUBLICO_PRIVADO] = QString::fromLatin1(sPrivate);
    // Padded on purpose: the value must come out trimmed, as "55", in sLeadTelID.
    v[LEAD_DATEBOOK_TEL_ID] = QStringLiteral(" 55 ");
    v[LEAD_DATEBOOK_FILA] = QStringLiteral("3");
    return v;
}

// Covers the conversion by itself, with no widgets: first a complete row, then the same row with
// one column replaced at a time.
TEST(LeadViewAppointments, ARowOpensWithItsOwnValuesAndEachTextFallsBackAlone)
{
    // A fixed day that differs from the row's 2027-01-20, so a date that was read can be told from
    // one that fell back to today.
    const QDate tToday(2026, 12, 15);
    QStringList row = Appointment("130", "2", "1", "Retorno");
    TAppointmentValues v = LeadViewAppointments::AppointmentToOpen(row, QStringLiteral("0000920001"),
                                                                   QStringLiteral("Renata Lopes"), tToday);
    EXPECT_EQ(v.tDate, QDate(2027, 1, 20));
    EXPECT_EQ(v.tStart, QTime(9, 0));
    EXPECT_EQ(v.tEnd, QTime(9, 30));
    EXPECT_EQ(v.nType, 1);
    EXPECT_EQ(v.nNotify, 1);
    EXPECT_EQ(v.tPublicPrivate, CRM_DATEBOOK_PRIVATE);
    EXPECT_EQ(v.nQueue, 3);
    EXPECT_EQ(v.sData, QStringLiteral("11987654321"));
    EXPECT_TRUE(v.bHasLead && !v.bHasContact);
    EXPECT_EQ(v.sLeadID, QStringLiteral("0000920001"));
    EXPECT_EQ(v.sLeadTelID, QStringLiteral("55"));
    EXPECT_EQ(v.sLeadShown, QStringLiteral("Renata Lopes"));

    // Each case names a column, the text put in it and what must then hold. A date not in
    // year-month-day order gives today, an empty type gives -1 and a queue that is no number gives
    // 0. Notify is on for an empty text and off for "N".
    const struct {
        int nColumn;
        const char *sText;
        std::function<bool(const TAppointmentValues &)> holds;
    } vCases[] = {
        {LEAD_DATEBOOK_DATA, "20/01/2027", [&](const auto &a) { return a.tDate == tToday; }},
        {LEAD_DATEBOOK_TIPO, "", [](const auto &a) { return a.nType == -1; }},
        {LEAD_DATEBOOK_AVISAR, "N", [](const auto &a) { return a.nNotify == 0; }},
        {LEAD_DATEBOOK_AVISAR, "", [](const auto &a) { return a.nNotify == 1; }},
        {LEAD_DATEBOOK_PUBLICO_PRIVADO, "x", [](const auto &a) { return a.tPublicPrivate == CRM_DATEBOOK_PUBLIC; }},
        {LEAD_DATEBOOK_FILA, "fila", [](const auto &a) { return a.nQueue == 0; }},
        {LEAD_DATEBOOK_ORIGEM, "2", [](const auto &a) { return a.nOrigin == 2; }},
        {LEAD_DATEBOOK_AUTO_EXEC, "Y", [](const auto &a) { return a.bAutoExec; }},
        {LEAD_DATEBOOK_ACTIVE, "N", [](const auto &a) { return a.tState == CRM_DATEBOOK_SCHED_STATE_CANCELED; }},
    };
    for (const auto &c : vCases) {
        QStringList changed = Appointment("130", "2", "0", "Retorno");
        // Needed by the LEAD_DATEBOOK_ACTIVE case: "N" together with reason 2 must give the
        // canceled state. The other cases keep "Y" and don't look at the state.
        changed[LEAD_DATEBOOK_MOTIVO] = QStringLiteral("2");
        changed[c.nColumn] = QString::fromLatin1(c.sText);
        EXPECT_TRUE(c.holds(LeadViewAppointments::AppointmentToOpen(changed, {}, {}, tToday)))
            << c.nColumn << " " << c.sText;
    }
}

// The lead 920001 open in the lead view with three appointments: the agent's
// own, a colleague's private one and a colleague's public one.
class LeadViewAppointmentsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The expected titles and cell texts are in Portuguese, so the language is set before any
        // window text is.
        nLanguage = LANGUAGE_BR;
        notifier = std::make_unique<RecordingNotifier>();
        // The login, CRM, datebook and leads records are globals shared by the tests, so each is
        // put back to its defaults before this fixture's values go in.
        MyLoginConf = TLoginConf{};
        MyLoginConf.bLeadsAct = true;
        MyLoginConf.bDatebookAct = true;
        // Matches the agent of appointment 130, which makes it the user's own; agent 5 of the
        // other two is then a colleague.
        MyLoginConf.sAgenteCod = QStringLiteral("2");
        MyAppControl.MyCRMInfo = TCRMInfo{};
        MyDatebook = TDatebook{};
        MyDatebookViewSchedDynamic = {};
        MyLeadsModule = TLeadsModule{};
        ValidateCRM = new TValidateCRM();
        datebookPage = std::make_unique<QWidget>();
        datebookPage->resize(1024, 708);
        datebook = new DatebookTab(*datebookPage);
        SetCurrentDatebookTab(datebook);
        datebook->SetWindowLanguage();
        datebookPage->show();
        leadsPage = std::make_unique<QWidget>();
        leadsPage->resize(1024, 708);
        leads = new LeadsTab(*leadsPage);
        SetCurrentLeadsTab(leads);
        leads->SetWindowLanguage();
        leadsPage->show();
        // The lead view has to be the page in front, since the tests press real positions in its
        // grid.
        leads->pgcLeadsLeads->setCurrentWidget(leads->tabLeadsLeadsView);

        MyLeadsModule.sLeadID = QStringLiteral("0000920001");
        // The name is given only here, in the field of the main information; the open test expects
        // to find it again in the datebook view's link.
        View().findChild<QLineEdit *>(QStringLiteral("txtLeadsLeadsViewMainInfoName"))->setText(QStringLiteral("Renata Lopes"));
        TLeadsViewDatebook &read = MyLeadsModule.MyLeadsViewDatebook;
        read.vLeadDatebookValue = {Appointment("130", "2", "0", "Meu retorno"), Appointment("131", "5", "1", ""),
                                   Appointment("132", "5", "0", "Visita dela")};
        // An inactive row with reason 3 is the one whose status cell must read "Antecipado".
        read.vLeadDatebookValue[1][LEAD_DATEBOOK_ACTIVE] = QStringLiteral("N");
        read.vLeadDatebookValue[1][LEAD_DATEBOOK_MOTIVO] = QStringLiteral("3");
        // The total is kept beside the list and set by hand here, so it has to follow any change
        // to the number of rows above.
        read.nTotalLeadDatebook = 3;
        View().ShowSidePage(3);
        LeadViewAppointments::Fill(Grid(), read);
        // Waits until the window is really on screen, because cell positions and mouse events
        // depend on a finished layout. If it fails, the test body is skipped but TearDown still
        // runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(leadsPage.get()));
    }
    void TearDown() override
    {
        // Open views are closed while the datebook page still exists.
        DatebookEdit::CloseAll();
        // No event loop runs between tests, so widgets waiting on deleteLater are destroyed here,
        // before their pages go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The current tabs are cleared before the pages are destroyed, so the globals don't keep
        // pointing at them.
        SetCurrentLeadsTab(nullptr);
        SetCurrentDatebookTab(nullptr);
        leadsPage.reset();
        datebookPage.reset();
        MyLoginConf = TLoginConf{};
        // The global is already null by the time the old object is deleted.
        delete std::exchange(ValidateCRM, nullptr);
    }

    LeadViewPage &View() const { return *leads->ViewPage(); }
    // Looked up by object name and dereferenced at once, so the name must match the one the page
    // gives its grid.
    QTableWidget &Grid() const { return *View().findChild<QTableWidget *>(QStringLiteral("grdLeadsLeadsViewDatebook")); }

    // A real press of the mouse on a cell of the grid.
    void Press(int nRow, int nColumn)
    {
        QTableWidget &grid = Grid();
        // visualRect answers in viewport coordinates, which is why the events below go to the
        // viewport and not to the grid itself.
        const QRect cell = grid.visualRect(grid.model()->index(nRow, nColumn));
        QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, cell.center());
    }

    QStringList Row(int nRow) const
    {
        QStringList vCells;
        // A cell without an item counts as empty text, so a whole row can be compared with one
        // list.
        for (int k = 0; k < Grid().columnCount(); ++k)
            vCells << (Grid().item(nRow, k) ? Grid().item(nRow, k)->text() : QString());
        return vCells;
    }

    static int UsedSlots()
    {
        int n = 0;
        // Goes through all the slots, so a view opened in any of them is counted.
        for (int nSlot = 0; nSlot < nDatebookViewSlots; ++nSlot)
            n += DatebookEdit::SlotUsed(nSlot) ? 1 : 0;
        return n;
    }

    std::unique_ptr<RecordingNotifier> notifier;
    std::unique_ptr<QWidget> datebookPage;
    std::unique_ptr<QWidget> leadsPage;
    DatebookTab *datebook = nullptr;
    LeadsTab *leads = nullptr;
};

TEST_F(LeadViewAppointmentsTest, TheGridShowsTheLeadsAppointmentsUnderTheirTitles)
{
    EXPECT_EQ(Grid().columnCount(), 6);
    EXPECT_EQ(Row(0), QStringList({"Data", "Hora", "Assunto", "Tipo", "Status do Compromisso", "Abrir Compromisso"}));
    // Row 0 holds the titles, so record 0 is on row 1. Its date turns from 2027-01-20 into
    // 20/01/2027, the two times share one cell and type 1 reads "Telefone".
    EXPECT_EQ(Row(1), QStringList({"20/01/2027", "09:00:00 - 09:30:00", "Meu retorno", "Telefone", "Ativo", ""}));
    EXPECT_EQ(Row(2).value(4), QStringLiteral("Antecipado"));
    // A lead without appointments: the titles and one empty row.
    LeadViewAppointments::Fill(Grid(), TLeadsViewDatebook{});
    // The grid had four rows, so filling it again must also remove the old ones.
    EXPECT_EQ(Grid().rowCount(), 2);
    EXPECT_EQ(Row(1).join(QString()), QString());
}

TEST_F(LeadViewAppointmentsTest, TheOpenColumnShowsTheAppointmentInTheDatebooksViewForTheLead)
{
    // Row 3 is record 2, appointment 132: a colleague's, but public, so the user may open it.
    Press(3, 5);
    // Stops the test here if nothing opened, as the checks below read slot 0.
    ASSERT_EQ(UsedSlots(), 1);
    const TDatebookViewSched &s = MyDatebookViewSchedDynamic[0];
    EXPECT_EQ(s.sSchedID, QStringLiteral("132"));
    EXPECT_TRUE(s.bLeadIndicatedBy);
    EXPECT_FALSE(s.bContactIndicatedBy);
    EXPECT_EQ(s.sLeadIndicatedByInfo, QStringLiteral("0000920001"));
    EXPECT_EQ(s.nSchedQueueCod, 3);
    EXPECT_EQ(s.txtDatebookDatebookViewSubjectValue->text(), QStringLiteral("Visita dela"));
    EXPECT_TRUE(s.lnkDatebookDatebookViewIndicatedByValue->text().contains(QStringLiteral("Renata Lopes")));
    EXPECT_EQ(datebook->pgcDatebookDatebook->currentWidget(), datebook->tabDatebookDatebookView);
    // The same row again shows the view it is already in.
    Press(3, 5);
    // An appointment already open is found again instead of taking a second slot.
    EXPECT_EQ(UsedSlots(), 1);
    EXPECT_TRUE(notifier->trayMessages.isEmpty());
}

TEST_F(LeadViewAppointmentsTest, OtherCellsAColleaguesPrivateRowAndASwitchedOffDatebookOpenNothing)
{
    // In turn: the title row, two other columns of the user's own appointment, and the open column
    // of the colleague's private one.
    const std::pair<int, int> vMisses[] = {{0, 5}, {1, 4}, {1, 0}, {2, 5}};
    for (const auto &[nRow, nColumn] : vMisses)
        Press(nRow, nColumn);
    EXPECT_EQ(UsedSlots(), 0);
    // These presses are ignored without a message, unlike the switched off datebook below.
    EXPECT_TRUE(notifier->trayMessages.isEmpty());
    // Presses beyond the rows the record holds.
    LeadViewAppointments::Pressed(4, 5, QString());
    // Three records fill rows 1 to 3, so 4 is the first row past the end and -1 lies before the
    // titles; neither may reach the list.
    LeadViewAppointments::Pressed(-1, 5, QString());
    EXPECT_EQ(UsedSlots(), 0);

    MyLoginConf.bDatebookAct = false;
    // The user's own row is pressed, so the refusal comes from the switch and not from privacy.
    Press(1, 5);
    EXPECT_EQ(UsedSlots(), 0);
    ASSERT_EQ(notifier->trayMessages.size(), 1);
    // Only the message number is compared, which leaves its wording free to change.
    EXPECT_TRUE(notifier->trayMessages[0].sText.trimmed().startsWith(QStringLiteral("7036 - ")))
        << notifier->trayMessages[0].sText.toStdString();
}

// With KYT_SCREENSHOT_DIR set, the Appointments page is saved in each language.
TEST_F(LeadViewAppointmentsTest, LooksInEachLanguage)
{
    // Empty when the variable is not set; the pages are then still drawn and measured, but nothing
    // is written.
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
    for (const auto &[nLang, sLang] : {std::pair{LANGUAGE_BR, "br"}, std::pair{LANGUAGE_US, "us"}, std::pair{LANGUAGE_ES, "es"}}) {
        nLanguage = nLang;
        leads->SetWindowLanguage();
        View().ShowSidePage(3);
        // Filled again after the language changes, so that the grid's own texts are written in it
        // too.
        LeadViewAppointments::Fill(Grid(), MyLeadsModule.MyLeadsViewDatebook);
        const QImage image = leadsPage->grab().toImage();
        EXPECT_EQ(image.size(), QSize(1024, 708));
        if (!sFolder.isEmpty())
            image.save(QDir(sFolder).filePath(QStringLiteral("lead-appointments-%1.png").arg(QString::fromLatin1(sLang))));
    }
    nLanguage = LANGUAGE_BR;
}

} // namespace
