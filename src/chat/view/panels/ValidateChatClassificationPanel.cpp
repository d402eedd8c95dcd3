// The classification panel of a position: filled when the chat starts, then
// a cascade from classification to sub-classification, kind of appointment,
// date and time, and the finish button.
#include "chat/positions/ValidateChat.h"

#include "chat/calls/ChatClassificationTexts.h"
#include "chat/calls/ChatDatebook.h"
#include "chat/positions/ChatPositionRecords.h"
#include "chat/positions/ValidateChatGuard.h"
#include "chat/view/panels/ChatLeadPhonePanel.h"
#include "chat/view/tab/ChatPositionView.h"
#include "core/log/AppMessage.h"
#include "core/records/ConfigLists.h"
#include "core/records/Translate.h"
#include "core/util/time/ClassificationDates.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "platform/ui/controls/DroppedList.h"
#include "ui/shell/timers/TimerOperations.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace untChatClassificationTexts;

namespace {

// A look-up that returns any other number of values is treated as failed; the highest position
// read below is 12, the last of the thirteen.
constexpr int nScheduleParams = 13;
// The scheduling parameters read here, by position.
constexpr int S_INTERVAL = 0;
// Read here as "Y" for both kinds of appointment, "E" for the specific one, "G" for the group one
// and "N" for none.
constexpr int S_SCHEDULE = 1;
constexpr int S_ADD_PHONE = 4;
constexpr int S_CHANGE_PHONE = 5;
// When this reads "MAXIMO", the date from S_INTERVAL is the latest day that may be chosen.
constexpr int S_INTERVAL_KIND = 8;
// A switch, with its number in the next parameter; both matter only for kind "E".
constexpr int S_EVENT_LIMIT = 11;
constexpr int S_EVENT_LIMIT_COUNT = 12;

QString Handler(const char *sName)
{
    return QStringLiteral("TfrmPrincipal.") + QString::fromLatin1(sName);
}

// The log and the tray get separate texts, so the log can carry the look-up's parameters while the
// agent sees a plain message.
void Notice(const QString &sSender, int nLogType, const QString &sLogged, const QString &sShown)
{
    WriteLog(sSender, nLogType, LOG_LEVEL_WARNING, sLogged);
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sShown, nTrayNoticeSeconds);
}

// A look-up of the classification tree that found nothing.
void LookUpFailed(const char *sHandler, const QStringList &vUsed)
{
    Notice(Handler(sHandler), LOG_TYPE_APP, Tr(MSG_9003) + vUsed.join(QStringLiteral(", ")), Tr(MSG_9004));
}

// Signals are blocked so that refilling a list does not run its change handler and reset the
// levels below it. The index goes back to -1 because a combo box selects its first item when items
// are added to an empty list, and the agent has to choose.
void Fill(QComboBox *list, const QStringList &vItems)
{
    const QSignalBlocker block(list);
    list->clear();
    list->addItems(vItems);
    TUtil::SetComboDropDownWidth(list);
    list->setCurrentIndex(-1);
}

void DropDown(QComboBox *list)
{
    // A list on a panel that is not showing is left closed, since its popup would have nothing to
    // stand under.
    if (list->isVisible())
        DroppedList::Open(list);
}

// The 13 scheduling parameters of the chosen sub-classification; empty when the look-up fails.
QStringList ScheduleParams(const QString &sQueue, const ChatPositionView &view)
{
    // Depends on the classification and sub-classification now chosen in the view. The result has
    // either all 13 values or none, so callers test for empty and then read by position.
    QStringList vParams;
    TUtil::GetQueueClassificationParams(1, 2, sQueue, view.cboChatViewClassClassificationValue->currentText(),
                                        view.cboChatViewClassSubClassificationValue->currentText(), vParams);
    return vParams.size() == nScheduleParams ? vParams : QStringList();
}

// Returns date and time to their closed state, which also keeps them out of the request, since
// PanelClassificationRequest reads them only while the date is enabled.
void ResetDateAndTime(ChatPositionView &view)
{
    for (QLineEdit *edit : {view.txtChatViewClassScheduleDateValue, view.txtChatViewClassScheduleTimeValue}) {
        edit->setEnabled(false);
        edit->clear();
    }
    // AcceptedDate is the text a refused date falls back to. It is cleared with the edit so that a
    // date from an earlier choice cannot return.
    view.txtChatViewClassScheduleDateValue->setProperty("AcceptedDate", QString());
    view.calChatViewClassScheduleDateValue->hide();
}

// The hint of a closed list: the chosen item, with the configured hint of that item under it.
void ShowChoiceHint(QComboBox *list, int nLevel)
{
    // A hint is shown as the item, a colon, an empty line and the configured text; an item without
    // a hint shows its own name.
    if (list->currentIndex() < 0) {
        list->setToolTip(QString());
        return;
    }
    QString sHint;
    TUtil::GetHintClassificationParams(nLevel, list->currentText(), sHint);
    list->setToolTip(sHint.trimmed().isEmpty() ? list->currentText()
                                               : list->currentText() + QStringLiteral(":\r\n\r\n") + sHint.trimmed());
}

} // namespace

// Answers false when a look-up for the chat's queue finds nothing. A false over the response
// groups comes after the classification list and panel were already opened, and they stay open.
bool TValidateChat::FillChatClassifications(int nChatPos, ChatPositionView &view)
{
    const TChatControl &chat = ChatPosition(nChatPos);
    const QString sUsed = QStringLiteral("1, 2, ") + chat.sQueueDesc;
    // With this setting on the list is not filled here; it is enabled below only if it already
    // holds items.
    if (!MyLoginConf.bChatClassificacaoAutoAct) {
        QStringList vClassifications;
        TUtil::GetQueueClassificationParams(1, 2, chat.sQueueDesc, QString(), QString(), vClassifications);
        if (vClassifications.isEmpty()) {
            Notice(ChatSender("EnableClassification"), LOG_TYPE_VALIDATE, Tr(untTranslate::MSG_9001) + sUsed, Tr(MSG_9002));
            return false;
        }
        Fill(view.cboChatViewClassClassificationValue, vClassifications);
    }
    view.cboChatViewClassClassificationValue->setEnabled(view.cboChatViewClassClassificationValue->count() > 0);
    view.pnlChatViewClassification->setEnabled(true);
    QComboBox *groups = view.cboChatViewGroupResponseValue;
    // Both response lists are emptied before anything is looked up, so none of the previous chat's
    // groups remain if this returns early.
    for (QComboBox *list : {groups, view.cboChatViewDefaultResponseValue}) {
        list->setEnabled(false);
        list->clear();
    }
    // Having no default responses configured is not a failure: the groups stay closed and the chat
    // goes on.
    if (MyGeneralDefaultResponseConf.nTotalResponse <= 0)
        return true;
    QStringList vGroups;
    TUtil::GetOfflineMessageDefaultResponseParams(1, 2, chat.sQueueDesc, QString(), QString(), vGroups);
    if (vGroups.isEmpty()) {
        Notice(ChatSender("EnableClassification"), LOG_TYPE_VALIDATE, Tr(untTranslate::MSG_9001) + sUsed, Tr(MSG_9002));
        return false;
    }
    Fill(groups, vGroups);
    groups->setEnabled(groups->count() > 0);
    return true;
}

// The top of the cascade. Everything below the classification is closed and emptied first, so a
// failed look-up leaves no choice from the previous classification behind.
void TValidateChat::cboChatViewClassClassificationValueChange(int nChatPos)
{
    guarded(Handler("cboChatViewClassClassificationValueChange"), LOG_TYPE_APP,
            duringProcess(QStringLiteral("cboChatViewClassClassificationValueChange")), false, [&] {
        ChatPositionView *view = PositionView(nChatPos);
        // The handler does nothing while its own list is disabled, so changes made to a closed
        // panel do not start the cascade.
        if (!view || !view->cboChatViewClassClassificationValue->isEnabled())
            return false;
        QComboBox *subClassifications = view->cboChatViewClassSubClassificationValue;
        subClassifications->setEnabled(false);
        Fill(subClassifications, {});
        QComboBox *schedule = view->cboChatViewClassScheduleValue;
        schedule->setEnabled(false);
        Fill(schedule, {});
        // Fill blocks the schedule list's signals, so its change handler does not run and the date
        // and time must be reset directly.
        ResetDateAndTime(*view);
        view->SetLeadPhoneActions(false, 0, {});
        const QString sQueue = ChatPosition(nChatPos).sQueueDesc;
        const QString sClassification = view->cboChatViewClassClassificationValue->currentText();
        // With the choice taken away the look-up is skipped, and the sub-classification list stays
        // empty and closed without a warning.
        if (view->cboChatViewClassClassificationValue->currentIndex() >= 0) {
            QStringList vSubClassifications;
            TUtil::GetQueueClassificationParams(1, 2, sQueue, sClassification, QString(), vSubClassifications);
            if (vSubClassifications.isEmpty()) {
                LookUpFailed("cboChatViewClassClassificationValueChange",
                             {QStringLiteral("1"), QStringLiteral("2"), sQueue, sClassification});
                return false;
            }
            Fill(subClassifications, vSubClassifications);
        }
        subClassifications->setToolTip(QString());
        if (subClassifications->count() > 0) {
            subClassifications->setEnabled(true);
            // Opens the next list at once so the agent can go on choosing.
            DropDown(subClassifications);
        }
        return true;
    });
}

// Reads the parameters of the chosen sub-classification, applies what they allow on the lead's
// phones, and offers the kinds of appointment they permit.
void TValidateChat::cboChatViewClassSubClassificationValueChange(int nChatPos)
{
    guarded(Handler("cboChatViewClassSubClassificationValueChange"), LOG_TYPE_APP,
            duringProcess(QStringLiteral("cboChatViewClassSubClassificationValueChange")), false, [&] {
        ChatPositionView *view = PositionView(nChatPos);
        if (!view || !view->cboChatViewClassSubClassificationValue->isEnabled())
            return false;
        QComboBox *schedule = view->cboChatViewClassScheduleValue;
        schedule->setEnabled(false);
        Fill(schedule, {});
        ResetDateAndTime(*view);
        // An emptied choice ends here, after the levels below it have been closed.
        if (view->cboChatViewClassSubClassificationValue->currentIndex() < 0)
            return true;
        const TChatControl &chat = ChatPosition(nChatPos);
        const QStringList vParams = ScheduleParams(chat.sQueueDesc, *view);
        if (vParams.isEmpty()) {
            LookUpFailed("cboChatViewClassSubClassificationValueChange",
                         {QStringLiteral("1"), QStringLiteral("2"), chat.sQueueDesc,
                          view->cboChatViewClassClassificationValue->currentText(),
                          view->cboChatViewClassSubClassificationValue->currentText()});
            return false;
        }
        // Comes before the test on the kinds, because a sub-classification without appointments
        // may still allow work on the phones.
        SetChatLeadPhoneActions(nChatPos, vParams);
        const QString sKinds = vParams.value(S_SCHEDULE).trimmed();
        if (sKinds != QStringLiteral("Y") && sKinds != QStringLiteral("E") && sKinds != QStringLiteral("G"))
            return true;
        {
            // The items carry the kind's code, which the classification stores, whatever the language.
            const QSignalBlocker block(schedule);
            // "Y" passes both tests and gets two items, "E" gets only the specific one and "G"
            // only the group one.
            if (sKinds != QStringLiteral("G"))
                schedule->addItem(Tr(KIND_SPECIFIC), QStringLiteral("E"));
            if (sKinds != QStringLiteral("E"))
                schedule->addItem(Tr(KIND_GROUP), QStringLiteral("G"));
            // Adding to an empty list has selected the first item; this takes the selection back
            // while signals are still blocked, so a later choice of that item counts as a change.
            schedule->setCurrentIndex(-1);
        }
        // Must come before the selection below, because cboChatViewClassScheduleValueChange
        // ignores a disabled list.
        schedule->setEnabled(true);
        // A single kind is chosen for the agent. The blocker is gone by now, so going from -1 to 0
        // emits the change signal; with two kinds the list is opened instead.
        if (schedule->count() == 1)
            schedule->setCurrentIndex(0);
        else
            DropDown(schedule);
        return true;
    });
}

// Proposes a date from the sub-classification and a time, opens both edits, and shows the
// calendar.
void TValidateChat::cboChatViewClassScheduleValueChange(int nChatPos)
{
    guarded(Handler("cboChatViewClassScheduleValueChange"), LOG_TYPE_APP,
            duringProcess(QStringLiteral("cboChatViewClassScheduleValueChange")), false, [&] {
        ChatPositionView *view = PositionView(nChatPos);
        if (!view || !view->cboChatViewClassScheduleValue->isEnabled())
            return false;
        ResetDateAndTime(*view);
        if (view->cboChatViewClassScheduleValue->currentIndex() < 0)
            return true;
        const QStringList vParams = ScheduleParams(ChatPosition(nChatPos).sQueueDesc, *view);
        if (vParams.isEmpty() || vParams.value(S_SCHEDULE).trimmed() == QStringLiteral("N"))
            return true;
        const QDate tDate = ReadClassificationDate(vParams.value(S_INTERVAL));
        // Thrown before either edit is filled or enabled, so an unreadable configured date leaves
        // both empty and closed.
        if (!tDate.isValid())
            throw std::runtime_error("the sub-classification's date cannot be read: " +
                                     vParams.value(S_INTERVAL).toStdString());
        const QString sDate = tDate.toString(QStringLiteral("dd/MM/yyyy"));
        view->txtChatViewClassScheduleDateValue->setText(sDate);
        // The proposed date counts as accepted without passing the date check, so there is
        // something to fall back to if the agent's first own date is refused.
        view->txtChatViewClassScheduleDateValue->setProperty("AcceptedDate", sDate);
        // One hour after the time held in MyLoginConf.tSYSHora: 14:20 proposes 15:20.
        view->txtChatViewClassScheduleTimeValue->setText(
            MyLoginConf.tSYSHora.addSecs(3600).toString(QStringLiteral("hh:mm")));
        view->txtChatViewClassScheduleDateValue->setEnabled(true);
        view->txtChatViewClassScheduleTimeValue->setEnabled(true);
        view->OpenScheduleCalendar();
        return true;
    });
}

// Tells whether a date may stand, warning the agent when it may not. The verdict leaves through
// bAccept, while the value returned inside the body goes to guarded.
bool TValidateChat::txtChatViewClassScheduleDateValueAcceptDate(int nChatPos, const QDate &tDate)
{
    // Starts as true and is turned false only by the two limits below, so a date is accepted when
    // no kind is chosen or the parameters cannot be read.
    bool bAccept = true;
    guarded(Handler("txtChatViewClassScheduleDateValueAcceptDate"), LOG_TYPE_APP,
            duringProcess(QStringLiteral("txtChatViewClassScheduleDateValueAcceptDate")), false, [&] {
        ChatPositionView *view = PositionView(nChatPos);
        if (!view || view->cboChatViewClassScheduleValue->currentIndex() < 0)
            return true;
        const QStringList vParams = ScheduleParams(ChatPosition(nChatPos).sQueueDesc, *view);
        const QString sKind = vParams.value(S_SCHEDULE).trimmed();
        if (vParams.isEmpty() || sKind == QStringLiteral("N"))
            return true;
        const QString sSender = Handler("txtChatViewClassScheduleDateValueAcceptDate");
        const QDate tLatest = ReadClassificationDate(vParams.value(S_INTERVAL));
        // The latest day itself is allowed: with a limit of 10/05, the 10th passes and the 11th is
        // refused.
        if (vParams.value(S_INTERVAL_KIND).trimmed() == QStringLiteral("MAXIMO") && tLatest.isValid() &&
            tDate > tLatest) {
            const QString sText = Tr(MSG_9045) + tLatest.toString(QStringLiteral("dd/MM/yy")) + Tr(MSG_9045_END);
            Notice(sSender, LOG_TYPE_APP, sText, sText);
            bAccept = false;
            return true;
        }
        // The day is full once the count reaches the limit: with a limit of 5, a day holding 4
        // appointments is accepted and one holding 5 is refused. A limit that is not a number
        // reads as 0, so even an empty day is refused.
        if (sKind == QStringLiteral("E") && TUtil::StrToBoolEx(vParams.value(S_EVENT_LIMIT)) &&
            ChatDatebook::CountByEventDate(tDate) >= vParams.value(S_EVENT_LIMIT_COUNT).trimmed().toInt()) {
            Notice(sSender, LOG_TYPE_APP, Tr(MSG_9046), Tr(MSG_9046));
            bAccept = false;
        }
        return true;
    });
    return bAccept;
}

void TValidateChat::txtChatViewClassScheduleDateValueEdited(int nChatPos)
{
    ChatPositionView *view = PositionView(nChatPos);
    if (!view || !view->txtChatViewClassScheduleDateValue->isEnabled())
        return;
    QLineEdit *date = view->txtChatViewClassScheduleDateValue;
    const QDate tDate = ReadClassificationDate(date->text());
    // A date still being typed cannot be read yet; it is left alone and AcceptedDate keeps its
    // earlier value.
    if (!tDate.isValid())
        return;
    // An accepted date becomes the new fallback, and a refused one is replaced by the last
    // accepted text, which may be empty.
    if (txtChatViewClassScheduleDateValueAcceptDate(nChatPos, tDate))
        date->setProperty("AcceptedDate", date->text());
    else
        date->setText(date->property("AcceptedDate").toString());
}

void TValidateChat::calChatViewClassScheduleDateValuePicked(int nChatPos, const QDate &tDate)
{
    ChatPositionView *view = PositionView(nChatPos);
    if (!view)
        return;
    // The calendar closes whether or not the picked day is accepted; after a refusal the edit
    // keeps the date it had.
    view->calChatViewClassScheduleDateValue->hide();
    QLineEdit *date = view->txtChatViewClassScheduleDateValue;
    if (!date->isEnabled() || !txtChatViewClassScheduleDateValueAcceptDate(nChatPos, tDate))
        return;
    date->setText(tDate.toString(QStringLiteral("dd/MM/yyyy")));
    // Recorded here as well, because setText does not count as an edit by the agent.
    date->setProperty("AcceptedDate", date->text());
}

// Hints are looked up by level: 0 for classifications here, 1 for sub-classifications below.
void TValidateChat::cboChatViewClassClassificationValueCloseUp(int nChatPos)
{
    if (ChatPositionView *view = PositionView(nChatPos))
        ShowChoiceHint(view->cboChatViewClassClassificationValue, 0);
}

void TValidateChat::cboChatViewClassSubClassificationValueCloseUp(int nChatPos)
{
    if (ChatPositionView *view = PositionView(nChatPos))
        ShowChoiceHint(view->cboChatViewClassSubClassificationValue, 1);
}

// Gathers what the panel shows into one request without checking it. If the position has no view,
// only the position, the flag, the queue, the lead and the mailing are filled.
TChatClassificationRequest TValidateChat::PanelClassificationRequest(int nChatPos, bool bAvoidValidation) const
{
    const TChatControl &chat = ChatPosition(nChatPos);
    TChatClassificationRequest request;
    request.nChatPos = nChatPos;
    request.bAvoidValidation = bAvoidValidation;
    request.sQueue = chat.sQueueDesc;
    request.sLeadID = chat.sLeadID;
    request.sMailingID = chat.sMailingID;
    const ChatPositionView *view = PositionView(nChatPos);
    if (!view)
        return request;
    request.sClassification = view->cboChatViewClassClassificationValue->currentText();
    request.sSubClassification = view->cboChatViewClassSubClassificationValue->currentText();
    // Takes the code stored with the item, "E" or "G", and not its translated text; with nothing
    // chosen it is empty.
    request.sSchedule = view->cboChatViewClassScheduleValue->currentData().toString();
    // The date's enabled state speaks for both edits, since they are opened and closed together.
    if (view->txtChatViewClassScheduleDateValue->isEnabled()) {
        request.sDate = view->txtChatViewClassScheduleDateValue->text();
        request.sHour = view->txtChatViewClassScheduleTimeValue->text();
    }
    request.sObservation = view->memChatViewClassObservationValue->toPlainText();
    // isHidden tells whether the choice itself was hidden, so a choice made on the panel still
    // counts after the panel has been closed; isVisible would be false then.
    if (const ChatLeadPhonePanel *phones = view->pnlChatViewClassClassificationPhone) {
        const TGenericLeadsPhoneList &list = chat.MyChatLeadsPhoneList;
        // Only a phone the sub-classification offers for the next dial counts.
        for (int nRow = 0; nRow < ChatLeadPhonePanel::nRows; ++nRow)
            if (const QRadioButton *choice = phones->optLeadsPhone[nRow];
                choice->isChecked() && !choice->isHidden() && choice->isEnabled()) {
                // Column 0 is the phone's stored id, so choosing row 2 sends the id of the lead's
                // third phone.
                request.sLeadNextDialPhoneID = list.vLeadsPhoneListValue[nRow].value(0);
                break;
            }
    }
    return request;
}

void TValidateChat::cmdChatViewClassSaveClick(int nChatPos)
{
    guarded(Handler("cmdChatViewClassSaveClick"), LOG_TYPE_APP, duringProcess(QStringLiteral("cmdChatViewClassSaveClick")),
            false, [&] {
        ChatPositionView *view = PositionView(nChatPos);
        const TChatControl &chat = ChatPosition(nChatPos);
        // Finishing works only while the chat is in its classification stage, whatever the
        // button's state.
        if (!view || !view->cmdChatViewClassSave->isEnabled() || !chat.bInChatClassification)
            return false;
        bool bReadable = false;
        // A lead exists only for a readable id above zero: "12" counts, while an empty text, "0"
        // and letters do not.
        const bool bLead = chat.sLeadID.trimmed().toLongLong(&bReadable) > 0 && bReadable;
        if (bLead && view->cboChatViewClassSubClassificationValue->currentIndex() >= 0 &&
            view->pnlChatViewClassClassificationPhone) {
            const QStringList vParams = ScheduleParams(chat.sQueueDesc, *view);
            // Unsaved phones matter only if the sub-classification lets the agent add or change
            // them; otherwise there is nothing the agent could save and no question is asked.
            const bool bEditable = TUtil::StrToBoolEx(vParams.value(S_ADD_PHONE)) ||
                                   TUtil::StrToBoolEx(vParams.value(S_CHANGE_PHONE));
            const auto &vChanged = view->pnlChatViewClassClassificationPhone->bPhoneChanged;
            if (bEditable && std::find(vChanged.begin(), vChanged.end(), true) != vChanged.end()) {
                WriteLog(Handler("cmdChatViewClassSaveClick"), LOG_TYPE_APP, LOG_LEVEL_INTENSIVE, Tr(MSG_9032));
                // A copy is needed because chat refers to the position's live record, which
                // changes when the next chat begins.
                const qint64 nAskedHistID = chat.nHistID;
                // Any answer but yes returns to the panel with everything as it was, so the phones
                // can still be saved.
                if (AskAppQuestion(Tr(MSG_9032)) != TAnswer::Yes)
                    return false;
                // The wrap-up's time may have run out, and the position's next chat begun, while the agent answered.
                if (!chat.bInChatClassification || chat.nHistID != nAskedHistID)
                    return false;
            }
        }
        return ChatClassification(PanelClassificationRequest(nChatPos, false));
    });
}

// Sends the panel as it stands, with bAvoidValidation set and without the question about unsaved
// phones that the finish button asks. The callback travels inside the request.
bool TValidateChat::ChatAutoClassification(int nChatPos, std::function<void()> stored)
{
    TChatClassificationRequest request = PanelClassificationRequest(nChatPos, true);
    request.Stored = std::move(stored);
    return ChatClassification(request);
}
