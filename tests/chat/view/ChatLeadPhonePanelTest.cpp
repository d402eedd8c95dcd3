/*
 * Drives the lead phone panel with simulated clicks and keys and compares what its rows show, what
 * the shared chat record holds and which writes reach the leads module. The first tests cover the
 * panel's place, its opening and closing, and its lifetime. The others share a fixture that loads
 * a lead with three phones into position 2, records module calls through replaced hooks and
 * scripts the agent's answers. Callbacks run while a question is open or a write is pending, so a
 * test can change the chat in the middle of an action.
 */
#include "chat/view/panels/ChatLeadPhonePanel.h"
#include "chat/view/tab/ChatPositionView.h"
#include "core/records/Variables.h"
#include "login/agentday/ModuleHooks.h"
#include "platform/ui/look/IndexedImage.h"
#include "support/RecordingNotifier.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace {

// The digits a phone edit holds, its mask's literals left out.
QString Digits(const QLineEdit *phone)
{
    // Dropping every non-digit lets the tests compare numbers without knowing the mask's layout.
    return QString(phone->text()).remove(QRegularExpression(QStringLiteral("\\D")));
}

// A position's view on a chat tab of the window's size.
struct PositionOnTab {
    // The tab gets its size before the view is built on it. Both are then shown, because a widget
    // counts as visible only when its ancestors are visible too, and the tests rely on isVisible.
    explicit PositionOnTab(int nChatPos, int nTabHeight = 620)
    {
        tab.resize(1000, nTabHeight);
        view = std::make_unique<ChatPositionView>(nChatPos, &tab, false, false, false);
        view->show();
        tab.show();
    }
    // The reference is good only while the view lives, since the view frees the panel.
    ChatLeadPhonePanel &Panel() const { return *view->pnlChatViewClassClassificationPhone; }

    // Declared before the view so that it is destroyed after it. The view is a child of the tab:
    // in the other order the tab would delete it first and the unique_ptr would delete it again.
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
        // QRect's bottom is the last row inside the rectangle, hence the 1. On a tab of 620 the
        // panel must end 10 above the bottom, at 610.
        EXPECT_EQ(panel.geometry().bottom() + 1, nTabHeight - 10);
        EXPECT_EQ(panel.x(), position.view->findChild<QWidget *>(QStringLiteral("pnlChatViewLeftBar3"))->width() - 2);
        for (int nRow = 0; nRow < ChatLeadPhonePanel::nRows; ++nRow) {
            // Rows are 37 apart below the title: row 0 stands at 47, row 1 at 84.
            EXPECT_EQ(panel.optLeadsPhone[nRow]->y(), 10 + 37 * (nRow + 1)) << nRow;
            // The casts give the list one element type, which the loop needs. All four controls of
            // a row carry the same tag, so on position 3 row 4 has 304 on each.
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

    // The image starts hidden and reacts only while the classification is enabled, so both are set
    // by hand before the first click.
    view.pnlChatViewClassification->setEnabled(true);
    open->show();
    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_TRUE(panel.isVisible());
    // The image index follows the panel's state, 12 while it is open and 11 while it is closed,
    // whichever control closed it.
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
    // The row is enabled and filled by hand, so the checks after the reset prove a change and not
    // just the starting state.
    panel.txtLeadsInfoPhoneValue[2]->setEnabled(true);
    panel.txtLeadsInfoPhoneValue[2]->setText(QStringLiteral("11987654321"));
    ASSERT_EQ(Digits(panel.txtLeadsInfoPhoneValue[2]), QStringLiteral("11987654321"));
    view.ResetLeadPhones();
    EXPECT_TRUE(panel.isHidden());
    EXPECT_TRUE(open->isHidden());
    EXPECT_TRUE(Digits(panel.txtLeadsInfoPhoneValue[2]).isEmpty());
    EXPECT_FALSE(panel.txtLeadsInfoPhoneValue[2]->isEnabled());

    // The panel is a child of the tab, which is still alive here, so Qt's parent ownership would
    // not free it yet. The QPointer turns null only if the view's own destruction deletes the
    // panel.
    const QPointer<ChatLeadPhonePanel> held = &panel;
    position.view.reset();
    EXPECT_TRUE(held.isNull());
}

} // namespace

namespace {

// Button codes the notifier is scripted to give as the agent's answer.
constexpr int nYes = 6;
constexpr int nNo = 7;

// Scheduling parameters of a sub-classification with its four phone switches (4 add, 5 change, 6 remove, 7 next).
QStringList PhoneActions(bool bAdd, bool bChange, bool bRemove, bool bNext)
{
    // Every entry starts as "N" and only 4 to 7 vary. With bNext alone, entry 7 becomes "S" and
    // the other twelve stay "N".
    QStringList vParams(13, QStringLiteral("N"));
    const auto flag = [](bool bOn) { return bOn ? QStringLiteral("S") : QStringLiteral("N"); };
    vParams[4] = flag(bAdd);
    vParams[5] = flag(bChange);
    vParams[6] = flag(bRemove);
    vParams[7] = flag(bNext);
    return vParams;
}

// Position 2 holding a chat of lead 960001 whose three phones are shown,
// the second one blank, with the leads module recording what it is asked.
class ChatLeadPhoneRowsTest : public ::testing::Test
{
protected:
    // Fills the shared chat record first, then installs the hooks, shows the phones and last
    // applies the switches, which depend on the rows' content: a blank phone cannot be chosen.
    void SetUp() override
    {
        TChatControl &chat = Chat();
        chat = TChatControl{};
        chat.sLeadID = QStringLiteral("960001");
        chat.sMailingID = QStringLiteral("96");
        // With a total of 3, rows 0 to 2 belong to the lead and the rows from 3 on are free for
        // new phones.
        chat.MyChatLeadsPhoneList.nTotalLeadsPhoneList = 3;
        const QString vNumbers[] = {QStringLiteral("11988887770"), QString(), QStringLiteral("11988887772")};
        // Each entry holds the phone's id, a flag and its number. The ids are 91, 92 and 93, and
        // the tests on row 2 look for 93 in the writes.
        for (int n = 0; n < 3; ++n)
            chat.MyChatLeadsPhoneList.vLeadsPhoneListValue[n] = {QString::number(91 + n), QStringLiteral("True"),
                                                                 vNumbers[n]};
        InstallLeads(QStringLiteral("0000000777"));
        position.view->pnlChatViewClassification->setEnabled(true);
        Panel().PresentPhones(chat.MyChatLeadsPhoneList);
        position.view->SetLeadPhoneActions(true, 3, PhoneActions(true, true, true, true));
    }

    // The hooks capture this fixture, so they must be gone before it is destroyed. The chat record
    // is shared by the whole program and is emptied for the next test.
    void TearDown() override
    {
        SetModuleHooks({});
        Chat() = TChatControl{};
    }

    static TChatControl &Chat() { return MyAppControl.MyChatInfo.MyChatControl[2]; }
    static const QStringList &Row(int nRow) { return Chat().MyChatLeadsPhoneList.vLeadsPhoneListValue[nRow]; }
    ChatLeadPhonePanel &Panel() { return position.Panel(); }

    // The leads module as the start-up installs it; its insert answers sNewId, empty when the phone was not stored.
    void InstallLeads(const QString &sNewId)
    {
        TModuleHooks hooks;
        hooks.InsertLeadPhone = [this, sNewId](const QString &sLead, const QString &sMailing, const QString &sPlace,
                                               const QString &sNumber, QString &sId) {
            // Logged before WhileWriting, so the entry shows what the panel asked for even when
            // the callback then replaces the chat.
            writes.append({QStringLiteral("insert"), sLead, sMailing, sPlace, sNumber});
            WhileWriting();
            // The id is handed over only after the wait, when the position may already hold
            // another lead's chat.
            sId = sNewId;
            return !sNewId.isEmpty();
        };
        hooks.UpdateLeadPhone = [this](const QString &sLead, const QString &sPhone, const QString &sNumber, bool bOnly) {
            // The last cell records bOnly as a word, so a test can tell whether the update was
            // asked to carry the number.
            writes.append({QStringLiteral("update"), sLead, sPhone, sNumber, bOnly ? "only" : "number"});
            WhileWriting();
            return true;
        };
        hooks.DeleteLeadPhone = [this](const QString &sLead, const QString &sPhone) {
            writes.append({QStringLiteral("delete"), sLead, sPhone});
            WhileWriting();
            return true;
        };
        SetModuleHooks(std::move(hooks));
    }

    // Replaces the row's number through key events, so the panel's own key handling and change
    // tracking run as they do for an agent. The cursor goes back to the start because the emptied
    // edit still holds its mask.
    void Type(int nRow, const QString &sKeys)
    {
        QLineEdit *edit = Panel().txtLeadsInfoPhoneValue[nRow];
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, sKeys);
    }

    void Save(int nRow, int nAnswer)
    {
        // The answer must be in place before the click, since the question opens and closes inside
        // it. On a disabled image no question comes and the answer stays unused.
        notifier.scriptedButtons = {nAnswer};
        QTest::mouseClick(Panel().imgLeadsInfoPhoneSave[nRow], Qt::LeftButton);
    }

    // The wrap-up ended and the position's next chat, of lead 960002, began; its third phone is vThirdPhone.
    void BeginNextLeadChat(const QStringList &vThirdPhone)
    {
        // The record changes first, then the view is reset and the new list is shown, so the panel
        // never shows the new chat with the old rows. Only the third phone is replaced; the other
        // entries stay as they were.
        TChatControl &chat = Chat();
        chat.nHistID = 880202;
        chat.sLeadID = QStringLiteral("960002");
        chat.MyChatLeadsPhoneList.vLeadsPhoneListValue[2] = vThirdPhone;
        position.view->ResetLeadPhones();
        Panel().PresentPhones(chat.MyChatLeadsPhoneList);
    }

    // A write that waits for the database runs the event loop, as its reconnection does.
    void WhileWriting()
    {
        // The callback is taken out before it runs, so it fires for one write only and a write
        // made inside it cannot start it again.
        if (whileWriting)
            std::exchange(whileWriting, {})();
    }

    PositionOnTab position{2};
    RecordingNotifier notifier;
    // One entry for each module call, in order: its kind first, then its arguments.
    QList<QStringList> writes;
    // Runs once, inside the next write, and is empty afterwards.
    std::function<void()> whileWriting;
};

TEST_F(ChatLeadPhoneRowsTest, TheSubClassificationDecidesWhichRowsTakeInputAndWhetherThePanelOpens)
{
    struct Case {
        const char *sName;
        bool bLeadChat;
        QStringList vParams;
        QList<int> vEditable;
        QList<int> vRemovable;
        QList<int> vChoosable;
        bool bChoicesShown;
        bool bOpened;
    };
    const QList<int> lead{0, 1, 2};
    const QList<int> free{3, 4, 5, 6, 7, 8, 9};
    // Adding opens only the free rows, while changing and removing open only the lead's rows. The
    // option buttons appear just when choosing the next phone is allowed.
    const Case cases[] = {
        {"chat without a lead", false, PhoneActions(true, true, true, true), {}, {}, {}, false, false},
        {"nothing allowed", true, PhoneActions(false, false, false, false), {}, {}, {}, false, false},
        {"adding only", true, PhoneActions(true, false, false, false), free, {}, {}, false, true},
        {"changing and removing", true, PhoneActions(false, true, true, false), lead, lead, {}, false, true},
        // The blank second phone cannot be chosen for the next dial.
        {"choosing the next", true, PhoneActions(false, false, false, true), {}, {}, {0, 2}, true, true},
    };
    ChatPositionView &view = *position.view;
    // The classification box keeps its full width and serves as the measure: the
    // sub-classification box must give up 30 to the open image and take it back when the image
    // goes.
    const int nFullWidth = view.cboChatViewClassClassificationValue->width();
    for (const Case &test : cases) {
        SCOPED_TRACE(test.sName);
        // The cases run on one view without a reset between them, so each also proves that the
        // switches of the one before were undone.
        view.SetLeadPhoneActions(test.bLeadChat, 3, test.vParams);
        for (int nRow = 0; nRow < ChatLeadPhonePanel::nRows; ++nRow) {
            EXPECT_EQ(Panel().txtLeadsInfoPhoneValue[nRow]->isEnabled(), test.vEditable.contains(nRow)) << nRow;
            // Nothing has been typed, so no row may offer a save, whatever the switches allow.
            EXPECT_FALSE(Panel().imgLeadsInfoPhoneSave[nRow]->isEnabled()) << nRow;
            EXPECT_EQ(Panel().imgLeadsInfoPhoneRemove[nRow]->isEnabled(), test.vRemovable.contains(nRow)) << nRow;
            EXPECT_EQ(Panel().optLeadsPhone[nRow]->isEnabled(), test.vChoosable.contains(nRow)) << nRow;
            // A control inside a hidden panel is not visible either, so the panel's state is part
            // of the expected value.
            EXPECT_EQ(Panel().optLeadsPhone[nRow]->isVisible(), test.bChoicesShown && test.bOpened) << nRow;
        }
        EXPECT_EQ(Panel().isVisible(), test.bOpened);
        EXPECT_EQ(view.imgChatViewClassClassificationPhoneOpen->isVisible(), test.bOpened);
        EXPECT_EQ(view.cboChatViewClassSubClassificationValue->width(), nFullWidth - (test.bOpened ? 30 : 0));
    }
}

TEST_F(ChatLeadPhoneRowsTest, ANewPhoneIsAddedAtItsPlaceOnceAndSavingItAgainChangesIt)
{
    // Row 5 lies past the lead's three phones, so saving it must insert. Places count from 1,
    // which makes row 5 place "6" in the write.
    Type(5, QStringLiteral("11977776666"));
    EXPECT_TRUE(Panel().bPhoneChanged[5]);
    Save(5, nYes);
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(notifier.messages[0].sText.startsWith(QStringLiteral("9029 - ")));
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes[0], (QStringList{"insert", "960001", "96", "6", "11977776666"}));
    // The id the insert answered goes into the record along with the number. The second save then
    // updates phone 0000000777 instead of inserting it twice.
    EXPECT_EQ(Row(5).mid(0, 3), (QStringList{"0000000777", "True", "11977776666"}));
    EXPECT_TRUE(Panel().optLeadsPhone[5]->isEnabled());
    EXPECT_FALSE(Panel().bPhoneChanged[5]);

    Type(5, QStringLiteral("11977775555"));
    Save(5, nYes);
    // The number at the start of the question tells the two apart: 9029 for a new phone, 9030 for
    // a changed one.
    EXPECT_TRUE(notifier.messages[1].sText.startsWith(QStringLiteral("9030 - ")));
    ASSERT_EQ(writes.size(), 2);
    EXPECT_EQ(writes[1], (QStringList{"update", "960001", "0000000777", "11977775555", "number"}));
}

TEST_F(ChatLeadPhoneRowsTest, APhoneTheDatabaseDidNotStoreStaysUnsavedAndCannotBeChosen)
{
    // Covers both ways a phone is not stored: the module is there but its insert fails with an
    // empty id, or no hook is installed at all and nothing is asked of it.
    for (const bool bLeadsInBuild : {true, false}) {
        SCOPED_TRACE(bLeadsInBuild);
        writes.clear();
        if (bLeadsInBuild)
            InstallLeads(QString());
        else
            SetModuleHooks({});
        Type(4, QStringLiteral("11977776666"));
        Save(4, nYes);
        EXPECT_EQ(writes.size(), bLeadsInBuild ? 1 : 0);
        // Without an id the row must not pass for a stored phone, so the flag is not "True"
        // either. The row stays marked as changed and its number is still waiting to be saved.
        EXPECT_TRUE(Row(4).value(0).isEmpty());
        EXPECT_NE(Row(4).value(1), QStringLiteral("True"));
        EXPECT_TRUE(Panel().bPhoneChanged[4]);
        EXPECT_FALSE(Panel().optLeadsPhone[4]->isEnabled());
    }
}

TEST_F(ChatLeadPhoneRowsTest, DecliningRestoresTheNumberAndShortNumbersOfferNoSave)
{
    // After "No" the edit goes back to the number in the record, and the changed mark must go with
    // it.
    Type(0, QStringLiteral("11900001111"));
    Save(0, nNo);
    EXPECT_TRUE(writes.isEmpty());
    EXPECT_EQ(Digits(Panel().txtLeadsInfoPhoneValue[0]), QStringLiteral("11988887770"));
    EXPECT_FALSE(Panel().bPhoneChanged[0]);

    // Two digits are too few for a phone, so both the save image and the option button are
    // disabled.
    Type(0, QStringLiteral("11"));
    EXPECT_FALSE(Panel().imgLeadsInfoPhoneSave[0]->isEnabled());
    EXPECT_FALSE(Panel().optLeadsPhone[0]->isEnabled());
    Save(0, nYes);
    // The one message is the declined question from before; the click on the disabled image asked
    // nothing.
    EXPECT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(writes.isEmpty());
}

TEST_F(ChatLeadPhoneRowsTest, OnlyDigitsAndBackspaceReachAPhone)
{
    // Of the keys typed, 1, 1, 9, 8 and 7 are digits and the rest must leave no trace, which gives
    // "11987". The Backspace that follows takes off the 7 and leaves "1198".
    Type(6, QStringLiteral("1a1-b 9.8x%_'\\7"));
    EXPECT_EQ(Digits(Panel().txtLeadsInfoPhoneValue[6]), QStringLiteral("11987"));
    QTest::keyClick(Panel().txtLeadsInfoPhoneValue[6], Qt::Key_Backspace);
    EXPECT_EQ(Digits(Panel().txtLeadsInfoPhoneValue[6]), QStringLiteral("1198"));
}

// While the agent is asked, the chat ends and the position's next lead chat
// begins: the answer writes nothing, to neither lead, and the new lead's
// phone stays as shown.
TEST_F(ChatLeadPhoneRowsTest, AnAnswerGivenAfterTheChatEndedWritesToNoLead)
{
    // Run by the notifier while the question is open, so the next chat is already in place when
    // "Yes" comes back.
    const auto nextChat = [this] { BeginNextLeadChat({"97", "True", "11933332222"}); };
    struct Case {
        const char *sName;
        std::function<void()> ask;
    };
    const Case cases[] = {
        {"saving a changed phone", [this] {
             Type(2, QStringLiteral("11955554444"));
             QTest::mouseClick(Panel().imgLeadsInfoPhoneSave[2], Qt::LeftButton);
         }},
        {"removing a phone", [this] { QTest::mouseClick(Panel().imgLeadsInfoPhoneRemove[2], Qt::LeftButton); }},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.sName);
        // The case before left the next lead in the record, so the first lead's chat is put back
        // and shown again before each action.
        Chat().nHistID = 880201;
        Chat().sLeadID = QStringLiteral("960001");
        Chat().MyChatLeadsPhoneList.vLeadsPhoneListValue[2] = {"93", "True", "11988887772"};
        Panel().PresentPhones(Chat().MyChatLeadsPhoneList);
        position.view->SetLeadPhoneActions(true, 3, PhoneActions(true, true, true, true));
        writes.clear();
        notifier.messages.clear();
        notifier.scriptedButtons = {nYes};
        notifier.whileOpen = nextChat;
        test.ask();
        ASSERT_EQ(notifier.messages.size(), 1);
        // The answer is "Yes", so an empty list means the panel noticed that the chat had changed.
        // The message shows the first write, if there was one, and value(0) copes with an empty
        // list.
        EXPECT_TRUE(writes.isEmpty()) << writes.value(0).join(u'|').toStdString();
        EXPECT_EQ(Row(2).mid(0, 3), (QStringList{"97", "True", "11933332222"}));
        EXPECT_EQ(Digits(Panel().txtLeadsInfoPhoneValue[2]), QStringLiteral("11933332222"));
    }
}

// The database is away when the agent answers "Yes": while the write waits
// for it to come back, the wrap-up times out and the position's next lead
// chat begins. The phone is stored for the first lead, and the next lead's
// rows show and offer nothing of it.
TEST_F(ChatLeadPhoneRowsTest, AWriteThatWaitedForTheDatabaseLeavesTheNextLeadsRowsAlone)
{
    struct Case {
        const char *sName;
        int nRow;
        QStringList vWrite;
        std::function<void()> act;
    };
    // Each expected write names lead 960001, the lead shown when the agent acted, although the
    // next chat begins before the write returns.
    const Case cases[] = {
        {"adding a phone", 5, {"insert", "960001", "96", "6", "11977776666"}, [this] {
             Type(5, QStringLiteral("11977776666"));
             QTest::mouseClick(Panel().imgLeadsInfoPhoneSave[5], Qt::LeftButton);
         }},
        {"changing a phone", 2, {"update", "960001", "93", "11955554444", "number"}, [this] {
             Type(2, QStringLiteral("11955554444"));
             QTest::mouseClick(Panel().imgLeadsInfoPhoneSave[2], Qt::LeftButton);
         }},
        {"removing a phone", 2, {"delete", "960001", "93"},
         [this] { QTest::mouseClick(Panel().imgLeadsInfoPhoneRemove[2], Qt::LeftButton); }},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.sName);
        Chat().nHistID = 880201;
        Chat().sLeadID = QStringLiteral("960001");
        Chat().MyChatLeadsPhoneList.nTotalLeadsPhoneList = 3;
        Chat().MyChatLeadsPhoneList.vLeadsPhoneListValue[2] = {"93", "True", "11988887772"};
        // Row 5 has to be blank at the start, or typing in it would not count as a new phone.
        Chat().MyChatLeadsPhoneList.vLeadsPhoneListValue[5] = {};
        Panel().PresentPhones(Chat().MyChatLeadsPhoneList);
        position.view->SetLeadPhoneActions(true, 3, PhoneActions(true, true, true, true));
        writes.clear();
        notifier.scriptedButtons = {nYes};
        // Set anew for each case because a write uses it up. The next lead allows only the choice
        // of the next phone, and its third phone comes flagged "False", so a late "True" or an old
        // number in that row would show.
        whileWriting = [this] {
            BeginNextLeadChat({"97", "False", "11933332222"});
            position.view->SetLeadPhoneActions(true, 3, PhoneActions(false, false, false, true));
        };
        test.act();
        ASSERT_EQ(writes.size(), 1);
        EXPECT_EQ(writes[0], test.vWrite);
        EXPECT_EQ(Row(2).mid(0, 3), (QStringList{"97", "False", "11933332222"}));
        // The id the insert returned, 0000000777, belongs to the first lead and must not land in
        // the next lead's list.
        EXPECT_TRUE(Row(5).value(0).isEmpty());
        EXPECT_EQ(Digits(Panel().txtLeadsInfoPhoneValue[2]), QStringLiteral("11933332222"));
        EXPECT_TRUE(Digits(Panel().txtLeadsInfoPhoneValue[5]).isEmpty());
        EXPECT_FALSE(Panel().optLeadsPhone[5]->isEnabled());
    }
}

TEST_F(ChatLeadPhoneRowsTest, RemovalBlanksThePhoneKeepsItsIdAndHighlightsFollowTheRow)
{
    IndexedImage *remove = Panel().imgLeadsInfoPhoneRemove[2];
    IndexedImage *save = Panel().imgLeadsInfoPhoneSave[2];
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    // The save image is still disabled because nothing was typed, so the pointer over it must not
    // change its picture from 13.
    QCoreApplication::sendEvent(save, &enter);
    EXPECT_EQ(save->ImageIndex(), 13);

    // "No" to the removal question, number 9028, leaves the database alone.
    notifier.scriptedButtons = {nNo};
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_TRUE(notifier.messages[0].sText.startsWith(QStringLiteral("9028 - ")));
    EXPECT_TRUE(writes.isEmpty());

    Type(2, QStringLiteral("11955554444"));
    // Once a full number is typed the image is enabled and lights up: 14 with the pointer on it,
    // 13 again when it leaves. The events are sent directly, so the place of the real pointer does
    // not matter.
    QCoreApplication::sendEvent(save, &enter);
    EXPECT_EQ(save->ImageIndex(), 14);
    QCoreApplication::sendEvent(save, &leave);
    EXPECT_EQ(save->ImageIndex(), 13);
    QCoreApplication::sendEvent(remove, &enter);
    EXPECT_EQ(remove->ImageIndex(), 16);
    QCoreApplication::sendEvent(remove, &leave);

    notifier.scriptedButtons = {nYes};
    QTest::mouseClick(remove, Qt::LeftButton);
    ASSERT_EQ(writes.size(), 1);
    // The delete names the phone by its id, 93. The number typed just before was never saved, and
    // it goes with the removal, as does its changed mark.
    EXPECT_EQ(writes[0], (QStringList{"delete", "960001", "93"}));
    EXPECT_TRUE(Digits(Panel().txtLeadsInfoPhoneValue[2]).isEmpty());
    EXPECT_FALSE(Panel().optLeadsPhone[2]->isEnabled());
    EXPECT_FALSE(Panel().bPhoneChanged[2]);
    // The record keeps the id although the number is gone, so the row still stands for phone 93.
    EXPECT_EQ(Row(2).value(0), QStringLiteral("93"));
    // A blank row offers nothing to remove.
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(writes.size(), 1);
}

} // namespace
