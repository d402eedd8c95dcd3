#include "chat/view/ChatLeadPhonePanel.h"
#include "chat/view/ChatPositionView.h"
#include "platform/ui/IndexedImage.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The digits a phone edit holds, its mask's literals left out.
QString Digits(const QLineEdit *phone)
{
    return QString(phone->text()).remove(QRegularExpression(QStringLiteral("\\D")));
}

// A position's view on a chat tab of the window's size.
struct PositionOnTab {
    explicit PositionOnTab(int nChatPos, int nTabHeight = 620)
    {
        tab.resize(1000, nTabHeight);
        view = std::make_unique<ChatPositionView>(nChatPos, &tab, false, false, false);
        view->show();
        tab.show();
    }
    ChatLeadPhonePanel &Panel() const { return *view->pnlChatViewClassClassificationPhone; }

    QWidget tab;
    std::unique_ptr<ChatPositionView> view;
};

TEST(ChatLeadPhonePanelTest, StandsBesideTheClassificationAboveTheTabsBottomWithTenTaggedRows)
{
    for (const int nTabHeight : {620, 480}) {
        PositionOnTab position(3, nTabHeight);
        ChatLeadPhonePanel &panel = position.Panel();
        EXPECT_EQ(panel.parentWidget(), &position.tab);
        EXPECT_TRUE(panel.isHidden());
        EXPECT_EQ(panel.geometry().bottom() + 1, nTabHeight - 10);
        EXPECT_EQ(panel.x(), position.view->findChild<QWidget *>(QStringLiteral("pnlChatViewLeftBar3"))->width() - 2);
        for (int nRow = 0; nRow < ChatLeadPhonePanel::nRows; ++nRow) {
            EXPECT_EQ(panel.optLeadsPhone[nRow]->y(), 10 + 37 * (nRow + 1)) << nRow;
            for (QWidget *control : {static_cast<QWidget *>(panel.optLeadsPhone[nRow]),
                                     static_cast<QWidget *>(panel.txtLeadsInfoPhoneValue[nRow]),
                                     static_cast<QWidget *>(panel.imgLeadsInfoPhoneSave[nRow]),
                                     static_cast<QWidget *>(panel.imgLeadsInfoPhoneRemove[nRow])})
                EXPECT_EQ(control->property("Tag").toInt(), 300 + nRow) << control->objectName().toStdString();
            EXPECT_FALSE(panel.optLeadsPhone[nRow]->isEnabled());
            EXPECT_TRUE(Digits(panel.txtLeadsInfoPhoneValue[nRow]).isEmpty());
        }
        // It keeps its place above the bottom when the tab changes height.
        position.tab.resize(1000, nTabHeight + 100);
        EXPECT_EQ(panel.geometry().bottom() + 1, nTabHeight + 100 - 10);
        // Its close image stands at the title's height, as far from the right edge as the title from the left.
        EXPECT_EQ(panel.imgChatViewClassClassificationPhoneClose->geometry().right() + 1, panel.width() - 10);
    }
}

TEST(ChatLeadPhonePanelTest, OpenTogglesTheClosesHidesAndTheViewFreesThePanel)
{
    PositionOnTab position(0);
    ChatPositionView &view = *position.view;
    ChatLeadPhonePanel &panel = position.Panel();
    IndexedImage *open = view.imgChatViewClassClassificationPhoneOpen;
    EXPECT_TRUE(open->isHidden());
    EXPECT_EQ(open->ImageIndex(), 11);

    view.pnlChatViewClassification->setEnabled(true);
    open->show();
    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(open->ImageIndex(), 12);
    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_TRUE(panel.isHidden());
    EXPECT_EQ(open->ImageIndex(), 11);

    QTest::mouseClick(open, Qt::LeftButton);
    QTest::mouseClick(panel.imgChatViewClassClassificationPhoneClose, Qt::LeftButton);
    EXPECT_TRUE(panel.isHidden());
    EXPECT_EQ(open->ImageIndex(), 11);

    // While the classification is disabled the open image does nothing.
    view.pnlChatViewClassification->setEnabled(false);
    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_TRUE(panel.isHidden());

    // A reset closes the panel and leaves its rows empty and disabled.
    view.pnlChatViewClassification->setEnabled(true);
    QTest::mouseClick(open, Qt::LeftButton);
    panel.txtLeadsInfoPhoneValue[2]->setEnabled(true);
    panel.txtLeadsInfoPhoneValue[2]->setText(QStringLiteral("11987654321"));
    ASSERT_EQ(Digits(panel.txtLeadsInfoPhoneValue[2]), QStringLiteral("11987654321"));
    view.ResetLeadPhones();
    EXPECT_TRUE(panel.isHidden());
    EXPECT_TRUE(open->isHidden());
    EXPECT_TRUE(Digits(panel.txtLeadsInfoPhoneValue[2]).isEmpty());
    EXPECT_FALSE(panel.txtLeadsInfoPhoneValue[2]->isEnabled());

    const QPointer<ChatLeadPhonePanel> held = &panel;
    position.view.reset();
    EXPECT_TRUE(held.isNull());
}

} // namespace
