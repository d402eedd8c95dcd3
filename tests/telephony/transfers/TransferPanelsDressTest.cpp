/*
 * Checks how LayOutTransferPanels arranges the blind and swapped transfer panels for a given set
 * of login switches. Each test builds plain widgets with the names the layout looks for, sets
 * switches in a TLoginConf, runs the layout once and reads back positions, sizes and visibility.
 * The tab is shown first, because a child counts as visible only when its parents are. The layout
 * also writes to the global MyAppControl, which outlives a single test.
 */
#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "telephony/tab/TelephonyTabDress.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// A tab holding the transfer panels as their builder names them, each row
// where a designer left it: 60 apart from top 20, the box right of its label.
struct TransferPanels {
    // The order of the names fixes the designed positions. In the blind panel the labels start at
    // 20, 80, 140, 200, 260 and 320, with each box 20 lower; in the swapped panel the free
    // number's box is at 160.
    TransferPanels()
    {
        blind = Panel("pnlTelephonyBlindTransfer", {"Queue", "Research", "Virtual", "IVR", "Exten", "Dial"});
        (new QPushButton(blind))->setObjectName(QStringLiteral("cmdTelephonyBlindTransfer"));
        swapped = Panel("pnlTelephonySwappedTransfer", {"Virtual", "Exten", "Dial"});
        for (const char *button : {"Dial", "Cancel", "Join"})
            (new QPushButton(swapped))->setObjectName(QStringLiteral("cmdTelephonySwappedTransfer") + QString::fromLatin1(button));
        auto *lines = new QGroupBox(swapped);
        lines->setObjectName(QStringLiteral("optTelephonySwappedTransfer"));
        // The three choices get no name or text. The tests find them by the order in which they
        // are made here.
        for (int n = 0; n < 3; ++n)
            new QRadioButton(lines);
    }

    // Makes one panel with a label and a box per row. The box is a line edit even where its name
    // begins with "cbo", which is enough as long as it is looked up as a QWidget by name.
    QWidget *Panel(const char *sName, std::initializer_list<const char *> vRows)
    {
        auto *panel = new QWidget(&tab);
        panel->setObjectName(QString::fromLatin1(sName));
        panel->resize(230, 400);
        // Dropping "pnl" leaves the part shared by all names in the panel:
        // "pnlTelephonyBlindTransfer" and row "Queue" give "lblTelephonyBlindTransferQueue".
        const QString sBase = QString::fromLatin1(sName).mid(3);
        int nTop = 20;
        for (const char *sRow : vRows) {
            const QString sRowName = QString::fromLatin1(sRow);
            auto *label = new QLabel(panel);
            label->setObjectName(QStringLiteral("lbl") + sBase + sRowName);
            label->move(15, nTop);
            auto *box = new QLineEdit(panel);
            box->setObjectName((sRowName == QStringLiteral("Dial") ? QStringLiteral("txt") : QStringLiteral("cbo")) + sBase
                               + sRowName);
            box->move(125, nTop + 20);
            nTop += 60;
        }
        return panel;
    }

    QWidget *Named(const QWidget *panel, const QString &sName) const { return panel->findChild<QWidget *>(sName); }

    // Held by value and the parent of both panels, so its end deletes every widget; the two
    // pointers below own nothing.
    QWidget tab;
    QWidget *blind = nullptr;
    QWidget *swapped = nullptr;
};

// A default TLoginConf has the blind rows switched off.
TEST(TransferPanelsDress, AllBlindSwitchesOffHideEveryRowAndTheButtonStillFollowsTheFreeNumberBox)
{
    // Starts from a fresh global, so that the two flags checked at the end are not left over from
    // an earlier test.
    MyAppControl = TAppControl{};
    TransferPanels panels;
    panels.tab.show();
    TLoginConf conf;
    TelephonyTabDress::LayOutTransferPanels(panels.tab, conf);
    for (const QWidget *child : panels.blind->findChildren<QWidget *>()) {
        const bool bRow = child->objectName().startsWith(QStringLiteral("lbl"))
                          || child->objectName().startsWith(QStringLiteral("cbo"));
        EXPECT_TRUE(!bRow || !child->isVisible()) << child->objectName().toStdString();
    }
    // Hidden or not, the free number box remains the anchor: the button lies 40 below its top and
    // the panel ends 80 below it.
    const QWidget *freeNumber = panels.Named(panels.blind, QStringLiteral("txtTelephonyBlindTransferDial"));
    EXPECT_FALSE(freeNumber->isVisible());
    EXPECT_EQ(panels.Named(panels.blind, QStringLiteral("cmdTelephonyBlindTransfer"))->y(), freeNumber->y() + 40);
    EXPECT_EQ(panels.blind->height(), freeNumber->y() + 80);
    EXPECT_TRUE(MyAppControl.MyTelephonyInfo.bBlindTransferEnabled);
    EXPECT_TRUE(MyAppControl.MyTelephonyInfo.bSwappedTransferEnabled);
}

TEST(TransferPanelsDress, ShownRowsStackFromTheTopAndTheLineChoiceOffersAllOnlyWithTheThirdLine)
{
    // Only the third-line switch differs between the rounds, so everything but the last check must
    // come out the same in both. The trace names the round in a failure.
    for (const bool bConference3 : {false, true}) {
        SCOPED_TRACE(bConference3);
        TransferPanels panels;
        panels.tab.show();
        TLoginConf conf;
        conf.bFoneXFerBlindUsuarioAct = conf.bFoneXFerBlindDestinoLivreAct = true;
        conf.bFonePenduloDestinoLivreAct = true;
        conf.bFonePenduloConferencia3Act = bConference3;
        TelephonyTabDress::LayOutTransferPanels(panels.tab, conf);
        // The user row stacks under the IVR box where it was designed (220): label 260, box 280.
        EXPECT_TRUE(panels.Named(panels.blind, QStringLiteral("cboTelephonyBlindTransferExten"))->isVisible());
        // 260 is also the designed place, 20 + 4 * 60. The free number's box follows at 340 and
        // the button 40 lower at 380.
        EXPECT_EQ(panels.Named(panels.blind, QStringLiteral("lblTelephonyBlindTransferExten"))->y(), 260);
        EXPECT_EQ(panels.Named(panels.blind, QStringLiteral("txtTelephonyBlindTransferDial"))->y(), 340);
        EXPECT_EQ(panels.Named(panels.blind, QStringLiteral("cmdTelephonyBlindTransfer"))->pos(), QPoint(140, 380));
        // A box its builder put beside its label stands under it, inside the panel's margins.
        auto *user = panels.Named(panels.blind, QStringLiteral("cboTelephonyBlindTransferExten"));
        EXPECT_EQ(user->x(), 15);
        // QRect::right() is one less than the true edge, hence the + 1. In a panel 230 wide the
        // box runs from 15 to 215.
        EXPECT_EQ(user->geometry().right() + 1, panels.blind->width() - 15);

        const QWidget *dial = panels.Named(panels.swapped, QStringLiteral("cmdTelephonySwappedTransferDial"));
        // The free number stacks under the user box (100): label 140, box 160, buttons 40 lower.
        EXPECT_EQ(dial->pos(), QPoint(140, 200));
        EXPECT_TRUE(dial->isVisible());
        // No number has been typed yet, so the button is shown but cannot be pressed.
        EXPECT_FALSE(dial->isEnabled());
        EXPECT_FALSE(panels.Named(panels.swapped, QStringLiteral("cmdTelephonySwappedTransferJoin"))->isVisible());
        const auto *lines = panels.swapped->findChild<QGroupBox *>(QStringLiteral("optTelephonySwappedTransfer"));
        EXPECT_EQ(lines->y(), 240);
        // The line choice starts 40 below the buttons, at 240, and the panel ends 70 below its
        // top, at 310.
        EXPECT_EQ(panels.swapped->height(), 240 + 70);
        const QList<QRadioButton *> items = lines->findChildren<QRadioButton *>();
        EXPECT_EQ(items[0]->text(), QStringLiteral("1"));
        // The second line is preselected in both rounds, whether or not the third item is offered.
        EXPECT_TRUE(items[1]->isChecked());
        EXPECT_EQ(items[2]->isVisible(), bConference3);
    }
}

} // namespace
