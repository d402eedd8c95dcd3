/*
 * Checks how SelfManagementMarks::Apply turns three flags and the shown page into marks on a
 * button, a sidebar entry and an action. The fixture builds these under one window and gives them
 * object names, since Apply receives only the window and the flags. Both tests then read the
 * widgets back.
 */
#include "history/controllers/SelfManagementMarks.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

class SelfManagementMarksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        button = new IndexedImage(&window);
        button->setObjectName(QStringLiteral("imgCmdSelfManagement"));
        button->SetImageIndex(12);
        item = new QAction(&window);
        item->setObjectName(QStringLiteral("mniHistory"));
        entry = new IndexedImage(&window);
        entry->setObjectName(QStringLiteral("imgHistorySideBarHistoryRNA"));
        pages = new PageControl(&window);
        pages->setObjectName(QStringLiteral("pgcHistory"));
        // The order matters: the RNA page gets index 1, which the cases select by number.
        for (const char *sName : {"tabHistorySummary", "tabHistoryRNA"}) {
            auto *page = new QWidget(pages);
            page->setObjectName(QString::fromLatin1(sName));
            pages->addTab(page, QString());
        }
    }

    QWidget window;
    IndexedImage *button = nullptr;
    QAction *item = nullptr;
    IndexedImage *entry = nullptr;
    PageControl *pages = nullptr;
};

TEST_F(SelfManagementMarksTest, MarksFollowTheFlagsAndTheShownPage)
{
    // Entry images pair up: 32 and 33 without the mark, 34 and 35 with it, the odd one while the
    // RNA page is shown. Tag and the item's icon follow the same mark.
    const struct {
        const char *sWhat;
        bool bHistoryOn, bShow, bShowRNA, bRNAPageShown;
        int nButton, nEntry, nTag;
        bool bItemIcon;
    } vCases[] = {
        {"new calls, RNA page elsewhere", true, true, true, false, 18, 34, 1, true},
        {"new calls, RNA page shown", true, true, true, true, 18, 35, 1, true},
        {"only the button", true, true, false, false, 18, 32, 0, false},
        {"the RNA search clears the marks", true, false, false, true, 12, 33, 0, false},
        // Without the button's mark the RNA flag counts for nothing.
        {"no notification takes the RNA mark too", true, false, true, false, 12, 32, 0, false},
    };
    // The widgets keep their state between cases, so the third also proves that the icon and Tag 1
    // left by the second are removed.
    for (const auto &c : vCases) {
        SCOPED_TRACE(c.sWhat);
        pages->setCurrentIndex(c.bRNAPageShown ? 1 : 0);
        SelfManagementMarks::Apply(window, c.bHistoryOn, c.bShow, c.bShowRNA);
        EXPECT_EQ(button->ImageIndex(), c.nButton);
        EXPECT_EQ(entry->ImageIndex(), c.nEntry);
        EXPECT_EQ(entry->property("Tag").toInt(), c.nTag);
        EXPECT_EQ(!item->icon().isNull(), c.bItemIcon);
    }
}

TEST_F(SelfManagementMarksTest, WithTheHistoryOffOnlyTheButtonShowsItIsOff)
{
    // Sets the marks first: image 34 and the icon must outlast the second call, while the button
    // goes from 18 to 13.
    SelfManagementMarks::Apply(window, true, true, true);
    SelfManagementMarks::Apply(window, false, false, false);
    EXPECT_EQ(button->ImageIndex(), 13);
    EXPECT_EQ(entry->ImageIndex(), 34);
    EXPECT_FALSE(item->icon().isNull());
}

} // namespace
