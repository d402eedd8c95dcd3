// The customer history's timeline page in the room the main window gives it
// at its smallest size: the timeline and the clicked service's details are
// on screen together.
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "platform/ui/controls/ServiceTimeline.h"
#include "support/ProgramSkin.h"
#include "telephony/customer/TelephonyCustomerHistoryPanel.h"
#include "telephony/tab/TelephonyTabTextRows.h"
#include "ui/shell/reads/Customer360ViewHooks.h"
#include "ui/texts/WindowTextApplier.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// The panel's share of the 1024 x 708 window beside the call's side panel.
constexpr QSize panelSize(672, 545);

QStringList Row(int nColumns, int nDaysAgo, int nSideColumn, const QString &sSide)
{
    QStringList vRow(nColumns);
    vRow[0] = QString::number(1000 + nDaysAgo);
    vRow[1] = QDateTime::currentDateTime().addDays(-nDaysAgo).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    vRow[6] = QStringLiteral("Mariana Duarte");
    vRow[nSideColumn] = sSide;
    return vRow;
}

class HistoryTimelineLayout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MyAppControl.MyTelephonyInfo = TTelephonyInfo{};
        SetCustomer360ViewHooks({TValidate::CreateGeneric360ViewHistoryServices, TValidate::ClearGeneric360ViewHistoryServices,
                                 TValidate::TimelineIndicatorClickFor360ViewHistoryServices});
        TGenericCustomerHistory &history = MyAppControl.MyTelephonyInfo.MyGenericCustomerHistory;
        history.MyCallCustomerHistory.vServices = {Row(45, 30, 3, QStringLiteral("Ativa")), Row(45, 12, 3, QString()),
                                                   Row(45, 2, 3, QString())};
        history.MyCallCustomerHistory.nTotal = 3;
        history.MyChatCustomerHistory.vServices = {Row(36, 5, 35, QStringLiteral("2"))};
        history.MyChatCustomerHistory.nTotal = 1;
        panel.resize(panelSize);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        ASSERT_TRUE(panel.ShowLists(history, true));
    }
    void TearDown() override { SetCustomer360ViewHooks({}); }

    // The part of the control the history's scroll box shows, in the panel's coordinates.
    QRect Shown(const QWidget &control) const
    {
        const auto *scroll = panel.findChild<QScrollArea *>(QStringLiteral("pnlTelephonyCustomerInfoHistoryScroll"));
        const QRect viewport(scroll->viewport()->mapTo(&panel, QPoint()), scroll->viewport()->size());
        return viewport.intersected(QRect(control.mapTo(&panel, QPoint()), control.size()));
    }

    TelephonyCustomerHistoryPanel panel{nullptr};
};

TEST_F(HistoryTimelineLayout, TheTimelineAndTheClickedServicesDetailsAreOnScreenTogether)
{
    panel.ShowView(0);
    auto *timeline = panel.findChild<ServiceTimeline *>(QStringLiteral("tlnTelephonyCustomerInfoHistoryMainGeneral"));
    ASSERT_NE(timeline, nullptr);
    ASSERT_EQ(timeline->BarCount(), 4);
    panel.tlnTelephonyCustomerInfoHistoryMainGeneralIndicatorClick(2);
    QCoreApplication::processEvents();

    const auto *timelineBox = panel.findChild<QScrollArea *>(QStringLiteral("pnlTelephonyCustomerInfoHistoryTimelineMain"));
    ASSERT_NE(timelineBox, nullptr);
    // Half the page less its 70-pixel counter header, and no less than 300.
    EXPECT_EQ(timelineBox->height(), 300);
    EXPECT_EQ(Shown(*timelineBox).size(), timelineBox->size());
    // The page scrolls to the first rows of the details, wide enough for their values.
    auto *scroll = panel.findChild<QScrollArea *>(QStringLiteral("pnlTelephonyCustomerInfoHistoryScroll"));
    for (const char *sName : {"txtHistoryField_0", "txtHistoryField_1", "txtHistoryField_2"}) {
        auto *value = panel.findChild<QLineEdit *>(QString::fromLatin1(sName));
        ASSERT_NE(value, nullptr) << sName;
        scroll->ensureWidgetVisible(value);
        QCoreApplication::processEvents();
        EXPECT_EQ(Shown(*value).size(), value->size()) << sName;
        EXPECT_GE(value->width(), panelSize.width() / 2) << sName;
    }
    panel.resize(panelSize.width(), 1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(timelineBox->height(), 430);
    panel.resize(panelSize);
    QCoreApplication::processEvents();
    EXPECT_EQ(panel.findChild<QLineEdit *>(QStringLiteral("txtHistoryField_8"))->text(), u"Mariana Duarte");

    // How a person checks the page, in each language.
    for (const int nShownLanguage : {0, 1, 2}) {
        nLanguage = nShownLanguage;
        WindowTextApplier::Apply(panel, TelephonyTabTextRows(), nLanguage);
        panel.tlnTelephonyCustomerInfoHistoryMainGeneralIndicatorClick(3);
        QCoreApplication::processEvents();
        panel.grab().save(qEnvironmentVariable("KYT_SCREENSHOT_DIR", QDir::tempPath()) +
                          QStringLiteral("/customer_history_timeline_small_%1.png").arg(nShownLanguage));
    }
    nLanguage = 0;
}

// A click on the search bar folds the fields away and the views move up; a
// second click brings them back.
TEST_F(HistoryTimelineLayout, TheSearchBarFoldsTheSearchFieldsAwayAndBack)
{
    auto *bar = panel.findChild<QLabel *>(QStringLiteral("lblTelephonyCustomerInfoHistoryCollapsedDesc"));
    auto *fields = panel.findChild<QWidget *>(QStringLiteral("pnlTelephonyCustomerInfoHistorySearchFields"));
    auto *views = panel.findChild<QWidget *>(QStringLiteral("pgcTelephonyCustomerInfoHistoryView"));
    ASSERT_TRUE(bar && fields && views);
    const auto viewsTop = [&] {
        QCoreApplication::processEvents();
        return views->mapTo(&panel, QPoint()).y();
    };
    const int nUnfolded = viewsTop();
    // The scroll box settles over a few turns of the event loop.
    auto *arrow = panel.findChild<QToolButton *>(QStringLiteral("imgTelephonyCustomerInfoHistorySearchCollapsedAction"));
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->arrowType(), Qt::DownArrow);
    QTest::mouseClick(bar, Qt::LeftButton);
    EXPECT_TRUE(fields->isHidden());
    EXPECT_EQ(arrow->arrowType(), Qt::RightArrow);
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewsTop() < nUnfolded - 100; }, 2000)) << viewsTop();
    QTest::mouseClick(arrow, Qt::LeftButton);
    EXPECT_FALSE(fields->isHidden());
    EXPECT_EQ(arrow->arrowType(), Qt::DownArrow);
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewsTop() == nUnfolded; }, 2000)) << viewsTop();
}

// A list's text of 48 characters or more is shown whole, its row grown to
// hold it; the other rows keep their single line.
TEST_F(HistoryTimelineLayout, ALongTextGrowsItsRowAndTheOthersKeepOneLine)
{
    TGenericCustomerHistory &history = MyAppControl.MyTelephonyInfo.MyGenericCustomerHistory;
    history.MyCallCustomerHistory.vServices[1][6] =
        QStringLiteral("Mariana Duarte de Albuquerque Cavalcanti Figueiredo Lima Sampaio e Souza");
    ASSERT_TRUE(panel.ShowLists(history, true));
    const auto *grid = panel.findChild<QTableWidget *>(QStringLiteral("grdTelephonyCustomerInfoHistoryCall"));
    ASSERT_TRUE(grid);
    QList<int> vHeights;
    for (int nRow = 0; nRow < grid->rowCount(); ++nRow)
        vHeights.append(grid->rowHeight(nRow));
    ASSERT_EQ(vHeights.size(), 3);
    EXPECT_EQ(vHeights.count(24), 2);
    EXPECT_GT(*std::max_element(vHeights.begin(), vHeights.end()), 24);

    // The search bar and the calls list as a person checks them, in each language.
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
    for (const int nShownLanguage : {0, 1, 2}) {
        if (sFolder.isEmpty())
            break;
        nLanguage = nShownLanguage;
        WindowTextApplier::Apply(panel, TelephonyTabTextRows(), nLanguage);
        panel.ShowView(1);
        panel.findChild<QScrollArea *>(QStringLiteral("pnlTelephonyCustomerInfoHistoryScroll"))->verticalScrollBar()->setValue(0);
        QCoreApplication::processEvents();
        panel.grab().save(sFolder + QStringLiteral("/customer_history_calls_%1.png").arg(nShownLanguage));
    }
    nLanguage = 0;
}

// The headings fold the timeline and the details only once a service was
// chosen, and no more after the page is cleared.
TEST_F(HistoryTimelineLayout, TheHeadingsFoldTheirPartOnlyWhileAServiceIsChosen)
{
    panel.ShowView(0);
    QCoreApplication::processEvents();
    const auto widget = [this](const char *sName) { return panel.findChild<QWidget *>(QString::fromLatin1(sName)); };
    QWidget *timelineBox = widget("pnlTelephonyCustomerInfoHistoryTimelineMain");
    QWidget *details = widget("pnlTelephonyCustomerInfoHistoryTimelineData");
    const auto click = [&](const char *sName) {
        QTest::mouseClick(widget(sName), Qt::LeftButton);
        QCoreApplication::processEvents();
    };
    panel.findChild<QLabel *>(QStringLiteral("lblTelephonyCustomerInfoHistoryTimelineCollapsedDesc"))
        ->setText(QStringLiteral("Navegação"));
    click("lblTelephonyCustomerInfoHistoryTimelineCollapsedDesc");
    EXPECT_TRUE(timelineBox->isVisible());

    panel.tlnTelephonyCustomerInfoHistoryMainGeneralIndicatorClick(2);
    click("lblTelephonyCustomerInfoHistoryTimelineCollapsedDesc");
    EXPECT_FALSE(timelineBox->isVisible());
    click("imgTelephonyCustomerInfoHistoryTimelineCollapsedAction");
    EXPECT_TRUE(timelineBox->isVisible());
    click("pnlTelephonyCustomerInfoHistoryDataCollapsed");
    EXPECT_FALSE(details->isVisible());
    EXPECT_TRUE(timelineBox->isVisible());

    panel.ShowContent(false);
    panel.ShowContent(true);
    click("imgTelephonyCustomerInfoHistoryDataCollapsedInfo");
    EXPECT_FALSE(details->isVisible());
}

} // namespace

// The calls grid's columns are measured for the history grids' type: a date
// and a call type are shown whole in their 100 and 60 pixels, in the shown
// grid's own font under the program's skin.
TEST_F(HistoryTimelineLayout, TheCallsListsDateAndTypeFitTheirColumns)
{
    const ProgramSkin skin;
    ASSERT_TRUE(skin.Active());
    TGenericCustomerHistory &history = MyAppControl.MyTelephonyInfo.MyGenericCustomerHistory;
    history.MyCallCustomerHistory.vServices[1][3] = QStringLiteral("Receptiva");
    ASSERT_TRUE(panel.ShowLists(history, true));
    panel.ShowView(1);
    QCoreApplication::processEvents();
    auto *grid = panel.findChild<QTableWidget *>(QStringLiteral("grdTelephonyCustomerInfoHistoryCall"));
    ASSERT_TRUE(grid);
    grid->ensurePolished();
    const QFontMetrics metrics(grid->font());
    const int nMargins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    for (const int nColumn : {0, 3}) {
        SCOPED_TRACE(nColumn);
        for (int nRow = 0; nRow < grid->rowCount(); ++nRow) {
            const QString sText = grid->item(nRow, nColumn)->text();
            SCOPED_TRACE(sText.toStdString());
            EXPECT_LE(metrics.horizontalAdvance(sText) + nMargins, grid->columnWidth(nColumn));
        }
    }
    EXPECT_EQ(grid->item(1, 3)->text(), QStringLiteral("Receptiva"));
}
