// Deleting the message the preview shows: asked first, the entry struck out
// and the event recorded only once the platform has deleted it.

#include "core/db/UnjournaledWrites.h"
#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/LoginConf.h"
#include "core/records/LoginGeneration.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "offline_messages/lists/ListView.h"
#include "offline_messages/lists/MessageRow.h"
#include "offline_messages/pool/PoolProcedure.h"
#include "offline_messages/pool/PoolTexts.h"
#include "offline_messages/preview/PreviewStatements.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "offline_messages/views/ViewTexts.h"
#include "core/util/BackgroundThreads.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace {

using namespace untOfflineMessagePoolTexts;

const QString sDeleteSender = QStringLiteral("TValidate.DeleteOfflineMessage");

// spMensageriaDelete: 0 once the platform deleted the message, -2 or -99 when not.
// A delete that finds no database is given up, not journaled: the agent is
// told it failed and no event records it, so a later replay must not delete
// the message behind the agent's back.
int RunDelete(const QString &sCtrlID, const QString &sHistID, const QString &sAgenteCod)
{
    const UnjournaledWrites unjournaled;
    // An empty id goes as an empty text, never as NULL.
    const auto text = [](const QString &sValue) { return sValue.isNull() ? QStringLiteral("") : sValue; };
    return CallPoolProcedure(QStringLiteral("DeleteOfflineMessage"), QStringLiteral("Trying to Insert."),
                             QStringLiteral("spMensageriaDelete"), {text(sCtrlID), text(sHistID), text(sAgenteCod)});
}

} // namespace

bool TValidateOfflineMessage::RefuseDeleted(const QString &sHandler)
{
    const QString sText = TextIn(untOfflineMessageViewTexts::MSG_8039, nLanguage);
    WriteLog(sHandler, LOG_TYPE_APP, LOG_LEVEL_WARNING, sText);
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sText, 2);
    // The way out follows once the refusal has been read: a balloon shown at
    // once would replace it. It belongs to this login, and waits behind a box.
    QTimer::singleShot(2000, QCoreApplication::instance(),
                       [nLogin = LoginGeneration::Current(),
                        sHint = TextIn(untOfflineMessageViewTexts::DELETED_HINT, nLanguage)] {
                           LoginGeneration::Deliver(nLogin, [sHint] {
                               TValidate::ShowTrayIconMessage(MSG_TRAYINFO, sHint, 5);
                           });
                       });
    return false;
}

bool TValidateOfflineMessage::DeleteMessageAsked(bool bDeleted)
{
    const QString sHandler = QStringLiteral("TfrmPrincipal.imgOfflineMessageListMessageDeleteClick");
    if (bDeleted)
        return RefuseDeleted(sHandler);
    // The question is about the message on show: a list read while the box
    // is open may put another message in its row, so it goes by its id.
    const QString sHistID = SelectedHistID();
    const QString sQuestion = TextIn(MSG_8038, nLanguage);
    WriteLog(sHandler, LOG_TYPE_APP, LOG_LEVEL_INTENSIVE, sQuestion);
    if (AskAppQuestion(sQuestion) != TAnswer::Yes)
        return false;
    const TOfflineMessage_List_OPT tList = MyAppControl.MyOfflineMessageInfo.tSelectedMessageList;
    if (DeleteMessage(SelectedPosition(tList), tList, sHistID))
        return true;
    TellDeleteFailed();
    return false;
}

void TValidateOfflineMessage::TellDeleteFailed()
{
    const QString sText = TextIn(MSG_8040, nLanguage);
    WriteLog(QStringLiteral("TfrmPrincipal.imgOfflineMessageListMessageDeleteClick"), LOG_TYPE_APP, LOG_LEVEL_ERROR, sText);
    TValidate::ShowTrayIconMessage(MSG_TRAYERROR, sText, 5);
}

bool TValidateOfflineMessage::DeleteMessage(int nSelectedMessagePos, TOfflineMessage_List_OPT tList, const QString &sHistID)
{
    const QString sMethod = QStringLiteral("DeleteMessage");
    return guarded<bool>(QStringLiteral("TValidateOfflineMessage.") + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod),
                         false, [&] {
        // Nothing is selected: nothing to delete, and no call with empty ids.
        const int nRow = RowOfMessage(tList, nSelectedMessagePos, sHistID);
        QStringList vRow;
        if (nRow < 0 || !ListRow(tList, nRow, vRow))
            return false;
        const QString sCtrlID = vRow.value(MessageRow::ctrl_cod).trimmed();
        const QString sMessage = sHistID.trimmed();
        WriteLog(sDeleteSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Before calling DeleteOfflineMessage process."));
        const quint64 nDeleteGeneration = Generation();
        RunInBackground([=, sAgenteCod = MyLoginConf.sAgenteCod, nLogin = LoginGeneration::Current()] {
            const int nCode = RunDelete(sCtrlID, sMessage, sAgenteCod);
            DeliverToOfflineDay(nLogin, nDeleteGeneration, [=](TValidateOfflineMessage &controller) {
                controller.DeleteFinished(tList, nRow, sCtrlID, sMessage, nCode);
            });
        });
        return true;
    });
}

void TValidateOfflineMessage::DeleteFinished(TOfflineMessage_List_OPT tList, int nRow, const QString &sCtrlID,
                                             const QString &sHistID, int nCode)
{
    WriteLog(sDeleteSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
             QStringLiteral("After calling DeleteOfflineMessage process. (Returned: ") + QString::number(nCode) +
                 QLatin1Char(')'));
    if (nCode != 0) {
        WriteLog(sDeleteSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, TextIn(MSG_3157, nLanguage) + QString::number(nCode));
        TellDeleteFailed();
        return;
    }
    WriteLog(sDeleteSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Success returned."));
    OfflineMessagePreviewReads::InsertOfflineMessageEvents(sCtrlID, sHistID, QStringLiteral("deleteMessage"), QString());
    // The agent may have moved on, or a read moved the message, while the
    // platform deleted it: the message itself is marked, found by its id.
    const int nFound = SetSharedMessageValue(tList, nRow, sHistID, MessageRow::deleted, QStringLiteral("Y"));
    if (nFound < 0)
        return;
    QStringList vShown;
    const bool bShown = MyAppControl.MyOfflineMessageInfo.tSelectedMessageList == tList && ShownMessageRow(vShown) &&
                        vShown.value(MessageRow::hist_cod).trimmed() == sHistID;
    if (OfflineMessageListView *view = CurrentOfflineMessageListView())
        view->MarkDeleted(tList, nFound, bShown);
}
