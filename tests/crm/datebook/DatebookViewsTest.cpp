// The datebook tab's month, day and report views: the day's half-hour plan,
// the month grid, the entries' texts, and the tab itself on a page of its
// own, built from a list as the reads leave it.
#include "core/records/ConfigListsCRM.h"
#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/datebook/list/DatebookDayPlan.h"
#include "crm/datebook/list/DatebookEntries.h"
#include "crm/datebook/list/DatebookList.h"
#include "crm/datebook/list/DatebookMonthGrid.h"
#include "crm/datebook/DatebookRecord.h"
#include "crm/datebook/list/DatebookRows.h"
#include "crm/datebook/list/DatebookShares.h"
#include "crm/datebook/tab/DatebookTab.h"
#include "crm/datebook/tab/DatebookTabHandlers.h"
#include "crm/datebook/views/AppointmentViewRecord.h"
#include "crm/datebook/views/DatebookEdit.h"
#include "crm/datebook/views/DatebookViews.h"
#include "platform/os/NestedLoop.h"
#include "platform/ui/look/IndexedImage.h"
#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"
#include "support/WindowClicks.h"
#include "ui/shell/layout/WindowLayout.h"
#include "ui/shell/window/frmPrincipal.h"
#include "ui/shell/timers/WorkingDayClock.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QStyle>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>

using namespace DatebookRows;

namespace {

TSchedEntry Timed(const char *sStart, const char *sEnd,
                  TCRM_Datebook_SchedState_OPT tState = CRM_DATEBOOK_SCHED_STATE_ACTIVE)
{
    QStringList vRow(nColumns);
    vRow[COL_ID] = QStringLiteral("1");
    vRow[COL_ACTIVE] = tState == CRM_DATEBOOK_SCHED_STATE_ACTIVE ? QStringLiteral("Y") : QStringLiteral("N");
    vRow[COL_MOTIVO] = tState == CRM_DATEBOOK_SCHED_STATE_CANCELED ? QStringLiteral("2") : QStringLiteral("1");
    vRow[COL_HORAINICIO] = QString::fromLatin1(sStart);
    vRow[COL_HORATERMINO] = QString::fromLatin1(sEnd);
    vRow[COL_ASSUNTO] = QStringLiteral("Retorno");
    return DatebookEntries::Read(vRow, 0);
}

struct TExpected {
    int nHour, nLeft, nTop, nWidth, nHeight;
};

// The day plan of an hour row 200 wide and 40 high, for the spans of the
// edge cases; each line lists the panels expected, in order.
TEST(DatebookDayPlanTest, HalfHourBandsPlaceEachPanel)
{
    struct Case {
        std::vector<std::pair<const char *, const char *>> vSpans;
        std::vector<TExpected> vPanels;
    };
    const Case cases[] = {
        // 30 minutes is short: upper half only, half height.
        {{{"09:00:00", "09:30:00"}}, {{9, 1, 0, 198, 19}}},
        // 31 minutes is long: full height.
        {{{"09:00:00", "09:31:00"}}, {{9, 1, 0, 198, 40}}},
        // A lower-half span sits at Round(40 / 2) + 1.
        {{{"09:40:00", "09:50:00"}}, {{9, 1, 21, 198, 19}}},
        // Ends on the hour: counted short in the upper half, drawn full height; nothing at 10.
        {{{"09:15:00", "10:00:00"}}, {{9, 1, 0, 198, 40}}},
        // Three hours: the start, a row in between, the end above minute 30.
        {{{"09:15:00", "11:45:00"}}, {{9, 1, 0, 198, 40}, {10, 1, 0, 198, 40}, {11, 1, 0, 198, 40}}},
        // Two long and one short: the hour is complete, so three to a half and the short one third.
        {{{"09:00:00", "09:50:00"}, {"09:05:00", "09:45:00"}, {"09:10:00", "09:20:00"}},
         {{9, 1, 0, 65, 40}, {9, 68, 0, 65, 40}, {9, 135, 0, 65, 19}}},
    };
    for (const Case &c : cases) {
        QList<TSchedEntry> vDay;
        for (const auto &[sStart, sEnd] : c.vSpans)
            vDay.append(Timed(sStart, sEnd));
        const DatebookDayPlan::TPlan plan = DatebookDayPlan::Build(vDay, 200, 40, {});
        ASSERT_EQ(plan.vPanels.size(), static_cast<qsizetype>(c.vPanels.size())) << c.vSpans.front().first;
        for (std::size_t n = 0; n < c.vPanels.size(); ++n) {
            const DatebookDayPlan::TPanel &got = plan.vPanels.at(static_cast<qsizetype>(n));
            const TExpected &want = c.vPanels[n];
            EXPECT_EQ((std::array{got.nHour, got.nLeft, got.nTop, got.nWidth, got.nHeight}),
                      (std::array{want.nHour, want.nLeft, want.nTop, want.nWidth, want.nHeight}))
                << c.vSpans.front().first << " panel " << n;
        }
    }
}

TEST(DatebookDayPlanTest, FullDayAndFilteredAppointments)
{
    // 00:00-23:59 is the full-day band; 00:00-23:58 takes every hour row.
    const DatebookDayPlan::TPlan whole = DatebookDayPlan::Build({Timed("00:00:00", "23:59:00")}, 200, 40, {});
    EXPECT_TRUE(whole.vPanels.isEmpty());
    EXPECT_EQ(whole.vFullDay, QList<int>{0});
    EXPECT_EQ(DatebookDayPlan::Build({Timed("00:00:00", "23:58:00")}, 200, 40, {}).vPanels.size(), 24);

    // A cancelled appointment the filter hides still narrows its hour's panels.
    const QList<TSchedEntry> vDay{Timed("09:00:00", "09:50:00", CRM_DATEBOOK_SCHED_STATE_CANCELED),
                                  Timed("09:00:00", "09:50:00")};
    const DatebookDayPlan::TPlan plan = DatebookDayPlan::Build(vDay, 200, 40, {true, false, false});
    ASSERT_EQ(plan.vPanels.size(), 1);
    EXPECT_EQ(plan.vPanels.at(0).nEntry, 1);
    EXPECT_EQ(plan.vPanels.at(0).nWidth, 98);
    EXPECT_EQ(DatebookDayPlan::FullText(vDay.at(1)), QStringLiteral(" 09h00 - 09h50  (Retorno)"));
}

TEST(DatebookMonthGridTest, NumbersSixWeeksFromSunday)
{
    // February 2026 begins on a Sunday: cell 1 is day 1, cells 29-42 the next month's days.
    const auto feb = DatebookMonthGrid::Number(QDate(2026, 2, 14));
    EXPECT_EQ(DatebookMonthGrid::FirstCell(QDate(2026, 2, 14)), 1);
    EXPECT_EQ(feb[0].nTag, 1);
    EXPECT_EQ(feb[27].nTag, 28);
    EXPECT_EQ(feb[28].nTag, -1);
    EXPECT_EQ(feb[28].nDayNumber, 1);
    EXPECT_EQ(feb[41].nDayNumber, 14);
    // December 2026 begins on a Tuesday: cells 1-2 are 29 and 30 November, grey.
    const auto dec = DatebookMonthGrid::Number(QDate(2026, 12, 1));
    EXPECT_EQ(dec[0].nTag, -1);
    EXPECT_EQ(dec[0].nDayNumber, 29);
    EXPECT_EQ(dec[1].nDayNumber, 30);
    EXPECT_EQ(dec[2].nTag, 1);
    EXPECT_EQ(dec[32].nTag, 31);
    // A 60-pixel cell shows one entry, then the "more" label.
    EXPECT_EQ(DatebookMonthGrid::EntriesThatFit(60), 1);
    EXPECT_EQ(DatebookMonthGrid::EntriesThatFit(49), 0);
}

class DatebookEntriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nLanguage = LANGUAGE_BR;
        MyLoginConf.sAgenteCod = QStringLiteral("2");
    }
    static QStringList Row()
    {
        QStringList vRow(nColumns);
        vRow[COL_ID] = QStringLiteral("7");
        vRow[COL_ACTIVE] = QStringLiteral("Y");
        vRow[COL_DATA] = DayText(QDate(2026, 12, 15));
        vRow[COL_HORAINICIO] = QStringLiteral("09:00:00");
        vRow[COL_HORATERMINO] = QStringLiteral("09:30:00");
        vRow[COL_ASSUNTO] = QStringLiteral("Proposta");
        vRow[COL_AGENT] = QStringLiteral("5");
        vRow[COL_CRIADO_POR] = QStringLiteral("5");
        vRow[COL_PUBLICO_PRIVADO] = QStringLiteral("1");
        vRow[COL_LEAD_NAME] = QStringLiteral("Lead Um");
        vRow[COL_LEAD_PHONES] = QStringLiteral("1133334444,1199998888");
        return vRow;
    }
};

TEST_F(DatebookEntriesTest, AnotherAgentsPrivateAppointmentShowsOnlyItsTime)
{
    const TSchedEntry hidden = DatebookEntries::Read(Row(), 3);
    EXPECT_TRUE(hidden.bHidden);
    EXPECT_EQ(hidden.sFirstLine, QStringLiteral("*** Privado ***"));
    EXPECT_EQ(hidden.sSecondLine, QStringLiteral("*** Privado ***"));
    EXPECT_FALSE(hidden.sHint.contains(QStringLiteral("Proposta")));
    EXPECT_TRUE(hidden.sHint.contains(QStringLiteral("09:00:00 - 09:30:00")));

    // Created by the agent: everything shows, the lead's phones as "first + ]".
    QStringList vMine = Row();
    vMine[COL_CRIADO_POR] = QStringLiteral("2");
    vMine[COL_ANOTACAO] = QString(200, QLatin1Char('n'));
    const TSchedEntry shown = DatebookEntries::Read(vMine, 3);
    EXPECT_FALSE(shown.bHidden);
    EXPECT_EQ(shown.sSecondLine, QStringLiteral("Lead Um  [ 1133334444 + ]"));
    EXPECT_TRUE(shown.sHint.startsWith(QStringLiteral("Proposta\r\n\r\n")));
    EXPECT_TRUE(shown.sHint.contains(QString(141, QLatin1Char('n')) + QStringLiteral("...")));
    EXPECT_TRUE(shown.sHint.endsWith(QStringLiteral("Status: Ativo")));
}

TEST_F(DatebookEntriesTest, StatesAndTheViewFilter)
{
    const struct {
        const char *sActive;
        const char *sMotivo;
        TCRM_Datebook_SchedState_OPT tState;
    } cases[] = {
        {"Y", "", CRM_DATEBOOK_SCHED_STATE_ACTIVE},     {"", "", CRM_DATEBOOK_SCHED_STATE_ACTIVE},
        {"N", "1", CRM_DATEBOOK_SCHED_STATE_INACTIVE},  {"N", "x", CRM_DATEBOOK_SCHED_STATE_INACTIVE},
        {"N", "3", CRM_DATEBOOK_SCHED_STATE_ANTICIPATED}, {"N", "2", CRM_DATEBOOK_SCHED_STATE_CANCELED},
    };
    for (const auto &c : cases) {
        QStringList vRow = Row();
        vRow[COL_ACTIVE] = QString::fromLatin1(c.sActive);
        vRow[COL_MOTIVO] = QString::fromLatin1(c.sMotivo);
        EXPECT_EQ(DatebookEntries::Read(vRow, 0).tState, c.tState) << c.sActive << "/" << c.sMotivo;
    }
    using DatebookEntries::IsSchedStateShown;
    EXPECT_TRUE(IsSchedStateShown(CRM_DATEBOOK_SCHED_STATE_CANCELED, false, false, false));
    EXPECT_FALSE(IsSchedStateShown(CRM_DATEBOOK_SCHED_STATE_CANCELED, true, true, false));
    EXPECT_TRUE(IsSchedStateShown(CRM_DATEBOOK_SCHED_STATE_ANTICIPATED, false, false, true));
    EXPECT_FALSE(IsSchedStateShown(CRM_DATEBOOK_SCHED_STATE_ACTIVE, false, true, true));
}

TEST(DatebookSharesTest, RowColours)
{
    using DatebookShares::RowColour;
    EXPECT_EQ(RowColour(QStringLiteral("255"), QStringLiteral("0"), QStringLiteral("16"), 1), 0x1000FF);
    EXPECT_EQ(RowColour(QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("0"), 1), 0xDDDDDD);
    EXPECT_EQ(RowColour(QStringLiteral("a"), QStringLiteral("0"), QStringLiteral("0"), 1), 1);
    EXPECT_EQ(RowColour(QStringLiteral("300"), QStringLiteral("0"), QStringLiteral("0"), 1), 44);
}

// The tab on a page the size of the main window's, over a list the reads
// could have left: the agent's appointments today and tomorrow and a shared
// agenda's private one.
class DatebookTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nLanguage = LANGUAGE_BR;
        MyLoginConf = TLoginConf{};
        MyLoginConf.bDatebookAct = true;
        MyLoginConf.sAgenteCod = QStringLiteral("2");
        MyLoginConf.tSYSDataHora = QDateTime(QDate(2026, 12, 15), QTime(10, 0));
        MyLoginConf.tAgenteHoraLogin = QTime(8, 0);
        MyAppControl.MyCRMInfo = TCRMInfo{};
        MyDatebook = TDatebook{};
        MyDatebookConf = TDatebookConf{};
        MyDatebookConf.MyDatebookShareConf.nTotalShare = 2;
        MyDatebookConf.MyDatebookShareConf.vShare = {
            {QStringLiteral("5"), QStringLiteral("9")},          {QStringLiteral("Colega Cinco"), QStringLiteral("Colega Nove")},
            {QStringLiteral("11"), QStringLiteral("12")},        {QStringLiteral("True"), QStringLiteral("False")},
            {QStringLiteral("True"), QStringLiteral("False")},   {QStringLiteral("True"), QStringLiteral("False")},
            {QStringLiteral("30"), QStringLiteral("-1")},        {QStringLiteral("160"), QStringLiteral("-1")},
            {QStringLiteral("60"), QStringLiteral("-1")},        {QStringLiteral("True"), QStringLiteral("True")}};
        ValidateCRM = new TValidateCRM();
        page = std::make_unique<QWidget>();
        page->resize(1024, 708);
        tab = new DatebookTab(*page);
        SetCurrentDatebookTab(tab);
        tab->SetWindowLanguage();
        page->show();
        tToday = WorkingDayClock::ServerNow().date();
        tab->cldDatebookDatebookCalendar->setSelectedDate(tToday);
    }
    void TearDown() override
    {
        SetCurrentDatebookTab(nullptr);
        page.reset();
        delete std::exchange(ValidateCRM, nullptr);
    }

    void Add(const QDate &tDay, const char *sStart, const char *sEnd, const char *sSubject, const char *sAgent = "2",
             const char *sActive = "Y", const char *sPrivate = "0")
    {
        QStringList vRow(nColumns);
        vRow[COL_ID] = QString::number(100 + vRows.size());
        vRow[COL_ACTIVE] = QString::fromLatin1(sActive);
        vRow[COL_MOTIVO] = QStringLiteral("2");
        vRow[COL_DATA] = DayText(tDay);
        vRow[COL_HORAINICIO] = QString::fromLatin1(sStart);
        vRow[COL_HORATERMINO] = QString::fromLatin1(sEnd);
        vRow[COL_ASSUNTO] = QString::fromUtf8(sSubject);
        vRow[COL_AGENT] = QString::fromLatin1(sAgent);
        vRow[COL_CRIADO_POR] = QString::fromLatin1(sAgent);
        vRow[COL_PUBLICO_PRIVADO] = QString::fromLatin1(sPrivate);
        vRow[COL_CONTACT_NAME] = QStringLiteral("Maria");
        vRow[COL_CONTACT_SECOND_NAME] = QStringLiteral("Souza");
        vRow[COL_CONTACT_EMAILS] = QStringLiteral("maria@exemplo.com");
        vRow[COL_CONTACT_PHONES] = QStringLiteral("11987654321");
        vRows.append(vRow);
    }

    // The list as a read leaves it, with the read still marked as running.
    void Fill()
    {
        {
            const std::lock_guard lock(ValidateCRM->crsDatebook);
            MyDatebook.vDatebookList = vRows;
            MyDatebook.MyDatebookDBInfo = QList<TCRMGenericDBInfo>(vRows.size(), TCRMGenericDBInfo{false, true});
            MyDatebook.nTotalDatebookList = static_cast<int>(vRows.size());
        }
        MyAppControl.MyCRMInfo.MyDatebook.bUpdatingList = true;
    }

    // Then the list read's second step.
    void ReadDone()
    {
        Fill();
        ASSERT_TRUE(DatebookViews::DatebookListMainRefresh({}, CRM_DATEBOOK_READ_SECONDSTEP));
    }

    void Standard()
    {
        Add(tToday, "09:00:00", "09:30:00", "Ligar para Maria");
        Add(tToday, "09:00:00", "10:45:00", "Reunião de equipe");
        Add(tToday, "00:00:00", "23:59:00", "Plantão");
        Add(tToday, "14:00:00", "14:20:00", "Cancelado antes", "2", "N");
        Add(tToday, "15:00:00", "16:00:00", "Segredo", "5", "Y", "1");
        Add(tToday.addDays(1), "10:00:00", "11:00:00", "Visita ao cliente");
        Add(tToday.addDays(1), "11:30:00", "12:00:00", "Enviar proposta");
    }

    template <typename T>
    QList<T *> Named(const QString &sPrefix) const
    {
        QList<T *> vFound;
        for (T *w : page->findChildren<T *>())
            if (w->objectName().startsWith(sPrefix))
                vFound.append(w);
        return vFound;
    }

    std::unique_ptr<QWidget> page;
    DatebookTab *tab = nullptr;
    QDate tToday;
    QList<QStringList> vRows;
};

TEST_F(DatebookTabTest, SecondStepBuildsTheThreeViewsAndCounters)
{
    Standard();
    // The same month of next year counts in neither the week nor the month.
    Add(tToday.addYears(1), "09:00:00", "09:30:00", "Daqui a um ano");
    ReadDone();
    EXPECT_FALSE(MyAppControl.MyCRMInfo.MyDatebook.bUpdatingList);
    EXPECT_TRUE(tab->isEnabled());
    // The month grid: one label per appointment of the month's cells (or a "more" label).
    EXPECT_GE(Named<QLabel>(QStringLiteral("lblDatebookListSchedDayOpen_")).size() +
                  Named<QLabel>(QStringLiteral("lblSchedDayMore")).size(),
              3);
    // The day view: the timed appointments' hour panels, the full day in its band.
    EXPECT_EQ(tab->MyDatebookListDayDynamic.sSchedIDFullDay, QStringList{QStringLiteral("102")});
    EXPECT_EQ(tab->MyDatebookListDayDynamic.sSchedIDDay.count(QStringLiteral("101")), 2);
    // The report is built when its page is shown: active ones only, whatever the filter.
    EXPECT_TRUE(tab->MyDatebookListReportDynamic.sSchedIDDay.isEmpty());
    DatebookTabHandlers::ViewClick(CRM_DATEBOOK_LIST_REPORT);
    EXPECT_FALSE(tab->MyDatebookListReportDynamic.sSchedIDDay.contains(QStringLiteral("103")));
    EXPECT_TRUE(tab->MyDatebookListReportDynamic.sSchedIDDay.contains(QStringLiteral("105")));
    EXPECT_EQ(tab->lblInfoValue[0]->text(), QStringLiteral("5"));
    EXPECT_EQ(tab->lblInfoValue[1]->text(), QStringLiteral("7"));
    EXPECT_EQ(tab->lblInfoValue[2]->text(), QStringLiteral("7"));
    // The shared agenda's private appointment shows no subject.
    for (QLabel *panel : Named<QLabel>(QStringLiteral("pnlDatebookListSchedOpen_4")))
        EXPECT_TRUE(panel->text().contains(QStringLiteral("Privado"))) << panel->text().toStdString();
}

// An entry drawn from one read opens its own appointment. While a read keeps
// the tab waiting, the list may already hold the new read's rows in another
// order under the entries still shown: a double click then opens nothing, and
// an entry is found in the list by its appointment's id, not by the row number
// it was drawn from.
TEST_F(DatebookTabTest, AnEntryOpensItsOwnAppointmentAndNothingWhileTheTabWaitsForARead)
{
    Standard();
    ReadDone();
    DatebookTabHandlers::ViewClick(CRM_DATEBOOK_LIST_DAY);
    QLabel *meeting = nullptr;
    for (QLabel *entry : Named<QLabel>(QStringLiteral("pnlDatebookListSchedOpen_1")))
        if (entry->isVisible())
            meeting = entry;
    ASSERT_NE(meeting, nullptr);
    const auto opened = [] {
        QStringList vIds;
        for (int nSlot = 0; nSlot < nDatebookViewSlots; ++nSlot)
            if (DatebookEdit::SlotUsed(nSlot))
                vIds.append(MyDatebookViewSchedDynamic[static_cast<std::size_t>(nSlot)].sSchedID);
        return vIds;
    };

    // The read's first step: the tab waits; the read's rows come in another order.
    tab->setEnabled(false);
    std::reverse(vRows.begin(), vRows.end());
    Fill();
    WindowClicks::DoubleClick(meeting);
    EXPECT_TRUE(opened().isEmpty());

    tab->setEnabled(true);
    WindowClicks::DoubleClick(meeting);
    EXPECT_EQ(opened(), QStringList{QStringLiteral("101")});
    DatebookEdit::CloseAll();
}

// A click on each view image names its view in the tab's title, in every language.
TEST_F(DatebookTabTest, EachViewImageNamesItsViewInTheTitle)
{
    Standard();
    ReadDone();
    const std::pair<QWidget *, const char *> images[] = {{tab->imgDatebookDatebookListMonth, "month"},
                                                        {tab->imgDatebookDatebookListDay, "day"},
                                                        {tab->imgDatebookDatebookListReport, "report"}};
    const char *const vTitles[3][3] = {
        {"AGENDA - Visualizar Mês", "AGENDA - Visualizar Dia", "AGENDA - Visualizar Relatório (Ativos)"},
        {"DATEBOOK - View Month", "DATEBOOK - View Day", "DATEBOOK - View Report (Active)"},
        {"PROGRAMACIÓN - Visualizar Mes", "PROGRAMACIÓN - Visualizar Día", "PROGRAMACIÓN - Visualizar Informe (Activo)"},
    };
    for (int nLang = LANGUAGE_BR; nLang <= LANGUAGE_ES; ++nLang) {
        nLanguage = nLang;
        for (int n = 0; n < 3; ++n) {
            QTest::mouseClick(images[n].first, Qt::LeftButton);
            EXPECT_EQ(tab->lblDatebookDatebookListTitle->text(), QString::fromUtf8(vTitles[nLang][n]))
                << nLang << ' ' << images[n].second;
        }
    }
    nLanguage = LANGUAGE_BR;
}

// In English the entries and their hints read English words, never a blank.
TEST_F(DatebookTabTest, InEnglishThePrivateEntryAndTheHintsReadEnglishWords)
{
    nLanguage = LANGUAGE_US;
    Standard();
    ReadDone();
    const QList<QLabel *> vPrivate = Named<QLabel>(QStringLiteral("pnlDatebookListSchedOpen_4"));
    ASSERT_FALSE(vPrivate.isEmpty());
    for (QLabel *panel : vPrivate)
        EXPECT_TRUE(panel->text().contains(QStringLiteral("*** Private ***"))) << panel->text().toStdString();
    const QList<QLabel *> vOpen = Named<QLabel>(QStringLiteral("pnlDatebookListSchedOpen_0"));
    ASSERT_FALSE(vOpen.isEmpty());
    EXPECT_TRUE(vOpen[0]->toolTip().contains(QStringLiteral("Status: Active"))) << vOpen[0]->toolTip().toStdString();
    nLanguage = LANGUAGE_BR;
}

TEST_F(DatebookTabTest, FilterAndCalendarRebuildTheViewShown)
{
    Standard();
    ReadDone();
    DatebookTabHandlers::ViewClick(CRM_DATEBOOK_LIST_DAY);
    // Only the cancelled ones: the active panels go.
    DatebookTabHandlers::FilterClick(2);
    EXPECT_EQ(tab->imgFilter[2]->ImageIndex(), 72);
    EXPECT_EQ(tab->MyDatebookListDayDynamic.sSchedIDDay, QStringList{QStringLiteral("103")});
    DatebookTabHandlers::FilterClick(2);
    EXPECT_EQ(tab->MyDatebookListDayDynamic.sSchedIDDay.size(), 5);

    // Another day of a month already read: shown at once, no read started.
    tab->cldDatebookDatebookCalendar->setSelectedDate(tToday.addDays(1));
    DatebookTabHandlers::cldDatebookDatebookCalendarClick();
    EXPECT_FALSE(MyAppControl.MyCRMInfo.MyDatebook.bUpdatingList);
    EXPECT_EQ(tab->MyDatebookListDayDynamic.sSchedIDDay,
              (QStringList{QStringLiteral("105"), QStringLiteral("106")}));
}

// The search header folds and unfolds its fields once per click on its arrow,
// its caption or the bare bar.
// The calendar panel, 220 wide: the calendar across its top, the shares'
// caption on the bottom edge of a 45-pixel band under it, then the shares.
TEST_F(DatebookTabTest, TheCalendarPanelHoldsTheCalendarTheSharesCaptionAndTheShares)
{
    QCoreApplication::processEvents();
    auto *side = page->findChild<QWidget *>(QStringLiteral("pnlDatebookDatebookCalendar"));
    ASSERT_NE(side, nullptr);
    const auto in = [side](const char *sName) {
        const auto *widget = side->findChild<QWidget *>(QString::fromLatin1(sName));
        return widget ? QRect(widget->mapTo(side, QPoint()), widget->size()) : QRect();
    };
    EXPECT_EQ(side->width(), 220);
    const QRect calendar = in("cldDatebookDatebookCalendar");
    EXPECT_EQ(calendar.topLeft(), QPoint(0, 0));
    EXPECT_EQ(calendar.width(), 220);
    const int nBand = calendar.bottom() + 1;
    // The caption takes its text's height from the top of its 20 pixels.
    EXPECT_EQ(in("lblDatebookDatebookCalendarSelectUsers").topLeft(), QPoint(0, nBand + 45 - 20));
    EXPECT_EQ(in("lblDatebookDatebookCalendarSelectUsers").width(), 220);
    EXPECT_EQ(in("pnlDatebookDatebookCalendarSelectUsers"), QRect(5, nBand + 45, 220 - 13, side->height() - nBand - 45 - 5));
}

TEST_F(DatebookTabTest, TheSearchHeaderFoldsOncePerClickOnEachOfItsParts)
{
    QWidget *bar = tab->pnlDatebookDatebookListSearchCollapsed;
    auto *caption = bar->findChild<QLabel *>(QStringLiteral("lblDatebookDatebookListSearchCollapsedDesc"));
    ASSERT_NE(caption, nullptr);
    ASSERT_TRUE(tab->pnlDatebookDatebookListSearchFields->isHidden());
    const std::pair<QWidget *, QPoint> clicks[] = {
        {tab->imgDatebookDatebookListSearchCollapsedAction, tab->imgDatebookDatebookListSearchCollapsedAction->rect().center()},
        {caption, caption->rect().center()},
        {bar, QPoint(bar->width() / 2, 1)},
        {caption, QPoint(2, caption->height() / 2)},
    };
    bool bOpen = false;
    for (const auto &[widget, point] : clicks) {
        ASSERT_EQ(bar->childAt(QPoint(bar->width() / 2, 1)), nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, point);
        bOpen = !bOpen;
        EXPECT_EQ(tab->pnlDatebookDatebookListSearchFields->isVisible(), bOpen) << widget->objectName().toStdString();
    }
}

// The search box is the lists' collapsible search: its header and 2-pixel
// line, its rows 37 apart from 17, the date range in one cell with blank
// dates, the tab order and the buttons under the last row.
TEST_F(DatebookTabTest, TheSearchBoxStandsAsTheOtherListsSearch)
{
    QWidget *search = tab->pnlDatebookDatebookListSearch;
    QWidget *header = tab->pnlDatebookDatebookListSearchCollapsed;
    QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(header->width() / 2, 1));
    ASSERT_TRUE(tab->pnlDatebookDatebookListSearchFields->isVisible());
    const auto in = [search](const char *sName) { return search->findChild<QWidget *>(QString::fromLatin1(sName)); };
    EXPECT_EQ(header->geometry(), QRect(17, 0, search->width() - 34, header->height()));
    auto *caption = qobject_cast<QLabel *>(in("lblDatebookDatebookListSearchCollapsedDesc"));
    EXPECT_EQ(caption->font().pointSize(), 14);
    EXPECT_EQ(in("imgDatebookDatebookListSearchCollapsedInfo")->pos(), QPoint(1, 2));
    const QWidget *fold = tab->imgDatebookDatebookListSearchCollapsedAction;
    EXPECT_EQ(fold->pos(), QPoint(header->width() - fold->width() - 10, 4));
    const QWidget *line = in("pnlDatebookDatebookListSearchLine");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->geometry(), QRect(17, header->height(), header->width(), 2));

    QLineEdit *from = tab->txtDatebookDatebookListSearchFieldsDateFromValue;
    QLineEdit *to = tab->txtDatebookDatebookListSearchFieldsDateToValue;
    for (QLineEdit *date : {from, to})
        EXPECT_EQ(date->displayText(), QStringLiteral("  /  /    "));
    const QWidget *slash = in("lblDatebookDatebookListSearchFieldsDateToDesc");
    EXPECT_EQ(slash->y(), in("lblDatebookDatebookListSearchFieldsDateFromDesc")->y());
    EXPECT_EQ(slash->x() + slash->width() + 6, to->x());
    EXPECT_LT(from->x() + from->width(), slash->x());
    EXPECT_EQ(to->width(), from->width() + 3);
    EXPECT_EQ(to->y(), from->y());
    EXPECT_EQ(in("lblDatebookDatebookListSearchFieldsSubjectDesc")->y(), 17);
    EXPECT_EQ(in("lblDatebookDatebookListSearchFieldsNotesDesc")->y(), 17 + 37);
    EXPECT_EQ(from->y(), 17 - 3);
    EXPECT_EQ(tab->txtSearch[0]->y(), 17 - 5);

    const QWidget *exec = in("cmdDatebookDatebookListSearchExec");
    const QWidget *clear = in("cmdDatebookDatebookListClearExec");
    EXPECT_EQ(exec->x(), tab->pnlDatebookDatebookListSearchFields->width() - exec->width() - 17);
    EXPECT_EQ(exec->y(), tab->txtSearch[4]->y() + 37);
    EXPECT_EQ(clear->geometry().right() + 1 + 17, exec->x());
    EXPECT_EQ(clear->y(), exec->y());
    EXPECT_EQ(clear->focusPolicy(), Qt::NoFocus);
    const QWidget *vOrder[] = {tab->txtSearch[0], tab->txtSearch[1], from, to,
                               tab->txtSearch[2], tab->txtSearch[3], tab->txtSearch[4], exec};
    const auto nextTabStop = [](const QWidget *widget) {
        QWidget *next = widget->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        return next;
    };
    for (std::size_t n = 0; n + 1 < std::size(vOrder); ++n)
        EXPECT_EQ(nextTabStop(vOrder[n]), vOrder[n + 1]) << n;
}

// In every language each search caption ends before its box; one cut to its
// room keeps its whole text as its hint.
TEST_F(DatebookTabTest, EverySearchCaptionEndsBeforeItsBoxInEachLanguage)
{
    QWidget *search = tab->pnlDatebookDatebookListSearch;
    QWidget *header = tab->pnlDatebookDatebookListSearchCollapsed;
    QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(header->width() / 2, 1));
    ASSERT_TRUE(tab->pnlDatebookDatebookListSearchFields->isVisible());
    for (const int nLang : {LANGUAGE_BR, LANGUAGE_US, LANGUAGE_ES}) {
        SCOPED_TRACE(nLang);
        nLanguage = nLang;
        tab->SetWindowLanguage();
        page->resize(1366, 768);
        page->resize(1024, 708);
        QCoreApplication::processEvents();
        for (const char *sField : {"Subject", "Phone", "Notes", "ContactLeadName", "ContactLeadMail"}) {
            const QString sName = QStringLiteral("DatebookDatebookListSearchFields") + QLatin1String(sField);
            auto *caption = search->findChild<QLabel *>(QStringLiteral("lbl") + sName + QStringLiteral("Desc"));
            const QWidget *box = search->findChild<QWidget *>(QStringLiteral("txt") + sName + QStringLiteral("Value"));
            ASSERT_TRUE(caption && box) << sField;
            EXPECT_LE(caption->x() + caption->fontMetrics().horizontalAdvance(caption->text()), box->x()) << sField;
            if (caption->text().endsWith(QChar(0x2026)))
                EXPECT_FALSE(caption->toolTip().isEmpty()) << sField;
        }
    }
}

TEST_F(DatebookTabTest, SharedAgendaRowsFollowTheirRights)
{
    DatebookShares::Build(*tab);
    const TDatebookShareDynamic &rows = tab->MyDatebookShareDynamic;
    ASSERT_EQ(rows.chkDatebookShare.size(), 2);
    EXPECT_TRUE(rows.chkDatebookShare.at(0)->isChecked());
    EXPECT_FALSE(rows.chkDatebookShare.at(1)->isEnabled());
    EXPECT_FALSE(rows.chkDatebookShare.at(1)->isChecked());
    EXPECT_EQ(rows.clrDatebookShare.at(1)->property("Colour").value<QColor>(), QColor(0xDD, 0xDD, 0xDD));
    EXPECT_EQ(rows.lblDatebookShare.at(0)->toolTip(), QStringLiteral("(5) Colega Cinco"));
    // Each row's colour box stands 4 above its check box, the label 2 above, the next row 47 below.
    const QCheckBox *check = rows.chkDatebookShare.at(1);
    EXPECT_EQ(check->y(), rows.chkDatebookShare.at(0)->y() + 47);
    EXPECT_EQ(rows.clrDatebookShare.at(1)->geometry(), QRect(2 * check->x() + check->width(), check->y() - 4, 20, 20));
    EXPECT_EQ(rows.lblDatebookShare.at(1)->y(), check->y() - 2);
}

// The colour box of a share row opens a chooser that runs its own loop: the
// colour picked goes to that row, and a session's end while the chooser is
// up dismisses it, changes nothing and comes only once the click has returned.
TEST_F(DatebookTabTest, TheShareColourChooserPaintsItsRowOrGivesWayToTheSessionsEnd)
{
    RecordingNotifier notifier;
    DatebookShares::Build(*tab);
    QToolButton *box = tab->MyDatebookShareDynamic.clrDatebookShare.at(0);
    WindowClicks::ScrollIntoView(box);
    const QColor tBefore = box->property("Colour").value<QColor>();
    const auto chooseThen = [&](const std::function<void(QColorDialog *)> &act) {
        QTimer watch;
        bool bSeen = false;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (QWidget *shown : QApplication::topLevelWidgets())
                if (auto *chooser = qobject_cast<QColorDialog *>(shown); chooser && chooser->isVisible() && !bSeen) {
                    bSeen = true;
                    watch.stop();
                    act(chooser);
                }
        });
        watch.start(10);
        WindowClicks::Click(box);
        EXPECT_TRUE(bSeen);
    };

    chooseThen([](QColorDialog *chooser) {
        chooser->setCurrentColor(QColor(1, 2, 3));
        chooser->accept();
    });
    EXPECT_EQ(box->property("Colour").value<QColor>(), QColor(1, 2, 3));

    int nOpen = -1;
    bool bEndRan = false;
    bool bChooserStillUp = true;
    chooseThen([&](QColorDialog *chooser) {
        nOpen = NestedLoop::Open();
        NestedLoop::EndAllThen([&] {
            bEndRan = true;
            bChooserStillUp = std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget *shown) {
                return qobject_cast<const QColorDialog *>(shown) && shown->isVisible();
            });
        });
        // A chooser nothing ends would hold the test.
        if (chooser->isVisible()) {
            chooser->setCurrentColor(QColor(4, 5, 6));
            chooser->accept();
        }
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return bEndRan; }, 5000));
    EXPECT_EQ(nOpen, 1);
    EXPECT_FALSE(bChooserStillUp);
    EXPECT_EQ(box->property("Colour").value<QColor>(), QColor(1, 2, 3));
    EXPECT_NE(tBefore, QColor(1, 2, 3));
}

// A refresh that cannot start a read gives the tab back at once; the dialled
// number's anticipation moves the calendar to today and answers what the refresh did.
TEST_F(DatebookTabTest, ARefreshThatStartsNoReadLeavesTheTabEnabledAndTheAnticipationSaysSo)
{
    Standard();
    ReadDone();
    tab->cldDatebookDatebookCalendar->setSelectedDate(tToday.addMonths(2));
    MyLoginConf.bDatebookAct = false;
    EXPECT_FALSE(DatebookViews::DatebookListMainRefresh({}, CRM_DATEBOOK_READ_FIRSTSTEP));
    EXPECT_TRUE(tab->isEnabled());
    EXPECT_FALSE(MyAppControl.MyCRMInfo.MyDatebook.bUpdatingList);

    EXPECT_FALSE(DatebookList::DatebookCancelAllTodaySchedsByPhoneNumber(QStringLiteral("5511999990000")));
    EXPECT_EQ(tab->CalendarDate(), tToday);
    EXPECT_TRUE(tab->isEnabled());
}

// The list cannot be copied: the counters stay and the agent is told.
TEST_F(DatebookTabTest, AListThatCannotBeCopiedShowsTrayError0023)
{
    RecordingNotifier notifier;
    TValidateCRM *crm = std::exchange(ValidateCRM, nullptr);
    EXPECT_FALSE(DatebookViews::DatebookBuild_MainInfo());
    ValidateCRM = crm;
    ASSERT_EQ(notifier.trayMessages.size(), 1);
    EXPECT_EQ(notifier.trayMessages[0].sKind, QStringLiteral("error"));
    EXPECT_TRUE(notifier.trayMessages[0].sText.contains(QStringLiteral("0023 - Erro ao acessar"))) << notifier.trayMessages[0].sText.toStdString();
}

// An overdue cancel that cannot be stored (here its statement cannot be made
// for an agent code that is no number) is told in the tray, besides the
// statement's own box, and nothing is refreshed.
TEST_F(DatebookTabTest, ARefusedOverdueCancelShowsTrayError3152)
{
    RecordingNotifier notifier;
    MyLoginConf.sAgenteCod = QStringLiteral("x");
    QTest::mouseClick(tab->imgDatebookDatebookListCancelAllAppointments, Qt::LeftButton);
    ASSERT_FALSE(notifier.messages.isEmpty());
    EXPECT_TRUE(notifier.messages[0].sText.startsWith(QStringLiteral("7072 - "))) << notifier.messages[0].sText.toStdString();
    ASSERT_EQ(notifier.trayMessages.size(), 1);
    EXPECT_EQ(notifier.trayMessages[0].sKind, QStringLiteral("error"));
    EXPECT_TRUE(notifier.trayMessages[0].sText.contains(QStringLiteral("3152 - Erro ao cancelar todos os Compromisso")))
        << notifier.trayMessages[0].sText.toStdString();
    EXPECT_FALSE(MyAppControl.MyCRMInfo.MyDatebook.bUpdatingList);
}

// A month read for the date shown rebuilds the view shown, though its date did not change.
TEST_F(DatebookTabTest, MonthReadShowsItsAppointmentsInTheViewShown)
{
    Standard();
    ReadDone();
    const QDate tLater = tToday.addMonths(3);
    tab->cldDatebookDatebookCalendar->setSelectedDate(tLater);
    DatebookTabHandlers::ViewClick(CRM_DATEBOOK_LIST_DAY);
    EXPECT_TRUE(tab->MyDatebookListDayDynamic.sSchedIDDay.isEmpty());
    Add(tLater, "10:00:00", "10:30:00", "Revisão trimestral");
    Fill();
    ASSERT_TRUE(DatebookViews::DatebookListMonthRefresh(tLater.year(), tLater.month(), CRM_DATEBOOK_READ_SECONDSTEP));
    EXPECT_EQ(tab->MyDatebookListDayDynamic.sSchedIDDay, QStringList{QStringLiteral("107")});
    EXPECT_FALSE(MyAppControl.MyCRMInfo.MyDatebook.bUpdatingList);
}

// Rows a month read appends after the list's join their day in the report, in time order.
TEST_F(DatebookTabTest, ReportGroupsEachDayOnceWhateverTheListOrder)
{
    Standard();
    ReadDone();
    Add(tToday, "08:00:00", "08:30:00", "Antes do primeiro");
    Add(tToday.addDays(-1), "10:00:00", "10:30:00", "Ontem");
    Fill();
    ASSERT_TRUE(DatebookViews::DatebookListMonthRefresh(tToday.year(), tToday.month(), CRM_DATEBOOK_READ_SECONDSTEP));
    DatebookTabHandlers::ViewClick(CRM_DATEBOOK_LIST_REPORT);

    const TDatebookListReportDynamic &report = tab->MyDatebookListReportDynamic;
    EXPECT_EQ(report.sSchedIDDay, (QStringList{QStringLiteral("108"), QStringLiteral("102"), QStringLiteral("107"),
                                               QStringLiteral("100"), QStringLiteral("101"), QStringLiteral("104"),
                                               QStringLiteral("105"), QStringLiteral("106")}));
    QStringList vDates;
    for (const QLabel *date : report.lblSchedDate)
        vDates.append(date->text());
    EXPECT_EQ(vDates.size(), 3) << vDates.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(vDates.removeDuplicates(), 0);
    // Each day reads as the program's other dates do, whatever the desktop's locale.
    EXPECT_TRUE(vDates.contains(tToday.toString(QStringLiteral("dd/MM/yyyy")))) << vDates.join(u'|').toStdString();
}

// The side calendar starts its weeks on Sunday, as the month grid does, and
// highlights the date the views show in every language.
TEST_F(DatebookTabTest, CalendarWeeksMatchTheMonthGridInEveryLanguage)
{
    QCalendarWidget *calendar = tab->cldDatebookDatebookCalendar;
    const QDate tDay(2026, 12, 15);
    calendar->setSelectedDate(tDay);
    for (const int nLang : {LANGUAGE_BR, LANGUAGE_US, LANGUAGE_ES}) {
        nLanguage = nLang;
        tab->SetWindowLanguage();
        QTest::qWait(1);
        EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Sunday) << nLang;
        EXPECT_EQ(calendar->selectedDate(), tDay) << nLang;
        auto *table = calendar->findChild<QTableView *>();
        ASSERT_NE(table, nullptr);
        const QModelIndexList vSelected = table->selectionModel()->selectedIndexes();
        ASSERT_EQ(vSelected.size(), 1) << nLang;
        EXPECT_EQ(vSelected.at(0).data().toInt(), 15) << nLang;
        // Tuesday: the third column after the week-day header row.
        EXPECT_EQ(vSelected.at(0).column(), 2) << nLang;
    }
}

// The side calendar's day names read whole in its narrow columns in every
// language: none is cut to "do…" by the cell's text margins.
TEST_F(DatebookTabTest, CalendarDayNamesReadWholeInEveryLanguage)
{
    QCalendarWidget *calendar = tab->cldDatebookDatebookCalendar;
    auto *days = calendar->findChild<QTableView *>();
    ASSERT_NE(days, nullptr);
    const int nMargins = 2 * (days->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, days) + 1);
    for (const int nLang : {LANGUAGE_BR, LANGUAGE_US, LANGUAGE_ES}) {
        nLanguage = nLang;
        tab->SetWindowLanguage();
        QTest::qWait(1);
        for (int nColumn = 0; nColumn < 7; ++nColumn) {
            const QModelIndex name = days->model()->index(0, nColumn);
            const QString sName = name.data().toString();
            // The locale's short name, as the calendar is meant to show it.
            EXPECT_EQ(sName, calendar->locale().dayName(nColumn == 0 ? 7 : nColumn, QLocale::ShortFormat)) << nLang;
            const QFont font = name.data(Qt::FontRole).value<QFont>();
            EXPECT_GE(font.pointSizeF(), 6) << nLang;
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(sName) + nMargins, days->visualRect(name).width())
                << nLang << ' ' << sName.toStdString();
        }
    }
}

// A lead is held back from the automatic opening by the agent's own call appointment still to come.
TEST_F(DatebookTabTest, FutureCallAppointmentOfALead)
{
    const auto lead = [&](const char *sStart, const char *sType, const char *sLead, const char *sAgent = "2") {
        Add(tToday, sStart, "23:00:00", "Lead", sAgent);
        vRows.last()[COL_TIPO] = QString::fromLatin1(sType);
        vRows.last()[COL_LEAD_ID] = QString::fromLatin1(sLead);
    };
    lead("11:00:00", "1", "0000000042");
    lead("09:00:00", "1", "0000000043");      // started an hour ago
    lead("11:00:00", "2", "0000000044");      // an e-mail
    lead("11:00:00", "1", "0000000045", "5"); // another agent's
    Fill();
    EXPECT_TRUE(DatebookList::DatebookGetFutureEventsByLead(QStringLiteral("0000000042 ")));
    for (const char *sLead : {"0000000043", "0000000044", "0000000045"})
        EXPECT_FALSE(DatebookList::DatebookGetFutureEventsByLead(QString::fromLatin1(sLead))) << sLead;
}

// The main window of its own with the datebook tab shown, laid out at the given size.
struct ShownDatebookWindow {
    explicit ShownDatebookWindow(QSize size)
    {
        SetCurrentDatebookTab(nullptr);
        shown = BuildDatebookTab(window);
        if (!shown)
            return;
        InstallDatebookTab(window);
        shown->SetWindowLanguage();
        window.resize(size);
        window.show();
        bExposed = QTest::qWaitForWindowExposed(&window);
        window.pgcMain->setCurrentWidget(window.pgcMain->findChild<QWidget *>(QStringLiteral("tabDatebook")));
        MyWindowComponentInfo.MyMainPageControlResizeInfo = TMainPageControlResizeInfo{};
        window.windowLayout->ResizeWindow(true);
    }

    ScratchProgramFolder program;
    RecordingNotifier notifier;
    TfrmPrincipal window;
    DatebookTab *shown = nullptr;
    bool bExposed = false;
};

// Folding the search panel changes the list's height: the window lays the
// page out again, so the month grid neither leaves a gap nor loses its last week.
TEST_F(DatebookTabTest, FoldingTheSearchFitsTheMonthGridToTheList)
{
    ShownDatebookWindow shownWindow(QSize(1024, 708));
    DatebookTab *shown = shownWindow.shown;
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shownWindow.bExposed);
    const auto gap = [shown] {
        const QWidget *last = shown->MyDatebookListMonthDynamic.pnlMonthDay[41];
        return last ? shown->pgcDatebookDatebookList->height() - (last->y() + last->height()) : -1000;
    };
    const int nGap = gap();
    ASSERT_GT(nGap, -1000) << "the month grid is built";
    for (const char *sFold : {"folded", "unfolded"}) {
        const int nListHeight = shown->pgcDatebookDatebookList->height();
        QTest::mouseClick(shown->imgDatebookDatebookListSearchCollapsedAction, Qt::LeftButton);
        EXPECT_NE(shown->pgcDatebookDatebookList->height(), nListHeight) << sFold;
        EXPECT_NEAR(gap(), nGap, 6) << sFold;
    }
    SetCurrentDatebookTab(tab);
}

// At the size of a 1366x768 screen the seven columns of the month fit the
// grid: Saturday's header and days end at its edge, no narrower than a few
// pixels less than the other days.
TEST_F(DatebookTabTest, TheSaturdayColumnEndsAtTheMonthGridsEdge)
{
    ShownDatebookWindow shownWindow(QSize(1366, 740));
    DatebookTab *shown = shownWindow.shown;
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shownWindow.bExposed);
    const TDatebookListMonthDynamic &month = shown->MyDatebookListMonthDynamic;
    const int nGridWidth = shown->pnlDatebookDatebookListMonth->width();
    ASSERT_NE(month.pnlWeekDay[6], nullptr);
    EXPECT_EQ(month.pnlWeekDay[6]->geometry().right(), nGridWidth - 1);
    EXPECT_GE(month.pnlWeekDay[6]->width(), month.pnlWeekDay[0]->width() - 10);
    for (std::size_t nRow = 0; nRow < 6; ++nRow) {
        const QWidget *friday = month.pnlMonthDay[nRow * 7 + 5];
        const QWidget *saturday = month.pnlMonthDay[nRow * 7 + 6];
        ASSERT_NE(saturday, nullptr) << nRow;
        EXPECT_EQ(saturday->x(), friday->x() + friday->width() + 1) << nRow;
        EXPECT_EQ(saturday->geometry().right(), nGridWidth - 2) << nRow;
        EXPECT_GE(saturday->width(), friday->width() - 10) << nRow;
    }
    SetCurrentDatebookTab(tab);
}

// Not a check: the month, day and report views in the three languages, for a look.
TEST_F(DatebookTabTest, ScreenshotsInEveryLanguage)
{
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
    if (sFolder.isEmpty())
        GTEST_SKIP() << "KYT_SCREENSHOT_DIR names no folder";
    Standard();
    Add(tToday, "09:40:00", "09:55:00", "Café");
    Add(tToday, "11:15:00", "13:45:00", "Treinamento", "5");
    for (int d = 2; d < 12; d += 3)
        Add(tToday.addDays(d), "08:00:00", "08:30:00", "Retorno de cliente");
    DatebookShares::Build(*tab);
    ReadDone();
    const char *const languages[] = {"BR", "US", "ES"};
    for (int nLang = 0; nLang < 3; ++nLang) {
        nLanguage = nLang;
        tab->SetWindowLanguage();
        MyDatebook.tCurrentDate = QDate();
        ReadDone();
        const TCRM_Datebook_List_OPT views[] = {CRM_DATEBOOK_LIST_MONTH, CRM_DATEBOOK_LIST_DAY, CRM_DATEBOOK_LIST_REPORT};
        for (const TCRM_Datebook_List_OPT tView : views) {
            DatebookTabHandlers::ViewClick(tView);
            if (tView == CRM_DATEBOOK_LIST_DAY)
                tab->pnlDatebookDatebookListDay->verticalScrollBar()->setValue(8 * 41);
            QTest::qWait(50);
            page->grab().save(QDir(sFolder).filePath(QStringLiteral("datebook-%1-%2.png").arg(QLatin1String(languages[nLang])).arg(int(tView))));
        }
    }
}

} // namespace
