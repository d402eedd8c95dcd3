// The wrap-up of a chat as the agent works it on the position's view: the
// call-back's date picked in the calendar that opens with the kind, and the
// customer's edits stored however the classification's steps end.
#include "../customer/ChatPositionFixture.h"
#include "ChatClassificationQueue.h"

#include "chat/calls/ChatDatebook.h"
#include "chat/view/panels/ChatLeadPhonePanel.h"
#include "core/db/RunQuerySQLThread.h"
#include "crm/datebook/statements/HelperSQLDatebook.h"
#include "platform/ui/controls/MaskedFieldClick.h"
#include "platform/ui/look/ApplicationStyle.h"
#include "platform/ui/look/IndexedImage.h"
#include "login/agentday/ModuleHooks.h"
#include "support/DroppedListClicks.h"
#include "support/WindowClicks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QTest>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr qint64 nWrapUpChatRow = 880101;

// Position 0 talking with a customer of chat row 880101 of queue 310, the
// customer's data editable and saved at classification, and a datebook that
// records the appointments it is asked for and answers nDatebookCode.
class ChatWrapUpTest : public ChatPositionFixture
{
protected:
    void SetUp() override
    {
        ChatPositionFixture::SetUp();
        MyLoginConf.bChatClassificacaoAutoAct = false;
        MyLoginConf.bChatAutoSalvarHistoricoContato = true;
        MyLoginConf.bChatPausaPosAtendimentoAct = true;
        MyLoginConf.tSYSData = QDate(2026, 12, 15);
        MyLoginConf.tSYSHora = QTime(10, 0);
        MyLoginConf.tSYSDataHora = QDateTime(MyLoginConf.tSYSData, MyLoginConf.tSYSHora);
        ChatClassificationQueue::Configure();
        ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_chat_ctrl (id, datahora, canal, nome, "
                                       "tovi_call_empresa_conf_id) VALUES (%1, NOW(), 101, TO_BASE64('Júlia'), %2)")
                            .arg(nWrapUpChatRow)
                            .arg(MyLoginConf.nEmpresaCod),
                        QStringLiteral("DELETE FROM tovi_core_contatos_chat_ctrl WHERE id = %1").arg(nWrapUpChatRow));
        TChatControl &position = Position();
        position.nCtrlID = position.nHistID = nWrapUpChatRow;
        position.nRoom = 1;
        position.tChannelType = 101;
        position.sQueueDesc = QStringLiteral("Fila Chat");
        position.sQueueCod = QStringLiteral("310");
        position.sName = QStringLiteral("Júlia");
        ChatDatebook::Install({[this](const TDatebookAppointment &appointment, bool) {
                                   if (THelperSQL::SetSQLInsertDatebookMain({}, appointment).isEmpty())
                                       return -1;
                                   appointments.append(appointment);
                                   if (bDatebookThrows)
                                       throw std::runtime_error("the datebook's connection was lost");
                                   return nDatebookCode;
                               },
                               {}, {}, [](const QDate &, const QDate &) {}});
        ASSERT_TRUE(chat->UpdateWindowInfo(0));
    }

    void TearDown() override
    {
        ChatDatebook::Install({});
        MyClassificacaoConf = {};
        MyFilaChatReceptivo = {};
        ChatPositionFixture::TearDown();
    }

    // The agent opens the list with a click, unless it opened by itself, and
    // takes the item with the arrow keys and Enter.
    static void Choose(QComboBox *box, const QString &sItem)
    {
        QAbstractItemView *list = box->view();
        if (!list->isVisible())
            QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(WaitUntil([list] { return list->isVisible(); }, 2000)) << sItem.toStdString();
        const int nRow = box->findText(sItem);
        ASSERT_GE(nRow, 0) << sItem.toStdString();
        QTest::keyClick(list, Qt::Key_Home);
        for (int n = 0; n < nRow; ++n)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_TRUE(WaitUntil([list] { return !list->isVisible(); }, 2000)) << sItem.toStdString();
        ASSERT_EQ(box->currentText(), sItem);
    }

    void ChooseSubClassification(const QString &sSub)
    {
        Choose(View().cboChatViewClassClassificationValue, QStringLiteral("Atendimento"));
        Choose(View().cboChatViewClassSubClassificationValue, sSub);
    }

    // The keys pressed on the calendar's days: arrows move the day, Enter picks it.
    void PickInCalendar(const QList<Qt::Key> &vKeys)
    {
        QCalendarWidget *calendar = View().calChatViewClassScheduleDateValue;
        auto *days = calendar->findChild<QTableView *>();
        ASSERT_NE(days, nullptr);
        for (Qt::Key key : vKeys)
            QTest::keyClick(days, key);
        QTest::keyClick(days, Qt::Key_Return);
    }

    // A chat of the lead with these phones (id, number) starts on the position and
    // is ended; its wrap-up stands at "Retornar", a specific call-back on the day
    // before the latest, the lead's phones panel open.
    void LeadWrapUp(const QString &sLead, const QList<std::pair<QString, QString>> &vPhones)
    {
        TChatControl &position = Position();
        position.tChatState = CHAT_STATE_INCHAT;
        position.bChatClassificationParametersSet = false;
        position.nCtrlID = position.nHistID = nWrapUpChatRow;
        position.sQueueDesc = QStringLiteral("Fila Chat");
        position.sQueueCod = QStringLiteral("310");
        position.sLeadID = sLead;
        position.MyChatLeadsPhoneList.nTotalLeadsPhoneList = static_cast<int>(vPhones.size());
        for (int nRow = 0; nRow < vPhones.size(); ++nRow)
            position.MyChatLeadsPhoneList.vLeadsPhoneListValue[nRow] = {vPhones[nRow].first, QStringLiteral("True"),
                                                                       vPhones[nRow].second};
        ASSERT_TRUE(chat->UpdateWindowInfo(0));
        ChatLeadPhonePanel &phones = *View().pnlChatViewClassClassificationPhone;
        phones.PresentPhones(position.MyChatLeadsPhoneList);
        QTest::mouseClick(View().imgChatViewDialHangUp, Qt::LeftButton);
        ASSERT_TRUE(position.bInChatClassification);
        ChooseSubClassification(QStringLiteral("Retornar"));
        Choose(View().cboChatViewClassScheduleValue, QStringLiteral("Específico"));
        PickInCalendar({Qt::Key_Left});
        if (!phones.isVisible())
            QTest::mouseClick(View().imgChatViewClassClassificationPhoneOpen, Qt::LeftButton);
        ASSERT_TRUE(phones.isVisible());
    }

    QLineEdit *Name() const
    {
        return qobject_cast<QLineEdit *>(View().MyGenericMainCustomerInfoFields[17]);
    }

    static QString StoredName()
    {
        EXPECT_TRUE(TRunQuerySQLThread::WaitForAll(10000));
        return QueryValue(QStringLiteral("SELECT CONVERT(FROM_BASE64(nome) USING utf8mb4) FROM "
                                         "tovi_core_contatos_chat_ctrl WHERE id = %1")
                              .arg(nWrapUpChatRow));
    }

    QList<TDatebookAppointment> appointments;
    int nDatebookCode = 0;
    bool bDatebookThrows = false;
};

TEST_F(ChatWrapUpTest, TheKindOpensTheCalendarWhoseAcceptedDayIsTheCallBacksDate)
{
    MaskedFieldClick::Install();
    QTest::mouseClick(View().imgChatViewDialHangUp, Qt::LeftButton);
    ASSERT_TRUE(Position().bInChatClassification);
    // Empty, the call-back's date and hour read blank, as the telephony's do.
    EXPECT_EQ(View().txtChatViewClassScheduleDateValue->displayText(), QStringLiteral("  /  /    "));
    EXPECT_EQ(View().txtChatViewClassScheduleTimeValue->displayText(), QStringLiteral("  :  "));
    ChooseSubClassification(QStringLiteral("Retornar"));
    QCalendarWidget *calendar = View().calChatViewClassScheduleDateValue;
    QLineEdit *date = View().txtChatViewClassScheduleDateValue;
    EXPECT_FALSE(calendar->isVisible());

    Choose(View().cboChatViewClassScheduleValue, QStringLiteral("Específico"));

    // The calendar stands open under the date edit at the latest day the sub-classification allows.
    ASSERT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 12, 20));
    const QPoint fromEdit = calendar->geometry().topLeft() - date->mapToGlobal(QPoint(0, date->height()));
    EXPECT_LE(fromEdit.manhattanLength(), 4) << fromEdit.x() << "," << fromEdit.y();
    EXPECT_EQ(date->text(), QStringLiteral("20/12/2026"));
    EXPECT_EQ(View().txtChatViewClassScheduleTimeValue->text(), QStringLiteral("11:00"));

    struct Step {
        const char *sName;
        QList<Qt::Key> vKeys;
        QString sShown;
        QStringList vNotices;
    };
    const Step steps[] = {
        {"a day after the latest is refused", {Qt::Key_Right}, QStringLiteral("20/12/2026"),
         {QStringLiteral("9045 - Você selecionou uma data superior a 20/12/26. Selecione uma data inferior e tente "
                         "novamente.")}},
        {"an earlier day is taken", {Qt::Key_Left, Qt::Key_Left}, QStringLiteral("18/12/2026"), {}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.sName);
        notifier->trayMessages.clear();
        if (!calendar->isVisible()) {
            // A click in the date's text leaves the calendar shut, for typing; the date's own button opens it
            // again, and keeps it open through the second click of a double click.
            WindowClicks::Click(date, QPoint(8, date->height() / 2));
            ASSERT_FALSE(calendar->isVisible());
            WindowClicks::DoubleClick(date->findChild<QToolButton *>());
            ASSERT_TRUE(calendar->isVisible());
        }
        PickInCalendar(step.vKeys);
        EXPECT_FALSE(calendar->isVisible());
        EXPECT_EQ(date->text(), step.sShown);
        QStringList vNotices;
        for (const RecordingNotifier::Shown &shown : notifier->trayMessages)
            vNotices.append(shown.sText.trimmed());
        EXPECT_EQ(vNotices, step.vNotices);
    }

    // A click into the hour the program filled, and the agent's digits replace it.
    QLineEdit *hour = View().txtChatViewClassScheduleTimeValue;
    hour->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(hour->window()));
    WindowClicks::Click(hour, QPoint(hour->width() - 4, hour->height() / 2));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1430"));
    EXPECT_EQ(hour->displayText(), QStringLiteral("14:30"));

    QTest::mouseClick(View().cmdChatViewClassSave, Qt::LeftButton);

    ASSERT_FALSE(Position().bInChatClassification);
    EXPECT_TRUE(TRunQuerySQLThread::WaitForAll(10000));
    const QList<QStringList> vStored = CallsOf(QStringLiteral("spChatClassification_v4"));
    ASSERT_EQ(vStored.size(), 1);
    EXPECT_EQ(vStored[0].mid(13, 3).join(u'|'), QStringLiteral("E|2026-12-18|14:30"));
    ASSERT_EQ(appointments.size(), 1);
    EXPECT_EQ(appointments[0].sData, QStringLiteral("2026-12-18"));
}

// The agent's own call-back dials the lead's chosen phone as its row shows
// it, a change not yet saved included.
TEST_F(ChatWrapUpTest, TheAgentsOwnCallBackDialsTheChosenPhoneAsItsRowShowsIt)
{
    TChatControl &position = Position();
    position.sLeadID = QStringLiteral("960001");
    position.MyChatLeadsPhoneList.nTotalLeadsPhoneList = 2;
    position.MyChatLeadsPhoneList.vLeadsPhoneListValue[0] = {"91", "True", "11988887770"};
    position.MyChatLeadsPhoneList.vLeadsPhoneListValue[1] = {"92", "True", "11988887771"};
    ChatLeadPhonePanel &phones = *View().pnlChatViewClassClassificationPhone;
    phones.PresentPhones(position.MyChatLeadsPhoneList);
    QTest::mouseClick(View().imgChatViewDialHangUp, Qt::LeftButton);
    ASSERT_TRUE(position.bInChatClassification);
    ChooseSubClassification(QStringLiteral("Retornar"));
    Choose(View().cboChatViewClassScheduleValue, QStringLiteral("Específico"));
    PickInCalendar({Qt::Key_Left});
    phones.show();
    phones.raise();
    ASSERT_TRUE(phones.optLeadsPhone[1]->isEnabled());
    QTest::mouseClick(phones.optLeadsPhone[1], Qt::LeftButton, {}, QPoint(5, phones.optLeadsPhone[1]->height() / 2));
    ASSERT_TRUE(phones.optLeadsPhone[1]->isChecked());
    phones.txtLeadsInfoPhoneValue[1]->setText(QStringLiteral("11977770000"));

    QTest::mouseClick(View().cmdChatViewClassSave, Qt::LeftButton);

    ASSERT_FALSE(position.bInChatClassification);
    ASSERT_EQ(appointments.size(), 1);
    EXPECT_EQ(appointments[0].sDado, QStringLiteral("11977770000"));
    EXPECT_EQ(appointments[0].sUseLeadTelID, QStringLiteral("92"));
}

// The agent picks a reply group and then replies with the mouse, one after
// another: each click on a reply puts its text into the typing box.
// The chat ended, the agent picks its classification with the mouse and the
// sub-classifications drop down: her first click on their box shows them.
TEST_F(ChatWrapUpTest, AClickOnTheSubClassificationAfterAPickShowsItsList)
{
    // The program's own style: its lists drop down below their box.
    ApplicationStyle::Install();
    Position().tChatState = CHAT_STATE_INCHAT;
    ASSERT_TRUE(chat->UpdateWindowInfo(0));
    QTest::mouseClick(View().imgChatViewDialHangUp, Qt::LeftButton);
    ASSERT_TRUE(Position().bInChatClassification);
    QComboBox *classification = View().cboChatViewClassClassificationValue;
    if (!classification->view()->isVisible())
        DroppedListClicks::ClickTheBox(classification);
    ASSERT_TRUE(WaitUntil([classification] { return classification->view()->isVisible(); }, 2000));
    DroppedListClicks::PickRow(classification, classification->findText(QStringLiteral("Atendimento")));
    ASSERT_EQ(classification->currentText(), QStringLiteral("Atendimento"));
    DroppedListClicks::ExpectTheFirstClickShowsTheDroppedList(View().cboChatViewClassSubClassificationValue);
}

TEST_F(ChatWrapUpTest, QuickRepliesArePickedWithTheMouseOneAfterAnother)
{
    MyGeneralDefaultResponseConf.vResponse = {
        {"g1", "Saudação", "m1", "Bom dia", "Bom dia, como posso ajudar?", "310", "Fila Chat", "N", "Y"},
        {"g1", "Saudação", "m2", "Boa tarde", "Boa tarde, posso ajudar?", "310", "Fila Chat", "N", "Y"}};
    MyGeneralDefaultResponseConf.nTotalResponse = 2;
    Position().bChatClassificationParametersSet = false;
    ASSERT_TRUE(chat->UpdateWindowInfo(0));
    QComboBox *groups = View().cboChatViewGroupResponseValue;
    QComboBox *replies = View().cboChatViewDefaultResponseValue;
    ASSERT_TRUE(groups->isVisible() && groups->isEnabled());
    const auto clickItem = [](QComboBox *box, const QString &sItem) {
        QAbstractItemView *list = box->view();
        if (!list->isVisible())
            QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(WaitUntil([list] { return list->isVisible(); }, 2000)) << sItem.toStdString();
        const int nRow = box->findText(sItem);
        ASSERT_GE(nRow, 0) << sItem.toStdString();
        const QPoint centre = list->visualRect(box->model()->index(nRow, 0)).center();
        QTest::mouseMove(list->viewport(), centre);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        ASSERT_TRUE(WaitUntil([list] { return !list->isVisible(); }, 2000)) << sItem.toStdString();
    };
    clickItem(groups, QStringLiteral("Saudação"));
    ASSERT_TRUE(replies->isEnabled());
    clickItem(replies, QStringLiteral("Bom dia"));
    EXPECT_EQ(View().rtfChatViewTextType->toPlainText(), QStringLiteral("Bom dia, como posso ajudar?\n"));
    clickItem(replies, QStringLiteral("Boa tarde"));
    EXPECT_EQ(View().rtfChatViewTextType->toPlainText(),
              QStringLiteral("Boa tarde, posso ajudar?\nBom dia, como posso ajudar?\n"));
}

// With the reply list closed and focused after a first reply, the agent
// reaches the second reply with the arrows or by typing its name, and takes
// it with Enter: only that reply goes into the typing box.
TEST_F(ChatWrapUpTest, AQuickReplyIsReachedWithTheKeysOnTheClosedListAndTakenByEnter)
{
    MyGeneralDefaultResponseConf.vResponse = {
        {"g1", "Saudação", "m1", "Bom dia", "Bom dia, como posso ajudar?", "310", "Fila Chat", "N", "Y"},
        {"g1", "Saudação", "m2", "Boa tarde", "Boa tarde, posso ajudar?", "310", "Fila Chat", "N", "Y"}};
    MyGeneralDefaultResponseConf.nTotalResponse = 2;
    // Each key goes where the desktop sends it: to the open list, else to the box.
    const auto press = [](QComboBox *box, const QList<QChar> &vKeys) {
        for (QChar key : vKeys) {
            QWidget *target = box->view()->isVisible() ? static_cast<QWidget *>(box->view()) : box;
            if (key == QChar(u'↓'))
                QTest::keyClick(target, Qt::Key_Down);
            else if (key == QChar(u'\r'))
                QTest::keyClick(target, Qt::Key_Return);
            else
                QTest::keyClick(target, key.toLatin1());
        }
    };
    const std::vector<std::pair<const char *, QList<QChar>>> vWays{{"arrows", {u'↓', u'↓'}},
                                                                   {"name typed", {u'b', u'o', u'a'}}};
    for (const auto &[sWay, vKeys] : vWays) {
        Position().bChatClassificationParametersSet = false;
        ASSERT_TRUE(chat->UpdateWindowInfo(0));
        View().rtfChatViewTextType->clear();
        QComboBox *groups = View().cboChatViewGroupResponseValue;
        QComboBox *replies = View().cboChatViewDefaultResponseValue;
        Choose(groups, QStringLiteral("Saudação"));
        // The group's replies drop down by themselves; the first is taken there.
        QAbstractItemView *list = replies->view();
        ASSERT_TRUE(WaitUntil([list] { return list->isVisible(); }, 2000)) << sWay;
        QTest::keyClick(list, Qt::Key_Home);
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_TRUE(WaitUntil([list] { return !list->isVisible(); }, 2000)) << sWay;
        ASSERT_EQ(View().rtfChatViewTextType->toPlainText(), QStringLiteral("Bom dia, como posso ajudar?\n")) << sWay;
        ASSERT_EQ(replies->currentIndex(), -1) << sWay;
        replies->setFocus();
        press(replies, vKeys + QList<QChar>{u'\r'});
        ASSERT_TRUE(WaitUntil([list] { return !list->isVisible(); }, 2000)) << sWay;
        EXPECT_EQ(View().rtfChatViewTextType->toPlainText(),
                  QStringLiteral("Boa tarde, posso ajudar?\nBom dia, como posso ajudar?\n"))
            << sWay;
    }
}

// Two lead chats in a row on the position: the phone chosen for the first
// call-back is not chosen for the second lead, whose save asks for one.
TEST_F(ChatWrapUpTest, ThePhoneChosenForOneLeadIsNotChosenForTheNextLeadOfThePosition)
{
    TChatControl &position = Position();
    ChatLeadPhonePanel &phones = *View().pnlChatViewClassClassificationPhone;
    LeadWrapUp(QStringLiteral("960001"), {{"91", "11988887770"}, {"911", "11988887771"}});
    QTest::mouseClick(phones.optLeadsPhone[1], Qt::LeftButton, {}, QPoint(5, phones.optLeadsPhone[1]->height() / 2));
    ASSERT_TRUE(phones.optLeadsPhone[1]->isChecked());
    QTest::mouseClick(View().cmdChatViewClassSave, Qt::LeftButton);
    ASSERT_FALSE(position.bInChatClassification);
    ASSERT_EQ(appointments.size(), 1);
    EXPECT_EQ(appointments[0].sUseLeadTelID, QStringLiteral("911"));
    // Nor do the hints of the first chat's choices stay on the lists.
    EXPECT_TRUE(View().cboChatViewClassClassificationValue->toolTip().isEmpty());
    EXPECT_TRUE(View().cboChatViewClassSubClassificationValue->toolTip().isEmpty());

    LeadWrapUp(QStringLiteral("960002"), {{"95", "11988887770"}, {"951", "11988887771"}});
    for (int nRow = 0; nRow < ChatLeadPhonePanel::nRows; ++nRow)
        EXPECT_FALSE(phones.optLeadsPhone[nRow]->isChecked()) << nRow;
    notifier->messages.clear();
    QTest::mouseClick(View().cmdChatViewClassSave, Qt::LeftButton);
    EXPECT_TRUE(position.bInChatClassification);
    EXPECT_EQ(appointments.size(), 1);
    ASSERT_FALSE(notifier->messages.isEmpty());
    EXPECT_TRUE(notifier->messages.constLast().sText.contains(QStringLiteral("9036 - ")))
        << notifier->messages.constLast().sText.toStdString();
}

// The next lead's phones cannot be read after a lead chat of the position
// was classified: a phone the agent types for it is added to that lead, not
// written over the id of the last lead's phone in the same row.
TEST_F(ChatWrapUpTest, APhoneTypedAfterTheNextLeadsPhonesFailedToReadIsAddedToThatLead)
{
    QList<QStringList> writes;
    TModuleHooks hooks;
    hooks.GetLeadPhoneList = [](const QString &, TGenericLeadsPhoneList &) { return false; };
    hooks.InsertLeadPhone = [&writes](const QString &sLead, const QString &, const QString &sPlace,
                                      const QString &sNumber, QString &sNewPhoneID) {
        writes.append({QStringLiteral("insert"), sLead, sPlace, sNumber});
        sNewPhoneID = QStringLiteral("999");
        return true;
    };
    hooks.UpdateLeadPhone = [&writes](const QString &sLead, const QString &sPhone, const QString &sNumber, bool) {
        writes.append({QStringLiteral("update"), sLead, sPhone, sNumber});
        return true;
    };
    SetModuleHooks(std::move(hooks));
    const auto restore = qScopeGuard([] { SetModuleHooks({}); });
    // "Retornar" lets the agent add and change the lead's phones.
    for (const int nColumn : {17, 18})
        MyClassificacaoConf.vClassificacao[nColumn][3] = QStringLiteral("Y");
    ChatLeadPhonePanel &phones = *View().pnlChatViewClassClassificationPhone;
    LeadWrapUp(QStringLiteral("960001"), {{"91", "11988887770"}, {"911", "11988887771"}});
    QTest::mouseClick(phones.optLeadsPhone[0], Qt::LeftButton, {}, QPoint(5, phones.optLeadsPhone[0]->height() / 2));
    QTest::mouseClick(View().cmdChatViewClassSave, Qt::LeftButton);
    ASSERT_FALSE(Position().bInChatClassification);

    LeadWrapUp(QStringLiteral("960002"), {});
    QLineEdit *phone = phones.txtLeadsInfoPhoneValue[0];
    EXPECT_EQ(QString(phone->text()).remove(QRegularExpression(QStringLiteral("\\D"))), QString());
    phone->setFocus();
    phone->setCursorPosition(0);
    QTest::keyClicks(phone, QStringLiteral("11977776666"));
    notifier->messages.clear();
    notifier->scriptedButtons = {6};
    QTest::mouseClick(phones.imgLeadsInfoPhoneSave[0], Qt::LeftButton);
    ASSERT_EQ(notifier->messages.size(), 1);
    EXPECT_TRUE(notifier->messages[0].sText.startsWith(QStringLiteral("9029 - "))) << notifier->messages[0].sText.toStdString();
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes[0], (QStringList{"insert", "960002", "1", "11977776666"}));
}

// The finish button asks about a lead phone changed but not saved; while
// the question is open the wrap-up's time runs out and classifies the chat.
// The answer classifies nothing a second time.
TEST_F(ChatWrapUpTest, AFinishAnsweredAfterTheWrapUpTimedOutClassifiesNothingMore)
{
    // "Retornar" lets the agent change the lead's phones.
    ChatClassificationQueue::SetCell(MyClassificacaoConf.vClassificacao, 18, 3, QStringLiteral("Y"));
    LeadWrapUp(QStringLiteral("960001"), {{"91", "11988887770"}});
    ChatLeadPhonePanel &phones = *View().pnlChatViewClassClassificationPhone;
    QLineEdit *phone = phones.txtLeadsInfoPhoneValue[0];
    ASSERT_TRUE(phone->isEnabled());
    phone->setFocus();
    phone->end(false);
    QTest::keyClick(phone, Qt::Key_Backspace);
    QTest::keyClicks(phone, QStringLiteral("9"));
    ASSERT_TRUE(phones.bPhoneChanged[0]);

    notifier->messages.clear();
    notifier->whileOpen = [this] { chat->ChatAutoClassification(0); };
    QTest::mouseClick(View().cmdChatViewClassSave, Qt::LeftButton);

    ASSERT_EQ(notifier->messages.size(), 1);
    EXPECT_TRUE(notifier->messages[0].sText.startsWith(QStringLiteral("9032 - ")));
    EXPECT_FALSE(Position().bInChatClassification);
    EXPECT_TRUE(TRunQuerySQLThread::WaitForAll(10000));
    EXPECT_EQ(CallsOf(QStringLiteral("spChatClassification_v4")).size(), 1);
}

// The finish button's check of the day's call-backs waits for the database;
// meanwhile the wrap-up's time runs out. The time-out waits for the finish,
// which stores the chat once, as the agent chose it, with one call-back, and
// ends the wrap-up; the time-out then finds nothing left to classify.
TEST_F(ChatWrapUpTest, AWrapUpTimingOutWhileTheFinishsCheckWaitsIsClassifiedOnceByTheFinish)
{
    bool bTimedOut = false;
    ChatDatebook::Install({[this](const TDatebookAppointment &appointment, bool) {
                               appointments.append(appointment);
                               return 0;
                           },
                           [this, &bTimedOut](const QDate &) {
                               if (!std::exchange(bTimedOut, true))
                                   EXPECT_FALSE(chat->ChatAutoClassification(0));
                               return 0;
                           },
                           [](const QDate &) { return 0; }, [](const QDate &, const QDate &) {}});
    QTest::mouseClick(View().imgChatViewDialHangUp, Qt::LeftButton);
    ASSERT_TRUE(Position().bInChatClassification);
    ChooseSubClassification(QStringLiteral("Retornar para mim"));
    PickInCalendar({Qt::Key_Left});
    notifier->messages.clear();

    QTest::mouseClick(View().cmdChatViewClassSave, Qt::LeftButton);

    EXPECT_TRUE(bTimedOut);
    EXPECT_TRUE(notifier->messages.isEmpty()) << notifier->messages.value(0).sText.toStdString();
    EXPECT_TRUE(TRunQuerySQLThread::WaitForAll(10000));
    const QList<QStringList> vStored = CallsOf(QStringLiteral("spChatClassification_v4"));
    EXPECT_EQ(vStored.size(), 1);
    EXPECT_EQ(vStored.value(0).value(8), QString::number(nWrapUpChatRow));
    EXPECT_EQ(appointments.size(), 1);
    EXPECT_FALSE(Position().bInChatClassification);
}

// The lead-phone panel of one position's wrap-up stays with that position:
// another position's tab hides it, its own tab brings it back.
TEST_F(ChatWrapUpTest, ALeadPhonePanelLeavesWithItsPositionAndComesBackWithIt)
{
    MyLoginConf.nChatSalasQde = 2;
    ASSERT_TRUE(chat->BuildTab_ChatViewDynamic(1));
    ClickTab(0);
    LeadWrapUp(QStringLiteral("960001"), {{"91", "11988887770"}});
    const ChatLeadPhonePanel &phones = *View().pnlChatViewClassClassificationPhone;

    ClickTab(1);
    ASSERT_EQ(chat->VisiblePosition(), 1);
    EXPECT_FALSE(phones.isVisible());
    ClickTab(0);
    ASSERT_EQ(chat->VisiblePosition(), 0);
    EXPECT_TRUE(phones.isVisible());
}

TEST_F(ChatWrapUpTest, ACustomersEditsAreStoredWhenAStepOfTheWrapUpFails)
{
    struct Case {
        const char *sName;
        bool bWrapUp;
        bool bThrows;
        int nCode;
    };
    const Case cases[] = {
        {"the finish button, the appointment failing unexpectedly", true, true, 0},
        {"the hang-up's own classification, the appointment refused", false, false, -2},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.sName);
        ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_core_contatos_chat_ctrl SET nome = TO_BASE64('Júlia') WHERE id = %1")
                             .arg(nWrapUpChatRow)));
        MyLoginConf.bChatPausaPosAtendimentoAct = test.bWrapUp;
        bDatebookThrows = test.bThrows;
        nDatebookCode = test.nCode;
        appointments.clear();
        Position().tChatState = CHAT_STATE_INCHAT;
        Position().bChatClassificationParametersSet = false;
        Position().nCtrlID = Position().nHistID = nWrapUpChatRow;
        Position().sQueueDesc = QStringLiteral("Fila Chat");
        Position().sQueueCod = QStringLiteral("310");
        ASSERT_TRUE(chat->UpdateWindowInfo(0));
        ASSERT_FALSE(Name()->isReadOnly());
        Name()->setText(QStringLiteral("Júlia O'Neil-Souza"));
        ChooseSubClassification(QStringLiteral("Retornar para mim"));

        QTest::mouseClick(View().imgChatViewDialHangUp, Qt::LeftButton);
        if (test.bWrapUp) {
            ASSERT_TRUE(Position().bInChatClassification);
            QTest::mouseClick(View().cmdChatViewClassSave, Qt::LeftButton);
        }

        EXPECT_EQ(appointments.size(), 1);
        EXPECT_FALSE(Position().bInChatClassification);
        EXPECT_EQ(Position().nHistID, -1);
        EXPECT_EQ(StoredName(), QStringLiteral("Júlia O'Neil-Souza"));
    }
}

} // namespace
