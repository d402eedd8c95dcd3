// The real program's start-up with the agent caixa on its event loop: it logs
// in, leaves the login pause, opens the offline-message module, starts one refresh cycle of the
// stock the way the main timer does, waits for the messages it pulled from
// the pool, replies to the newest one with a copy and a file chosen in the
// file dialog, looks for the reply in the Out list, then replies to the
// other pulled message, whose send the database refuses.
// Each step reached is printed as "STEP <name>", what it saw as "FACT <name>
// <value>"; a message box as "BOX <text>".
// Environment: KYTAGENT_HOME (the program folder), KYT_DRIVER_SCREENSHOT
// (the folder of the pictures), KYT_DRIVER_LANGUAGE (BR, US or ES, in the
// pictures' names), KYT_DRIVER_REPLY and KYT_DRIVER_REFUSED (the hist ids of
// the pulled messages to reply to), KYT_DRIVER_CC, KYT_DRIVER_BODY (what the
// agent types) and KYT_DRIVER_ATTACHMENT (the file to attach).

#include "DriverScript.h"
#include "DriverTools.h"
#include "OfflineDriving.h"

#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "offline_messages/lists/MessageRow.h"
#include "offline_messages/pool/OfflineMessageStock.h"
#include "offline_messages/tab/list/MessageEntry.h"
#include "offline_messages/tab/compose/MessageViewTab.h"
#include "ui/shell/timers/TimerOperations.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using DriverTools::Child;
using DriverTools::Say;
using DriverTools::ShownWindow;
using OfflineDriving::Env;
using OfflineDriving::Fact;
using OfflineDriving::InRowOf;
using OfflineDriving::Info;
using OfflineDriving::ShownEntry;
using OfflineDriving::ShownViewTab;

void Shot(const char *sName)
{
    OfflineDriving::Shot("OfflineReply", sName);
}

// The hist ids of the Out list's rows of a conversation.
QStringList OutRowsOf(const QString &sCtrlID)
{
    QStringList vHist;
    for (int r = 0; r < Info().nTotalMessagesListOut && r < Info().vMessagesListOut.size(); ++r)
        if (Info().vMessagesListOut.at(r).value(MessageRow::ctrl_cod) == sCtrlID)
            vHist.append(Info().vMessagesListOut.at(r).value(MessageRow::hist_cod));
    return vHist;
}

template <typename T>
T *InTab(const char *sName)
{
    MessageViewTab *view = ShownViewTab();
    return view ? view->findChild<T *>(QString::fromLatin1(sName)) : nullptr;
}

QFileDialog *ShownFileDialog()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QFileDialog *>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// The attachment's entry in the file dialog's list or detail view, whichever
// shows, once the folder is read.
QRect AttachmentInDialog(QFileDialog *dialog, QAbstractItemView *&view)
{
    view = nullptr;
    auto *files = dialog ? dialog->findChild<QFileSystemModel *>() : nullptr;
    if (!files)
        return {};
    for (const char *sName : {"listView", "treeView"})
        if (auto *shown = dialog->findChild<QAbstractItemView *>(QString::fromLatin1(sName)); shown && shown->isVisible())
            view = shown;
    // The dialog shows the files through its proxy (the agent's language).
    QModelIndex file = files->index(Env("KYT_DRIVER_ATTACHMENT"));
    if (QAbstractProxyModel *proxy = dialog->proxyModel())
        file = proxy->mapFromSource(file);
    return view ? view->visualRect(file) : QRect();
}

void SelectIn(const QString &sHistID)
{
    QTest::mouseClick(ShownEntry("pnlOfflineMessageListInListToday", InRowOf(sHistID)), Qt::LeftButton, {}, QPoint(5, 5));
}

// Key by key; a character without a key of its own (an accented letter)
// arrives as the keyboard layout sends it, as the text of an unknown key.
void Type(QWidget *widget, const QString &sText)
{
    for (const QChar ch : sText) {
        if (ch.unicode() < 0x80)
            QTest::keyClick(widget, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Types the copy and the text, opens the classification section, picks the classifications with the
// keyboard and opens the file dialog.
void WriteReply()
{
    Type(InTab<QLineEdit>("txtOfflineMessageViewDest2Value"), Env("KYT_DRIVER_CC"));
    auto *body = InTab<QPlainTextEdit>("memOfflineMessageViewMessageValue");
    body->moveCursor(QTextCursor::Start);
    Type(body, Env("KYT_DRIVER_BODY"));
    QTest::mouseClick(InTab<QToolButton>("pnlOfflineMessageViewClassificationCollapsed"), Qt::LeftButton);
    QTest::keyClick(InTab<QComboBox>("cboOfflineMessageViewClassificationValue"), Qt::Key_Down);
    QTest::keyClick(InTab<QComboBox>("cboOfflineMessageViewSubClassificationValue"), Qt::Key_Down);
    QTest::mouseClick(InTab<QToolButton>("imgOfflineMessageViewAttach"), Qt::LeftButton);
}

// What the open tab holds, under the name's prefix.
void TellTab(const char *sPrefix)
{
    const QString sPrefixText = QString::fromLatin1(sPrefix);
    const auto tell = [&](const char *sName, const QString &sValue) {
        Fact((sPrefixText + QString::fromLatin1(sName)).toLatin1().constData(), sValue);
    };
    tell("cc", InTab<QLineEdit>("txtOfflineMessageViewDest2Value")->text());
    tell("subject", InTab<QLineEdit>("txtOfflineMessageViewSubjectValue")->text());
    tell("body", InTab<QPlainTextEdit>("memOfflineMessageViewMessageValue")->toPlainText().replace(u'\n', u'|'));
    tell("class", InTab<QComboBox>("cboOfflineMessageViewClassificationValue")->currentText());
    tell("files", ShownViewTab()->Files().NewPaths().join(u'|'));
}

// Chooses the attachment in the file dialog with the mouse and presses its Open button.
std::vector<Step> ChooseFile(const char *sDialog, const char *sChosen)
{
    return {
        {sDialog,
         [] {
             QAbstractItemView *list = nullptr;
             if (auto *dialog = ShownFileDialog(); dialog && dialog->directory() != QFileInfo(Env("KYT_DRIVER_ATTACHMENT")).dir())
                 dialog->setDirectory(QFileInfo(Env("KYT_DRIVER_ATTACHMENT")).dir());
             return !AttachmentInDialog(ShownFileDialog(), list).isEmpty();
         },
         [] {
             QAbstractItemView *list = nullptr;
             const QRect place = AttachmentInDialog(ShownFileDialog(), list);
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
         }},
        {sChosen, [] { return ShownFileDialog() && ShownFileDialog()->selectedFiles() == QStringList{Env("KYT_DRIVER_ATTACHMENT")}; },
         [] {
             auto *buttons = ShownFileDialog()->findChild<QDialogButtonBox *>();
             QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
         }},
    };
}

std::vector<Step> Script()
{
    std::vector<Step> vSteps = {
        {"login-window", [] { return ShownWindow("frmLogin") != nullptr; },
         [] { DriverTools::LogIn("frmLogin", "pnlLogin", QStringLiteral("caixa"), QStringLiteral("Agente1#2026")); }},
    };
    // The pool serves no agent in a pause: the agent leaves the login pause first.
    for (Step &step : OfflineDriving::LeaveLoginPauseAndOpenTheModule())
        vSteps.push_back(std::move(step));
    const std::vector<Step> vLists = {
        {"lists", [] { return !Info().bUpdatingListIn && !Info().bUpdatingListOut && Info().nTotalMessagesListIn > 0; },
         [] {
             OfflineDriving::OpenGroup("In", "Today");
             Fact("stock", QString::number(MyLoginConf.nMensageriaEstoqueMin));
             Fact("pending", QString::number(OfflineMessageStock::CountPending(Info().vMessagesListIn, Info().nTotalMessagesListIn)));
             Fact("listed-before", InRowOf(Env("KYT_DRIVER_REPLY")) < 0 ? QStringLiteral("no") : QStringLiteral("yes"));
             // What the main timer runs when the module's refresh interval is up.
             Fact("cycle", CurrentTimerOperations().StartOfflineMessageAutoRefresh() ? QStringLiteral("started")
                                                                                     : QStringLiteral("refused"));
         }},
        {"pulled",
         [] {
             return Info().tGettingMoreStep == OFFLINEMESSAGE_GETTINGMORE_NONE && !Info().bUpdatingListIn &&
                    InRowOf(Env("KYT_DRIVER_REPLY")) >= 0 && InRowOf(Env("KYT_DRIVER_REFUSED")) >= 0 &&
                    ShownEntry("pnlOfflineMessageListInListToday", InRowOf(Env("KYT_DRIVER_REPLY")));
         },
         [] {
             Fact("requested", QString::number(Info().nLastCountRequest));
             Shot("Pulled");
             SelectIn(Env("KYT_DRIVER_REPLY"));
         }},
        {"selected", [] { return Info().nSelectedMessageInPos == InRowOf(Env("KYT_DRIVER_REPLY")); },
         [] { DriverTools::Click("frmPrincipal", "imgOfflineMessageListMessageReply"); }},
        {"replying", [] { return ShownViewTab() != nullptr; }, WriteReply},
    };
    vSteps.insert(vSteps.end(), vLists.begin(), vLists.end());
    for (Step &step : ChooseFile("file-dialog", "file-chosen"))
        vSteps.push_back(std::move(step));
    const std::vector<Step> vRest = {
        {"attached", [] { return !ShownFileDialog() && ShownViewTab() && ShownViewTab()->Files().Count() == 1; },
         [] {
             Shot("Attachments");
             QTest::mouseClick(InTab<QToolButton>("imgOfflineMessageViewMain"), Qt::LeftButton);
             Shot("Compose");
             TellTab("sent-");
             QTest::mouseClick(InTab<QToolButton>("imgOfflineMessageViewSend"), Qt::LeftButton);
         }},
        // The tab closes once the message is stored; the one-second timer then reads the Out list again.
        {"sent",
         [] {
             return !ShownViewTab() && !Info().bReadyToReadAfterSendListOut && !Info().bUpdatingListOut &&
                    !OutRowsOf(Info().vMessagesListIn.value(InRowOf(Env("KYT_DRIVER_REPLY"))).value(MessageRow::ctrl_cod))
                         .isEmpty();
         },
         [] {
             const QString sCtrl = Info().vMessagesListIn.value(InRowOf(Env("KYT_DRIVER_REPLY"))).value(MessageRow::ctrl_cod);
             Fact("out", OutRowsOf(sCtrl).join(u','));
             DriverTools::Click("frmPrincipal", "imgOfflineMessageListOut");
             Shot("OutList");
             DriverTools::Click("frmPrincipal", "imgOfflineMessageListIn");
         }},
        {"in-again", [] { return ShownEntry("pnlOfflineMessageListInListToday", InRowOf(Env("KYT_DRIVER_REFUSED"))); },
         [] { SelectIn(Env("KYT_DRIVER_REFUSED")); }},
        {"selected-refused", [] { return Info().nSelectedMessageInPos == InRowOf(Env("KYT_DRIVER_REFUSED")); },
         [] { DriverTools::Click("frmPrincipal", "imgOfflineMessageListMessageReply"); }},
        {"replying-refused", [] { return ShownViewTab() != nullptr; }, WriteReply},
    };
    vSteps.insert(vSteps.end(), vRest.begin(), vRest.end());
    for (Step &step : ChooseFile("file-dialog-refused", "file-chosen-refused"))
        vSteps.push_back(std::move(step));
    vSteps.push_back({"attached-refused",
                      [] { return !ShownFileDialog() && ShownViewTab() && ShownViewTab()->Files().Count() == 1; },
                      [] {
                          QTest::mouseClick(InTab<QToolButton>("imgOfflineMessageViewMain"), Qt::LeftButton);
                          TellTab("typed-");
                          QTest::mouseClick(InTab<QToolButton>("imgOfflineMessageViewSend"), Qt::LeftButton);
                          Fact("sending", InTab<QToolButton>("imgOfflineMessageViewSend")->isEnabled()
                                              ? QStringLiteral("no")
                                              : QStringLiteral("yes"));
                      }});
    // Refused, the tab takes input again with what was written.
    vSteps.push_back({"refused",
                      [] { return ShownViewTab() && InTab<QToolButton>("imgOfflineMessageViewSend")->isEnabled(); },
                      [] {
                          TellTab("kept-");
                          Shot("Refused");
                      }});
    vSteps.push_back({"finished", [] { return true; }, [] {}});
    return vSteps;
}

void SayShownWindows()
{
    OfflineDriving::SayShownWindows();
    Say(QStringLiteral("STATE getting-more %1, in %2 rows, reply row %3 (entry %4), refused row %5, selected %6")
            .arg(Info().tGettingMoreStep)
            .arg(Info().nTotalMessagesListIn)
            .arg(InRowOf(Env("KYT_DRIVER_REPLY")))
            .arg(ShownEntry("pnlOfflineMessageListInListToday", InRowOf(Env("KYT_DRIVER_REPLY"))) ? 1 : 0)
            .arg(InRowOf(Env("KYT_DRIVER_REFUSED")))
            .arg(Info().nSelectedMessageInPos));
}

void StartDriving()
{
    RunSteps(Script(), 100, SayShownWindows);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
