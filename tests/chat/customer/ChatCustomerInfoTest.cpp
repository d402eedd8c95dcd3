/*
 * Checks how a chat customer's data travels between a chat position, the edit fields of its view
 * and the chat's row in the database. Two free functions are tested on plain values first; the
 * fixture then seeds two rows and fills position 0, and each test lets UpdateWindowInfo present
 * that position before it clicks, types or saves. Results are read back from three places: the
 * widgets, the position record and the decoded columns. The notifier stands between them for
 * notices and questions, and its answers have to be scripted before the click that raises the
 * question.
 */
#include "ChatPositionFixture.h"

#include "chat/customer/ChatCustomerFields.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <tuple>

namespace {

// The row of the position's own chat. The SQL texts below spell this id out as digits, so a change
// here has to be made in them too.
constexpr qint64 nChatRow = 880001;

TEST(ChatCustomFieldsTest, AFieldIsSplitAtItsFirstTwoMarksAndTheCustomerCodeFallsBack)
{
    struct Case {
        QString sStored;
        bool bActive;
        QString sName;
        QString sValue;
    };
    // Only the first two marks separate: "True#Cupom#A#B##C#" gives the name "Cupom" and keeps
    // "A#B##C#" whole as the value. A text with a single mark, "Y#sem valor", counts as malformed
    // and comes back inactive and empty in spite of its Y. An unknown flag such as "talvez" turns
    // the field off, yet its name and value are still split out.
    const Case cases[] = {
        {QStringLiteral("Y#Cidade#São Paulo"), true, QStringLiteral("Cidade"), QStringLiteral("São Paulo")},
        {QStringLiteral("True#Cupom#A#B##C#"), true, QStringLiteral("Cupom"), QStringLiteral("A#B##C#")},
        {QStringLiteral("N##"), false, QString(), QString()},
        {QStringLiteral("Y##sem nome"), true, QString(), QStringLiteral("sem nome")},
        {QStringLiteral("Y#sem valor"), false, QString(), QString()},
        {QStringLiteral("talvez#Nome#x"), false, QStringLiteral("Nome"), QStringLiteral("x")},
        {QString(), false, QString(), QString()},
    };
    for (const Case &test : cases) {
        // Names the stored text in a failure's message, since all the cases share the same three
        // checks.
        SCOPED_TRACE(test.sStored.toStdString());
        const TChatCustomField field = SplitChatCustomField(test.sStored);
        EXPECT_EQ(field.bActive, test.bActive);
        EXPECT_EQ(field.sName, test.sName);
        EXPECT_EQ(field.sValue, test.sValue);
    }

    struct CodeCase {
        const char *sContact;
        const char *sLead;
        const char *sCode;
    };
    // The order is contact, lead, protocol. Ten zeros, a blank and an empty text each count as no
    // code, so {"0000000000", "57"} yields "57" and {" ", "0000000000"} falls through to the
    // protocol.
    const CodeCase codes[] = {{"812", "57", "812"}, {"0000000000", "57", "57"}, {" ", "0000000000", "PROT-1"}, {"", "", "PROT-1"}};
    for (const CodeCase &test : codes) {
        TChatControl chat;
        chat.sContactID = QString::fromLatin1(test.sContact);
        chat.sLeadID = QString::fromLatin1(test.sLead);
        chat.sProtocol = QStringLiteral("PROT-1");
        EXPECT_EQ(ChatCustomerCode(chat), QString::fromLatin1(test.sCode));
    }
}

// Position 0 in conversation on chat row 880001 of the agent's company,
// with custom fields 1 and 3 active and 2 not.
class ChatCustomerInfoTest : public ChatPositionFixture
{
protected:
    void SetUp() override
    {
        // Has to come first: it builds the window, the controller and the position that the lines
        // below fill.
        ChatPositionFixture::SetUp();
        // With the automatic save on, the fields would be editable from the start and the Edit
        // buttons off; the tests of Edit, Save and Cancel need it off.
        MyLoginConf.bChatAutoSalvarHistoricoContato = false;
        const QString sCompany = QString::number(MyLoginConf.nEmpresaCod);
        // Row 880002 goes to the company numbered one higher, so a save that ignored the company
        // would show there. The name "Antes" differs from the position's own name, so finding the
        // latter in row 880001 proves that a save wrote it.
        ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_chat_ctrl (id, datahora, canal, nome, "
                                       "tovi_call_empresa_conf_id) VALUES (880001, NOW(), 3, TO_BASE64('Antes'), %1), "
                                       "(880002, NOW(), 3, TO_BASE64('Outra'), %1 + 1)")
                            .arg(sCompany),
                        QStringLiteral("DELETE FROM tovi_core_contatos_chat_ctrl WHERE id IN (880001, 880002)"));
        TChatControl &position = Position();
        position.tChannelType = 3;
        position.nCtrlID = nChatRow;
        position.sProtocol = QStringLiteral("20261215-0001");
        // Ten zeros mean no contact, which is why slot 13 is expected to show the lead's code, 57.
        position.sContactID = QStringLiteral("0000000000");
        position.sLeadID = QStringLiteral("57");
        position.sCampaignID = QStringLiteral("Campanha Verão");
        position.sPhone = QStringLiteral("(11) 98888-7777");
        position.sName = QStringLiteral("Júlia O'Neil");
        position.sEMail = QStringLiteral("julia@example.com");
        // The array counts from 0 while captions and columns count from 1: index 2 is field 3,
        // stored in is_campo_03. Index 1 is left as it was, to serve as the inactive field.
        position.sCustomFieldValue[0] = QStringLiteral("Y#Cidade#São Paulo");
        position.sCustomFieldValue[2] = QStringLiteral("True#Cupom#A#B");
    }

    QLineEdit *Slot(int nSlot) const
    {
        // The cast gives null when the slot holds another kind of widget, and the tests use the
        // result unchecked, so only slots of line edits may be asked for here; 26 to 28 are
        // buttons and go through Button.
        return qobject_cast<QLineEdit *>(View().MyGenericMainCustomerInfoFields[static_cast<std::size_t>(nSlot)]);
    }
    QAbstractButton *Button(int nSlot) const
    {
        return qobject_cast<QAbstractButton *>(View().MyGenericMainCustomerInfoFields[static_cast<std::size_t>(nSlot)]);
    }
    QAbstractButton *Additional(const char *sRole) const { return View().Find<QAbstractButton>(sRole); }
    // Edit, Save and Cancel of both sub-pages, enabled or not.
    QList<bool> Buttons() const
    {
        // The six values compare as one list. At rest it reads true, false, false for each
        // sub-page, while editing false, true, true, and on a freed position all false.
        return {Button(26)->isEnabled(), Button(27)->isEnabled(), Button(28)->isEnabled(),
                Additional("cmdChatViewAdditionalFieldEdit")->isEnabled(),
                Additional("cmdChatViewAdditionalFieldSave")->isEnabled(),
                Additional("cmdChatViewAdditionalFieldCancel")->isEnabled()};
    }
    // The codes of the tray notices of the customer data (the queue's own notices left out).
    QStringList TrayCodes() const
    {
        QStringList vCodes;
        // Seven characters hold the four digits and the separator, so a notice is compared as
        // "3048 - " whatever its wording after that.
        for (const RecordingNotifier::Shown &shown : notifier->trayMessages)
            if (const QString sText = shown.sText.trimmed(); !sText.startsWith(QStringLiteral("9002")))
                vCodes.append(sText.left(7));
        return vCodes;
    }
    static QString Stored(const char *sColumn, qint64 nRow = nChatRow)
    {
        // FROM_BASE64 returns bytes, so they are converted to utf8mb4 before accents can compare
        // as text. The column's name is pasted into the statement and must be a literal of the
        // test.
        return QueryValue(QStringLiteral("SELECT CONVERT(FROM_BASE64(%1) USING utf8mb4) FROM tovi_core_contatos_chat_ctrl "
                                         "WHERE id = %2")
                              .arg(QString::fromLatin1(sColumn))
                              .arg(nRow));
    }
};

TEST_F(ChatCustomerInfoTest, TheConversationShowsTheChatTheCustomerAndItsActiveFieldsReadOnly)
{
    ASSERT_TRUE(chat->UpdateWindowInfo(0));
    QStringList vShown;
    for (int nSlot : {3, 5, 7, 13, 15, 17, 19})
        vShown.append(Slot(nSlot)->text());
    EXPECT_EQ(vShown, (QStringList{"WHATSAPP", "Receptivo", "Campanha Verão", "57", "(11) 98888-7777",
                                   "Júlia O'Neil", "julia@example.com"}));
    for (int nSlot : {3, 13, 15, 17, 19, 21, 25})
        EXPECT_TRUE(Slot(nSlot)->isReadOnly()) << nSlot;
    const ChatPositionView &view = View();
    // Field 2 is inactive, so its caption is hidden while those of its neighbours 1 and 3 show.
    EXPECT_FALSE(view.lblChatViewAdditionalFieldDesc[0]->isHidden());
    EXPECT_TRUE(view.lblChatViewAdditionalFieldDesc[1]->isHidden());
    EXPECT_EQ(view.lblChatViewAdditionalFieldDesc[2]->text(), QStringLiteral("Cupom"));
    EXPECT_EQ(view.txtChatViewAdditionalFieldValue[2]->text(), QStringLiteral("A#B"));
    EXPECT_TRUE(view.txtChatViewAdditionalFieldValue[2]->isReadOnly());
    EXPECT_EQ(Buttons(), (QList<bool>{true, false, false, true, false, false}));
    // The dial image stands 5 pixels after the phone's text.
    const QLabel *phone = view.lblChatViewInfoPhoneValue;
    EXPECT_EQ(view.Find<QWidget>("imgChatViewInfoPhoneExecute")->x(),
              phone->x() + phone->fontMetrics().horizontalAdvance(QStringLiteral("(11) 98888-7777")) + 5);

    // Both sub-pages in each language, for a look.
    const std::tuple<int, const char *, const char *, QStringList> vLanguages[] = {
        {LANGUAGE_BR, "BR", "Receptivo", {"Editar", "Salvar", "Cancelar"}},
        {LANGUAGE_US, "US", "Incoming", {"Edit", "Save", "Cancel"}},
        {LANGUAGE_ES, "ES", "Receptivo", {"Editar", "Salvar", "Cancelar"}}};
    // An e-mail longer than its row is fitted again wherever the language puts the values.
    Position().sEMail = QStringLiteral("julia.oliveira.de.souza.mendes@exemplo-de-empresa.com.br");
    for (const auto &[nLanguageIndex, sName, sIncoming, vButtons] : vLanguages) {
        // The language is a global that SetViewsLanguage reads, so it is set before the call.
        nLanguage = nLanguageIndex;
        chat->SetViewsLanguage();
        const QLabel *email = view.lblChatViewInfoEMailValue;
        EXPECT_TRUE(email->text().startsWith(QStringLiteral("julia.oliveira"))) << sName;
        // Measures the text actually in the label: the address must have been shortened to the
        // label's width, while the check above makes sure its beginning survived.
        EXPECT_LE(email->fontMetrics().horizontalAdvance(email->text()), email->width()) << sName;
        // The fields the chat named keep their names; a numbered one follows the language.
        EXPECT_EQ(view.lblChatViewAdditionalFieldDesc[0]->text(), QStringLiteral("Cidade")) << sName;
        EXPECT_EQ(view.lblChatViewAdditionalFieldDesc[2]->text(), QStringLiteral("Cupom")) << sName;
        EXPECT_EQ(view.lblChatViewAdditionalFieldDesc[1]->text(),
                  nLanguageIndex == LANGUAGE_US ? QStringLiteral("Field 2") : QStringLiteral("Campo 2"))
            << sName;
        // No caption of the data strip runs into its value; the values share one left edge.
        for (const char *sRow : {"Protocol", "Name", "EMail", "Phone", "Queue", "Start"}) {
            const auto *caption = view.Find<QLabel>((QByteArray("lblChatViewInfo") + sRow + "Desc").constData());
            const auto *value = view.Find<QLabel>((QByteArray("lblChatViewInfo") + sRow + "Value").constData());
            // Uses the width of the caption's text, not of its label, so an overlap is found even
            // where the label itself is narrower than its text.
            EXPECT_LT(caption->x() + caption->fontMetrics().horizontalAdvance(caption->text()), value->x())
                << sName << ' ' << sRow;
            EXPECT_EQ(value->x(), view.lblChatViewInfoNameValue->x()) << sName << ' ' << sRow;
            EXPECT_GE(value->x(), 65) << sName << ' ' << sRow;
        }
        // The direction's word is a value, not a caption; the customer's data is presented again
        // before slot 5 is compared in the new language.
        ASSERT_TRUE(chat->PresentCustomerInfo(0));
        EXPECT_EQ(Slot(5)->text(), QString::fromLatin1(sIncoming));
        // Every value of the main data has its caption.
        for (int nSlot : {4, 6, 14, 24}) {
            const auto *caption = qobject_cast<const QLabel *>(view.MyGenericMainCustomerInfoFields[nSlot]);
            ASSERT_NE(caption, nullptr) << nSlot;
            EXPECT_FALSE(caption->text().trimmed().isEmpty()) << sName << ' ' << nSlot;
        }
        EXPECT_EQ((QStringList{Button(26)->text(), Button(27)->text(), Button(28)->text()}), vButtons) << sName;
        for (const auto &[nPage, sPage] : {std::pair{1, "CustomerData"}, {2, "AdditionalData"}}) {
            View().ShowMainSubPage(nPage);
            Shot(QStringLiteral("ChatView%1_%2").arg(QString::fromLatin1(sPage), QString::fromLatin1(sName)));
        }
    }
    nLanguage = LANGUAGE_BR;

    // Freed, the view is read-only again with its buttons off.
    View().ShowMainSubPage(1);
    // Editing is begun first, so that the read-only fields and disabled buttons checked below
    // result from freeing the position and not from the resting state.
    QTest::mouseClick(Button(26), Qt::LeftButton);
    Position().tChatState = CHAT_STATE_ONLINE;
    ASSERT_TRUE(chat->UpdateWindowInfo(0));
    EXPECT_TRUE(Slot(17)->isReadOnly());
    EXPECT_TRUE(view.txtChatViewAdditionalFieldValue[0]->isReadOnly());
    EXPECT_EQ(Buttons(), (QList<bool>(6, false)));
}

// The shown fields stand one under the other below the title and its line,
// the buttons under the last one with their right edge on the values', and a
// new chat opens both customer pages at their top.
TEST_F(ChatCustomerInfoTest, TheAdditionalFieldsStandUnderTheTitleAndANewChatOpensThePagesAtTheTop)
{
    ASSERT_TRUE(chat->UpdateWindowInfo(0));
    ClickTab(0);
    // The view as the chat tab of the window shows it.
    View().setGeometry(0, 0, 1024, 708 - 90);
    View().ShowMainSubPage(2);
    // Lets pending show and layout events run, since the positions read below are settled by them.
    QCoreApplication::processEvents();
    ASSERT_TRUE(View().pnlChatViewCustom->isVisible());
    const ChatPositionView &view = View();
    const QWidget *title = view.Find<QWidget>("lblChatViewAdditionalTitle");
    const auto &captions = view.lblChatViewAdditionalFieldDesc;
    const auto &values = view.txtChatViewAdditionalFieldValue;
    EXPECT_TRUE(view.pnlChatViewAdditionalTitle->isVisible());
    // QRect's bottom() is the last row inside the title, so adding 2 leaves one free pixel between
    // the title and the line.
    EXPECT_EQ(view.pnlChatViewAdditionalTitle->y(), title->geometry().bottom() + 2);
    EXPECT_EQ(captions[0]->y(), title->y() + 40);
    // Field 3 stands a single step of 37 below field 1: the hidden field 2 takes up no row.
    EXPECT_EQ(captions[2]->y(), captions[0]->y() + 37);
    EXPECT_EQ(values[2]->y(), captions[2]->y() - 5);
    const QWidget *edit = Additional("cmdChatViewAdditionalFieldEdit");
    const QWidget *cancel = Additional("cmdChatViewAdditionalFieldCancel");
    EXPECT_EQ(edit->y(), captions[2]->y() + 42);
    EXPECT_EQ(cancel->geometry().right(), values[2]->geometry().right());
    EXPECT_EQ(view.txtChatViewAdditionalProvideScroll->y(), edit->geometry().bottom() + 1);
    // Two fields leave the page unscrolled: the values run to 137 pixels from its right edge.
    EXPECT_EQ(values[0]->width(), view.pnlChatViewCustom->width() - 137);

    // Twenty fields run past the page: the values leave room for the scroll bar, which reaches the buttons.
    for (QString &sField : Position().sCustomFieldValue)
        sField = QStringLiteral("Y#Campo extra#valor");
    ASSERT_TRUE(chat->PresentCustomerInfo(0));
    QCoreApplication::processEvents();
    EXPECT_EQ(values[0]->width(), view.pnlChatViewCustom->width() - 154);
    // With all twenty active no row is skipped, so the last caption lies 19 steps, 703 pixels,
    // under the first.
    EXPECT_EQ(captions[19]->y(), captions[0]->y() + 19 * 37);
    QScrollBar *bar = view.pnlChatViewCustom->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // The bar's maximum plus the viewport's height is the lowest point that scrolling can reach.
    EXPECT_GE(bar->maximum() + view.pnlChatViewCustom->viewport()->height(),
              view.txtChatViewAdditionalProvideScroll->geometry().bottom());
    // Both pages are moved away from the top, as the zeros expected at the end would otherwise
    // prove nothing.
    bar->setValue(bar->maximum());
    view.pnlChatViewMainChatInfo->verticalScrollBar()->setValue(view.pnlChatViewMainChatInfo->verticalScrollBar()->maximum());

    // The next chat, after the position was freed.
    Position().tChatState = CHAT_STATE_ONLINE;
    ASSERT_TRUE(chat->UpdateWindowInfo(0));
    Position().tChatState = CHAT_STATE_INCHAT;
    // Cleared by hand because the test reuses the position: the next update then has to set the
    // conversation up as a new chat's.
    Position().bChatClassificationParametersSet = false;
    ASSERT_TRUE(chat->UpdateWindowInfo(0));
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(view.pnlChatViewMainChatInfo->verticalScrollBar()->value(), 0);
}

TEST_F(ChatCustomerInfoTest, ASaveStoresWhatTheAgentTypedVerbatimAndKeepsItInThePosition)
{
    ASSERT_TRUE(chat->UpdateWindowInfo(0));
    View().ShowMainSubPage(2);
    QTest::mouseClick(Additional("cmdChatViewAdditionalFieldEdit"), Qt::LeftButton);
    // Edit was clicked on the additional page, yet the name on the main page opens as well: both
    // sub-pages enter and leave editing together. The phone in slot 15 stays read-only throughout.
    EXPECT_FALSE(Slot(17)->isReadOnly());
    EXPECT_TRUE(Slot(15)->isReadOnly());
    EXPECT_EQ(Buttons(), (QList<bool>{false, true, true, false, true, true}));
    // The text after the null character would be missing if any step on the way to the database
    // and back stopped at it; the percent sign and underscore are SQL wildcards that must survive
    // as plain letters.
    const QString sName = Hostile(1) + QStringLiteral(" 50%_ ") + QChar(u'\0') + QStringLiteral(" fim");
    // Each letter takes two bytes in UTF-8, so the 2048 characters make 4096 bytes before the
    // Base64 encoding.
    const QString sLong(2048, QChar(u'ç'));
    Slot(17)->setText(sName);
    Slot(21)->setText(QStringLiteral("123.456.789-00"));
    Slot(23)->setText(sLong);
    View().txtChatViewAdditionalFieldValue[2]->setText(QStringLiteral("novo#cupom 'x'"));
    View().ShowMainSubPage(1);
    // Saving from the main page also stores the field typed on the other one.
    QTest::mouseClick(Button(27), Qt::LeftButton);

    EXPECT_EQ(Stored("nome"), sName);
    // The phone loses its hyphen but keeps its brackets and space, while the document below is cut
    // down to its digits.
    EXPECT_EQ(Stored("telefone"), QStringLiteral("(11) 988887777"));
    EXPECT_EQ(Stored("cpf"), QStringLiteral("12345678900"));
    EXPECT_EQ(Stored("pedido"), sLong);
    EXPECT_EQ(Stored("is_campo_03"), QStringLiteral("novo#cupom 'x'"));
    EXPECT_EQ(Stored("is_campo_02"), QString());
    EXPECT_EQ(Stored("nome", 880002), QStringLiteral("Outra"));
    EXPECT_EQ(Position().sName, sName);
    EXPECT_EQ(Position().sDocument, QStringLiteral("12345678900"));
    // The flag and name are put back before the typed value. Its own mark does no harm, because a
    // later split again stops at the first two.
    EXPECT_EQ(Position().sCustomFieldValue[2], QStringLiteral("True#Cupom#novo#cupom 'x'"));
    // A field that was never set is written back as "N##", which splits into an inactive field
    // without name or value.
    EXPECT_EQ(Position().sCustomFieldValue[1], QStringLiteral("N##"));
    EXPECT_TRUE(Slot(17)->isReadOnly());
    EXPECT_EQ(Buttons(), (QList<bool>{true, false, false, true, false, false}));
    EXPECT_TRUE(TrayCodes().isEmpty()) << TrayCodes().join(u',').toStdString();
}

TEST_F(ChatCustomerInfoTest, ASaveThatFindsNoChatOfTheCompanyTellsSoAndYesPutsTheStoredValuesBack)
{
    // The row exists but belongs to the other company, so the save finds nothing to update.
    Position().nCtrlID = 880002;
    ASSERT_TRUE(chat->UpdateWindowInfo(0));
    View().ShowMainSubPage(1);
    QTest::mouseClick(Button(26), Qt::LeftButton);
    Slot(17)->setText(QStringLiteral("Trocado"));
    // Scripted ahead, because the question opens and is answered while the Save click is still
    // being handled.
    notifier->scriptedButtons = {6};
    QTest::mouseClick(Button(27), Qt::LeftButton);
    EXPECT_EQ(TrayCodes(), QStringList{QStringLiteral("3048 - ")});
    ASSERT_EQ(notifier->messages.size(), 1);
    EXPECT_EQ(notifier->messages[0].sText, QStringLiteral("6024 - Deseja cancelar as alterações?"));
    // The old name can come back because the failed save left the position's record untouched.
    EXPECT_EQ(Slot(17)->text(), QStringLiteral("Júlia O'Neil"));
    EXPECT_EQ(Position().sName, QStringLiteral("Júlia O'Neil"));
    EXPECT_EQ(Stored("nome", 880002), QStringLiteral("Outra"));
    EXPECT_EQ(Buttons(), (QList<bool>{true, false, false, true, false, false}));
}

// The agent cancels his edits; while the question is open the customer ends
// the chat, which is classified at once and frees the position. The answer
// puts no chat's values back on the free position and enables no button there.
TEST_F(ChatCustomerInfoTest, ACancelAnsweredAfterTheChatEndedLeavesTheFreedPositionAlone)
{
    MyLoginConf.bChatPausaPosAtendimentoAct = false;
    // Gives the position a history id, so that the -1 checked later shows that it was really
    // freed.
    Position().nHistID = nChatRow;
    ASSERT_TRUE(chat->UpdateWindowInfo(0));
    View().ShowMainSubPage(1);
    QTest::mouseClick(Button(26), Qt::LeftButton);
    Slot(17)->setText(QStringLiteral("Trocado"));
    notifier->scriptedButtons = {6};
    // Runs inside the Cancel click, between the question's opening and its answer, so the position
    // changes under a handler that is still at work.
    notifier->whileOpen = [this] { chat->HangUp(0, BY_REMOTE, 1); };
    QTest::mouseClick(Button(28), Qt::LeftButton);
    ASSERT_EQ(notifier->messages.size(), 1);
    ASSERT_EQ(Position().nHistID, -1);
    // Edit is off too, unlike after an ordinary cancel, where it would be enabled again.
    EXPECT_EQ(Buttons(), (QList<bool>{false, false, false, false, false, false}));
    for (int nSlot : {3, 13, 15, 17, 19})
        EXPECT_TRUE(Slot(nSlot)->text().isEmpty()) << nSlot << ' ' << Slot(nSlot)->text().toStdString();
}

// With the login's automatic save the fields are editable from the start and
// what they hold is stored at classification; all empty stores nothing.
TEST_F(ChatCustomerInfoTest, TheAutomaticSaveStoresAtClassificationUnlessEverythingIsEmpty)
{
    // Overrides the fixture's setting before the first UpdateWindowInfo, which decides whether the
    // fields open for editing.
    MyLoginConf.bChatAutoSalvarHistoricoContato = true;
    ASSERT_TRUE(chat->UpdateWindowInfo(0));
    EXPECT_FALSE(Slot(19)->isReadOnly());
    EXPECT_FALSE(View().txtChatViewAdditionalFieldValue[0]->isReadOnly());
    EXPECT_EQ(Buttons(), (QList<bool>{false, false, false, false, false, false}));
    Slot(19)->setText(QStringLiteral("nova@example.com"));
    ASSERT_TRUE(chat->AutoSaveCustomerInfo(0));
    EXPECT_EQ(Stored("email"), QStringLiteral("nova@example.com"));
    EXPECT_EQ(Stored("is_campo_01"), QStringLiteral("São Paulo"));

    // The customer code and the phone in slots 13 and 15 keep their texts, so these do not count
    // as something to save.
    for (int nSlot : {17, 19, 21, 23, 25})
        Slot(nSlot)->clear();
    for (QLineEdit *edit : View().txtChatViewAdditionalFieldValue)
        edit->clear();
    // Null serves as the marker: had the save written even an empty text, COALESCE would no longer
    // give "nada". Having nothing to store still counts as success.
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_core_contatos_chat_ctrl SET email = NULL WHERE id = 880001")));
    ASSERT_TRUE(chat->AutoSaveCustomerInfo(0));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COALESCE(email, 'nada') FROM tovi_core_contatos_chat_ctrl WHERE id = 880001")),
              QStringLiteral("nada"));

    // One letter is enough to make the save run again; aimed at the other company's row it fails,
    // with notice 3060 where the Save button gives 3048.
    Slot(17)->setText(QStringLiteral("x"));
    Position().nCtrlID = 880002;
    EXPECT_FALSE(chat->AutoSaveCustomerInfo(0));
    EXPECT_EQ(TrayCodes(), QStringList{QStringLiteral("3060 - ")});
}

} // namespace
