/*
 * Tests the block of titles, captions, edits and buttons that TUtil builds inside a parent widget
 * for the customer's data. Creating, filling and destroying the block share one array of widget
 * pointers in which each control has a fixed slot, a caption in slot n having its edit in slot n +
 * 1. Destroying has to come before the array is used for another block. Whether the buttons show
 * depends on MyLoginConf at the moment of creation.
 */
#include "core/records/Variables.h"
#include "core/util/Util.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

class CustomerInfoFieldsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The expected title text further down is in this language.
        nLanguage = LANGUAGE_BR;
        // The expected coordinates are worked out from this width of 600.
        area.resize(600, 460);
        // TearDown destroys whatever the array holds, so every slot has to begin as null, even for
        // a test that builds nothing.
        vFields.fill(nullptr);
    }
    void TearDown() override
    {
        // Also runs when a test has already destroyed the block or never built one, so destroying
        // has to accept an array of null pointers.
        TUtil::DestroyGenericMainCustomerInfoFields(vFields);
        MyLoginConf = TLoginConf{};
    }

    // Reads through the slot's pointer, so it may be called only after the block was created.
    QRect Geometry(int nSlot) const { return vFields[static_cast<std::size_t>(nSlot)]->geometry(); }

    QScrollArea area;
    TGenericMainCustomerInfoFields vFields;
};

TEST_F(CustomerInfoFieldsTest, LaysTheBlockOutForTheParentsWidth)
{
    ASSERT_TRUE(TUtil::CreateGenericMainCustomerInfoFields(vFields, 7, &area, true));
    // Right column of a 600-pixel parent: captions at 317, edits at 420 and 146 wide.
    for (const int nLabel : {4, 8, 14, 22}) {
        EXPECT_EQ(Geometry(nLabel).left(), 317) << nLabel;
        EXPECT_EQ(Geometry(nLabel + 1).left(), 420) << nLabel;
        EXPECT_EQ(Geometry(nLabel + 1).width(), 146) << nLabel;
        EXPECT_EQ(Geometry(nLabel + 1).top(), Geometry(nLabel).top() - 5) << nLabel;
    }
    // The left edits end at 120 + 163 = 283, which leaves 34 pixels before the right captions at
    // 317.
    for (const int nLabel : {2, 6, 12, 20}) {
        EXPECT_EQ(Geometry(nLabel).left(), 17);
        EXPECT_EQ(Geometry(nLabel + 1).left(), 120);
        EXPECT_EQ(Geometry(nLabel + 1).width(), 163);
    }
    // These edits span both columns: 120 + 446 = 566, the same edge as 420 + 146 in the right
    // column.
    for (const int nEdit : {17, 19, 25})
        EXPECT_EQ(Geometry(nEdit).width(), 446);
    // Rows: 40 under the title, then 37 apart; the second title 47 under the first section's last row.
    const std::vector<std::pair<int, int>> tops{{0, 17},   {2, 57},   {4, 57},   {6, 94},   {10, 141}, {12, 181},
                                                {16, 218}, {18, 255}, {20, 292}, {22, 292}, {24, 329}};
    for (const auto &[nSlot, nTop] : tops)
        EXPECT_EQ(Geometry(nSlot).top(), nTop) << nSlot;
    // QRect::bottom() is the last row inside the rectangle, so adding 2 leaves one free pixel
    // between title and line. The line ends at the common edge, 17 + 549 = 566.
    EXPECT_EQ(Geometry(1), QRect(17, Geometry(0).bottom() + 2, 549, 2));
    // This control exists but lies left of the visible area.
    EXPECT_EQ(Geometry(29).left(), -20);
    EXPECT_EQ(Geometry(29).width(), 1);

    auto *title = qobject_cast<QLabel *>(vFields[10]);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("DADOS DO CLIENTE"));
    EXPECT_TRUE(title->font().bold());
    auto *edit = qobject_cast<QLineEdit *>(vFields[13]);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isReadOnly());
    // The number given at creation is kept in the tag property of the edit.
    EXPECT_EQ(edit->property("tag").toInt(), 7);
}

TEST_F(CustomerInfoFieldsTest, ButtonsLineUpRightAndShowOnlyWhenTheAgentMayUpdate)
{
    QMainWindow mainWindow;
    auto *mainSave = new QPushButton(&mainWindow);
    // The block's own save button, in slot 27, passes its click on to the button of this name,
    // which is why the spy is set on that one.
    mainSave->setObjectName(QStringLiteral("cmdChatViewMainFieldsSave"));
    QSignalSpy saveClicks(mainSave, &QPushButton::clicked);

    MyLoginConf.bChatAtualizarAtendimento = true;
    ASSERT_TRUE(TUtil::CreateGenericMainCustomerInfoFields(vFields, 0, &area, false));
    EXPECT_EQ(Geometry(28).right(), Geometry(25).right());
    // Since right() is the last column inside a button, a difference of 16 leaves 15 free pixels
    // between two buttons.
    EXPECT_EQ(Geometry(27).right(), Geometry(28).left() - 16);
    EXPECT_EQ(Geometry(26).right(), Geometry(27).left() - 16);
    EXPECT_EQ(Geometry(26).top(), Geometry(25).top() + 42);
    // The area is never shown, so isVisible() would be false in either case; isHidden() tells
    // whether the control itself was hidden.
    EXPECT_FALSE(vFields[27]->isHidden());
    qobject_cast<QPushButton *>(vFields[27])->click();
    EXPECT_EQ(saveClicks.count(), 1);

    // Frees the first set of controls before the second creation overwrites their pointers.
    TUtil::DestroyGenericMainCustomerInfoFields(vFields);
    MyLoginConf.bChatAtualizarAtendimento = false;
    ASSERT_TRUE(TUtil::CreateGenericMainCustomerInfoFields(vFields, 0, &area, false));
    for (const int nSlot : {26, 27, 28})
        EXPECT_TRUE(vFields[static_cast<std::size_t>(nSlot)]->isHidden()) << nSlot;
}

TEST_F(CustomerInfoFieldsTest, FillsTheElevenEditsInOrderAndFreesEveryControl)
{
    MyLoginConf.bChatAtualizarAtendimento = true;
    ASSERT_TRUE(TUtil::CreateGenericMainCustomerInfoFields(vFields, 0, &area, true));
    const TCustomerInfoTexts texts{"WhatsApp", "Receptivo", "Black Friday", "Clientes 2025", "4711",
                                   "+55 11 98765-4321", "Maria da Silva", "maria@example.com", "123.456.789-09",
                                   "PED-881", "EXT-42"};
    TUtil::SetGenericMainCustomerInfoFields(vFields, texts);
    // Listed in the order of the slots below, where the jump from 9 to 13 passes the second
    // section's title.
    const QStringList wanted{texts.sChannel, texts.sChatType, texts.sCampaign, texts.sMailing,
                             texts.sCode,    texts.sPhone,    texts.sName,     texts.sEmail,
                             texts.sDocument, texts.sOrder,   texts.sExternalCode};
    int n = 0;
    for (const int nSlot : {3, 5, 7, 9, 13, 15, 17, 19, 21, 23, 25})
        EXPECT_EQ(qobject_cast<QLineEdit *>(vFields[static_cast<std::size_t>(nSlot)])->text(), wanted[n++]);

    // A person looks at the block: saved when a folder is named.
    area.widget()->resize(600, 420);
    // Draws the area into a picture without putting it on screen.
    const QPixmap shot = area.grab();
    EXPECT_FALSE(shot.isNull());
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
    if (!sFolder.isEmpty())
        shot.save(QDir(sFolder).filePath(QStringLiteral("customer-info-fields.png")));

    // A QPointer turns null when its object is deleted, so it tells a freed control from a merely
    // cleared slot. A deletion put off to the event loop would fail the check.
    QPointer<QWidget> first = vFields[0];
    TUtil::DestroyGenericMainCustomerInfoFields(vFields);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(std::all_of(vFields.cbegin(), vFields.cend(), [](const QWidget *w) { return w == nullptr; }));
    // Filling a destroyed block fails quietly instead of crashing.
    TUtil::SetGenericMainCustomerInfoFields(vFields, texts);
}

TEST_F(CustomerInfoFieldsTest, WithoutParentNothingIsBuilt)
{
    EXPECT_FALSE(TUtil::CreateGenericMainCustomerInfoFields(vFields, 0, nullptr, true));
    EXPECT_EQ(vFields[0], nullptr);
}

} // namespace
