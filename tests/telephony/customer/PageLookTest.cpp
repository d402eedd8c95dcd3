// The customer pages' captions and links under the program's own skin and
// window texts, which style every control of a kind and each control by name.
#include "ScreenPopFixture.h"
#include "support/CounterRowCheck.h"

#include "core/records/Variables.h"
#include "core/util/ThemeColours.h"
#include "platform/ui/look/SkinArchive.h"
#include "telephony/customer/TelephonyCustomerHistoryPanel.h"
#include "ui/texts/TypeScale.h"
#include "ui/texts/WindowTextApplier.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class PageLook : public ScreenPopFixture
{
protected:
    void SetUp() override
    {
        // The default theme, as the start-up composes it before any window is built.
        MyThemeColors = ComposeThemeColours({});
        ScreenPopFixture::SetUp();
        const std::optional<SkinTheme> skin = SkinArchive::Read(QStringLiteral(KYT_ASSETS "/Lib/SkinKyt.asz"));
        ASSERT_TRUE(skin);
        qApp->setStyleSheet(skin->sStyleSheet);
    }
    void TearDown() override
    {
        qApp->setStyleSheet(QString());
        ScreenPopFixture::TearDown();
    }

    // The colour the button's corner is painted with: the skin fills its buttons orange.
    static QColor Corner(QWidget &control) { return control.grab().toImage().pixelColor(1, 1); }
};

TEST_F(PageLook, HistoryViewCaptionsAndLinksAreDrawnAsTextUnderTheSkin)
{
    const QColor skinButton(0xe6, 0x75, 0x29);
    auto *exec = Control<QPushButton>("cmdTelephonyCustomerInfoHistorySearchExec");
    ASSERT_NE(exec, nullptr);
    // The skin's look reaches the real buttons.
    EXPECT_EQ(Corner(*exec), skinButton);
    for (int nView : {1, 2}) {
        history->ShowView(nView);
        for (const char *sName : {"lblTelephonyCustomerInfoHistoryViewTimeline", "lblTelephonyCustomerInfoHistoryViewCall",
                                  "lblTelephonyCustomerInfoHistoryViewChat",
                                  "lblTelephonyCustomerInfoHistoryViewOfflineMessage",
                                  "lnkTelephonyCustomerInfoHistorySearchFieldAdd"}) {
            auto *control = Control<QPushButton>(sName);
            ASSERT_NE(control, nullptr) << sName;
            EXPECT_NE(Corner(*control), skinButton) << sName << " in view " << nView;
        }
    }
}

// The call's 360 view: its search line and its two section lines are 2-pixel
// lines of the accent colour; the chosen view is underlined in the theme's
// button colour.
TEST_F(PageLook, TheCallsViewDrawsItsLinesInTheAccentAndItsChosenViewInTheButtonColour)
{
    const QColor accent(0xE7, 0x74, 0x2A);
    for (const char *sName : {"pnlTelephonyCustomerInfoHistorySearchLine", "pnlTelephonyCustomerInfoHistoryTimelineLine",
                              "pnlTelephonyCustomerInfoHistoryDataLine"}) {
        QWidget *line = Control<QWidget>(sName);
        ASSERT_NE(line, nullptr) << sName;
        EXPECT_EQ(line->height(), 2) << sName;
        EXPECT_EQ(line->grab().toImage().pixelColor(1, 0), accent) << sName;
    }
    history->ShowView(1);
    auto *calls = Control<QPushButton>("lblTelephonyCustomerInfoHistoryViewCall");
    ASSERT_NE(calls, nullptr);
    const QImage shot = calls->grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() - 1), ThemeColour(MyThemeColors.nButtonNormal));
}

// The call's customer form: its section titles stand on white with a 2-pixel
// bar of the button colour under them, and the chosen page is underlined in
// that colour.
TEST_F(PageLook, TheCustomerFormsTitlesAndChosenPageTakeTheButtonColour)
{
    const QColor button = ThemeColour(MyThemeColors.nButtonNormal);
    for (const char *sName : {"lblTelephonyCustomerInfoMailingTitle", "lblTelephonyCustomerInfoMainTitle"}) {
        QWidget *title = Control<QWidget>(sName);
        ASSERT_NE(title, nullptr) << sName;
        const QImage shot = title->grab().toImage();
        EXPECT_EQ(shot.pixelColor(shot.width() - 2, 1), QColor(Qt::white)) << sName << ": no grey band";
        EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() - 1), button) << sName;
        EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() - 2), button) << sName;
    }
    QWidget *line = Control<QWidget>("pnlTelephonyCustomerInfoMainLineMain");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->grab().toImage().pixelColor(1, 1), button);
}

// The customer form's page bar and the 360 view's bar of views stand on a
// 1-pixel light base line: the chosen caption's line of the button colour lies
// over it, the other captions stand on it, and it stops where the bar's rule ends.
TEST_F(PageLook, TheCallsTabBarsStandOnTheirBaseLine)
{
    const QColor base(0xEA, 0xE9, 0xE9);
    const QColor button = ThemeColour(MyThemeColors.nButtonNormal);
    struct Case {
        const char *sBaseLine, *sChosen, *sOther;
        int nLeft, nLess;
    };
    const Case vCases[] = {
        {"pnlTelephonyCustomerInfoMainBaseLine", "lblTelephonyCustomerInfoMain", "lblTelephonyCustomerInfoCustom", 0, 0},
        {"pnlTelephonyCustomerInfoHistoryViewBaseLine", "lblTelephonyCustomerInfoHistoryViewCall",
         "lblTelephonyCustomerInfoHistoryViewChat", 17, 71}};
    history->ShowView(1);
    for (const Case &c : vCases) {
        QWidget *line = Control<QWidget>(c.sBaseLine);
        ASSERT_NE(line, nullptr) << c.sBaseLine;
        QWidget *bar = line->parentWidget();
        EXPECT_EQ(line->geometry(), QRect(c.nLeft, bar->height() - 1, bar->width() - c.nLess, 1)) << c.sBaseLine;
        const QImage shot = bar->grab().toImage();
        const auto bottomUnder = [&](const char *sCaption) {
            const QWidget *caption = Control<QWidget>(sCaption);
            return shot.pixelColor(caption->mapTo(bar, caption->rect().center()).x(), bar->height() - 1);
        };
        const auto topIn = [&](const char *sCaption) {
            const QWidget *caption = Control<QWidget>(sCaption);
            return caption->mapTo(bar, QPoint(0, 0)).y();
        };
        EXPECT_EQ(topIn(c.sChosen), topIn(c.sOther)) << c.sOther << ": the captions stand on one top";
        EXPECT_EQ(bottomUnder(c.sChosen), button) << c.sChosen;
        EXPECT_EQ(bottomUnder(c.sOther), base) << c.sOther;
        EXPECT_EQ(shot.pixelColor(line->geometry().right() - 1, bar->height() - 1), base) << c.sBaseLine;
    }
}

TEST_F(PageLook, PageCaptionsKeepTheWindowTextsTypeWhenThePageChanges)
{
    auto *main = Control<QLabel>("lblTelephonyCustomerInfoMain");
    auto *custom = Control<QLabel>("lblTelephonyCustomerInfoCustom");
    ASSERT_TRUE(main && custom);
    for (QLabel *caption : {main, custom})
        WindowTextApplier::SetStyle(*caption, TypeScale::TabLabel);
    for (QLabel *clicked : {custom, main, custom}) {
        QTest::mouseClick(clicked, Qt::LeftButton);
        for (QLabel *caption : {main, custom}) {
            caption->ensurePolished();
            EXPECT_EQ(caption->font().pointSize(), TypeScale::TabLabel.nSize) << caption->objectName().toStdString();
        }
        // The caption of the page shown is black, the other grey.
        EXPECT_EQ(clicked->palette().color(QPalette::WindowText), QColor(Qt::black));
        QLabel *other = clicked == main ? custom : main;
        EXPECT_NE(other->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
}

// The four counters of the 360 view: each description above its value, at one left.
TEST_F(PageLook, TheViewsCountersStandUnderTheirDescriptions)
{
    auto *header = Control<QWidget>("pnlTelephonyCustomerInfoHistoryMainInfo");
    ASSERT_NE(header, nullptr);
    ExpectDescriptionsOverValues(*header, QStringLiteral("TelephonyCustomerInfoHistory"), QString());
}

} // namespace
