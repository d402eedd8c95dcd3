// The message view tabs: what a new, reply or forward tab shows, the ten
// slots, a message held by its tab and released when the tab closes.

#include "core/records/ConfigLists.h"
#include "core/records/ConfigListsIntegrations.h"
#include "core/records/Variables.h"
#include "core/util/AgentLanguage.h"
#include "core/util/Util.h"
#include "offline_messages/lists/MessageRow.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "offline_messages/tab/preview/ConversationGrids.h"
#include "offline_messages/tab/preview/MessagePreviewPanel.h"
#include "offline_messages/tab/compose/MessageViewTab.h"
#include "offline_messages/tab/OfflineMessageTab.h"
#include "offline_messages/preview/MessageTimeline.h"
#include "offline_messages/views/ViewPrefill.h"
#include "platform/ui/input/ActionClicks.h"
#include "platform/ui/look/SkinArchive.h"
#include "support/DroppedListClicks.h"
#include "support/HostileMarkupTexts.h"
#include "support/RecordingNotifier.h"
#include "support/WindowClicks.h"
#include "ui/shell/keys/HintTimings.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QStyle>

#include <gtest/gtest.h>

namespace {

using namespace MessageRow;

// Builds one message row as the list holds it, for the prefill test and for the fixture's three
// rows. Subject and body go in as Base64, the other cells as plain text, and both arguments are
// stored unchecked, so a caller can pass a subject with line breaks or markup in it.
QStringList Row(const QString &sHistID, const QString &sSubject)
{
    // The row is created at its full width of nColumns empty cells, so each index assigned below
    // is in range and a column that a test leaves alone reads as an empty string. The column
    // indexes come from the MessageRow namespace.
    QStringList vRow(nColumns);
    vRow[ctrl_cod] = QStringLiteral("77");
    vRow[hist_cod] = sHistID;
    vRow[canal] = QStringLiteral("1");
    vRow[email] = QStringLiteral("cliente@cliente.example");
    vRow[assunto] = TUtil::EncodeBase64(sSubject);
    vRow[mensagem] = TUtil::EncodeBase64(QStringLiteral("Olá,\nsegue o pedido."));
    // This switch decides whether the divider text of the next cell is used: with Y the quoted
    // body is framed by that text, with N the frame stays but is empty.
    vRow[mail_divisor_act] = QStringLiteral("Y");
    vRow[mail_divisor_txt] = QStringLiteral("Responda acima desta linha");
    vRow[fila_cod] = QStringLiteral("2");
    vRow[mensageria_cod] = QStringLiteral("1");
    return vRow;
}

// Calls ViewPrefill directly, with no window or fixture, so every field comes from the row, the
// file list and the language number alone. The same row and files serve the new, the reply and the
// forward case, which shows which inputs each action ignores.
TEST(ViewPrefill, EachActionFillsItsFields)
{
    const QStringList vRow = Row(QStringLiteral("500"), QStringLiteral("Orçamento\r\nBcc: x@y.z"));
    // Each file is id, name and content type. The middle one has the id x, which is no number, so
    // a forward has to drop it and keep 31 and 32 in their order.
    const QList<QStringList> vFiles = {{QStringLiteral("31"), QStringLiteral("a.pdf"), QStringLiteral("application/pdf")},
                                       {QStringLiteral("x"), QStringLiteral("broken"), QString()},
                                       {QStringLiteral("32"), QStringLiteral("b.png"), QStringLiteral("image/png")}};
    // The quoted text starts with three empty lines, which leave the agent room to write above it.
    // The divider follows between two lines of dashes, then one empty line and the decoded body,
    // whose own line break stays a bare line feed while the frame uses carriage return and line
    // feed.
    const QString sQuoted = QStringLiteral("\r\n\r\n\r\n---\r\nResponda acima desta linha\r\n---\r\n\r\nOlá,\nsegue o pedido.");

    // The row and the files are passed to a new message on purpose: the recipient must come from
    // the address argument, and subject, body and forwarded files must stay empty although the row
    // could fill them.
    const TOfflineMessageViewPrefill created =
        ViewPrefill(OFFLINEMESSAGE_ACTION_NEW, QStringLiteral("novo@cliente.example"), vRow, vFiles, 0);
    EXPECT_EQ(created.sTitle, QStringLiteral("CRIAR MENSAGEM"));
    EXPECT_EQ(created.sTo, QStringLiteral("novo@cliente.example"));
    EXPECT_FALSE(created.bToReadOnly);
    EXPECT_TRUE(created.sSubject.isEmpty());
    EXPECT_TRUE(created.sBody.isEmpty());
    EXPECT_EQ(created.sAttachments, QStringLiteral("Nenhum"));
    EXPECT_TRUE(created.vForwarded.isEmpty());

    // The address argument is empty here, so the expected recipient can only come from the row's
    // email cell. It is read-only, as is the subject.
    const TOfflineMessageViewPrefill reply = ViewPrefill(OFFLINEMESSAGE_ACTION_REPLY, QString(), vRow, vFiles, 0);
    EXPECT_EQ(reply.sTitle, QStringLiteral("RESPONDER MENSAGEM"));
    EXPECT_EQ(reply.sTo, QStringLiteral("cliente@cliente.example"));
    EXPECT_TRUE(reply.bToReadOnly);
    // A subject's line break cannot start a header line of its own.
    EXPECT_EQ(reply.sSubject, QStringLiteral("Re: Orçamento  Bcc: x@y.z"));
    EXPECT_TRUE(reply.bSubjectReadOnly);
    EXPECT_EQ(reply.sBody, sQuoted);
    EXPECT_EQ(reply.sAttachments, QStringLiteral("Nenhum"));
    EXPECT_TRUE(reply.vForwarded.isEmpty()) << "a reply carries no files";
    EXPECT_TRUE(reply.bFixed);

    // Language 1 is used here, which gives the English title, while the two calls above used
    // language 0. A forward leaves the recipient empty and editable because the agent has to
    // choose a new one.
    const TOfflineMessageViewPrefill forward = ViewPrefill(OFFLINEMESSAGE_ACTION_FORWARD, QString(), vRow, vFiles, 1);
    EXPECT_EQ(forward.sTitle, QStringLiteral("FORWARD MESSAGE"));
    EXPECT_TRUE(forward.sTo.isEmpty());
    EXPECT_FALSE(forward.bToReadOnly);
    EXPECT_TRUE(forward.sSubject.startsWith(QStringLiteral("Fwd: Orçamento")));
    // Three files go in and two come out. As the broken one stood in the middle, index 1 must now
    // be file 32, and the attachment text is the count 2 instead of the word for none. The size is
    // asserted, not just expected, because the following lines index the list.
    ASSERT_EQ(forward.vForwarded.size(), 2) << "a file without a numeric id is not forwarded";
    EXPECT_EQ(forward.vForwarded.at(1).nFileCod, 32);
    EXPECT_EQ(forward.sAttachments, QStringLiteral("2"));
    // A forwarded file is shown by its name followed by its id in the form Fwd_id_31, which tells
    // it apart from a file the agent attached by path.
    EXPECT_EQ(ForwardedCell(forward.vForwarded.at(0)), QStringLiteral("a.pdf (Fwd_id_31)"));

    // A forward names who wrote the text, when, about what and to whom, in the agent's language.
    QStringList vSent = vRow;
    // The sender's name, the date and the mailbox are set on a copy, so the header can be checked
    // line by line while vRow stays as it was for the case without a divider further down.
    vSent[nome] = QStringLiteral("José Ávila");
    vSent[datahora] = QStringLiteral("2026-12-10 09:15:00");
    vSent[mailbox] = QStringLiteral("sac@demo.example");
    const QString sFrame = QStringLiteral("\r\n\r\n\r\n---\r\nResponda acima desta linha\r\n---\r\n\r\n");
    const QString sOriginal = QStringLiteral("Olá,\nsegue o pedido.");
    // One expected header for each language. Captions change with the language, but the date keeps
    // one form: 2026-12-10 09:15:00 becomes 10/12/2026 09:15:00, day first, in English as well.
    // The subject's line break appears as two spaces, so the header keeps exactly four lines.
    const struct {
        int nLanguage;
        QString sHeader;
    } vHeaders[] = {
        {0, QStringLiteral("De: José Ávila <cliente@cliente.example>\r\nData: 10/12/2026 09:15:00\r\n"
                           "Assunto: Orçamento  Bcc: x@y.z\r\nPara: sac@demo.example\r\n\r\n")},
        {1, QStringLiteral("From: José Ávila <cliente@cliente.example>\r\nDate: 10/12/2026 09:15:00\r\n"
                           "Subject: Orçamento  Bcc: x@y.z\r\nTo: sac@demo.example\r\n\r\n")},
        {2, QStringLiteral("De: José Ávila <cliente@cliente.example>\r\nFecha: 10/12/2026 09:15:00\r\n"
                           "Asunto: Orçamento  Bcc: x@y.z\r\nPara: sac@demo.example\r\n\r\n")},
    };
    // The body is compared as a whole: frame, then header, then original text. A header placed
    // above the divider would therefore fail as much as a wrong caption would. The language number
    // is printed to tell which entry failed.
    for (const auto &h : vHeaders)
        EXPECT_EQ(ViewPrefill(OFFLINEMESSAGE_ACTION_FORWARD, QString(), vSent, {}, h.nLanguage).sBody,
                  sFrame + h.sHeader + sOriginal)
            << h.nLanguage;
    EXPECT_EQ(ViewPrefill(OFFLINEMESSAGE_ACTION_REPLY, QString(), vSent, {}, 0).sBody, sFrame + sOriginal)
        << "a reply answers its sender, who needs no header";

    // Without a divider the two lines still frame an empty one; a subject that is not Base64 shows as stored.
    QStringList vPlain = vRow;
    // Only the switch changes and the divider text stays in its cell, so the empty frame shows
    // that the switch decides and not whether there is a text.
    vPlain[mail_divisor_act] = QStringLiteral("N");
    vPlain[assunto] = QStringLiteral("não é base64!");
    const TOfflineMessageViewPrefill plain = ViewPrefill(OFFLINEMESSAGE_ACTION_REPLY, QString(), vPlain, {}, 2);
    EXPECT_TRUE(plain.sBody.startsWith(QStringLiteral("\r\n\r\n\r\n---\r\n\r\n---\r\n\r\n")));
    EXPECT_EQ(plain.sSubject, QStringLiteral("Re: não é base64!"));
}

// The reply and forward tabs of the In list, on the real tab.
class ViewTabsTest : public ::testing::TestWithParam<int>
{
protected:
    // Prepares the global state and the real tab for one language. The order matters: the language
    // and a blank message record come first, then the validator, then the tab, which is registered
    // both as list view and as host of the view tabs before any test opens a message. The three
    // list rows are filled last.
    void SetUp() override
    {
        // The interface language is a global that the tab reads for its captions, so it is set
        // before anything is built. The parameter also indexes the three-entry tables of expected
        // texts in the tests, in the order Portuguese, English, Spanish.
        nLanguage = GetParam();
        // The record outlives a single test, so slots, selection and held flags of the previous
        // one are wiped here. Without it the first tab of a test might not land in slot 0, which
        // many checks rely on.
        MyAppControl.MyOfflineMessageInfo = TOfflineMessageInfo{};
        ValidateOfflineMessage = new TValidateOfflineMessage();
        ValidateOfflineMessage->StartOfTheDay();
        page.resize(1024, 708);
        tab = new OfflineMessageTab(page);
        SetCurrentOfflineMessageListView(tab);
        SetCurrentOfflineMessageViewHost(tab);
        page.show();
        TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
        // The rows get the ids 600, 601 and 602 and the subjects Pedido 0 to Pedido 2. The list
        // and the info array are parallel: the entry at one index describes the row at the same
        // index, so both are filled together and a test that moves a row has to move both.
        for (int i = 0; i < 3; ++i) {
            info.vMessagesListIn[i] = Row(QString::number(600 + i), QStringLiteral("Pedido %1").arg(i));
            info.MyOfflineMessageInDBInfo[i].bUsedByDB = true;
        }
        info.nTotalMessagesListIn = 3;
        info.tSelectedMessageList = OFFLINEMESSAGE_LIST_IN;
    }

    // Clears the two registered pointers while the tab still exists, since the page is a member of
    // the fixture and goes only after this method. Nothing can then reach the tab through them in
    // the next test.
    void TearDown() override
    {
        SetCurrentOfflineMessageListView(nullptr);
        SetCurrentOfflineMessageViewHost(nullptr);
        // The exchange sets the global pointer to null before the object is destroyed, so code
        // that looks at the pointer during the destruction finds null and not a half-destroyed
        // validator.
        delete std::exchange(ValidateOfflineMessage, nullptr);
        // Back to language 0, because the tests outside this fixture share the same global and do
        // not set it in every case.
        nLanguage = 0;
    }

    // Opens a message of the In list through the validator, as a list action would, and not by
    // building a tab directly. The result tells whether a tab is on show for the message: it is
    // true as well when an already open tab is brought up, and false when no slot is free or the
    // tab cannot be built.
    static bool Open(TOfflineMessage_Action_OPT tAction, int nRow)
    {
        return ValidateOfflineMessage->OfflineMessageViewAtMessagesList(tAction, OFFLINEMESSAGE_TYPE_MAIL, nRow,
                                                                         OFFLINEMESSAGE_LIST_IN, QString());
    }

    // Counts the occupied slots over the whole array, since closing a tab in the middle leaves a
    // gap and the highest used index would say nothing about the number.
    static int UsedSlots()
    {
        int nUsed = 0;
        for (const TOfflineMessageViewSlot &slot : MyAppControl.MyOfflineMessageInfo.MyOfflineMessageViewDynamic)
            nUsed += slot.bUsed ? 1 : 0;
        return nUsed;
    }

    // Tells whether an open tab holds the message at this row. The flag belongs to the row and not
    // to the message id, so after a test swaps rows the same message has to be asked for at its
    // new index.
    static bool Held(int nRow) { return MyAppControl.MyOfflineMessageInfo.MyOfflineMessageInDBInfo.at(nRow).bUsedByOpenedTab; }

    QWidget page;
    OfflineMessageTab *tab = nullptr;
};

// Goes through the whole life of a reply: open, open again, a refused forward, a change of row
// order underneath, and the close. It runs on the real tab, so the slot record, the held flag of
// the list and the widgets are checked against one another.
TEST_P(ViewTabsTest, AReplyTabHoldsItsMessageUntilItCloses)
{
    ASSERT_TRUE(Open(OFFLINEMESSAGE_ACTION_REPLY, 1));
    // Kept as a reference, so that after CancelMessage the very same slot can be read again and be
    // seen as free.
    const TOfflineMessageViewSlot &slot = MyAppControl.MyOfflineMessageInfo.MyOfflineMessageViewDynamic[0];
    EXPECT_TRUE(slot.bUsed);
    EXPECT_EQ(slot.sHistID, QStringLiteral("601"));
    EXPECT_EQ(slot.tAction, OFFLINEMESSAGE_ACTION_REPLY);
    EXPECT_TRUE(Held(1));
    EXPECT_FALSE(Held(0));
    MessageViewTab *shown = tab->ShownViewTab();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Slot(), 0);
    auto *subject = shown->findChild<QLineEdit *>(QStringLiteral("txtOfflineMessageViewSubjectValue"));
    ASSERT_NE(subject, nullptr);
    EXPECT_EQ(subject->text(), QStringLiteral("Re: Pedido 1"));
    EXPECT_TRUE(subject->isReadOnly());
    // The strip's images are named from one while slots count from zero, so the image ending in 1
    // belongs to slot 0.
    EXPECT_NE(page.findChild<QWidget *>(QStringLiteral("imgOfflineMessageTabControl1")), nullptr);
    // The header tells the tab's kind: its caption, the e-mail picture and name.
    const char *const sKinds[] = {"Tipo de Mensagem", "Message Type", "Tipo de Mensaje"};
    EXPECT_EQ(shown->findChild<QLabel *>(QStringLiteral("lblOfflineMessageViewInfo1Desc"))->text(),
              QString::fromUtf8(sKinds[GetParam()]));
    EXPECT_FALSE(shown->findChild<QLabel *>(QStringLiteral("imgOfflineMessageViewInfo1Icon"))->pixmap().isNull());
    EXPECT_EQ(shown->findChild<QLabel *>(QStringLiteral("lblOfflineMessageViewInfo1Value"))->text(), QStringLiteral("Email"));
    EXPECT_EQ(shown->findChild<QWidget *>(QStringLiteral("pnlOfflineMessageViewInfoSeparator"))->width(), 7);
    // Pending layout and paint work has to run before the page is grabbed, otherwise the picture
    // could show an unfinished tab.
    QCoreApplication::processEvents();
    const char *const sLanguages[] = {"BR", "US", "ES"};
    // Saves a picture for each language, into the folder named by KYT_SCREENSHOTS or else the
    // temporary folder. The expectation covers the saving only, so a folder that cannot be written
    // to fails the test.
    EXPECT_TRUE(page.grab().save(QDir(qEnvironmentVariable("KYT_SCREENSHOTS", QDir::tempPath()))
                                     .filePath(QStringLiteral("OfflineMessageReply%1.png").arg(sLanguages[GetParam()]))));

    // The same reply again shows the open tab; a forward of it is refused and shows it too.
    ASSERT_TRUE(Open(OFFLINEMESSAGE_ACTION_REPLY, 1));
    // The call succeeds although the forward is refused, because the open reply tab is shown
    // instead. The refusal is visible in the slot count staying at 1 and in the shown tab being
    // the same object.
    ASSERT_TRUE(Open(OFFLINEMESSAGE_ACTION_FORWARD, 1));
    EXPECT_EQ(UsedSlots(), 1);
    EXPECT_EQ(tab->ShownViewTab(), shown);

    // A read that moved the message to another row: the tab still releases it, by its id.
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    // Both parallel arrays are swapped, so message 601 and its held flag now stand at row 2. A
    // release that used the row remembered at opening would clear row 1 and leave row 2 held for
    // good, which is why both rows are checked after the close.
    std::swap(info.vMessagesListIn[1], info.vMessagesListIn[2]);
    std::swap(info.MyOfflineMessageInDBInfo[1], info.MyOfflineMessageInDBInfo[2]);
    ASSERT_TRUE(ValidateOfflineMessage->CancelMessage(0));
    EXPECT_FALSE(Held(1));
    EXPECT_FALSE(Held(2));
    EXPECT_FALSE(slot.bUsed);
    // A free slot carries the id -99 and not an empty text, so anything that compares slots by id
    // must not take that value for a message.
    EXPECT_EQ(slot.sHistID, QStringLiteral("-99"));
    tab->ShowLists();
    EXPECT_EQ(tab->ShownViewTab(), nullptr);
    // The closed tab's widgets are deleted later, by a posted event. No event loop runs between
    // the statements of a test, so that event is delivered by hand before the strip is searched
    // for the image.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(page.findChild<QWidget *>(QStringLiteral("imgOfflineMessageTabControl1")), nullptr);
}

// A customer's subject and address reach the reply's hints as the fields
// show them: markup in them neither renders nor loads a file from the disk;
// what the agent types follows the same rule when he leaves the field.
TEST_P(ViewTabsTest, AReplysHintsShowTheCustomersSubjectAndAddressAsWritten)
{
    // The hints as the agent sees them: through the program's own hint filter.
    const QString sStyle = QApplication::style()->name();
    QObject hints;
    ApplyHintTimings(&hints);
    const auto restoreStyle = qScopeGuard([&sStyle] { QApplication::setStyle(sStyle); });
    // The picture really exists on disk and its path goes into the texts, so a hint that rendered
    // its markup would have a file it could load. A path to nothing would hide the difference.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString sProbe = folder.filePath(QStringLiteral("probe.png"));
    ASSERT_TRUE(SaveProbePicture(sProbe));
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    // Each text takes one full round: it is written to row 0, opened as a reply, compared, and
    // closed. The shortened trace names the text when a check in the round fails.
    for (const QString &sAttack : HostileMarkupTexts(sProbe)) {
        SCOPED_TRACE(sAttack.left(40).toStdString());
        info.vMessagesListIn[0] = Row(QStringLiteral("600"), sAttack);
        // The address carries the same text in front of its domain, so the recipient field is put
        // to the same trial as the subject.
        info.vMessagesListIn[0][email] = sAttack + QStringLiteral("@cliente.example");
        ASSERT_TRUE(Open(OFFLINEMESSAGE_ACTION_REPLY, 0));
        MessageViewTab *shown = tab->ShownViewTab();
        ASSERT_NE(shown, nullptr);
        for (const char *sField : {"txtOfflineMessageViewSubjectValue", "txtOfflineMessageViewDest1Value"}) {
            // The expected hint is derived from what the field itself displays, trimmed and with
            // its line breaks reduced to line feeds. That also covers the changes the prefill
            // makes to a subject, such as the prefix and the replaced line breaks.
            auto *field = shown->findChild<QLineEdit *>(QString::fromLatin1(sField));
            // A line break shows as one either way.
            EXPECT_EQ(HintShown(field), field->text().trimmed().replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
                << sField;
        }
        // Only the texts that begin with a markup bracket are typed as well. They go into the
        // second recipient field through key events, and the Return key ends the edit, which is
        // the moment the field takes its new hint.
        if (sAttack.startsWith(QLatin1Char('<'))) {
            auto *cc = shown->findChild<QLineEdit *>(QStringLiteral("txtOfflineMessageViewDest2Value"));
            cc->setFocus();
            QTest::keyClicks(cc, sAttack);
            QTest::keyClick(cc, Qt::Key_Return);
            EXPECT_EQ(HintShown(cc), sAttack);
        }
        // Every round uses the id 600, so the tab has to be closed before the next one: otherwise
        // Open would show the tab of the previous text and the comparison would run on old
        // content. The deferred deletion is delivered too, so that no old widget is left to be
        // found.
        ASSERT_TRUE(ValidateOfflineMessage->CancelMessage(0));
        tab->ShowLists();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Under the program's skin, which sets every label's font, the tab's title
// and the kind's name keep their 16 points.
TEST_P(ViewTabsTest, TheHeaderKeepsItsSizesUnderTheSkin)
{
    // The asset folder is a string macro which the compiler joins with the file name. Read returns
    // an empty optional when it yields no skin, and the assertion stops the test before the style
    // sheet is used.
    const std::optional<SkinTheme> skin = SkinArchive::Read(QStringLiteral(KYT_ASSETS "/Lib/SkinKyt.asz"));
    ASSERT_TRUE(skin);
    // The style sheet is set on the whole application before the tab is built, as in the running
    // program. The sizes have to survive both the creation of the labels and the polishing that
    // the sheet causes.
    qApp->setStyleSheet(skin->sStyleSheet);
    ASSERT_TRUE(Open(OFFLINEMESSAGE_ACTION_REPLY, 1));
    MessageViewTab *shown = tab->ShownViewTab();
    ASSERT_NE(shown, nullptr);
    QCoreApplication::processEvents();
    // All measurements are copied into plain numbers while the skin is on. The expectations come
    // only after it is taken off, because removing it changes fonts and layout and the widgets
    // would then give other values.
    const int nTitle = shown->findChild<QLabel *>(QStringLiteral("lblOfflineMessageViewTitle"))->font().pointSize();
    const int nKind = shown->findChild<QLabel *>(QStringLiteral("lblOfflineMessageViewInfo1Value"))->font().pointSize();
    // The header is as high as its kind block, the title's text at (17, 17), the pages right under it.
    const auto *header = shown->findChild<QWidget *>(QStringLiteral("pnlOfflineMessageViewMainInfo"));
    const auto *kind = shown->findChild<QWidget *>(QStringLiteral("pnlOfflineMessageViewInfoBlock"));
    const auto *title = shown->findChild<QLabel *>(QStringLiteral("lblOfflineMessageViewTitle"));
    ASSERT_TRUE(header && kind && title);
    const int nHeaderHeight = header->height();
    const int nKindHeight = kind->height();
    // The label's own corner is not where its text starts, as the label may have margins. The
    // corner of its contents rectangle is mapped into the header, and that point is expected at 17
    // by 17.
    const QPoint titleText = title->mapTo(header, title->contentsRect().topLeft());
    const auto *pages = shown->findChild<QWidget *>(QStringLiteral("pgcOfflineMessageView"));
    ASSERT_TRUE(pages);
    // Both edges are mapped to the tab itself, because the header and the pages are different
    // widgets and their own coordinates cannot be compared.
    const int nPagesTop = pages->mapTo(shown, QPoint(0, 0)).y();
    const int nHeaderBottom = header->mapTo(shown, QPoint(0, header->height())).y();
    qApp->setStyleSheet(QString());
    EXPECT_EQ(nTitle, 16);
    EXPECT_EQ(nKind, 16);
    EXPECT_EQ(nHeaderHeight, nKindHeight);
    EXPECT_EQ(titleText, QPoint(17, 17));
    EXPECT_EQ(nPagesTop, nHeaderBottom) << "the pages start at the header's bottom edge";
}

// Fills all slots and then asks for one more by both ways in, a reply from the list and a new
// message. It also covers a slot closed in the middle, which must become the next free one while
// the tabs around it keep their numbers.
TEST_P(ViewTabsTest, TenTabsAtMostAndTheStripSwitchesBetweenThem)
{
    for (int n = 0; n < 10; ++n)
        ASSERT_TRUE(ValidateOfflineMessage->CreateNewMailMessage(QStringLiteral("a%1@b.example").arg(n)));
    EXPECT_EQ(UsedSlots(), 10);
    // A new tab is shown at once and takes the next free slot, so after ten of them the one on
    // show has slot 9.
    EXPECT_EQ(tab->ShownViewTab()->Slot(), 9);
    // The eleventh finds no slot: the lists are shown, nothing else changes and no tab is reported open.
    EXPECT_FALSE(Open(OFFLINEMESSAGE_ACTION_REPLY, 0));
    EXPECT_FALSE(ValidateOfflineMessage->CreateNewMailMessage(QStringLiteral("a10@b.example")));
    EXPECT_EQ(UsedSlots(), 10);
    EXPECT_EQ(tab->ShownViewTab(), nullptr);
    // The refused reply must leave no trace: if the message were marked as held before a slot was
    // found, no tab would exist whose closing could release it.
    EXPECT_FALSE(Held(0));

    tab->imgOfflineMessageListTabControlClick(3);
    ASSERT_NE(tab->ShownViewTab(), nullptr);
    EXPECT_EQ(tab->ShownViewTab()->Slot(), 3);
    EXPECT_EQ(tab->ShownViewTab()->findChild<QLineEdit *>(QStringLiteral("txtOfflineMessageViewDest1Value"))->text(),
              QStringLiteral("a3@b.example"));
    ASSERT_TRUE(ValidateOfflineMessage->CancelMessage(3));
    // Slots 0 to 2 and 4 to 9 are still in use, so the search can only give 3.
    EXPECT_EQ(ValidateOfflineMessage->FindFree_OfflineMessageViewDynamic(), 3);
    tab->ShowLists();
    // A click for a slot that has just been closed is ignored and the lists stay on show.
    tab->imgOfflineMessageListTabControlClick(3);
    EXPECT_EQ(tab->ShownViewTab(), nullptr) << "a closed slot has no tab to show";
}

// The strip's numbered images from the bar's right: the highest tab a
// refresh button's width + 7 + 37 in, tab 9 32 before it, the others 27 apart;
// a click on an image shows its tab.
TEST_P(ViewTabsTest, TheStripStandsAtTheBarsRightEdgeAndAClickShowsItsTab)
{
    // All ten tabs are opened first, because the full strip is the only state in which each
    // distance between neighbouring images can be measured.
    for (int n = 0; n < 10; ++n)
        ASSERT_TRUE(ValidateOfflineMessage->CreateNewMailMessage(QStringLiteral("a%1@b.example").arg(n)));
    const auto *refresh = tab->findChild<QToolButton *>(QStringLiteral("imgOfflineMessageListRefresh"));
    ASSERT_TRUE(refresh);
    // Collects the left edge of each visible strip image within a bar, keyed by its Tag property,
    // which holds the slot number. The layout is activated first, so that positions are current
    // after tabs were opened or closed. The map sorts by slot, whatever order the images were
    // created in.
    const auto lefts = [&](const QWidget *bar) {
        QCoreApplication::processEvents();
        bar->layout()->activate();
        QMap<int, int> vLefts;
        for (const QToolButton *image : bar->findChildren<QToolButton *>())
            if (image->objectName().startsWith(QStringLiteral("imgOfflineMessageTabControl")) && image->isVisible())
                vLefts[image->property("Tag").toInt()] = image->mapTo(bar, QPoint(0, 0)).x();
        return vLefts;
    };
    const QWidget *viewBar = tab->ShownViewTab()->findChild<QWidget *>(QStringLiteral("pnlOfflineMessageViewActions"));
    ASSERT_TRUE(viewBar);
    const QMap<int, int> vAll = lefts(viewBar);
    ASSERT_EQ(vAll.size(), 10);
    // Measured from the right end of the bar: the refresh button's width, then 7, then 37. The
    // width is read from the button, so the check follows a button of another size.
    const int nRightmost = viewBar->width() - (refresh->width() + 7 + 37);
    EXPECT_EQ(vAll.value(9), nRightmost);
    EXPECT_EQ(vAll.value(8), nRightmost - 32);
    // Each image is checked against its right-hand neighbour. With the rightmost one at R, tab 8
    // stands at R - 32, tab 7 at R - 59, and tab 0 at R - 32 - 8 * 27, which is R - 248.
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(vAll.value(n), vAll.value(n + 1) - 27) << n;

    // Slots 1 to 8 are closed, so only the first and the last remain. The strip must close up over
    // the gap: tab 0 moves from 248 to 27 before tab 9, as the wider step of 32 applies only
    // between slots 8 and 9.
    for (int n = 1; n < 9; ++n)
        ASSERT_TRUE(ValidateOfflineMessage->CancelMessage(n));
    tab->ShowLists();
    // The lists have a bar of their own with its own strip, so the positions are read again from
    // that bar and its width, not from the bar of the view tab.
    const QWidget *listBar = tab->findChild<QWidget *>(QStringLiteral("pnlOfflineMessageListActions"));
    const QMap<int, int> vTwo = lefts(listBar);
    ASSERT_EQ(vTwo.keys(), QList<int>({0, 9}));
    EXPECT_EQ(vTwo.value(9), listBar->width() - (refresh->width() + 7 + 37));
    EXPECT_EQ(vTwo.value(0), vTwo.value(9) - 27);

    auto *first = listBar->findChild<QToolButton *>(QStringLiteral("imgOfflineMessageTabControl1"));
    ASSERT_TRUE(first);
    // A real mouse event is sent to the image, so the connection from the button to its slot is
    // covered too, unlike the direct call of the click handler in the test before.
    QTest::mouseClick(first, Qt::LeftButton);
    ASSERT_NE(tab->ShownViewTab(), nullptr);
    EXPECT_EQ(tab->ShownViewTab()->Slot(), 0);
}

// Send, Cancel and Attach stand from the window's go-back arrow, one image
// width apart; the back image takes the lists' refresh place at the bar's
// right end, clear of them, and a real click on it shows the lists.
TEST_P(ViewTabsTest, TheBackImageTakesTheRefreshPlaceAndTheActionsStandFromTheGoBackArrow)
{
    // Stands in for the main window's go-back arrow, under the object name it is looked up by. It
    // is 37 wide, and that width is where the first action image is expected on both bars.
    auto *goBack = new QWidget(&page);
    goBack->setObjectName(QStringLiteral("pnlMainHistoryGoBack"));
    goBack->resize(37, 44);
    // Runs after the arrow exists, so that the tab can take the arrow's width into account. The
    // view tab is created only after this.
    tab->SetWindowLanguage();
    ASSERT_TRUE(ValidateOfflineMessage->CreateNewMailMessage(QStringLiteral("a@b.example")));
    MessageViewTab *shown = tab->ShownViewTab();
    ASSERT_NE(shown, nullptr);
    const auto *viewBar = shown->findChild<QWidget *>(QStringLiteral("pnlOfflineMessageViewActions"));
    const auto *listBar = tab->findChild<QWidget *>(QStringLiteral("pnlOfflineMessageListActions"));
    ASSERT_TRUE(viewBar && listBar);
    // Gives an image's rectangle within a bar after the layout has settled. A missing image gives
    // an empty rectangle, whose left edge is 0 and right edge -1, so the comparisons with 37 or
    // with the width of the bar fail and nothing is dereferenced.
    const auto place = [](const QWidget *bar, const char *sName) {
        QCoreApplication::processEvents();
        bar->layout()->activate();
        const auto *image = bar->findChild<QToolButton *>(QString::fromLatin1(sName));
        return image ? QRect(image->mapTo(bar, QPoint(0, 0)), image->size()) : QRect();
    };
    const QRect back = place(viewBar, "imgOfflineMessageViewBackControl");
    const char *const vActions[] = {"imgOfflineMessageViewSend", "imgOfflineMessageViewCancel",
                                    "imgOfflineMessageViewAttach"};
    // Send, Cancel and Attach are expected at 37, 81 and 125. Each must also end before the back
    // image begins, so a bar too narrow for them all would show here.
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(place(viewBar, vActions[n]).left(), 37 + 44 * n) << vActions[n];
        EXPECT_LT(place(viewBar, vActions[n]).right(), back.left()) << vActions[n];
    }
    // QRect gives the last pixel inside as its right edge, hence the added 1 to get the true edge,
    // which stands 7 before the end of the bar.
    EXPECT_EQ(back.right() + 1, viewBar->width() - 7);
    EXPECT_LT(place(viewBar, "imgOfflineMessageTabControl1").right(), back.left());

    QTest::mouseClick(shown->findChild<QToolButton *>(QStringLiteral("imgOfflineMessageViewBackControl")), Qt::LeftButton);
    EXPECT_EQ(tab->ShownViewTab(), nullptr);
    const QRect refresh = place(listBar, "imgOfflineMessageListRefresh");
    EXPECT_EQ(refresh.right() + 1, listBar->width() - 7);
    // The two images sit on different bars, so their places are compared as distances from the
    // right end of their own bar. Equal distances mean that the back image and the refresh image
    // swap in the same spot.
    EXPECT_EQ(refresh.left() - listBar->width(), back.left() - viewBar->width()) << "where the back image stood";
    // The lists' images stand in one row from the go-back arrow, 44 apart, a divider taking its own width.
    const auto left = [listBar](const char *sName) {
        // A missing image gives -1, a value that none of the expected positions can have.
        const auto *image = listBar->findChild<QWidget *>(QString::fromLatin1(sName));
        return image ? image->mapTo(listBar, QPoint(0, 0)).x() : -1;
    };
    EXPECT_EQ(left("imgOfflineMessageListNewOfflineMessage"), 37);
    // The divider's width is derived and not fixed: from the first filter's left edge the 37 of
    // the arrow and the 44 of the first image are taken off, and the rest is the divider. It only
    // has to lie between 1 and 10, and the same width is then required of the second divider.
    const int nDivider = left("imgOfflineMessageListFilterAttachment") - 37 - 44;
    EXPECT_GE(nDivider, 1);
    EXPECT_LE(nDivider, 10);
    const char *const vFilters[] = {"imgOfflineMessageListFilterAttachment", "imgOfflineMessageListFilterImportant",
                                    "imgOfflineMessageListFilterNewMessage", "imgOfflineMessageListFilterUnhandled"};
    for (int n = 1; n < 4; ++n)
        EXPECT_EQ(left(vFilters[n]), left(vFilters[0]) + 44 * n) << vFilters[n];
    // The e-mail filter comes after the fourth filter's 44 pixels and one more divider, the
    // channel filter next to it after 44 without a divider.
    EXPECT_EQ(left("imgOfflineMessageListFilterEMail"), left(vFilters[3]) + 44 + nDivider);
    EXPECT_EQ(left("imgOfflineMessageListFilterWS"), left("imgOfflineMessageListFilterEMail") + 44);
}

// The file list in the global record belongs to the message in the preview, while a forward can be
// asked for on any row. The test checks that the files are matched by message and not simply
// copied from the preview.
TEST_P(ViewTabsTest, AForwardTakesOnlyTheFilesOfItsOwnMessage)
{
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    // The preview shows message 600 with its two files; a forward of another message takes none of them.
    info.nSelectedMessageInPos = 0;
    // Position and id are set together, as the selection consists of both. They name row 0,
    // message 600, to which the files 41 and 42 belong.
    info.sSelectedMessageInHistID = QStringLiteral("600");
    info.MyOfflineMessageListAttachment.vAttachments = {{QStringLiteral("41"), QStringLiteral("x.pdf"), QString()},
                                                        {QStringLiteral("42"), QStringLiteral("y.pdf"), QString()}};
    // Row 2 is message 602, so the files of 600 must not come along. The grid then shows one blank
    // row and not zero rows, and the missing item in its file column tells the blank row from a
    // real file.
    ASSERT_TRUE(Open(OFFLINEMESSAGE_ACTION_FORWARD, 2));
    auto *files = tab->ShownViewTab()->findChild<QTableWidget *>(QStringLiteral("grdOfflineMessageViewAttachments"));
    ASSERT_NE(files, nullptr);
    ASSERT_EQ(files->rowCount(), 1) << "no file: the header over one empty row";
    EXPECT_EQ(files->item(0, 1), nullptr);
    ASSERT_TRUE(Open(OFFLINEMESSAGE_ACTION_FORWARD, 0));
    // Looked up again because the second forward is a tab of its own with its own grid. The old
    // pointer still refers to the grid of the first tab.
    files = tab->ShownViewTab()->findChild<QTableWidget *>(QStringLiteral("grdOfflineMessageViewAttachments"));
    ASSERT_EQ(files->rowCount(), 2);
    EXPECT_EQ(files->item(1, 1)->text(), QStringLiteral("y.pdf (Fwd_id_42)"));
    // The ids are joined with a comma and a space, in grid order, so 41 and 42 give 41, 42.
    EXPECT_EQ(tab->ShownViewTab()->Files().ForwardedIds(), QStringLiteral("41, 42"));
}

// What the agent types as soon as a tab opens goes where she writes first: a
// reply's body above the quoted message, a forward's empty recipient. Going
// back to a tab leaves the caret where she left it.
TEST_P(ViewTabsTest, TypingAsATabOpensWritesWhereTheAgentWritesFirst)
{
    // The keyboard focus is only tracked in an active window, and the whole test is about focus,
    // so it waits for the activation before anything is typed.
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    // Types into whatever widget has the focus and then returns the named field of the shown tab,
    // without checking that the two are the same. If the focus is elsewhere, the letters are
    // missing from the returned field and the caller's comparison fails.
    const auto typed = [this](const char *sField) {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClicks(focus ? focus : &page, QStringLiteral("Ola"));
        return tab->ShownViewTab()->findChild<QWidget *>(QString::fromLatin1(sField));
    };
    ASSERT_TRUE(Open(OFFLINEMESSAGE_ACTION_REPLY, 0));
    auto *body = qobject_cast<QPlainTextEdit *>(typed("memOfflineMessageViewMessageValue"));
    ASSERT_NE(body, nullptr);
    // The text has to start with the typed letters and be longer than those three, which shows
    // that the quoted message is still there below them.
    EXPECT_TRUE(body->toPlainText().startsWith(QStringLiteral("Ola")) && body->toPlainText().size() > 3)
        << body->toPlainText().left(20).toStdString();
    ASSERT_TRUE(Open(OFFLINEMESSAGE_ACTION_FORWARD, 1));
    auto *to = qobject_cast<QLineEdit *>(typed("txtOfflineMessageViewDest1Value"));
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(to->text(), QStringLiteral("Ola"));
    // Puts the caret where the later check wants to find it. Switching to slot 0 and back to slot
    // 1 must bring the focus to this same field object.
    to->setFocus();
    // Back to the reply and on to the forward again: each keeps what it had.
    tab->ShowTab(0);
    tab->ShowTab(1);
    EXPECT_EQ(QApplication::focusWidget(), to);
}

// The second argument says whether the selected message is deleted. The first call with true must
// leave slots and held flag untouched; the same call with false then opens the tab, which proves
// that the deletion alone stopped it and not a wrong selection.
TEST_P(ViewTabsTest, ADeletedMessageOpensNoTab)
{
    MyAppControl.MyOfflineMessageInfo.nSelectedMessageInPos = 1;
    MyAppControl.MyOfflineMessageInfo.sSelectedMessageInHistID = QStringLiteral("601");
    EXPECT_FALSE(ValidateOfflineMessage->ReplyOrForwardSelected(OFFLINEMESSAGE_ACTION_REPLY, true));
    EXPECT_EQ(UsedSlots(), 0);
    EXPECT_FALSE(Held(1));
    EXPECT_TRUE(ValidateOfflineMessage->ReplyOrForwardSelected(OFFLINEMESSAGE_ACTION_REPLY, false));
    EXPECT_EQ(UsedSlots(), 1);
    EXPECT_TRUE(Held(1));
}

// Follows the list of attached files through adding, a refused duplicate, removal and the empty
// state, along with the count on the message page and the title of each page.
TEST_P(ViewTabsTest, ANewMessageListsItsFilesInOrderAndCountsThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(ValidateOfflineMessage->CreateNewMailMessage(QStringLiteral("novo@cliente.example")));
    MessageViewTab *shown = tab->ShownViewTab();
    ASSERT_NE(shown, nullptr);
    // Only paths are handed over and no such files are created in the folder, so the list is built
    // from the path alone. The full path is also what the grid shows for a file of the agent's
    // own.
    for (const char *sName : {"a.pdf", "b.png", "c.txt"})
        shown->AttachFile(dir.filePath(QString::fromLatin1(sName)));
    shown->AttachFile(dir.filePath(QStringLiteral("b.png")));
    // Attaching a file brings the attachments page to the front, so the title changes from the
    // action's name to that of the page.
    EXPECT_EQ(shown->ShownPage(), QStringLiteral("tabOfflineMessageViewAttachments"));
    auto *title = shown->findChild<QLabel *>(QStringLiteral("lblOfflineMessageViewTitle"));
    const char *const sPageTitles[] = {"ANEXOS", "ATTACHMENTS", "ADJUNTOS"};
    EXPECT_EQ(title->text(), QString::fromLatin1(sPageTitles[GetParam()]));
    auto *grid = shown->findChild<QTableWidget *>(QStringLiteral("grdOfflineMessageViewAttachments"));
    ASSERT_EQ(grid->rowCount(), 3) << "the same path twice is refused";
    QCoreApplication::processEvents();
    const char *const sLanguages[] = {"BR", "US", "ES"};
    EXPECT_TRUE(page.grab().save(QDir(qEnvironmentVariable("KYT_SCREENSHOTS", QDir::tempPath()))
                                     .filePath(QStringLiteral("OfflineMessageAttachments%1.png").arg(sLanguages[GetParam()]))));
    // The remove buttons show a hand and are clicked as the agent does.
    const auto removeFirst = [grid] {
        QCoreApplication::processEvents();
        QWidget *remove = grid->cellWidget(0, 2);
        ASSERT_NE(remove, nullptr);
        EXPECT_EQ(remove->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(remove, Qt::LeftButton);
    };
    removeFirst();
    ASSERT_EQ(grid->rowCount(), 2);
    // The rows are numbered again after a removal: b.png was second and now carries the number 1,
    // while the order of the remaining files is kept.
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(grid->item(0, 1)->text(), dir.filePath(QStringLiteral("b.png")));
    EXPECT_EQ(grid->item(1, 1)->text(), dir.filePath(QStringLiteral("c.txt")));
    auto *count = shown->findChild<QLineEdit *>(QStringLiteral("txtOfflineMessageViewAttachmentValue"));
    EXPECT_EQ(count->text(), QStringLiteral("2"));
    removeFirst();
    removeFirst();
    // Once the last file is gone the count is not written as 0 but as the word for none in the
    // agent's language, the same state a new message starts in.
    const char *const sNone[] = {"Nenhum", "None", "Ninguno"};
    EXPECT_EQ(count->text(), QString::fromLatin1(sNone[GetParam()]));
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 1), nullptr);
    EXPECT_EQ(grid->cellWidget(0, 2), nullptr) << "an empty row removes nothing";
    // Goes back to the message page, whose title is the action again. The title is one label
    // shared by all pages, so each change of page has to set it.
    shown->imgOfflineMessageViewMainClick();
    const char *const sActionTitles[] = {"CRIAR MENSAGEM", "NEW MESSAGE", "CREAR MENSAJE"};
    EXPECT_EQ(title->text(), QString::fromLatin1(sActionTitles[GetParam()])) << "the message page shows the action again";
    QCoreApplication::processEvents();
    EXPECT_TRUE(page.grab().save(QDir(qEnvironmentVariable("KYT_SCREENSHOTS", QDir::tempPath()))
                                     .filePath(QStringLiteral("OfflineMessageNew%1.png").arg(sLanguages[GetParam()]))));
}

// A double click on a file's remove button takes that file only: the next
// file's button, drawn where it stood, is not pressed by the second half.
TEST_P(ViewTabsTest, ADoubleClickOnAFilesRemoveButtonTakesOnlyThatFile)
{
    // Installed before the click, as in the program, because the double click has to pass through
    // it. Three files are attached, so there is another file's button to move up into the place of
    // the removed one.
    ActionClicks::Install();
    QTemporaryDir dir;
    ASSERT_TRUE(ValidateOfflineMessage->CreateNewMailMessage(QStringLiteral("novo@cliente.example")));
    MessageViewTab *shown = tab->ShownViewTab();
    ASSERT_NE(shown, nullptr);
    for (const char *sName : {"a.pdf", "b.png", "c.txt"})
        shown->AttachFile(dir.filePath(QString::fromLatin1(sName)));
    auto *grid = shown->findChild<QTableWidget *>(QStringLiteral("grdOfflineMessageViewAttachments"));
    QCoreApplication::processEvents();
    // The first half removes a.pdf and the row below moves up under the pointer. Two remaining
    // rows with b.png and c.txt in them show that the second half did not reach the button that
    // moved there.
    WindowClicks::DoubleClick(grid->cellWidget(0, 2));
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(0, 1)->text(), dir.filePath(QStringLiteral("b.png")));
    EXPECT_EQ(grid->item(1, 1)->text(), dir.filePath(QStringLiteral("c.txt")));
}

TEST_P(ViewTabsTest, TheQueueFillsItsClassificationsAndAChosenAnswerGoesOnTop)
{
    // Longer than the box is wide, so that the dropped list has to be made wider than its box for
    // the text to be read.
    const QString sLongest = QStringLiteral("Orçamento de instalação completa com visita técnica agendada");
    MyFilaMensageriaReceptivo.nTotalFila = 1;
    MyFilaMensageriaReceptivo.vFila = {{QStringLiteral("2")}, {QStringLiteral("Fila SAC")}};
    // [column][row]: queue, class id and name, sub-class id and name, two unused, the offline-message switch.
    MyClassificacaoConf.nTotalClassificacao = 2;
    // Both rows belong to queue 2, but the second has N in the last column, the offline switch.
    // Only Dúvida may therefore appear, and Só telefone stays out. This table is indexed by column
    // first, unlike the answers below.
    MyClassificacaoConf.vClassificacao = {{QStringLiteral("2"), QStringLiteral("2")},
                                          {QStringLiteral("11"), QStringLiteral("13")},
                                          {QStringLiteral("Dúvida"), QStringLiteral("Só telefone")},
                                          {QStringLiteral("12"), QStringLiteral("14")},
                                          {sLongest, QStringLiteral("x")},
                                          {QString(), QString()},
                                          {QString(), QString()},
                                          {QStringLiteral("Y"), QStringLiteral("N")}};
    // [row][column]: group id and name, answer id, name and text, queue id and name, offline and chat switches.
    MyGeneralDefaultResponseConf.nTotalResponse = 3;
    // Here each inner list is one answer. The third has N for offline messages and Y for chat, so
    // its group must not be offered at all, while the two answers of the first group make that
    // group appear just once.
    MyGeneralDefaultResponseConf.vResponse = {
        {"1", "Saudações", "10", "Bom dia", "Bom dia, cliente!", "2", "Fila SAC", "Y", "N"},
        {"1", "Saudações", "11", "Boa tarde", "Boa tarde!", "2", "Fila SAC", "Y", "N"},
        {"2", "Só chat", "12", "Oi", "Oi!", "2", "Fila SAC", "N", "Y"}};
    // The configuration tables are globals that every test sees. The guard empties them on every
    // way out, so that a failed assertion does not leave this queue to the next test.
    const auto restore = qScopeGuard([] {
        MyFilaMensageriaReceptivo = {};
        MyClassificacaoConf = {};
        MyGeneralDefaultResponseConf = {};
    });
    ASSERT_TRUE(ValidateOfflineMessage->CreateNewMailMessage(QString()));
    MessageViewTab *shown = tab->ShownViewTab();
    ASSERT_NE(shown, nullptr);
    const auto combo = [shown](const char *sName) { return shown->findChild<QComboBox *>(QString::fromLatin1(sName)); };
    const auto items = [](QComboBox *box) {
        QStringList vItems;
        for (int n = 0; n < box->count(); ++n)
            vItems.append(box->itemText(n));
        return vItems;
    };
    EXPECT_FALSE(combo("cboOfflineMessageViewClassificationValue")->isEnabled()) << "no queue chosen yet";
    // Choosing the queue is what fills both dependent boxes, and it must do so quietly: the lists
    // are filled but none of them drops down.
    combo("cboOfflineMessageViewQueueValue")->setCurrentIndex(0);
    EXPECT_EQ(items(combo("cboOfflineMessageViewClassificationValue")), QStringList{QStringLiteral("Dúvida")});
    EXPECT_EQ(items(combo("cboOfflineMessageViewGroupResponseValue")), QStringList{QStringLiteral("Saudações")});
    EXPECT_FALSE(combo("cboOfflineMessageViewClassificationValue")->view()->isVisible()) << "a queue drops nothing down";
    // A chosen parent drops its list down, as wide as its longest item (the
    // folded classification section opened first, as the agent does).
    QTest::mouseClick(shown->findChild<QToolButton *>(QStringLiteral("pnlOfflineMessageViewClassificationCollapsed")),
                      Qt::LeftButton);
    combo("cboOfflineMessageViewClassificationValue")->setCurrentIndex(0);
    QComboBox *sub = combo("cboOfflineMessageViewSubClassificationValue");
    EXPECT_EQ(items(sub), QStringList{sLongest});
    EXPECT_TRUE(sub->view()->isVisible());
    // The view's minimum width is compared with the box, since that is what allows the dropped
    // list to grow beyond it for the long name.
    EXPECT_GT(sub->view()->minimumWidth(), sub->width());
    // The list is closed by hand, because an open popup would stay in front of the boxes used
    // next.
    sub->hidePopup();
    combo("cboOfflineMessageViewGroupResponseValue")->setCurrentIndex(0);
    EXPECT_EQ(items(combo("cboOfflineMessageViewDefaultResponseValue")),
              (QStringList{QStringLiteral("Bom dia"), QStringLiteral("Boa tarde")}));
    EXPECT_TRUE(combo("cboOfflineMessageViewDefaultResponseValue")->view()->isVisible());
    combo("cboOfflineMessageViewDefaultResponseValue")->hidePopup();
    auto *body = shown->findChild<QPlainTextEdit *>(QStringLiteral("memOfflineMessageViewMessageValue"));
    // Replaces the whole prefilled body with a known word, so the result below can be compared
    // exactly.
    body->setPlainText(QStringLiteral("texto"));
    combo("cboOfflineMessageViewDefaultResponseValue")->setCurrentIndex(0);
    // Each chosen answer goes on top of what is there, followed by an empty line. Answer 0 gives
    // Bom dia above texto; answer 1 then goes above both, so the last choice stands first and the
    // agent's own text last.
    combo("cboOfflineMessageViewDefaultResponseValue")->setCurrentIndex(1);
    EXPECT_EQ(body->toPlainText(), QStringLiteral("Boa tarde!\n\nBom dia, cliente!\n\ntexto"));
    // Another queue choice empties what depended on the last one.
    combo("cboOfflineMessageViewQueueValue")->setCurrentIndex(-1);
    EXPECT_EQ(combo("cboOfflineMessageViewSubClassificationValue")->count(), 0);
    EXPECT_FALSE(combo("cboOfflineMessageViewDefaultResponseValue")->isEnabled());
}

// The agent picks a classification from its list and clicks the
// sub-classification box: one click opens its list.
TEST_P(ViewTabsTest, AClickOnTheSubClassificationAfterAPickOpensItsList)
{
    MyFilaMensageriaReceptivo.nTotalFila = 1;
    MyFilaMensageriaReceptivo.vFila = {{QStringLiteral("2")}, {QStringLiteral("Fila SAC")}};
    // Two rows share the classification 11 and differ in the sub-classification, 12 and 13, so the
    // second box has two entries to offer after the pick.
    MyClassificacaoConf.nTotalClassificacao = 2;
    MyClassificacaoConf.vClassificacao = {{QStringLiteral("2"), QStringLiteral("2")},
                                          {QStringLiteral("11"), QStringLiteral("11")},
                                          {QStringLiteral("Dúvida"), QStringLiteral("Dúvida")},
                                          {QStringLiteral("12"), QStringLiteral("13")},
                                          {QStringLiteral("Prazo"), QStringLiteral("Preço")},
                                          {QString(), QString()},
                                          {QString(), QString()},
                                          {QStringLiteral("Y"), QStringLiteral("Y")}};
    const auto restore = qScopeGuard([] {
        MyFilaMensageriaReceptivo = {};
        MyClassificacaoConf = {};
    });
    ASSERT_TRUE(ValidateOfflineMessage->CreateNewMailMessage(QString()));
    MessageViewTab *shown = tab->ShownViewTab();
    ASSERT_NE(shown, nullptr);
    shown->findChild<QComboBox *>(QStringLiteral("cboOfflineMessageViewQueueValue"))->setCurrentIndex(0);
    // The test screen is narrower than the page: the clicks go to the boxes' arrows.
    DroppedListClicks::ClickTheBox(
        shown->findChild<QToolButton *>(QStringLiteral("pnlOfflineMessageViewClassificationCollapsed")));
    auto *classification = shown->findChild<QComboBox *>(QStringLiteral("cboOfflineMessageViewClassificationValue"));
    DroppedListClicks::ClickTheBox(classification);
    // The list opens through events after the click, so the test waits until it is visible.
    // Picking a row before that would be sent to a list that is not on screen yet.
    ASSERT_TRUE(QTest::qWaitFor([classification] { return classification->view()->isVisible(); }));
    DroppedListClicks::PickRow(classification, 0);
    // Makes sure that the pick took effect before the next click is judged. Without a chosen
    // classification the second box would have nothing to open.
    ASSERT_EQ(classification->currentText(), QStringLiteral("Dúvida"));
    DroppedListClicks::ExpectTheFirstClickShowsTheDroppedList(
        shown->findChild<QComboBox *>(QStringLiteral("cboOfflineMessageViewSubClassificationValue")));
}

TEST_P(ViewTabsTest, TheClassificationSectionFoldsChoicesHintThemselvesAndAQueueWithoutClassificationsIsReported)
{
    // Collects the tray messages that the code under test sends, so their leading codes can be
    // checked. It is declared before the configuration is set, so that nothing told during the
    // test is missed.
    RecordingNotifier notifier;
    MyFilaMensageriaReceptivo.nTotalFila = 2;
    MyFilaMensageriaReceptivo.vFila = {{QStringLiteral("2"), QStringLiteral("3")},
                                       {QStringLiteral("Fila SAC"), QStringLiteral("Fila Nova")}};
    MyMensageriaConf.nTotalMensageria = 1;
    MyMensageriaConf.vMensageria = {{"1", "", "", "", "sac@demo.example", "", "1"}};
    // [column][row]; columns 34 to 37 hold the hint switches and messages of the classification and sub-classification.
    TBidimensionalStringArray vClass(38, QStringList{QString()});
    vClass[0][0] = QStringLiteral("2");
    vClass[1][0] = QStringLiteral("11");
    vClass[2][0] = QStringLiteral("Dúvida");
    vClass[3][0] = QStringLiteral("12");
    vClass[4][0] = QStringLiteral("Orçamento");
    vClass[7][0] = QStringLiteral("Y");
    vClass[34][0] = QStringLiteral("Y");
    vClass[35][0] = QStringLiteral("Pergunte o número do pedido.");
    MyClassificacaoConf.nTotalClassificacao = 1;
    MyClassificacaoConf.vClassificacao = vClass;
    const auto restore = qScopeGuard([] {
        MyFilaMensageriaReceptivo = {};
        MyMensageriaConf = {};
        MyClassificacaoConf = {};
    });
    ASSERT_TRUE(ValidateOfflineMessage->CreateNewMailMessage(QStringLiteral("cliente@cliente.example")));
    MessageViewTab *shown = tab->ShownViewTab();
    ASSERT_NE(shown, nullptr);
    const auto combo = [shown](const char *sName) { return shown->findChild<QComboBox *>(QString::fromLatin1(sName)); };
    auto *queue = combo("cboOfflineMessageViewQueueValue");
    auto *classification = combo("cboOfflineMessageViewClassificationValue");

    // Index 1 is queue 3, for which the table holds no classification, and that is told with the
    // message 8019. Index 0 is queue 2, which has one, and it is chosen next to go on with the
    // test.
    queue->setCurrentIndex(1);
    ASSERT_EQ(notifier.trayMessages.size(), 1);
    EXPECT_TRUE(notifier.trayMessages.first().sText.trimmed().startsWith(QStringLiteral("8019"))) << "a queue without classifications";
    queue->setCurrentIndex(0);
    // Setting the index from code does not emit activated, which Qt sends only for a choice made
    // by the user. It is emitted by hand because the hint is expected after such a choice.
    emit queue->activated(0);
    EXPECT_EQ(queue->toolTip(), QStringLiteral("Fila SAC"));
    classification->setCurrentIndex(0);
    emit classification->activated(0);
    // With the switch in column 34 at Y, the message of column 35 follows the name after a colon
    // and an empty line. The queue above has no such message, so its hint is the bare name.
    EXPECT_EQ(classification->toolTip(), QStringLiteral("Dúvida:\r\n\r\nPergunte o número do pedido."));
    // A classification whose sub-classifications the configuration no longer has is reported too.
    classification->addItem(QStringLiteral("Sem subclassificação"));
    // The entry added by hand has no counterpart in the configuration table, so the look-up of its
    // sub-classifications finds none. The result is the message 8017 and an empty second box.
    classification->setCurrentIndex(1);
    EXPECT_TRUE(notifier.trayMessages.last().sText.trimmed().startsWith(QStringLiteral("8017")));
    EXPECT_EQ(combo("cboOfflineMessageViewSubClassificationValue")->count(), 0);
    // Takes the choice back, since the last part of the test needs a message without a
    // classification when Send is clicked.
    classification->setCurrentIndex(-1);
    auto *subject = shown->findChild<QLineEdit *>(QStringLiteral("txtOfflineMessageViewSubjectValue"));
    subject->setText(QStringLiteral("  Pedido 771 "));
    // setText does not emit editingFinished, so the signal is given by hand. The hint is the
    // trimmed text, Pedido 771, without the blanks around it.
    emit subject->editingFinished();
    EXPECT_EQ(subject->toolTip(), QStringLiteral("Pedido 771"));

    // The section starts folded, its bar opens and folds it, and it comes
    // back when Send needs its classification.
    auto *bar = shown->findChild<QToolButton *>(QStringLiteral("pnlOfflineMessageViewClassificationCollapsed"));
    ASSERT_TRUE(bar);
    EXPECT_FALSE(shown->ClassificationSectionShown());
    QTest::mouseClick(bar, Qt::LeftButton);
    EXPECT_TRUE(shown->ClassificationSectionShown());
    QTest::mouseClick(bar, Qt::LeftButton);
    EXPECT_FALSE(shown->ClassificationSectionShown());
    // Its arrow stands 10 from the bar's right edge, and a click on it is the bar's.
    auto *arrow = bar->findChild<QLabel *>(QStringLiteral("imgOfflineMessageViewClassificationCollapsedAction"));
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->geometry().right() + 1, bar->width() - 10);
    // The click is sent to the label itself, which sits on top of the bar. A label does not handle
    // mouse presses, so they pass on to its parent and the section opens as if the bar had been
    // clicked.
    QTest::mouseClick(arrow, Qt::LeftButton, {}, arrow->rect().center());
    EXPECT_TRUE(shown->ClassificationSectionShown());
    QTest::mouseClick(arrow, Qt::LeftButton, {}, arrow->rect().center());
    EXPECT_FALSE(shown->ClassificationSectionShown());
    QCoreApplication::processEvents();
    const char *const sLanguages[] = {"BR", "US", "ES"};
    EXPECT_TRUE(page.grab().save(QDir(qEnvironmentVariable("KYT_SCREENSHOTS", QDir::tempPath()))
                                     .filePath(QStringLiteral("OfflineMessageComposeFolded%1.png").arg(sLanguages[GetParam()]))));
    // With a sender, a recipient, a subject and the queue in place, the missing classification is
    // the check that stops Send. It is reported as 8026, the folded section opens, and the list of
    // that box drops down.
    combo("cboOfflineMessageViewFromValue")->setCurrentIndex(0);
    shown->imgOfflineMessageViewSendClick();
    EXPECT_TRUE(notifier.trayMessages.last().sText.trimmed().startsWith(QStringLiteral("8026")));
    EXPECT_TRUE(shown->ClassificationSectionShown());
    EXPECT_TRUE(classification->view()->isVisible()) << "the box the check wants drops down";
    classification->hidePopup();
}

// The agent goes down the queue list: a queue without classifications is
// reported once, and neither the last queue's answers nor its own stay on
// offer (nothing can be sent on it).
TEST_P(ViewTabsTest, AQueueWithoutClassificationsIsReportedOnceAndOffersNoAnswers)
{
    RecordingNotifier notifier;
    MyFilaMensageriaReceptivo.nTotalFila = 3;
    MyFilaMensageriaReceptivo.vFila = {{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
                                       {QStringLiteral("Fila SAC"), QStringLiteral("Fila Nova"), QStringLiteral("Fila Vendas")}};
    MyClassificacaoConf.nTotalClassificacao = 1;
    // Only queue 2 has a classification. Queue 3 has neither that nor answers, while queue 4 has
    // an answer group but no classification, so the two failing queues differ in what could
    // wrongly stay on offer.
    MyClassificacaoConf.vClassificacao = {{QStringLiteral("2")},      {QStringLiteral("11")}, {QStringLiteral("Dúvida")},
                                          {QStringLiteral("12")},     {QStringLiteral("Pedido")}, {QString()},
                                          {QString()},                {QStringLiteral("Y")}};
    MyGeneralDefaultResponseConf.nTotalResponse = 2;
    MyGeneralDefaultResponseConf.vResponse = {
        {"1", "Saudações", "10", "Bom dia", "Bom dia!", "2", "Fila SAC", "Y", "N"},
        {"3", "Vendas", "13", "Preços", "Segue a tabela.", "4", "Fila Vendas", "Y", "N"}};
    const auto restore = qScopeGuard([] {
        MyFilaMensageriaReceptivo = {};
        MyClassificacaoConf = {};
        MyGeneralDefaultResponseConf = {};
    });
    ASSERT_TRUE(ValidateOfflineMessage->CreateNewMailMessage(QStringLiteral("cliente@cliente.example")));
    MessageViewTab *shown = tab->ShownViewTab();
    ASSERT_NE(shown, nullptr);
    auto *queue = shown->findChild<QComboBox *>(QStringLiteral("cboOfflineMessageViewQueueValue"));
    auto *groups = shown->findChild<QComboBox *>(QStringLiteral("cboOfflineMessageViewGroupResponseValue"));
    auto *classifications = shown->findChild<QComboBox *>(QStringLiteral("cboOfflineMessageViewClassificationValue"));
    queue->setFocus();
    // A real key press is used and not setCurrentIndex, because a choice by keyboard emits both
    // the index change and activated. A report tied to both would come twice, and only this way
    // would it be seen.
    QTest::keyClick(queue, Qt::Key_Down);
    ASSERT_EQ(queue->currentText(), QStringLiteral("Fila SAC"));
    EXPECT_EQ(groups->count(), 1);
    EXPECT_TRUE(notifier.trayMessages.isEmpty());
    for (const char *sQueue : {"Fila Nova", "Fila Vendas"}) {
        SCOPED_TRACE(sQueue);
        // The list of messages is emptied before each step, so a size of 1 counts the report of
        // this queue alone.
        notifier.trayMessages.clear();
        QTest::keyClick(queue, Qt::Key_Down);
        ASSERT_EQ(queue->currentText(), QString::fromUtf8(sQueue));
        ASSERT_EQ(notifier.trayMessages.size(), 1) << "reported once";
        EXPECT_TRUE(notifier.trayMessages.first().sText.trimmed().startsWith(QStringLiteral("8019 - ")));
        EXPECT_EQ(classifications->count(), 0);
        // An empty group box shows two things at once: the answers of Fila SAC went away with it,
        // and the group that Fila Vendas does have is not offered.
        EXPECT_EQ(groups->count(), 0);
        EXPECT_FALSE(groups->isEnabled());
    }
}

// The Attach button's dialog lists folders, sizes and dates in the agent's
// language, not the machine's (Qt writes them in the machine's, and has no
// Portuguese or Spanish "Folder").
TEST_P(ViewTabsTest, TheAttachDialogListsFilesInTheAgentsLanguage)
{
    // Holds the default locale as it was, so the guard can set it again. The default applies to
    // the whole process and would otherwise carry over to the tests that follow.
    const QLocale machine;
    QLocale::setDefault(AgentLanguage::LocaleOf(GetParam()));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(machine); });
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid() && QDir(folder.path()).mkdir(QStringLiteral("pedidos")));
    QFile file(folder.filePath(QStringLiteral("orcamento.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 2100 bytes are enough for the size to be written with a decimal in a larger unit, where
    // languages differ in the decimal sign.
    file.write(QByteArray(2100, 'x'));
    // The buffered bytes have to reach the disk before the time is set. If they were written only
    // at close, that write would give the file a new modification time and the date check would
    // fail.
    ASSERT_TRUE(file.flush());
    const QDateTime tModified(QDate(2026, 3, 5), QTime(14, 30));
    ASSERT_TRUE(file.setFileTime(tModified, QFileDevice::FileModificationTime));
    file.close();

    ASSERT_TRUE(ValidateOfflineMessage->CreateNewMailMessage(QString()));
    MessageViewTab *shown = tab->ShownViewTab();
    ASSERT_NE(shown, nullptr);
    const auto *count = shown->findChild<QLineEdit *>(QStringLiteral("txtOfflineMessageViewAttachmentValue"));
    const QString sNoFiles = count->text();
    QMap<QString, QStringList> vListed;
    // The click further down does not return while the dialog is open, so everything done in the
    // dialog is queued beforehand and runs in the dialog's own event loop. It waits up to five
    // seconds for the modal window, and without one it leaves the result empty, which fails the
    // size check after the click.
    QTimer::singleShot(0, shown, [&vListed, &folder] {
        QFileDialog *dialog = nullptr;
        QTest::qWaitFor([&] { return (dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())); }, 5000);
        if (!dialog)
            return;
        // The agent goes to the folder.
        dialog->setDirectory(folder.path());
        auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        // Reads one row as the dialog shows it, in the four columns name, size, type and date. The
        // cells are the display texts, so the language in which they are written is part of the
        // comparison.
        const auto row = [view](int nRow) {
            QStringList vCells;
            for (int c = 0; c < 4; ++c)
                vCells.append(view->model()->index(nRow, c, view->rootIndex()).data().toString());
            return vCells;
        };
        // The file model reads a folder in the background, so the rows are not there right after
        // the change of directory. The wait ends when both the folder and the file are listed.
        QTest::qWaitFor([&] { return view && view->model()->rowCount(view->rootIndex()) == 2; }, 10000);
        // Keyed by name, so the checks do not depend on how the dialog sorts folders and files.
        for (int n = 0; view && n < view->model()->rowCount(view->rootIndex()); ++n)
            vListed.insert(row(n).constFirst(), row(n));
        // Ends the dialog's event loop without a choice, which lets the waiting mouse click
        // return. The attachment count must then be the same as before.
        dialog->reject();
    });
    QTest::mouseClick(shown->findChild<QToolButton *>(QStringLiteral("imgOfflineMessageViewAttach")), Qt::LeftButton);
    ASSERT_EQ(vListed.size(), 2);
    const QLocale agent = AgentLanguage::LocaleOf(GetParam());
    const char *const sFolder[] = {"Pasta", "Folder", "Carpeta"};
    EXPECT_EQ(vListed.value(QStringLiteral("pedidos")).value(2), QString::fromLatin1(sFolder[GetParam()]));
    const QStringList vFile = vListed.value(QStringLiteral("orcamento.txt"));
    EXPECT_EQ(vFile.value(1), agent.formattedDataSize(2100));
    EXPECT_EQ(vFile.value(3), agent.toString(tModified, QLocale::ShortFormat));
    EXPECT_EQ(count->text(), sNoFiles) << "a closed dialog attaches nothing";
}

// The timeline can offer messages that are not rows of the list, such as 650 here. A reply to one
// must take its own text and id, while the list row merely gives the conversation.
TEST_P(ViewTabsTest, AMessageChosenOnTheTimelineOpensItsOwnReplyOnce)
{
    RecordingNotifier notifier;
    OfflineMessageTimeline::TMessage chosen;
    chosen.sCtrlID = QStringLiteral("77");
    chosen.sHistID = QStringLiteral("650");
    chosen.sSubject = QStringLiteral("Pedido antigo");
    chosen.sBody = QStringLiteral("Texto antigo");
    // True is returned even though nothing opens and the agent is told 8015, since a new message
    // cannot be made out of a timeline entry. For this call the slot count, and not the result,
    // tells whether a tab came up.
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageViewAtTimelineList(OFFLINEMESSAGE_ACTION_NEW, OFFLINEMESSAGE_TYPE_MAIL,
                                                                         1, OFFLINEMESSAGE_LIST_IN, chosen));
    EXPECT_EQ(UsedSlots(), 0);
    ASSERT_FALSE(notifier.trayMessages.isEmpty());
    EXPECT_TRUE(notifier.trayMessages.last().sText.trimmed().startsWith(QStringLiteral("8015")));

    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageViewAtTimelineList(OFFLINEMESSAGE_ACTION_REPLY, OFFLINEMESSAGE_TYPE_MAIL,
                                                                         1, OFFLINEMESSAGE_LIST_IN, chosen));
    ASSERT_EQ(UsedSlots(), 1);
    const TOfflineMessageViewSlot &slot = MyAppControl.MyOfflineMessageInfo.MyOfflineMessageViewDynamic[0];
    EXPECT_EQ(slot.sCtrlID, QStringLiteral("77")) << "the conversation of the list's row";
    EXPECT_EQ(slot.sHistID, QStringLiteral("650")) << "the message chosen on the timeline";
    MessageViewTab *shown = tab->ShownViewTab();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->findChild<QLineEdit *>(QStringLiteral("txtOfflineMessageViewSubjectValue"))->text(),
              QStringLiteral("Re: Pedido antigo"));
    EXPECT_TRUE(shown->findChild<QPlainTextEdit *>(QStringLiteral("memOfflineMessageViewMessageValue"))
                    ->toPlainText()
                    .endsWith(QStringLiteral("Texto antigo")));
    // Row 1 is message 601, whereas the tab answers 650. Marking row 1 as held would block a
    // message that no tab is working on.
    EXPECT_FALSE(Held(1)) << "the list's own message is not the one answered";
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageViewAtTimelineList(OFFLINEMESSAGE_ACTION_REPLY, OFFLINEMESSAGE_TYPE_MAIL,
                                                                         1, OFFLINEMESSAGE_LIST_IN, chosen));
    EXPECT_EQ(UsedSlots(), 1) << "the same message shows its open tab";
    // Starts with the right number but goes on with more text. Taking only the leading digits
    // would accept it, so the id has to be a number as a whole.
    chosen.sHistID = QStringLiteral("650 or 1=1");
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageViewAtTimelineList(OFFLINEMESSAGE_ACTION_FORWARD, OFFLINEMESSAGE_TYPE_MAIL,
                                                                         1, OFFLINEMESSAGE_LIST_IN, chosen));
    EXPECT_EQ(UsedSlots(), 1) << "an id that is no number opens nothing";
}

TEST_P(ViewTabsTest, AMessageChosenOnAViewTabsOwnTimelineOpensItsReplyInThatConversation)
{
    RecordingNotifier notifier;
    ASSERT_TRUE(Open(OFFLINEMESSAGE_ACTION_REPLY, 1));
    MessageViewTab *source = tab->ShownViewTab();
    ASSERT_NE(source, nullptr);
    OfflineMessageTimeline::TMessage earlier;
    earlier.sCtrlID = QStringLiteral("77");
    earlier.sHistID = QStringLiteral("660");
    earlier.sDateTime = QStringLiteral("2026-12-14 09:00:00");
    earlier.sSubject = QStringLiteral("Pedido anterior");
    earlier.sBody = QStringLiteral("Texto anterior");
    earlier.bFromCustomer = true;
    // A copy of the first message with a later date and another id. Subject and body stay the
    // same, so the id in the new slot is what tells which of the two was taken.
    OfflineMessageTimeline::TMessage later = earlier;
    later.sHistID = QStringLiteral("661");
    later.sDateTime = QStringLiteral("2026-12-15 10:00:00");
    source->imgOfflineMessageViewTimelineClick();
    EXPECT_EQ(source->findChild<QLabel *>(QStringLiteral("lblOfflineMessageViewTitle"))->text(), QStringLiteral("TIMELINE"));
    // The later message is passed first, so the indicator index 1 chooses the earlier one, 660. An
    // index counted from the other end would give 661.
    source->TimelinePage()->Show({later, earlier});
    source->TimelinePage()->tlnOfflineMessageListTimelineIndicatorClick(1);
    QCoreApplication::processEvents();
    const char *const sLanguages[] = {"BR", "US", "ES"};
    EXPECT_TRUE(page.grab().save(QDir(qEnvironmentVariable("KYT_SCREENSHOTS", QDir::tempPath()))
                                     .filePath(QStringLiteral("OfflineMessageViewTimelineChosen%1.png").arg(sLanguages[GetParam()]))));
    // Presses a button of the source tab, whichever tab is on show, so the same two actions can be
    // repeated after the reply has come to the front.
    const auto press = [source](const char *sButton) {
        QTest::mouseClick(source->findChild<QWidget *>(QString::fromLatin1(sButton)), Qt::LeftButton);
    };
    press("imgOfflineMessageViewMessageReply");

    ASSERT_EQ(UsedSlots(), 2);
    const TOfflineMessageViewSlot &opened = MyAppControl.MyOfflineMessageInfo.MyOfflineMessageViewDynamic[1];
    EXPECT_EQ(opened.sCtrlID, QStringLiteral("77")) << "the conversation of the source tab";
    EXPECT_EQ(opened.sHistID, QStringLiteral("660")) << "the message chosen on its timeline";
    // The message came from a tab's timeline and not from a list, so the slot names no list.
    // Closing it therefore has no list row to release, as checked further down.
    EXPECT_EQ(opened.tSelectedMessageList, OFFLINEMESSAGE_LIST_NONE);
    MessageViewTab *reply = tab->ShownViewTab();
    ASSERT_NE(reply, source);
    EXPECT_EQ(reply->findChild<QLineEdit *>(QStringLiteral("txtOfflineMessageViewSubjectValue"))->text(),
              QStringLiteral("Re: Pedido anterior"));
    // The timeline message was given no address here; the recipient is the address of the customer
    // whose conversation the source tab belongs to.
    EXPECT_EQ(reply->findChild<QLineEdit *>(QStringLiteral("txtOfflineMessageViewDest1Value"))->text(),
              QStringLiteral("cliente@cliente.example"));
    EXPECT_TRUE(reply->findChild<QPlainTextEdit *>(QStringLiteral("memOfflineMessageViewMessageValue"))
                    ->toPlainText()
                    .endsWith(QStringLiteral("Texto anterior")));
    QCoreApplication::processEvents();
    EXPECT_TRUE(page.grab().save(QDir(qEnvironmentVariable("KYT_SCREENSHOTS", QDir::tempPath()))
                                     .filePath(QStringLiteral("OfflineMessageReplyFromViewTimeline%1.png").arg(sLanguages[GetParam()]))));

    // The same message again shows its tab; a forward of it is refused (8012) and shows it too.
    press("imgOfflineMessageViewMessageReply");
    press("imgOfflineMessageViewMessageForward");
    EXPECT_EQ(UsedSlots(), 2);
    EXPECT_EQ(tab->ShownViewTab(), reply);
    EXPECT_TRUE(notifier.trayMessages.last().sText.trimmed().startsWith(QStringLiteral("8012")));
    // Closing it releases nothing of the list: the source tab still holds its message.
    ASSERT_TRUE(ValidateOfflineMessage->CancelMessage(1));
    EXPECT_TRUE(Held(1));

    // One refused call: the action, the slot it is said to come from, the message id and the start
    // of the message the agent gets. A null sTold means that only the slot count is checked, not
    // that silence is required.
    struct Refused {
        const char *sWhy;
        TOfflineMessage_Action_OPT tAction;
        int nSource;
        const char *sHistID;
        const char *sTold;
    };
    // Takes slot 1, which was freed just before, so that the table has a source slot that is in
    // use but has no conversation. Together with the first reply this makes two used slots, the
    // number that must not change below.
    ASSERT_TRUE(ValidateOfflineMessage->CreateNewMailMessage(QStringLiteral("novo@cliente.example")));
    // Slots run from 0 to 9, so 10 is the first value beyond the end and 5 is in range but free.
    // Every entry differs from a working call in one point, so each refusal has a single cause.
    const Refused vRefused[] = {
        {"a new message", OFFLINEMESSAGE_ACTION_NEW, 0, "660", "8015"},
        {"an id that is no number", OFFLINEMESSAGE_ACTION_REPLY, 0, "660 or 1=1", nullptr},
        {"a source slot that is free", OFFLINEMESSAGE_ACTION_REPLY, 5, "660", nullptr},
        {"a source tab of a new message", OFFLINEMESSAGE_ACTION_REPLY, 1, "660", nullptr},
        {"a source slot out of range", OFFLINEMESSAGE_ACTION_FORWARD, 10, "660", nullptr},
    };
    for (const Refused &refused : vRefused) {
        // The number of messages is noted before the call, so a message left from an earlier entry
        // cannot pass for the one expected now.
        const qsizetype nTold = notifier.trayMessages.size();
        earlier.sHistID = QString::fromLatin1(refused.sHistID);
        ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageViewAtTimelineView(refused.tAction, OFFLINEMESSAGE_TYPE_MAIL,
                                                                             refused.nSource, earlier));
        EXPECT_EQ(UsedSlots(), 2) << refused.sWhy;
        if (refused.sTold) {
            EXPECT_TRUE(notifier.trayMessages.size() > nTold &&
                        notifier.trayMessages.last().sText.trimmed().startsWith(QLatin1String(refused.sTold)))
                << refused.sWhy;
        }
    }
    // With every slot taken the agent hears of that first, even for a new message.
    while (UsedSlots() < 10)
        ASSERT_TRUE(ValidateOfflineMessage->CreateNewMailMessage(QString()));
    // The same action was answered with 8015 while slots were free. With all ten taken the answer
    // is 8001, so the check for a free slot comes before the check of the action.
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageViewAtTimelineView(OFFLINEMESSAGE_ACTION_NEW, OFFLINEMESSAGE_TYPE_MAIL,
                                                                         0, earlier));
    EXPECT_TRUE(notifier.trayMessages.last().sText.trimmed().startsWith(QStringLiteral("8001")));
}

// The other modules' "new e-mail" opens a tab only while the agent's own button could.
TEST_P(ViewTabsTest, ANewMessageOpensOnlyWhileTheNewMessageButtonIsEnabled)
{
    // The button's enabled state is the rule itself here: the validator asks the host whether a
    // new message is allowed, and it does so on each call, as the second attempt succeeds once the
    // button is enabled again.
    QWidget *button = page.findChild<QWidget *>(QStringLiteral("imgOfflineMessageListNewOfflineMessage"));
    ASSERT_NE(button, nullptr);
    button->setEnabled(false);
    EXPECT_FALSE(ValidateOfflineMessage->CreateNewMailMessage(QStringLiteral("novo@cliente.example")));
    EXPECT_EQ(UsedSlots(), 0);
    button->setEnabled(true);
    EXPECT_TRUE(ValidateOfflineMessage->CreateNewMailMessage(QStringLiteral("novo@cliente.example")));
    EXPECT_EQ(UsedSlots(), 1);
}

// A host that cannot build a tab.
class RefusingHost : public OfflineMessageViewHost
{
public:
    // The failure that the next test needs: building is refused, although NewMessageEnabled below
    // says yes, so the refusal cannot come from the button rule. The other methods do nothing but
    // count the calls that matter.
    bool BuildTab(int, const TOfflineMessageViewPrefill &) override { return false; }
    void ShowTab(int) override { ++nShown; }
    void ShowLists() override {}
    void FreeTab(int) override { ++nFreed; }
    bool TabShown(int) const override { return false; }
    void SetSending(int, bool) override {}
    bool NewMessageEnabled() const override { return true; }
    int nShown = 0;
    int nFreed = 0;
};

// The slot and the held flag must be given back when the host fails, or the message would stay
// locked by a tab that nobody can close.
TEST_P(ViewTabsTest, ATabThatCannotBeBuiltHoldsNothing)
{
    RefusingHost host;
    SetCurrentOfflineMessageViewHost(&host);
    EXPECT_FALSE(Open(OFFLINEMESSAGE_ACTION_REPLY, 1));
    EXPECT_EQ(UsedSlots(), 0);
    EXPECT_FALSE(Held(1));
    EXPECT_EQ(host.nShown, 0);
    // FreeTab is called once although BuildTab failed, so a host must accept the call for a tab it
    // never finished. ShowTab is not called at all.
    EXPECT_EQ(host.nFreed, 1);
}

// A view tab reads its history and events pages once a read found rows; a page
// whose read found none is read again at its next click.
TEST(ViewTabPages, APageIsReadAgainOnlyWhileItsReadFindsNoRow)
{
    QWidget page;
    TOfflineMessageViewPrefill fill;
    fill.bConversation = true;
    int nHistoryReads = 0;
    int nEventsReads = 0;
    MessageViewTab::Callbacks callbacks;
    // The callbacks take the place of the database reads and count themselves. Both return true,
    // meaning that the read itself worked; they differ only in the rows they give back, one for
    // the history and none for the events.
    callbacks.readHistory = [&nHistoryReads](int, QList<QStringList> &vHistory) {
        ++nHistoryReads;
        vHistory = {{QStringLiteral("2026-12-14 09:00:00"), QStringLiteral("Recebida")}};
        return true;
    };
    callbacks.readEvents = [&nEventsReads](int, QList<QStringList> &vEvents) {
        ++nEventsReads;
        vEvents.clear();
        return true;
    };
    auto *view = new MessageViewTab(&page, 0, fill, callbacks);
    page.resize(1000, 600);
    view->resize(1000, 600);
    page.show();
    QCoreApplication::processEvents();
    auto *history = view->findChild<QToolButton *>(QStringLiteral("imgOfflineMessageViewHistory"));
    auto *events = view->findChild<QToolButton *>(QStringLiteral("imgOfflineMessageViewEvents"));
    auto *main = view->findChild<QToolButton *>(QStringLiteral("imgOfflineMessageViewMain"));
    ASSERT_TRUE(history && events && main);
    // Each round visits both pages and returns to the message page. The history found its row in
    // round one and is not read in round two, giving 1 read; the events found none and are read in
    // both rounds, giving 2.
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(history, Qt::LeftButton);
        QTest::mouseClick(events, Qt::LeftButton);
        QTest::mouseClick(main, Qt::LeftButton);
    }
    EXPECT_EQ(nHistoryReads, 1);
    EXPECT_EQ(nEventsReads, 2);
    // A page that is no longer read still has to come up when its button is clicked.
    QTest::mouseClick(history, Qt::LeftButton);
    EXPECT_EQ(view->ShownPage(), QStringLiteral("tabOfflineMessageViewHistory"));
}

// The events grid's agent column: the preview's shares the room the date and
// event leave with the data, up to 230; a view tab's is 230 at any width.
TEST(ViewTabPages, ThePreviewsEventsAgentColumnFollowsItsWidthAViewTabsKeeps230)
{
    // The agent column gets half of what 130 and 180 leave, at most 230. From 1000 that half is
    // 345 and is cut to 230; from 770 it is exactly 230. For 599 it is 144.5 and gives 144, for
    // 601 it is 145.5 and gives 146, so a half goes to the even neighbour.
    const struct {
        int nGridWidth;
        int nAgent;
    } vCases[] = {{1000, 230}, {770, 230}, {599, 144}, {601, 146}, {500, 95}};
    for (const auto &c : vCases)
        EXPECT_EQ(ConversationGrids::EventsAgentColumnWidth(c.nGridWidth, 130, 180), c.nAgent) << c.nGridWidth;

    QWidget page;
    page.resize(640, 500);
    TOfflineMessageViewPrefill fill;
    fill.bConversation = true;
    auto *view = new MessageViewTab(&page, 0, fill, {});
    view->resize(640, 500);
    // Built without a parent, so it is a window of its own and is not deleted with the page; the
    // last line of the test deletes it. The view tab is a child of the page and goes with it.
    auto *preview = new MessagePreviewPanel(nullptr);
    preview->resize(640, 500);
    TOfflineMessagePreview message;
    message.sSubject = QStringLiteral("[H-1] Pedido");
    preview->ShowPreview(message);
    page.show();
    preview->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
    QTest::mouseClick(view->findChild<QToolButton *>(QStringLiteral("imgOfflineMessageViewEvents")), Qt::LeftButton);
    QTest::mouseClick(preview->findChild<QToolButton *>(QStringLiteral("imgOfflineMessageListEvents")), Qt::LeftButton);
    QCoreApplication::processEvents();
    auto *viewEvents = view->findChild<QTableWidget *>(QStringLiteral("grdOfflineMessageViewEvents"));
    auto *previewEvents = preview->findChild<QTableWidget *>(QStringLiteral("grdOfflineMessageListMessageInfoEvents"));
    ASSERT_TRUE(viewEvents && previewEvents);
    EXPECT_EQ(viewEvents->columnWidth(1), 230);
    // The preview's column is computed again from the width of its viewport, so the check holds
    // whatever room the frame takes. At a panel width of 640 the grid is below the 770 at which
    // the limit of 230 is reached.
    EXPECT_EQ(previewEvents->columnWidth(1),
              ConversationGrids::EventsAgentColumnWidth(previewEvents->viewport()->width(), 130, 180));
    EXPECT_LT(previewEvents->columnWidth(1), 230);
    // The last column of every conversation grid takes the rest but a scroll bar's room.
    QTest::mouseClick(view->findChild<QToolButton *>(QStringLiteral("imgOfflineMessageViewHistory")), Qt::LeftButton);
    QTest::mouseClick(preview->findChild<QToolButton *>(QStringLiteral("imgOfflineMessageListHistory")), Qt::LeftButton);
    QCoreApplication::processEvents();
    for (QTableWidget *grid : {viewEvents, previewEvents, view->findChild<QTableWidget *>(QStringLiteral("grdOfflineMessageViewHistory")),
                               preview->findChild<QTableWidget *>(QStringLiteral("grdOfflineMessageListMessageInfoHistory"))}) {
        ASSERT_NE(grid, nullptr);
        int nOthers = 0;
        // Stops before the last column, whose width is expected to be the grid's width less all
        // the others and less 25. When the other columns already take more than that, the expected
        // width is 0 and not negative.
        for (int c = 0; c + 1 < grid->columnCount(); ++c)
            nOthers += grid->columnWidth(c);
        EXPECT_EQ(grid->columnWidth(grid->columnCount() - 1), std::max(0, grid->width() - nOthers - 25))
            << grid->objectName().toStdString();
    }
    delete preview;
}

// The message page's form in every language: captions at 17 and 12 past the
// middle, fields at 120 and 108 past their caption, both fields of a row as
// wide, rows 37 apart, the answers 42 above the classification bar; the side
// bar's buttons 50 apart from 5 down.
// A new message's tab on screen, with one queue and one sender to choose.
struct NewMessageOnScreen {
    // The page owns the view as its parent and is declared first. A test therefore keeps this
    // object alive for as long as it uses any pointer found inside the view.
    QWidget page;
    MessageViewTab *view = nullptr;
    bool bExposed = false;

    // Builds and sizes the view before the page is shown, then waits for the exposure so that the
    // geometry read afterwards is final. The outcome is kept in bExposed, since an assertion
    // cannot be used in a constructor; each test asserts it before measuring.
    NewMessageOnScreen(int nWidth, int nHeight)
    {
        TOfflineMessageViewPrefill fill;
        fill.vQueues = {QStringLiteral("Fila Suporte")};
        fill.vAccounts = {QStringLiteral("suporte@empresa.example")};
        view = new MessageViewTab(&page, 0, fill, {});
        page.resize(nWidth, nHeight);
        view->resize(nWidth, nHeight);
        page.show();
        bExposed = QTest::qWaitForWindowExposed(&page);
    }
};

TEST(ViewTabPages, TheMessageFormKeepsItsColumnsAndRowsInEveryLanguage)
{
    // The language global is changed in the loop below, and the guard puts it back to 0 even when
    // an assertion ends the test halfway.
    const auto restore = qScopeGuard([] { nLanguage = 0; });
    for (int nLanguageShown : {0, 1, 2}) {
        nLanguage = nLanguageShown;
        // A new tab is built in each pass, after the language has been set, as captions of
        // different lengths are what could push the columns out of place.
        NewMessageOnScreen shown(1000, 640);
        ASSERT_TRUE(shown.bExposed);
        MessageViewTab *view = shown.view;
        auto *form = view->findChild<QWidget *>(QStringLiteral("tabOfflineMessageViewMain"));
        ASSERT_TRUE(form);
        // Gives a field's rectangle in the form's coordinates, whichever inner widget holds it. An
        // unknown name gives an empty rectangle at 0, 0, which does not meet the expected
        // positions.
        const auto at = [&](const char *sName) {
            auto *widget = view->findChild<QWidget *>(QString::fromLatin1(sName));
            return widget ? QRect(widget->mapTo(form, QPoint(0, 0)), widget->size()) : QRect();
        };
        // Where a caption's text begins: its label may carry the gap before it.
        const auto text = [&](const char *sName) {
            auto *label = view->findChild<QLabel *>(QString::fromLatin1(sName));
            return label ? label->mapTo(form, label->contentsRect().topLeft()) : QPoint();
        };
        const int nHalf = form->width() / 2;
        // The form has two equal halves, and with an odd width one of them would be a pixel wider.
        // The exact numbers below only hold for an even width.
        ASSERT_EQ(form->width() % 2, 0);
        SCOPED_TRACE(nLanguageShown);
        EXPECT_EQ(text("lblOfflineMessageViewQueueDesc"), QPoint(17, 17));
        EXPECT_EQ(at("cboOfflineMessageViewQueueValue").topLeft(), QPoint(120, 12));
        // A field begins 120 into its half and ends 17 before the end of it, and 120 + 17 is 137.
        // The first recipient's field spans both halves and therefore loses the same 137 from the
        // whole width.
        EXPECT_EQ(at("cboOfflineMessageViewQueueValue").width(), nHalf - 137);
        EXPECT_EQ(text("lblOfflineMessageViewFromDesc"), QPoint(nHalf + 12, 17));
        EXPECT_EQ(text("lblOfflineMessageViewGroupResponseDesc").x(), 17);
        EXPECT_EQ(text("lblOfflineMessageViewDefaultResponseDesc").x(), nHalf + 12);
        EXPECT_EQ(at("cboOfflineMessageViewFromValue").left(), nHalf + 120);
        EXPECT_EQ(at("cboOfflineMessageViewFromValue").width(), nHalf - 137);
        EXPECT_EQ(at("txtOfflineMessageViewDest1Value").left(), 120);
        EXPECT_EQ(at("txtOfflineMessageViewDest1Value").width(), form->width() - 137);
        // Rows start at 12 and follow every 37 pixels, so the tops are 12, 49, 86, 123 and, for
        // the message text, 160.
        EXPECT_EQ(at("txtOfflineMessageViewDest1Value").top(), 12 + 37);
        EXPECT_EQ(at("txtOfflineMessageViewDest3Value").topLeft(), QPoint(nHalf + 120, 12 + 2 * 37));
        EXPECT_EQ(at("txtOfflineMessageViewAttachmentValue").topLeft(), QPoint(nHalf + 120, 12 + 3 * 37));
        EXPECT_EQ(at("memOfflineMessageViewMessageValue").top(), 12 + 4 * 37);
        const QRect group = at("cboOfflineMessageViewGroupResponseValue");
        // The message text takes all the height that is left and ends 12 above the answer boxes,
        // so extra height in the window goes to the text and not between the rows.
        EXPECT_EQ(at("memOfflineMessageViewMessageValue").bottom() + 1, group.top() - 12);
        EXPECT_EQ(at("pnlOfflineMessageViewClassificationCollapsed").top(), text("lblOfflineMessageViewGroupResponseDesc").y() + 42);
        EXPECT_EQ(at("pnlOfflineMessageViewClassificationCollapsed").bottom() + 1, form->height() - 17);
        EXPECT_EQ(at("pnlOfflineMessageViewClassificationCollapsed").left(), 17);
        EXPECT_EQ(at("pnlOfflineMessageViewClassificationCollapsed").width(), form->width() - 34);
        auto *bar = view->findChild<QWidget *>(QStringLiteral("pnlOfflineMessageViewSideBar"));
        ASSERT_TRUE(bar);
        const char *const vButtons[] = {"imgOfflineMessageViewMain", "imgOfflineMessageViewAttachment",
                                        "imgOfflineMessageViewTimeline", "imgOfflineMessageViewHistory",
                                        "imgOfflineMessageViewEvents"};
        for (int n = 0; n < 5; ++n) {
            auto *button = bar->findChild<QWidget *>(QString::fromLatin1(vButtons[n]));
            ASSERT_TRUE(button);
            // The five buttons fill the bar's width and follow one another without a gap: their
            // tops are 5, 55, 105, 155 and 205.
            EXPECT_EQ(button->geometry(), QRect(0, 5 + 50 * n, 50, 50)) << vButtons[n];
        }
    }
}

// In a window too short for the form, the rows keep their 37 pixels and the
// message page scrolls; the attachment grid's file column leaves room for a scroll bar.
TEST(ViewTabPages, AShortWindowScrollsTheFormAndTheFileColumnLeavesTheScrollBarsRoom)
{
    // At a height of 200 the rows alone would not fit, as the message text starts only at 160. The
    // layout then has the choice of squeezing the rows or scrolling, and only scrolling is
    // accepted.
    NewMessageOnScreen shown(1000, 200);
    ASSERT_TRUE(shown.bExposed);
    MessageViewTab *view = shown.view;
    auto *scroll = view->findChild<QScrollArea *>(QStringLiteral("pnlOfflineMessageViewMain"));
    ASSERT_TRUE(scroll);
    // Measured against the scrolled widget and not the window, so the result does not depend on
    // how far the form is scrolled.
    const auto top = [&](const char *sName) {
        auto *widget = view->findChild<QWidget *>(QString::fromLatin1(sName));
        return widget ? widget->mapTo(scroll->widget(), QPoint(0, 0)).y() : -1;
    };
    const char *const vRows[] = {"cboOfflineMessageViewQueueValue", "txtOfflineMessageViewDest1Value",
                                 "txtOfflineMessageViewDest2Value", "txtOfflineMessageViewSubjectValue",
                                 "memOfflineMessageViewMessageValue"};
    // Starts at 1 because each row is compared with the one above it; five rows give four
    // distances.
    for (int n = 1; n < 5; ++n)
        EXPECT_EQ(top(vRows[n]) - top(vRows[n - 1]), 37) << vRows[n];
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(scroll->widget()->height(), scroll->viewport()->height());

    QTest::mouseClick(view->findChild<QWidget *>(QStringLiteral("imgOfflineMessageViewAttachment")), Qt::LeftButton);
    auto *grid = view->findChild<QTableWidget *>(QStringLiteral("grdOfflineMessageViewAttachments"));
    ASSERT_TRUE(grid);
    for (const int nWidth : {1000, 640}) {
        shown.page.resize(nWidth, 400);
        // The view is in no layout of the page, so resizing the page does not reach it and it has
        // to be given the same size itself.
        view->resize(nWidth, 400);
        QCoreApplication::processEvents();
        SCOPED_TRACE(nWidth);
        EXPECT_EQ(grid->columnWidth(0), 40);
        // The file column takes what the number column, the remove column and 25 pixels for a
        // scroll bar leave. A grid 900 wide, for example, would give it 735.
        EXPECT_EQ(grid->columnWidth(1), grid->width() - 40 - 100 - 25);
        EXPECT_EQ(grid->columnWidth(2), 100);
    }
}

// The classification section stands at the message page's foot, outside the
// scrolling form: at the window's first size the form and the opened section
// are all in sight; in a window of 600 pixels the form scrolls and the section stays.
TEST(ViewTabPages, TheClassificationSectionStaysAtThePagesFootAndOpensInSight)
{
    struct Case {
        int nHeight;
        bool bScrollsOpen;
    };
    // Two window heights with the outcome each one expects once the section is open. At 595
    // everything fits and at 487 the form has to scroll, while folded neither of them scrolls.
    for (const Case size : {Case{595, false}, Case{487, true}}) {
        SCOPED_TRACE(size.nHeight);
        NewMessageOnScreen shown(980, size.nHeight);
        ASSERT_TRUE(shown.bExposed);
        MessageViewTab *view = shown.view;
        auto *main = view->findChild<QWidget *>(QStringLiteral("tabOfflineMessageViewMain"));
        auto *scroll = view->findChild<QScrollArea *>(QStringLiteral("pnlOfflineMessageViewMain"));
        auto *bar = view->findChild<QToolButton *>(QStringLiteral("pnlOfflineMessageViewClassificationCollapsed"));
        auto *classification = view->findChild<QComboBox *>(QStringLiteral("cboOfflineMessageViewClassificationValue"));
        auto *answers = view->findChild<QLabel *>(QStringLiteral("lblOfflineMessageViewGroupResponseDesc"));
        ASSERT_TRUE(main && scroll && bar && classification && answers);
        // Handles pending events before it measures, so a position read right after a click or a
        // scroll already includes the new layout. It uses the contents rectangle, which leaves out
        // the gap that a label carries around its text.
        const auto inPage = [&](const QWidget *widget) {
            QCoreApplication::processEvents();
            return QRect(widget->mapTo(main, widget->contentsRect().topLeft()), widget->contentsRect().size());
        };
        EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << "folded, the whole form is in sight";
        EXPECT_EQ(inPage(bar).bottom() + 1, main->height() - 17);
        EXPECT_EQ(inPage(answers).top() + 42, inPage(bar).top());

        QTest::mouseClick(bar, Qt::LeftButton);
        ASSERT_TRUE(classification->isVisible());
        const QRect box = inPage(classification);
        EXPECT_EQ(box.left(), 120);
        EXPECT_LE(box.bottom() + 1, main->height() - 17) << "the opened section is in sight";
        // The scroll area must end exactly where the bar begins. The opened section takes its
        // height from the scrolling form and does not cover the form's last rows.
        EXPECT_EQ(inPage(scroll).bottom() + 1, inPage(bar).top());
        EXPECT_EQ(scroll->verticalScrollBar()->maximum() > 0, size.bScrollsOpen);
        // Scrolls to the end, after which the distance from the answers to the bar must again be
        // the 42 of the folded state. With a maximum of 0 this changes nothing and the check holds
        // as it stands.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        EXPECT_EQ(inPage(answers).top() + 42, inPage(bar).top()) << "the form's end meets the bar";
    }
}

// Every list and field of the form writes bold; the classification bar's
// caption is 14 points, not bold.
TEST(ViewTabPages, TheFormsListsAndFieldsAreBoldAndTheClassificationCaptionIsLarge)
{
    NewMessageOnScreen shown(1000, 640);
    ASSERT_TRUE(shown.bExposed);
    MessageViewTab *view = shown.view;
    const char *const vBold[] = {"cboOfflineMessageViewQueueValue",         "cboOfflineMessageViewFromValue",
                                 "txtOfflineMessageViewDest1Value",         "txtOfflineMessageViewDest2Value",
                                 "txtOfflineMessageViewDest3Value",         "txtOfflineMessageViewSubjectValue",
                                 "txtOfflineMessageViewAttachmentValue",    "cboOfflineMessageViewGroupResponseValue",
                                 "cboOfflineMessageViewDefaultResponseValue", "cboOfflineMessageViewClassificationValue",
                                 "cboOfflineMessageViewSubClassificationValue"};
    // The names are printed with each check, since a single field with a plain font would
    // otherwise be hard to find among so many.
    for (const char *sName : vBold) {
        auto *field = view->findChild<QWidget *>(QString::fromLatin1(sName));
        ASSERT_TRUE(field) << sName;
        EXPECT_TRUE(field->font().bold()) << sName;
    }
    auto *bar = view->findChild<QToolButton *>(QStringLiteral("pnlOfflineMessageViewClassificationCollapsed"));
    ASSERT_TRUE(bar);
    // A font given by a style sheet is applied only when the widget is polished. Doing that first
    // makes sure that the font read below is the one drawn.
    bar->ensurePolished();
    EXPECT_EQ(bar->font().pointSize(), 14);
    EXPECT_FALSE(bar->font().bold());
    // The caption's ink starts 8 past the information picture's (a glyph's
    // bearing and the picture's own margin allow a little more).
    const QImage drawn = bar->grab().toImage();
    // Tells whether a pixel column of the drawn bar contains anything darker than a grey of 235.
    // The two lowest pixel rows are left out of the search.
    const auto inkIn = [&drawn](int x) {
        for (int y = 0; y < drawn.height() - 2; ++y)
            if (qGray(drawn.pixel(x, y)) < 235)
                return true;
        return false;
    };
    int nPictureRight = -1;
    int nCaptionLeft = -1;
    // Goes from left to right. As long as inked columns touch one another they belong to the
    // picture and move its right edge; the first inked column after a gap is the caption. Ink up
    // to 32 and again from 42 would give a gap of 42 - 32 - 1, which is 9. Only the left half is
    // searched, which keeps the arrow at the right end out.
    for (int x = 0; x < drawn.width() / 2 && nCaptionLeft < 0; ++x) {
        if (!inkIn(x))
            continue;
        if (nPictureRight < 0 || x == nPictureRight + 1)
            nPictureRight = x;
        else
            nCaptionLeft = x;
    }
    ASSERT_GE(nCaptionLeft, 0);
    EXPECT_GE(nCaptionLeft - nPictureRight - 1, 8);
    EXPECT_LE(nCaptionLeft - nPictureRight - 1, 11);
}

// Runs every test of the fixture three times, once for each language number. A further language
// would need a new entry in every table of expected texts that is indexed by the parameter, or the
// index would run past its end.
INSTANTIATE_TEST_SUITE_P(Languages, ViewTabsTest, ::testing::Values(0, 1, 2));

} // namespace
