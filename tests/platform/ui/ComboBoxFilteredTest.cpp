/*
 * Checks an editable combo box that narrows its rows to the stored items containing the typed
 * text. Each test starts from the same three stored items, sends key events to the line edit and
 * reads back the combo's rows. Stored items and shown rows are separate lists: a call changes the
 * first, and the second must follow while the agent's text, caret and selection stay put.
 */
#include "platform/ui/controls/TsComboBoxFiltered.h"

#include <QDir>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QStringList Visible(const QComboBox &box)
{
    QStringList vItems;
    for (int n = 0; n < box.count(); ++n)
        vItems.append(box.itemText(n));
    return vItems;
}

class ComboBoxFilteredTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        box.resize(260, 28);
        box.SetStoredItems({"Café Especial", "Chá", "cafeteira"});
        box.show();
        box.lineEdit()->setFocus();
    }

    void Type(const QString &sText) { QTest::keyClicks(box.lineEdit(), sText); }

    TsComboBoxFiltered box;
};

TEST_F(ComboBoxFilteredTest, ShowsTheStoredItemsHoldingTheTypedTextInAnyCase)
{
    Type(QStringLiteral("CAF"));
    EXPECT_EQ(Visible(box), QStringList({"Café Especial", "cafeteira"}));
    EXPECT_EQ(box.currentText(), QStringLiteral("CAF"));
    // Refilling a combo box can make its first row current, which would write that row's text over
    // the typed one.
    EXPECT_EQ(box.currentIndex(), -1);
    // The text is now "CAFÉ": case is ignored but the accent counts, so "cafeteira" drops out.
    Type(QStringLiteral("É"));
    EXPECT_EQ(Visible(box), QStringList({"Café Especial"}));

    box.lineEdit()->selectAll();
    QTest::keyClick(box.lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(Visible(box), QStringList({"Café Especial", "Chá", "cafeteira"}));
}

TEST_F(ComboBoxFilteredTest, TextThatNoItemHoldsEmptiesTheListAndStaysAsTyped)
{
    Type(QStringLiteral("xyz"));
    EXPECT_TRUE(Visible(box).isEmpty());
    EXPECT_EQ(box.lineEdit()->text(), QStringLiteral("xyz"));
}

TEST_F(ComboBoxFilteredTest, CaretAndSelectionStayWhereTheyWere)
{
    Type(QStringLiteral("cafe"));
    // The caret moved back into the text, then a letter typed there.
    box.lineEdit()->setCursorPosition(1);
    // Goes in after the "c", so the caret ends at 2; text written back by the filter would send it
    // to the end, 5.
    Type(QStringLiteral("h"));
    EXPECT_EQ(box.lineEdit()->text(), QStringLiteral("chafe"));
    EXPECT_EQ(box.lineEdit()->cursorPosition(), 2);

    // A selection made leftwards survives a change of the stored items.
    box.lineEdit()->setText(QStringLiteral("ca"));
    // Runs from 2 back to 0, leaving the caret at 0. Restored forwards, it would select the same
    // text with the caret at 2.
    box.lineEdit()->setSelection(2, -2);
    box.AddStoredItem(QStringLiteral("Cacau"));
    EXPECT_EQ(box.lineEdit()->selectedText(), QStringLiteral("ca"));
    EXPECT_EQ(box.lineEdit()->cursorPosition(), 0);
}

TEST_F(ComboBoxFilteredTest, StoredItemsChangedWhileTypingShowAtOnce)
{
    Type(QStringLiteral("ca"));
    box.AddStoredItem(QStringLiteral("Bolo de cacau"));
    // Stored but not shown, as it lacks "ca".
    box.AddStoredItem(QStringLiteral("Pão"));
    EXPECT_EQ(Visible(box), QStringList({"Café Especial", "cafeteira", "Bolo de cacau"}));
    box.DeleteStoredItem(0);
    EXPECT_EQ(Visible(box), QStringList({"cafeteira", "Bolo de cacau"}));
    // The caller keeps its own list.
    QStringList vMine{"Cachaça"};
    box.SetStoredItems(vMine);
    vMine.append(QStringLiteral("Cabra"));
    EXPECT_EQ(box.StoredItems(), QStringList({"Cachaça"}));
    EXPECT_EQ(box.lineEdit()->text(), QStringLiteral("ca"));

    // A person looks at the box and its open list: saved when a folder is named.
    box.SetStoredItems({"Café Especial", "Chá", "cafeteira", "Bolo de cacau", "Pão"});
    // The text is still "ca", so three of the five items are listed.
    box.showPopup();
    const QPixmap shot = box.grab();
    // The open list is a window of its own, which the box's picture leaves out.
    const QPixmap list = box.view()->window()->grab();
    EXPECT_FALSE(shot.isNull());
    EXPECT_FALSE(list.isNull());
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
    if (!sFolder.isEmpty()) {
        shot.save(QDir(sFolder).filePath(QStringLiteral("combo-box-filtered.png")));
        list.save(QDir(sFolder).filePath(QStringLiteral("combo-box-filtered-list.png")));
    }
    box.hidePopup();
}

} // namespace
