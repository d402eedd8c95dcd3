// The real program's start-up with a scripted chat agent: the PBX (a sipp
// peer of the driver's, from the PBX's address) announces a chat for room 1,
// the test writes the customer's messages as the chat platform would, and the
// agent answers with a text, a quick reply and a file, holds the chat for three
// seconds of the program's clock and ends it.
// Each step reached is printed as "STEP <name>", facts the test checks as
// "FACT <name> <value>", a message box as "BOX <text>", a step not reached in
// time as "STUCK <name>".
// Environment: KYTAGENT_HOME, KYT_SIPP_PORTS, KYT_CHAT_SHOTS (folder of the
// pictures), KYT_CHAT_ID (control and history id of the announced chat),
// KYT_CHAT_FILE (the file the agent attaches), KYT_CHAT_SCRIPT ("ring-timeout":
// the customer never writes and the agent waits until the chat is ended;
// "outgoing": the agent types KYT_CHAT_NUMBER and Enter, looks at another
// room while the customer answers, replies and ends it; "inactive":
// the agent answers the customer's first message and the customer goes silent;
// "two-chats": a second chat, KYT_CHAT_ID + 1, comes to the second room while
// the agent talks in the first, who opens the transfer panel there, closes
// it with Esc, opens it again and turns to the second chat; "transfer": the agent hands the chat to a
// free colleague from the transfer panel; "history": the agent opens an
// earlier chat of the customer from the history page's timeline;
// "lead-phones": the agent saves the customer's data and reviews the lead's
// phones from the classification panel; "integration": the chat's start
// integration writes KYT_CHAT_INTEGRATION_FILE; "hostile": the customer's name
// and the engine's field captions hold markup, KYT_CHAT_PROBE naming the
// picture one of them points at, and the agent ends the chat once it is shown;
// "appointment": the agent ends the chat and classifies it with the call-back
// of sub-classification KYT_CHAT_SUB on the day its calendar offers;
// "offer-held": the agent ends the chat and classifies it while the room's
// offer is held in the database, and the next chat is announced for the room;
// "summary": the customer leaves, the agent classifies the chat and reads
// today's Summary > Chat of the History;
// "timed-out-pick": the agent ends the chat, picks a classification with the
// mouse, leaves the sub-classification's list with Esc unpicked, tries to
// finish, and the wrap-up runs out; "held-delivery": the agent sends two
// messages once the file KYT_CHAT_GATE exists, while the test holds the
// message table, and a third once the customer's "Terceira" is shown).

#include "PbxAgent.h"
#include "SippProcess.h"
#include "SlowRunFactor.h"
#include "WorkingAgent.h"

#include "chat/messages/ChatSendRing.h"
#include "chat/positions/ValidateChat.h"
#include "chat/transfer/ChatTransferPanel.h"
#include "chat/transfer/ChatTransferTexts.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/TimerRecords.h"
#include "core/records/Translate.h"
#include "chat/view/pages/ChatHistoryPage.h"
#include "chat/view/panels/ChatLeadPhonePanel.h"
#include "chat/view/tab/ChatPositionView.h"
#include "core/db/DatabaseTarget.h"
#include "core/records/Variables.h"
#include "platform/os/Clock.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "platform/ui/controls/ServiceTimeline.h"
#include "support/HostileMarkupTexts.h"
#include "support/TableHold.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>

#include <chrono>
#include <memory>

namespace {

using DriverTools::Say;
using WorkingAgent::InState;

SippProcess *pbx = nullptr;

TChatControl &Chat()
{
    return MyAppControl.MyChatInfo.MyChatControl[0];
}

ChatPositionView *View()
{
    return ValidateChat ? ValidateChat->PositionView(0) : nullptr;
}

QString Conversation()
{
    return View() ? View()->rtfChatViewConversationText->toPlainText() : QString();
}

void ClickImage(IndexedImage *image)
{
    QTest::mouseClick(image, Qt::LeftButton);
}

// The chat is held for exactly this long on the program's clock, however long the
// pictures taken meanwhile last on a loaded machine.
constexpr int nHoldSeconds = 3;
QDateTime tHoldStart;

void HoldWithTheClockStopped()
{
    tHoldStart = QDateTime::currentDateTime();
    Clock::SetForTests([] { return tHoldStart; });
    ClickImage(View()->imgChatViewHold);
}

// Resumed when the stopped clock has moved on by the hold's length; from there it runs
// on with the machine's, never backwards.
void ResumeAfterTheHold()
{
    const QDateTime tResumed = tHoldStart.addSecs(nHoldSeconds);
    Clock::SetForTests([tResumed] { return tResumed; });
    ClickImage(View()->imgChatViewHold);
    const qint64 nOffsetMs = QDateTime::currentDateTime().msecsTo(tResumed);
    Clock::SetForTests([nOffsetMs] { return QDateTime::currentDateTime().addMSecs(nOffsetMs); });
}

// The main window in the agent's language, then the chat tab dressed in each language.
void Shots(const char *sStage)
{
    WorkingAgent::Shot("KYT_CHAT_SHOTS", QStringLiteral("Chat%1.png").arg(QString::fromLatin1(sStage)));
    QWidget *tab = frmPrincipal ? frmPrincipal->findChild<QWidget *>(QStringLiteral("tabChat")) : nullptr;
    // Before a chat comes the chat tab is not on screen.
    if (!tab || !tab->isVisible() || !ValidateChat)
        return;
    const int nAgentLanguage = nLanguage;
    const QDir folder(qEnvironmentVariable("KYT_CHAT_SHOTS"));
    for (const auto &[nShown, sName] : {std::pair{LANGUAGE_BR, "BR"}, {LANGUAGE_US, "US"}, {LANGUAGE_ES, "ES"}}) {
        nLanguage = nShown;
        ValidateChat->SetViewsLanguage();
        ValidateChat->ShowStateOnView(0);
        tab->grab().save(folder.filePath(QStringLiteral("ChatTab%1_%2.png").arg(QString::fromLatin1(sStage), sName)));
    }
    nLanguage = nAgentLanguage;
    ValidateChat->SetViewsLanguage();
    ValidateChat->ShowStateOnView(0);
}

// The chat status the occupancy read wrote for the colleague.
QString ColleagueChatStatus(const QString &sExtension)
{
    for (const QStringList &vRow : MyUserExtensionsListByTeamWithHas.vUsers)
        if (vRow.value(0).trimmed() == sExtension)
            return vRow.value(5);
    return {};
}

void SelectAndActivate(QComboBox *box, int nIndex)
{
    box->setCurrentIndex(nIndex);
    emit box->activated(nIndex);
}

// The agent picks a classification and its sub-classification on the panel, the lists' pop-ups closed.
void ChooseClassification(const QString &sClassification, const QString &sSub)
{
    QComboBox *classification = View()->cboChatViewClassClassificationValue;
    SelectAndActivate(classification, classification->findText(sClassification));
    classification->hidePopup();
    QComboBox *sub = View()->cboChatViewClassSubClassificationValue;
    sub->hidePopup();
    SelectAndActivate(sub, sub->findText(sSub));
    sub->hidePopup();
}

// The agent picks a classification and its sub-classification, writes a note and finishes.
void ClassifyFromThePanel()
{
    Say(QStringLiteral("FACT classifications %1").arg(View()->cboChatViewClassClassificationValue->count()));
    ChooseClassification(QStringLiteral("Atendimento Chat"), QStringLiteral("Resolvido no chat"));
    View()->memChatViewClassObservationValue->setPlainText(QStringLiteral("Pedido confirmado, cliente 'satisfeita' \\ 100%"));
    Shots("Classification");
    QTest::mouseClick(View()->cmdChatViewClassSave, Qt::LeftButton);
}

// Every position of the agent's three rooms is offered to the chat queues.
bool Offered()
{
    for (int n = 0; n < 3; ++n)
        if (MyAppControl.MyChatInfo.MyChatControl[n].tChatState != CHAT_STATE_REQUESTED)
            return false;
    return true;
}

// The chat of id KYT_CHAT_ID + nOffset (by default the room's number less one) announced for the room.
void AnnounceTheChat(int nRoom, int nOffset = -1)
{
    const QString sId =
        QString::number(qEnvironmentVariable("KYT_CHAT_ID").toLongLong() + (nOffset < 0 ? nRoom - 1 : nOffset));
    pbx->Start(QStringLiteral("new_chat.xml"),
               {QStringLiteral("-set"), QStringLiteral("agent"), MyLoginConf.sSipExten, QStringLiteral("-set"),
                QStringLiteral("room"), QString::number(nRoom), QStringLiteral("-set"), QStringLiteral("ctrl"), sId,
                QStringLiteral("-set"), QStringLiteral("hist"), sId, QStringLiteral("-set"), QStringLiteral("canal"),
                QStringLiteral("101"), QStringLiteral("127.0.0.1:%1").arg(MyLoginConf.nSipPort)});
}

void WriteAndSend()
{
    View()->rtfChatViewTextType->setPlainText(QStringLiteral("Vou verificar o pedido <b>P-77</b> agora."));
    QTest::mouseClick(View()->cmdChatViewSendMsg, Qt::LeftButton);
    // A quick reply of the queue's group, sent as it comes.
    SelectAndActivate(View()->cboChatViewGroupResponseValue, 0);
    SelectAndActivate(View()->cboChatViewDefaultResponseValue, 0);
    Say(QStringLiteral("FACT reply %1").arg(View()->rtfChatViewTextType->toPlainText().trimmed()));
    QTest::mouseClick(View()->cmdChatViewSendMsg, Qt::LeftButton);
    ClickImage(View()->imgChatViewAttachFile);
}

QFileDialog *FileDialog()
{
    auto *dialog = frmPrincipal ? frmPrincipal->findChild<QFileDialog *>(QStringLiteral("dlgChatSelectFile")) : nullptr;
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

IndexedImage *RoomTab(int nChatPos)
{
    return frmPrincipal ? frmPrincipal->findChild<IndexedImage *>(QStringLiteral("imgChatTabControl%1").arg(nChatPos))
                        : nullptr;
}

// A key pressed where the agent's focus is, or on the main window.
void PressKey(Qt::Key tKey)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == frmPrincipal ? focus : static_cast<QWidget *>(frmPrincipal), tKey);
}

// The chat's start integration writes its file; its line is read back.
std::vector<Step> IntegrationScript(std::vector<Step> vSteps)
{
    vSteps.resize(5);
    vSteps.back().act = [] {};
    const QString sFile = qEnvironmentVariable("KYT_CHAT_INTEGRATION_FILE");
    vSteps.push_back({"integrated", [sFile] { return QFile::exists(sFile); },
                      [sFile] {
                          QFile file(sFile);
                          if (file.open(QIODevice::ReadOnly))
                              Say(QStringLiteral("FACT integration %1").arg(QString::fromLocal8Bit(file.readAll()).trimmed()));
                      }});
    vSteps.push_back({"done", [] { return true; }, [] {}});
    return vSteps;
}

// The agent's chat started from the first room's view to the number given, the
// route list left as the program chose it; the customer answers while the
// agent looks at the second room, which is empty.
std::vector<Step> OutgoingScript(std::vector<Step> vSteps)
{
    vSteps.resize(3);
    vSteps.back().act = [] {
        WorkingAgent::Click("pnlCmdChat");
        const auto *route = WorkingAgent::Control<QComboBox>("cboChatRoute");
        Say(QStringLiteral("FACT route %1").arg(route ? route->currentText() : QStringLiteral("none")));
        Shots("Available");
        // The dial pad open, its look in each language; then the agent types the number and presses Enter.
        ClickImage(View()->imgChatViewDialPad);
        Shots("DialPad");
        ClickImage(View()->imgChatViewDialPad);
        ClickImage(View()->imgChatViewRoute);
        Shots("Route");
        ClickImage(View()->imgChatViewRoute);
        QComboBox *number = View()->cboChatViewNumber;
        frmPrincipal->activateWindow();
        QTest::mouseClick(number->lineEdit(), Qt::LeftButton);
        number->setFocus();
        QTest::keyClicks(number, qEnvironmentVariable("KYT_CHAT_NUMBER"));
        Say(QStringLiteral("FACT typed %1").arg(number->currentText()));
        QTest::keyClick(number, Qt::Key_Return);
    };
    vSteps.push_back({"dialed", [] { return Chat().tChatState == CHAT_STATE_INCHAT && Chat().nHistID > 0; },
                      [] {
                          Say(QStringLiteral("FACT number-box [%1]").arg(View()->cboChatViewNumber->currentText()));
                          ClickImage(RoomTab(1));
                      }});
    // With one chat in progress, the customer's answer brings its room back into view.
    vSteps.push_back({"replied",
                      [] { return View()->isVisible() && Conversation().contains(QStringLiteral("Recebi")); },
                      [] {
                          Say(QStringLiteral("FACT conversation %1").arg(Conversation().simplified()));
                          Say(QStringLiteral("FACT shown-tab %1").arg(RoomTab(0)->ImageIndex()));
                          Shots("Outgoing");
                          View()->rtfChatViewTextType->setPlainText(QStringLiteral("Seu pedido sai hoje."));
                          QTest::mouseClick(View()->cmdChatViewSendMsg, Qt::LeftButton);
                          ClickImage(View()->imgChatViewDialHangUp);
                      }});
    vSteps.push_back({"wrap-up",
                      [] { return Chat().bInChatClassification && ValidateChat->MySendMsgFifo->Count() == 0; },
                      [] { Say(QStringLiteral("FACT ended-state %1").arg(Chat().tChatState)); }});
    vSteps.push_back({"done", [] { return true; }, [] {}});
    return vSteps;
}

// The chat taken, the customer's first message answered, then nothing from the customer.
std::vector<Step> InactiveScript(std::vector<Step> vSteps)
{
    vSteps.resize(5);
    vSteps.back().ready = [] {
        return Chat().tChatState == CHAT_STATE_INCHAT && Conversation().contains(QStringLiteral("pedido"));
    };
    vSteps.back().act = [] {
        View()->rtfChatViewTextType->setPlainText(QStringLiteral("Pode me dizer o número do pedido?"));
        QTest::mouseClick(View()->cmdChatViewSendMsg, Qt::LeftButton);
    };
    vSteps.push_back({"ended", [] { return Chat().bInChatClassification && ValidateChat->MySendMsgFifo->Count() == 0; },
                      [] { Say(QStringLiteral("FACT conversation %1").arg(Conversation().simplified())); }});
    vSteps.push_back({"done", [] { return true; }, [] {}});
    return vSteps;
}

// A second chat comes to the second room while the agent talks in the first;
// the customer there writes, and only the second room's tab shows it.
std::vector<Step> TwoChatsScript(std::vector<Step> vSteps)
{
    vSteps.resize(5);
    vSteps.back().act = [] { AnnounceTheChat(2); };
    vSteps.push_back({"second-ringing", [] { return MyAppControl.MyChatInfo.MyChatControl[1].tChatState == CHAT_STATE_RINGING; },
                      [] { Say(QStringLiteral("FACT shown %1").arg(ValidateChat->VisiblePosition())); }});
    vSteps.push_back({"second-talking",
                      [] {
                          return MyAppControl.MyChatInfo.MyChatControl[1].tChatState == CHAT_STATE_INCHAT &&
                                 MyAppControl.MyChatInfo.MyChatViewDynamic[1].bAlert;
                      },
                      [] {
                          Say(QStringLiteral("FACT shown %1").arg(ValidateChat->VisiblePosition()));
                          Say(QStringLiteral("FACT tabs %1 %2").arg(RoomTab(0)->ImageIndex()).arg(RoomTab(1)->ImageIndex()));
                          Shots("TabAlerts");
                          ClickImage(View()->imgChatViewTransfer);
                      }});
    // Esc closes the transfer panel the agent opened for the first chat.
    vSteps.push_back({"transfer-open", [] { return ValidateChat->TransferPanel()->isVisible(); },
                      [] { PressKey(Qt::Key_Escape); }});
    vSteps.push_back({"esc-closed", [] { return !ValidateChat->TransferPanel()->isVisible(); },
                      [] {
                          Say(QStringLiteral("FACT esc-panel %1").arg(ValidateChat->TransferPanel()->Position()));
                          ClickImage(View()->imgChatViewTransfer);
                      }});
    // Opened again and a colleague chosen, the agent turns to the second chat and presses the panel's button.
    vSteps.push_back({"colleague-chosen",
                      [] {
                          const ChatTransferPanel *panel = ValidateChat->TransferPanel();
                          return panel->Position() == 0 && panel->cboChatTransferExten->findData(QStringLiteral("2")) >= 0;
                      },
                      [] {
                          ChatTransferPanel *panel = ValidateChat->TransferPanel();
                          QComboBox *colleagues = panel->cboChatTransferExten;
                          SelectAndActivate(colleagues, colleagues->findData(QStringLiteral("2")));
                          ClickImage(RoomTab(1));
                          Say(QStringLiteral("FACT switched-panel %1 %2")
                                  .arg(panel->Position())
                                  .arg(panel->isVisible()));
                          panel->cmdChatTransfer->click();
                          Say(QStringLiteral("FACT first-state %1").arg(Chat().tChatState));
                      }});
    vSteps.push_back({"second-shown", [] { return ValidateChat->VisiblePosition() == 1; },
                      [] {
                          Say(QStringLiteral("FACT tabs %1 %2").arg(RoomTab(0)->ImageIndex()).arg(RoomTab(1)->ImageIndex()));
                          Say(QStringLiteral("FACT second %1").arg(ValidateChat->PositionView(1)->rtfChatViewConversationText->toPlainText().simplified()));
                      }});
    vSteps.push_back({"done", [] { return true; }, [] {}});
    return vSteps;
}

// The chat taken, then handed to the colleague "Ana Agente", free on the chat dashboard.
std::vector<Step> TransferScript(std::vector<Step> vSteps)
{
    vSteps.resize(5);
    vSteps.back().act = [] { ClickImage(View()->imgChatViewTransfer); };
    vSteps.push_back({"transfer-listed",
                      [] {
                          const ChatTransferPanel *panel = ValidateChat->TransferPanel();
                          const int nIndex = panel->cboChatTransferExten->findData(QStringLiteral("2"));
                          return panel->Position() == 0 && nIndex >= 0 &&
                                 ColleagueChatStatus(QStringLiteral("2")) == Tr(untChatTransferTexts::STATUS_AVAILABLE);
                      },
                      [] {
                          ChatTransferPanel *panel = ValidateChat->TransferPanel();
                          QComboBox *colleagues = panel->cboChatTransferExten;
                          QStringList vQueues;
                          for (int n = 0; n < panel->cboChatTransferQueue->count(); ++n)
                              vQueues.append(panel->cboChatTransferQueue->itemText(n));
                          Say(QStringLiteral("FACT queues %1").arg(vQueues.join(QLatin1Char('|'))));
                          SelectAndActivate(colleagues, colleagues->findData(QStringLiteral("2")));
                          Shots("Transfer");
                          QTest::mouseClick(panel->cmdChatTransfer, Qt::LeftButton);
                      }});
    vSteps.push_back({"transferred",
                      [] { return Chat().tChatState != CHAT_STATE_INCHAT && ValidateChat->MySendMsgFifo->Count() == 0; },
                      [] {
                          Say(QStringLiteral("FACT panel %1").arg(ValidateChat->TransferPanel()->Position()));
                          Say(QStringLiteral("FACT transferred-state %1").arg(Chat().tChatState));
                      }});
    vSteps.push_back({"done", [] { return true; }, [] {}});
    return vSteps;
}

ChatHistoryPage &HistoryPage()
{
    return *View()->pnlChatViewInfoHistory;
}

// The chat taken; its history page lists the customer's earlier chats and a
// click on the earlier chat's bar shows its conversation.
std::vector<Step> HistoryScript(std::vector<Step> vSteps)
{
    vSteps.resize(5);
    vSteps.back().act = [] {};
    vSteps.push_back({"history-built",
                      [] {
                          return !HistoryPage().pnlChatViewInfoHistoryScroll->isHidden() &&
                                 !Chat().MyGenericCustomerHistory.MyChatCustomerHistory.bUpdating;
                      },
                      [] {
                          QStringList vCodes;
                          for (const QStringList &vRow : Chat().MyGenericCustomerHistory.MyChatCustomerHistory.vServices)
                              vCodes.append(vRow.value(0));
                          Say(QStringLiteral("FACT history-chats %1").arg(vCodes.join(QLatin1Char('|'))));
                          ClickImage(View()->imgChatViewHistory);
                          ServiceTimeline *timeline = HistoryPage().Controls().tlnMainGeneral;
                          const int nRow = static_cast<int>(vCodes.indexOf(QStringLiteral("0088000001")));
                          for (int n = 0; n < timeline->BarCount(); ++n)
                              if (nRow >= 0 && timeline->BarAt(n).nTag == nRow) {
                                  // Where the agent sees the bar.
                                  QTest::mouseClick(timeline, Qt::LeftButton, {}, timeline->BarPosition(n));
                              }
                      }});
    vSteps.push_back({"past-conversation",
                      [] {
                          return HistoryPage().rtfChatViewInfoHistoryText->toPlainText().contains(
                              QStringLiteral("Atendimento encerrado."));
                      },
                      [] {
                          Say(QStringLiteral("FACT past %1").arg(
                              HistoryPage().rtfChatViewInfoHistoryText->toPlainText().simplified()));
                          Shots("HistoryConversation");
                      }});
    vSteps.push_back({"done", [] { return true; }, [] {}});
    return vSteps;
}

ChatLeadPhonePanel &LeadPhones()
{
    return *View()->pnlChatViewClassClassificationPhone;
}

// The numbers the panel's rows show, up to the last one that shows any.
QString PhoneRows()
{
    QStringList vRows;
    for (const QLineEdit *edit : LeadPhones().txtLeadsInfoPhoneValue)
        vRows.append(edit->text().remove(QRegularExpression(QStringLiteral("[^0-9]"))));
    while (!vRows.isEmpty() && vRows.constLast().isEmpty())
        vRows.removeLast();
    return vRows.join(QLatin1Char('|'));
}

void TypeInto(QLineEdit *edit, const QString &sText)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, sText);
}

// The question the next click asks is answered Yes, before the steps' poll
// answers it with its first button.
void AnswerYesSoon()
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(window);
            if (!box || !box->isVisible() || !box->button(QMessageBox::Yes))
                continue;
            Say(QStringLiteral("BOX ") + box->text().replace(QLatin1Char('\n'), QLatin1Char(' ')));
            timer->stop();
            timer->deleteLater();
            box->button(QMessageBox::Yes)->click();
            return;
        }
    });
    timer->start(5);
}

// A chat of a lead: the agent edits and saves the customer's data from the
// customer-data page, then reviews the lead's phones from the classification
// panel: a new phone added in the first free row and the first phone removed.
std::vector<Step> LeadPhonesScript(std::vector<Step> vSteps)
{
    vSteps.resize(5);
    vSteps.back().act = [] {
        QTest::mouseClick(View()->vMenuEntries[1], Qt::LeftButton);
        auto slot = [](int nSlot) { return View()->MyGenericMainCustomerInfoFields[static_cast<std::size_t>(nSlot)]; };
        QTest::mouseClick(slot(26), Qt::LeftButton);
        TypeInto(qobject_cast<QLineEdit *>(slot(17)), QStringLiteral("Julia O'Neil-Souza \\ 100% _x"));
        TypeInto(qobject_cast<QLineEdit *>(slot(23)), QStringLiteral("PED-77"));
        Shots("CustomerDataEdited");
        QTest::mouseClick(slot(27), Qt::LeftButton);
        Say(QStringLiteral("FACT saved-name %1").arg(Chat().sName));
        Say(QStringLiteral("FACT lead-phones %1").arg(PhoneRows()));
        ChooseClassification(QStringLiteral("Telefones do Lead"), QStringLiteral("Revisar telefones"));
    };
    vSteps.push_back({"phones-open", [] { return LeadPhones().isVisible(); },
                      [] {
                          const int nFree = Chat().MyChatLeadsPhoneList.nTotalLeadsPhoneList;
                          TypeInto(LeadPhones().txtLeadsInfoPhoneValue[static_cast<std::size_t>(nFree)],
                                   QStringLiteral("11955554444"));
                          AnswerYesSoon();
                          ClickImage(LeadPhones().imgLeadsInfoPhoneSave[static_cast<std::size_t>(nFree)]);
                      }});
    vSteps.push_back({"phone-added", [] { return PhoneRows().contains(QStringLiteral("11955554444")); },
                      [] {
                          Say(QStringLiteral("FACT lead-phones %1").arg(PhoneRows()));
                          const std::size_t nAdded = static_cast<std::size_t>(PhoneRows().count(QLatin1Char('|')));
                          Say(QStringLiteral("FACT added-id %1").arg(
                              Chat().MyChatLeadsPhoneList.vLeadsPhoneListValue[nAdded].value(0)));
                          AnswerYesSoon();
                          ClickImage(LeadPhones().imgLeadsInfoPhoneRemove[0]);
                      }});
    vSteps.push_back({"phone-removed", [] { return PhoneRows().startsWith(QLatin1Char('|')); },
                      [] {
                          Say(QStringLiteral("FACT lead-phones %1").arg(PhoneRows()));
                          Shots("LeadPhonesReviewed");
                      }});
    vSteps.push_back({"done", [] { return true; }, [] {}});
    return vSteps;
}

// The chat of a customer whose name and field captions hold markup (fields 2
// on, one text each): how they show, then the chat ended from the view.
std::vector<Step> HostileScript(std::vector<Step> vSteps)
{
    vSteps.resize(5);
    vSteps.back().act = [] {
        const QStringList vTexts = HostileMarkupTexts(qEnvironmentVariable("KYT_CHAT_PROBE"));
        Say(QStringLiteral("FACT markup-labels [%1]").arg(LabelsReadingAsMarkup().join(QLatin1Char(' '))));
        int nAsWritten = 0;
        for (qsizetype n = 0; n < vTexts.size(); ++n) {
            const QLabel *caption = View()->lblChatViewAdditionalFieldDesc[static_cast<std::size_t>(n + 1)];
            if (!caption->isHidden() && caption->textFormat() == Qt::PlainText &&
                caption->text() == vTexts[n].left(255))
                ++nAsWritten;
        }
        Say(QStringLiteral("FACT captions-as-written %1").arg(nAsWritten));
        Say(QStringLiteral("FACT name %1").arg(View()->lblChatViewInfoNameValue->text()));
        Shots("HostileCustomer");
        QTest::mouseClick(View()->vMenuEntries[1], Qt::LeftButton);
        Shots("HostileCustomerData");
        ClickImage(View()->imgChatViewDialHangUp);
    };
    vSteps.push_back({"wrap-up", [] { return Chat().bInChatClassification && ValidateChat->MySendMsgFifo->Count() == 0; },
                      [] {}});
    vSteps.push_back({"done", [] { return true; }, [] {}});
    return vSteps;
}

// The agent opens a list with a click, unless it opened by itself, and takes
// the item with the arrow keys and Enter.
void ChooseByKeys(QComboBox *box, const QString &sItem)
{
    QAbstractItemView *list = box->view();
    if (!list->isVisible())
        QTest::mouseClick(box, Qt::LeftButton);
    const int nRow = box->findText(sItem);
    QTest::keyClick(list, Qt::Key_Home);
    for (int n = 0; n < nRow; ++n)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
}

// The chat ended by the agent and classified with the call-back of the
// sub-classification KYT_CHAT_SUB, whose only kind of appointment comes
// chosen and whose calendar the agent answers with Enter on the day it offers.
std::vector<Step> AppointmentScript(std::vector<Step> vSteps)
{
    vSteps.resize(5);
    vSteps.back().act = [] { ClickImage(View()->imgChatViewDialHangUp); };
    vSteps.push_back({"wrap-up", [] { return Chat().bInChatClassification && ValidateChat->MySendMsgFifo->Count() == 0; },
                      [] { QTest::mouseClick(View()->cboChatViewClassClassificationValue, Qt::LeftButton); }});
    vSteps.push_back({"classifications-open",
                      [] { return View()->cboChatViewClassClassificationValue->view()->isVisible(); },
                      [] { ChooseByKeys(View()->cboChatViewClassClassificationValue, QStringLiteral("Atendimento Chat")); }});
    vSteps.push_back({"sub-classifications-open",
                      [] { return View()->cboChatViewClassSubClassificationValue->view()->isVisible(); },
                      [] { ChooseByKeys(View()->cboChatViewClassSubClassificationValue, qEnvironmentVariable("KYT_CHAT_SUB")); }});
    vSteps.push_back({"calendar-open", [] { return View()->calChatViewClassScheduleDateValue->isVisible(); },
                      [] {
                          Say(QStringLiteral("FACT schedule %1").arg(View()->cboChatViewClassScheduleValue->currentText()));
                          auto *days = View()->calChatViewClassScheduleDateValue->findChild<QAbstractItemView *>();
                          QTest::keyClick(days, Qt::Key_Return);
                      }});
    vSteps.push_back({"date-picked", [] { return !View()->calChatViewClassScheduleDateValue->isVisible(); },
                      [] {
                          Say(QStringLiteral("FACT date %1").arg(View()->txtChatViewClassScheduleDateValue->text()));
                          Shots("Appointment");
                          QTest::mouseClick(View()->cmdChatViewClassSave, Qt::LeftButton);
                      }});
    vSteps.push_back({"classified", [] { return !Chat().bInChatClassification; },
                      [] {
                          Say(QStringLiteral("FACT classified-state %1").arg(Chat().tChatState));
                          Say(QStringLiteral("FACT status %1").arg(View()->lblChatViewInfoStatus->text()));
                      }});
    vSteps.push_back({"done", [] { return true; }, [] {}});
    return vSteps;
}

// The Summary's chat page of the main window: its counters grid and its list.
QTableWidget *SummaryGrid(const char *sName)
{
    auto *grid = WorkingAgent::Control<QTableWidget>(sName);
    return grid && grid->isEnabled() ? grid : nullptr;
}

QString Cell(const QTableWidget *grid, int nRow, int nColumn)
{
    const QTableWidgetItem *item = grid->item(nRow, nColumn);
    return item ? item->text() : QString();
}

// The list's row of the chat, its cells under the titles given, joined by "|"; empty while not listed.
QString ListedChat(const QStringList &vTitles)
{
    const QTableWidget *list = SummaryGrid("grdHistorySummaryServiceHistoryChat");
    if (!list)
        return {};
    QList<int> vColumns;
    int nCode = -1;
    for (int c = 0; c < list->columnCount(); ++c) {
        const QString sTitle = list->horizontalHeaderItem(c) ? list->horizontalHeaderItem(c)->text() : QString();
        if (sTitle == QStringLiteral("Código"))
            nCode = c;
    }
    for (const QString &sTitle : vTitles)
        for (int c = 0; c < list->columnCount(); ++c)
            if (list->horizontalHeaderItem(c) && list->horizontalHeaderItem(c)->text() == sTitle)
                vColumns.append(c);
    const QString sCode = QStringLiteral("%1").arg(qEnvironmentVariable("KYT_CHAT_ID").toLongLong(), 10, 10, QLatin1Char('0'));
    for (int r = 0; nCode >= 0 && r < list->rowCount(); ++r) {
        if (Cell(list, r, nCode) != sCode)
            continue;
        QStringList vCells;
        for (int c : vColumns)
            vCells.append(Cell(list, r, c));
        return vCells.join(QLatin1Char('|'));
    }
    return {};
}

// The customer leaves the chat (the test records it as the platform does); the
// agent classifies it, opens Self management > History and, with presses at
// the window, searches today's summary and turns to its chat page.
std::vector<Step> SummaryScript(std::vector<Step> vSteps)
{
    vSteps.resize(5);
    vSteps.back().act = [] {};
    vSteps.push_back({"wrap-up", [] { return Chat().bInChatClassification && ValidateChat->MySendMsgFifo->Count() == 0; },
                      ClassifyFromThePanel});
    vSteps.push_back({"classified", [] { return !Chat().bInChatClassification; },
                      [] { PbxAgent::OpenMenuItem("mniHistory"); }});
    vSteps.push_back({"opened", [] { return PbxAgent::PageShown("tabHistory", "pgcHistory", "tabHistorySummary"); },
                      [] { DriverTools::ClickAtTheWindow(WorkingAgent::Control("imgHistoryGeneralHistorySearch")); }});
    vSteps.push_back({"search-open", [] { return WorkingAgent::Control("cmdHistorySummaryHistorySearchExec")->isVisible(); },
                      [] { DriverTools::ClickAtTheWindow(WorkingAgent::Control("cmdHistorySummaryHistorySearchExec")); }});
    vSteps.push_back({"searched",
                      [] {
                          return SummaryGrid("grdHistorySummaryHistoryChat") &&
                                 SummaryGrid("grdHistorySummaryHistoryChat")->rowCount() == 5 &&
                                 !ListedChat({QStringLiteral("Código")}).isEmpty();
                      },
                      [] { DriverTools::ClickAtTheWindow(WorkingAgent::Control("lblHistorySummaryHistoryChat")); }});
    vSteps.push_back({"chat-page",
                      [] {
                          const auto *pages = WorkingAgent::Control<QTabWidget>("pgcHistorySummaryHistory");
                          return pages && pages->currentWidget() &&
                                 pages->currentWidget()->objectName() == QLatin1String("tabHistorySummaryHistoryChat");
                      },
                      [] {
                          const QTableWidget *counters = SummaryGrid("grdHistorySummaryHistoryChat");
                          // Column 1 is the total: row 2 the count of chats, row 4 their talk time.
                          Say(QStringLiteral("FACT chat-counters ") + Cell(counters, 2, 1) + QLatin1Char('|') +
                              Cell(counters, 4, 1));
                          Say(QStringLiteral("FACT chat-row ") +
                              ListedChat({QStringLiteral("Classificação"), QStringLiteral("Sub-Classificação"),
                                          QStringLiteral("Observação")}));
                          WorkingAgent::Shot("KYT_CHAT_SHOTS", QStringLiteral("ChatSummary.png"));
                      }});
    vSteps.push_back({"done", [] { return true; }, [] {}});
    return vSteps;
}

// A click on the item of the box's open list, where the agent sees it.
void ClickListItem(QComboBox *box, const QString &sItem)
{
    QAbstractItemView *list = box->view();
    DriverTools::ClickAtTheWindow(list->viewport(), list->visualRect(box->model()->index(box->findText(sItem), 0)).center());
}

// The first room's wrap-up runs out at the main timer's next tick.
void WrapUpRunsOut()
{
    TControlTimer &timer = MyMainTimer.MyControlTimer;
    timer.bChatAfterAnswerPauseEnabled[0] = false;
    timer.nChatLastClassAutoTimeOut[0] = 1;
    timer.bChatLastClassAutoTimeOutEnabled[0] = true;
}

// The chat ended by the agent, a classification picked with the mouse and the
// sub-classification's list the program drops down closed with Esc unpicked;
// the agent's finish is refused, then the wrap-up runs out.
std::vector<Step> TimedOutPickScript(std::vector<Step> vSteps)
{
    vSteps.resize(5);
    vSteps.back().act = [] { ClickImage(View()->imgChatViewDialHangUp); };
    vSteps.push_back({"wrap-up", [] { return Chat().bInChatClassification && ValidateChat->MySendMsgFifo->Count() == 0; },
                      [] { DriverTools::ClickAtTheWindow(View()->cboChatViewClassClassificationValue); }});
    vSteps.push_back({"classifications-open",
                      [] { return View()->cboChatViewClassClassificationValue->view()->isVisible(); },
                      [] { ClickListItem(View()->cboChatViewClassClassificationValue, QStringLiteral("Atendimento Chat")); }});
    vSteps.push_back({"sub-classifications-dropped",
                      [] { return View()->cboChatViewClassSubClassificationValue->view()->isVisible(); },
                      [] {
                          QComboBox *sub = View()->cboChatViewClassSubClassificationValue;
                          QTest::keyClick(sub->view()->window()->windowHandle(), Qt::Key_Escape);
                          Say(QStringLiteral("FACT picked %1|%2|%3")
                                  .arg(View()->cboChatViewClassClassificationValue->currentText(), sub->currentText())
                                  .arg(sub->view()->isVisible()));
                          DriverTools::ClickAtTheWindow(View()->cmdChatViewClassSave);
                      }});
    vSteps.push_back({"refused", [] { return Chat().bInChatClassification && !QApplication::activeModalWidget(); },
                      [] { WrapUpRunsOut(); }});
    vSteps.push_back({"classified", [] { return !Chat().bInChatClassification; },
                      [] { Say(QStringLiteral("FACT classified-state %1").arg(Chat().tChatState)); }});
    vSteps.push_back({"done", [] { return true; }, [] {}});
    return vSteps;
}

std::unique_ptr<TableHold> offerGate;

// The agent ends the chat and classifies it while another session holds the
// writes of the rooms' offers (the test's gate behind spChatRequest), and the
// PBX announces the next chat, KYT_CHAT_ID + 1, for the same room meanwhile.
// The hold is let go once that chat rings, or a while after the PBX was
// answered when it never does.
std::vector<Step> OfferHeldScript(std::vector<Step> vSteps)
{
    vSteps.resize(4);
    vSteps.push_back({"in-chat", [] { return Chat().tChatState == CHAT_STATE_INCHAT; },
                      [] { ClickImage(View()->imgChatViewDialHangUp); }});
    vSteps.push_back({"wrap-up", [] { return Chat().bInChatClassification && ValidateChat->MySendMsgFifo->Count() == 0; },
                      [] {
                          offerGate = std::make_unique<TableHold>(DatabaseTarget::Of(TARGET_DATABASE_MASTER),
                                                                  QStringLiteral("tovi_dev_chat_offer_gate"),
                                                                  std::chrono::milliseconds(SlowRunScaled(15000)));
                          Say(QStringLiteral("FACT held %1").arg(offerGate->Held()));
                          AnnounceTheChat(1, 1);
                          ClassifyFromThePanel();
                      }});
    auto answered = std::make_shared<QElapsedTimer>();
    vSteps.push_back({"let-go",
                      [answered] {
                          if (!answered->isValid() && pbx->Outcome() != QLatin1String("running"))
                              answered->start();
                          if (Chat().tChatState != CHAT_STATE_RINGING && !(answered->isValid() && answered->elapsed() > 3000))
                              return false;
                          offerGate->Release();
                          return true;
                      },
                      [] {}});
    vSteps.push_back({"settled", [] { return !Chat().bInChatClassification; },
                      [] { Say(QStringLiteral("FACT room %1 %2").arg(Chat().nHistID).arg(Chat().tChatState)); }});
    vSteps.push_back({"done", [] { return true; }, [] {}});
    return vSteps;
}

// The agent sends a message, then another, while the test holds the chat's
// message table (gate KYT_CHAT_GATE) and the customer's second message is
// written under the hold; once the customer's third, written after the
// release, is shown, the agent answers it.
std::vector<Step> HeldDeliveryScript(std::vector<Step> vSteps)
{
    vSteps.resize(5);
    vSteps.back().ready = [] {
        return Chat().tChatState == CHAT_STATE_INCHAT && Conversation().contains(QStringLiteral("primeira"));
    };
    vSteps.back().act = [] {};
    const auto send = [](const QString &sText) {
        View()->rtfChatViewTextType->setPlainText(sText);
        QTest::mouseClick(View()->cmdChatViewSendMsg, Qt::LeftButton);
    };
    vSteps.push_back({"held", [] { return QFile::exists(qEnvironmentVariable("KYT_CHAT_GATE")); },
                      [send] {
                          send(QStringLiteral("Um momento, por favor."));
                          send(QStringLiteral("Estou verificando o pedido."));
                          Say(QStringLiteral("FACT waiting %1").arg(ValidateChat->MySendMsgFifo->Count()));
                      }});
    vSteps.push_back({"after-release", [] { return Conversation().contains(QStringLiteral("Terceira")); },
                      [send] { send(QStringLiteral("Pronto, o pedido sai hoje.")); }});
    vSteps.push_back({"stored", [] { return ValidateChat->MySendMsgFifo->Count() == 0; },
                      [] { Say(QStringLiteral("FACT conversation %1").arg(Conversation().simplified())); }});
    vSteps.push_back({"done", [] { return true; }, [] {}});
    return vSteps;
}

// The chat announced and left ringing until the program ends it.
std::vector<Step> RingTimeOutScript(std::vector<Step> vSteps)
{
    vSteps.resize(4);
    vSteps.back().act = [] {};
    vSteps.push_back({"rang-out", [] { return Chat().tChatState != CHAT_STATE_RINGING; },
                      [] { Say(QStringLiteral("FACT ended-state %1").arg(Chat().tChatState)); }});
    vSteps.push_back({"done", [] { return true; }, [] {}});
    return vSteps;
}

std::vector<Step> Script()
{
    return {
        {"login-window", [] { return DriverTools::ShownWindow("frmLogin") != nullptr; },
         [] { DriverTools::LogIn("frmLogin", "pnlLogin", QStringLiteral("conversa"), QStringLiteral("Agente1#2026")); }},
        {"registered",
         [] {
             const TPauseControl &pause = MyAppControl.MyPauseControl;
             return WorkingAgent::MainWindow() && InState(STATE_ONLINE) && pause.tState == PAUSE_PAUSED &&
                    Clock::Now() > pause.tStart.addSecs(pause.tPauseMinTime);
         },
         [] {
             Say(QStringLiteral("FACT paused-state %1").arg(Chat().tChatState));
             WorkingAgent::Click("imgPauseControl");
         }},
        {"available", [] { return MyAppControl.MyPauseControl.tState == PAUSE_UNPAUSED && Offered(); },
         [] { AnnounceTheChat(1); }},
        // The room may ring before sipp has read the program's answer and ended: the PBX's side is
        // waited for too, so its outcome is what the PBX was answered, not how quick sipp was.
        {"ringing", [] { return Chat().tChatState == CHAT_STATE_RINGING && pbx->Outcome() != QLatin1String("running"); },
         [] {
             Say(QStringLiteral("FACT pbx %1").arg(pbx->Outcome()));
             Say(QStringLiteral("FACT flash %1").arg(MyWindowComponentInfo.nFlashWindowActive));
             Shots("Ringing");
         }},
        {"talking",
         [] { return Chat().tChatState == CHAT_STATE_INCHAT && Conversation().contains(QStringLiteral("quinta")); },
         [] {
             Say(QStringLiteral("FACT conversation %1").arg(Conversation().simplified()));
             Say(QStringLiteral("FACT name %1").arg(View()->lblChatViewInfoNameValue->text()));
             Shots("Talking");
             WriteAndSend();
         }},
        {"file-dialog", [] { return FileDialog() != nullptr; },
         [] {
             // The agent types the file's path into the name box and presses Enter.
             auto *name = FileDialog()->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
             name->setText(qEnvironmentVariable("KYT_CHAT_FILE"));
             QTest::keyClick(name, Qt::Key_Return);
         }},
        {"sent",
         [] {
             return !FileDialog() && ValidateChat->MySendMsgFifo->Count() == 0 &&
                    Conversation().contains(QStringLiteral("Anexo"));
         },
         [] {
             Shots("Sent");
             HoldWithTheClockStopped();
         }},
        {"held", [] { return Chat().bInHold; },
         [] {
             Say(QStringLiteral("FACT hold-image %1").arg(View()->imgChatViewHold->ImageIndex()));
             Shots("Held");
             ResumeAfterTheHold();
         }},
        {"resumed", [] { return !Chat().bInHold; },
         [] {
             Say(QStringLiteral("FACT hold-image %1").arg(View()->imgChatViewHold->ImageIndex()));
             ClickImage(View()->imgChatViewDialHangUp);
         }},
        {"wrap-up", [] { return Chat().bInChatClassification && ValidateChat->MySendMsgFifo->Count() == 0; },
         [] {
             Say(QStringLiteral("FACT ended-state %1").arg(Chat().tChatState));
             Shots("WrapUp");
             // The lead's phones beside the classification, as a lead's chat opens them.
             View()->pnlChatViewClassClassificationPhone->show();
             View()->pnlChatViewClassClassificationPhone->raise();
             Shots("LeadPhones");
             View()->pnlChatViewClassClassificationPhone->hide();
             // The 360 view and the browser pages of the position, from the right bar.
             ClickImage(View()->imgChatViewHistory);
             Say(QStringLiteral("FACT pages %1").arg(View()->pgcChatViewInfo->currentIndex()));
             Shots("History");
             ClickImage(View()->imgChatViewBrowser);
             Say(QStringLiteral("FACT pages %1").arg(View()->pgcChatViewInfo->currentIndex()));
             Shots("Browser");
             ClickImage(View()->imgChatViewMain);
             Say(QStringLiteral("FACT pages %1").arg(View()->pgcChatViewInfo->currentIndex()));
             ClassifyFromThePanel();
         }},
        {"classified", [] { return !Chat().bInChatClassification; },
         [] {
             Say(QStringLiteral("FACT classified-state %1").arg(Chat().tChatState));
             Say(QStringLiteral("FACT reset-conversation [%1]").arg(Conversation()));
         }},
        {"done", [] { return true; }, [] {}},
    };
}

void StartDriving()
{
    pbx = new SippProcess(QStringLiteral(KYT_CHAT_SCENARIOS), DriverTools::FirstSippPort());
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
        offerGate.reset();
        delete pbx;
    });
    const QString sScript = qEnvironmentVariable("KYT_CHAT_SCRIPT");
    std::vector<Step> vSteps = Script();
    if (sScript == QLatin1String("ring-timeout"))
        vSteps = RingTimeOutScript(std::move(vSteps));
    else if (sScript == QLatin1String("outgoing"))
        vSteps = OutgoingScript(std::move(vSteps));
    else if (sScript == QLatin1String("inactive"))
        vSteps = InactiveScript(std::move(vSteps));
    else if (sScript == QLatin1String("two-chats"))
        vSteps = TwoChatsScript(std::move(vSteps));
    else if (sScript == QLatin1String("transfer"))
        vSteps = TransferScript(std::move(vSteps));
    else if (sScript == QLatin1String("history"))
        vSteps = HistoryScript(std::move(vSteps));
    else if (sScript == QLatin1String("lead-phones"))
        vSteps = LeadPhonesScript(std::move(vSteps));
    else if (sScript == QLatin1String("integration"))
        vSteps = IntegrationScript(std::move(vSteps));
    else if (sScript == QLatin1String("hostile"))
        vSteps = HostileScript(std::move(vSteps));
    else if (sScript == QLatin1String("appointment"))
        vSteps = AppointmentScript(std::move(vSteps));
    else if (sScript == QLatin1String("offer-held"))
        vSteps = OfferHeldScript(std::move(vSteps));
    else if (sScript == QLatin1String("summary"))
        vSteps = SummaryScript(std::move(vSteps));
    else if (sScript == QLatin1String("timed-out-pick"))
        vSteps = TimedOutPickScript(std::move(vSteps));
    else if (sScript == QLatin1String("held-delivery"))
        vSteps = HeldDeliveryScript(std::move(vSteps));
    RunSteps(std::move(vSteps), 100, [] {
        Say(QStringLiteral("FACT stuck state=%1 hold=%2 class=%3 pbx=%4 dialog=%5 waiting=%6 %7")
                .arg(Chat().tChatState)
                .arg(Chat().bInHold)
                .arg(Chat().bInChatClassification)
                .arg(pbx->Outcome())
                .arg(FileDialog() != nullptr)
                .arg(ValidateChat ? ValidateChat->MySendMsgFifo->Count() : -1)
                .arg(Conversation().right(300).simplified()));
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
