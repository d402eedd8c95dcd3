/*
 * Shows the real main window without a database and checks, in each of three languages, where the
 * leads list, the lead view and the lead chooser put their controls. The fixture builds the window
 * and the global controllers. For each language the test logs an agent in, opens the leads module,
 * fills the list with made-up leads and then moves through the pages. On the way SaveShot can
 * write pictures of what is shown.
 */
#include "core/util/BackgroundThreads.h"
#include "NoDatabaseSettings.h"
#include "app/WorkingDayWiring.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/ThemeColours.h"
#include "crm/ValidateCRM.h"
#include "crm/contacts/list/ContactsListTable.h"
#include "crm/leads/list/LeadsCharts.h"
#include "crm/leads/list/LeadsListPage.h"
#include "crm/leads/list/LeadsListTable.h"
#include "crm/leads/LeadsModuleEntry.h"
#include "crm/leads/LeadsModuleRecord.h"
#include "crm/leads/LeadsTab.h"
#include "login/workingday/StartWorkingDay.h"
#include "login/workingday/WorkingDayParts.h"
#include "platform/ui/controls/PageControl.h"
#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/tab/LeadChooser.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <mutex>

namespace {

// The main window of an agent with leads, at the size the program opens it,
// in each language: the leads list with its charts, and the click-to-call
// lead chooser over the window.
class LeadsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseNoDatabase();
        MyAppInfo.sUserHomePath = program.Path() + QStringLiteral("/home/");
        // Both controllers are raw global pointers that this fixture owns; TearDown deletes them.
        ValidateTelephony = new TValidateTelephony();
        ValidateCRM = new TValidateCRM();
        window = std::make_unique<TfrmPrincipal>();
        MyThemeColors = ComposeThemeColours({});
        WireWorkingDay(*window);
        window->resize(1024, 708);
        window->show();
    }

    void TearDown() override
    {
        // Closes the chooser even when a failed assertion ended the test before its own cancel
        // click.
        LeadChooser::cmdTelephonyClick2CallDialLeadCancelClick();
        // No pool to give leads back to here.
        MyLoginConf.bLeadsAct = false;
        // The window goes first, while the working-day parts and the controllers it was wired with
        // still exist.
        window.reset();
        SetWorkingDayParts(nullptr);
        // The global is set to null before the deletion starts, so code reached from the
        // destructor does not find a pointer to a dying object.
        delete std::exchange(ValidateCRM, nullptr);
        delete std::exchange(ValidateTelephony, nullptr);
        // The day's reads (no database here) must not outlive the test program.
        EXPECT_TRUE(BackgroundThreads::WaitForAll(60000));
    }

    bool Login(int nLanguageIndex)
    {
        // The language is set before the day starts, so that texts put up during the start can
        // follow it.
        nLanguage = nLanguageIndex;
        // Both records are reset, so that each language begins as a fresh login without the state
        // of the one before.
        MyAppControl = TAppControl{};
        MyLoginConf = TLoginConf{};
        // The first goal row in PresentLeads carries this same code, so the agent has a row of
        // their own among the goals.
        MyLoginConf.sAgenteCod = QStringLiteral("4901");
        MyLoginConf.sAgenteDesc = QStringLiteral("Maria Aparecida dos Santos Oliveira");
        MyLoginConf.tSYSHora = QTime(8, 5);
        MyLoginConf.bFoneAct = MyLoginConf.bContactsAct = MyLoginConf.bLeadsAct = true;
        MyLoginConf.nAgendaLeadMetaMin = 10;
        return StartWorkingDay(PROXY_TYPE_LOCAL);
    }

    // Thirty leads as a list read leaves them, then laid out as the one-second timer does.
    static bool PresentLeads()
    {
        QList<TLeadsListRow> vRows;
        const char *const names[] = {"Ana Paula Souza", "Bruno Teixeira", "Carla Menezes", "Diego Farias", "Elisa Rocha"};
        for (int k = 1; k <= 30; ++k) {
            // One string per column, addressed by the LEADS_LIST constants; a column not set below
            // stays empty.
            QStringList v(nLeadsListColumns);
            v[LEADS_LIST_COD] = ContactsListTable::TenDigits(QString::number(960000 + k));
            // The number keeps the names distinct, as only five exist: lead 1 is "Bruno Teixeira
            // 1" and lead 6 is "Bruno Teixeira 6".
            v[LEADS_LIST_NOME] = QString::fromUtf8(names[k % 5]) + QStringLiteral(" %1").arg(k);
            v[LEADS_LIST_ACTIVE] = QStringLiteral("Y");
            v[LEADS_LIST_CADASTRADO] = QString::number(k * 900);
            // Fills five neighbouring columns with 3600, 7200 and so on up to 18000, which relies
            // on the status constants being consecutive.
            for (int s = 0; s < 5; ++s)
                v[LEADS_LIST_STATUS_1 + s] = QString::number(3600 * (s + 1));
            // The two steps of three and four give every mix of the flags: lead 1 has neither, 3
            // only the first, 4 only the second, and 12 both.
            v[LEADS_LIST_VISUALIZADO] = k % 3 == 0 ? QStringLiteral("Y") : QStringLiteral("N");
            v[LEADS_LIST_CONTATADO] = k % 4 == 0 ? QStringLiteral("Y") : QStringLiteral("N");
            v[LEADS_LIST_EXPIRED] = QStringLiteral("False");
            v[LEADS_LIST_RETRY] = QString::number(k % 3);
            v[LEADS_LIST_CLASS_DESC] = k % 2 ? QStringLiteral("Venda") : QString();
            v[LEADS_LIST_SUBCLASS_DESC] = QStringLiteral("Retornar");
            // Runs through the values 1 to 8: lead 7 gets 8 and lead 8 gets 1.
            v[LEADS_LIST_ORIGEM] = QString::number(1 + k % 8);
            v[LEADS_LIST_PINNED] = k == 30 ? QStringLiteral("Y") : QStringLiteral("N");
            vRows.append({v, true});
        }
        {
            // The shared list is changed under its lock, and the block releases it before
            // LeadsList is called.
            std::lock_guard lock(ValidateCRM->crsLeads);
            LeadsListTable::Place(MyLeadsModule, vRows, false, 0, QDateTime());
        }
        // Must equal the number of goal entries filled in below.
        MyLeadsModule.MyLeadsListGoal.nTotalLeadGoalValue = 2;
        MyLeadsModule.MyLeadsListGoal.vLeadGoalValue[0] = {QStringLiteral("4901"), QStringLiteral("Maria"), QStringLiteral("6")};
        MyLeadsModule.MyLeadsListGoal.vLeadGoalValue[1] = {QStringLiteral("2"), QStringLiteral("Colega"), QStringLiteral("12")};
        // No list read ran here, so the flag is raised by hand before the second step is asked
        // for.
        MyAppControl.MyCRMInfo.MyLeads.bUpdatingList = true;
        // The chart is built only when the list was laid out, and false from either one fails the
        // caller's assertion.
        return ValidateCRM->LeadsList(false, {}, false, {}, CRM_LEAD_READ_SECONDSTEP) &&
               LeadsCharts::BuildLeadsChartContacted();
    }

    // The window's picture with the windows shown over it (the chooser's layer and box) painted in.
    void SaveShot(int nLanguageIndex, const char *sWhat)
    {
        // Without this variable nothing is written, and the run only checks.
        const QString sShots = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
        if (sShots.isEmpty())
            return;
        // Indexed by the language number, so the order must follow the values of the LANGUAGE
        // constants.
        static const char *const vLanguages[] = {"pt", "en", "es"};
        QDir().mkpath(sShots);
        // Lets pending layout and paint events run before the picture is taken.
        QTest::qWait(50);
        QPixmap shot = window->grab();
        QPainter painter(&shot);
        // Grabbing the main window leaves out other top-level windows, so these are painted in by
        // hand, the layer first and the chooser on top of it.
        for (QWidget *over : {LeadChooser::Overlay(), LeadChooser::Chooser()})
            if (over && over->isVisible()) {
                // A grabbed picture does not carry the window's opacity, so the painter applies
                // it; otherwise a translucent layer would hide the window beneath.
                painter.setOpacity(over->windowOpacity());
                // Turns screen positions into positions within the picture: a chooser at 300,200
                // over a window at 100,50 is painted at 200,150.
                painter.drawPixmap(over->geometry().topLeft() - window->geometry().topLeft(), over->grab());
            }
        painter.end();
        // Language 1 with "leads-list" gives "en-leads-list.png".
        shot.save(sShots + QStringLiteral("/%1-%2.png")
                               .arg(QString::fromLatin1(vLanguages[nLanguageIndex]), QString::fromLatin1(sWhat)));
    }

    template <typename Widget = QWidget>
    Widget *Named(const char *name) const
    {
        // Gives null when the window has no descendant of that type and name.
        return window->findChild<Widget *>(QString::fromLatin1(name));
    }

    ScratchProgramFolder program;
    RecordingNotifier notifier;
    std::unique_ptr<TfrmPrincipal> window;
};

TEST_F(LeadsWindowTest, TheLeadsModuleFillsTheWindowAndTheChooserLiesOverItInEachLanguage)
{
    // The thirty leads exceed one page of 25, so the label must read 1 to 25 of 30; only the
    // joining word differs by language.
    const char *const pageLabels[] = {"1-25 de 30", "1-25 of 30", "1-25 de 30"};
    for (int nLang : {LANGUAGE_BR, LANGUAGE_US, LANGUAGE_ES}) {
        SCOPED_TRACE(nLang);
        ASSERT_TRUE(Login(nLang));
        LeadsModuleEntry::mniLeadsClick(*window);
        ASSERT_TRUE(PresentLeads());
        LeadsTab *tab = CurrentLeadsTab();
        ASSERT_NE(tab, nullptr);
        EXPECT_TRUE(tab->isVisible());
        EXPECT_EQ(Named<QLabel>("lblLeadsListPage")->text(), QString::fromUtf8(pageLabels[nLang]));
        // The tab lies inside the window's working area, but for the few pixels of frame the page rule hides
        // beyond each side; its bar's first button is not under the go-back button, but for that frame.
        const QRect area = tab->rect().translated(tab->mapTo(window.get(), QPoint(0, 0)));
        // The allowance is for the sides only: a tab starting at x -4 passes, one at -5 fails, and
        // above and below none is given.
        EXPECT_TRUE(window->rect().adjusted(-4, 0, 4, 0).contains(area))
            << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
        // Brings a control's rectangle into window coordinates, so that controls with different
        // parents can be compared.
        const auto placed = [this](const char *name) {
            const QWidget *widget = Named(name);
            return widget->rect().translated(widget->mapTo(window.get(), QPoint(0, 0)));
        };
        EXPECT_GE(placed("imgLeadsLeadsListList").left() + 4, placed("imgMainHistoryGoBack").right());
        SaveShot(nLang, "leads-list");
        tab->ListPage()->ViewClick(1);
        SaveShot(nLang, "leads-funnel");
        tab->ListPage()->ViewClick(2);
        SaveShot(nLang, "leads-goal");
        // Returns to the first view, so that the later steps do not start from the goal view.
        tab->ListPage()->ViewClick(0);
        // The lead view's frame: the dialler's and the lead's sections head their rows.
        tab->pgcLeadsLeads->setCurrentWidget(tab->tabLeadsLeadsView);
        // The page was switched directly rather than by a click, so the layout is asked for here
        // before positions are read.
        LeadsModuleEntry::LayOutTab(*tab);
        for (const char *name : {"lblLeadsLeadsViewMainInfoMailingTitle", "lblLeadsLeadsViewMainInfoMainTitle",
                                 "lblLeadsLeadsViewMainInfoPin"})
            EXPECT_TRUE(Named(name)->isVisible()) << name;
        // y() counts from the parent's top, so each comparison supposes that its two labels share
        // a parent.
        EXPECT_LT(Named("lblLeadsLeadsViewMainInfoMailingTitle")->y(), Named("lblLeadsLeadsViewMainInfoCampaign")->y());
        EXPECT_LT(Named("lblLeadsLeadsViewMainInfoMainTitle")->y(), Named("lblLeadsLeadsViewMainInfoPin")->y());
        EXPECT_LT(Named("lblLeadsLeadsViewMainInfoPin")->y(), Named("lblLeadsLeadsViewMainInfoName")->y());
        // The rows run across the box from its first showing: titles whole, boxes inside.
        for (const char *name : {"lblLeadsLeadsViewMainInfoMailingTitle", "lblLeadsLeadsViewMainInfoMainTitle",
                                 "txtLeadsLeadsViewMainInfoName"}) {
            const QWidget *row = Named(name);
            EXPECT_LE(row->geometry().right(), row->parentWidget()->width()) << name;
            // A row narrower than its size hint would cut its text, which is most likely to show
            // in the language with the longest wording.
            EXPECT_GE(row->width(), row->sizeHint().width()) << name;
        }
        SaveShot(nLang, "lead-view");
        tab->pgcLeadsLeads->setCurrentWidget(tab->tabLeadsLeadsList);

        // The chooser's input is written straight into the global state, in place of a
        // click-to-call that found several leads.
        TClickToCallLeadsInfo &chooser = MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo;
        chooser.sNumber2Dial = QStringLiteral("11955550000");
        // Must match the number of entries in vTempLeads; the chooser is later expected to list
        // two.
        chooser.nTotalLeads = 2;
        chooser.vTempLeads = {{QStringLiteral("0000960002"), QStringLiteral("Bruno Teixeira"), QStringLiteral("71"), QStringLiteral("1")},
                              {QStringLiteral("0000960003"), QStringLiteral("Carla Menezes"), QStringLiteral("72"), QStringLiteral("1")}};
        chooser.bIsInSelectLead = true;
        ASSERT_TRUE(LeadChooser::Open());
        EXPECT_TRUE(LeadChooser::Chooser()->isVisible());
        EXPECT_EQ(LeadChooser::LeadList()->count(), 2);
        SaveShot(nLang, "leads-chooser");
        // Cancelling must hide the chooser, which also leaves it closed for the next language.
        LeadChooser::cmdTelephonyClick2CallDialLeadCancelClick();
        EXPECT_FALSE(LeadChooser::Chooser()->isVisible());
    }
}

} // namespace
