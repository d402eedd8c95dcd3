// The lead phone rows of the classification panel's slide bar: each save or
// removal of a phone of the call's lead is written at once, after a question.

#include "telephony/classification/CallClassificationPanel.h"
#include "telephony/classification/CallClassificationState.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "platform/ui/look/IndexedImage.h"
#include "telephony/classification/ClassificationTexts.h"
#include "telephony/classification/LeadHooks.h"

#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>

using namespace untClassificationTexts;

namespace {

// Counts only the characters KeepDialChars leaves, so what the mask shows around them does not
// help a number reach the minimum.
constexpr int nShortestNumber = 3;
constexpr int nBalloonSeconds = 2;
// PhoneRow fills rows up to this width, which lets the handlers read and write columns 0 (id), 1
// (active) and 2 (number) without testing the length.
constexpr int nPhoneColumns = 9;
constexpr int SAVE_IMAGE = 13;
constexpr int SAVE_IMAGE_HOT = 14;
constexpr int REMOVE_IMAGE = 15;
constexpr int REMOVE_IMAGE_HOT = 16;

QString Sender(const char *sHandler)
{
    return QStringLiteral("TfrmPrincipal.") + QString::fromLatin1(sHandler);
}

// The question is logged before the box opens. Other events are handled while it is open, so
// callers have to compare the call again before they use the answer.
TAnswer Asked(const char *sHandler, const TTextTriple &question)
{
    WriteLog(Sender(sHandler), LOG_TYPE_APP, LOG_LEVEL_INTENSIVE, Tr(question));
    return AskAppQuestion(Tr(question));
}

const QString sCallChanged =
    QStringLiteral("The call ended while the question was open: its lead's phone is left as it was.");
const QString sCallChangedWhileWriting =
    QStringLiteral("The call ended while its lead's phone was written: the rows shown are left as they are.");

// The call and lead a phone is saved for. The question's box runs the event
// loop, and so does a write that waits for the database to come back: the
// wrap-up may have timed out and the next call come meanwhile. The call is
// told by the count of reset calls, which also tells calls without ids apart.
struct TLeadOfCall {
    int nCallsReset = 0;
    QString sLeadID;
    QString sMailingID;

    // Both the count and the lead have to match, since either may change while the same window
    // stays open. The warning is written here, so callers only need to leave.
    bool Still(const char *sHandler, const QString &sWhenNot) const
    {
        const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        if (tel.nCallsReset == nCallsReset && tel.sLeadID == sLeadID)
            return true;
        WriteLog(Sender(sHandler), LOG_TYPE_APP, LOG_LEVEL_WARNING, sWhenNot);
        return false;
    }
};

// Takes copies, so the writes go to the lead the question was about, even if the shared record
// moves on to another call.
TLeadOfCall LeadOfCall()
{
    const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    return {tel.nCallsReset, tel.sLeadID, tel.sMailingID};
}

// Answers a reference into the shared call record. Fetch it again after a question or a write, as
// the save does, instead of keeping it across them.
QStringList &PhoneRow(int nRow)
{
    QStringList &vRow = MyAppControl.MyTelephonyInfo.MyTelephonyLeadsPhoneList.vLeadsPhoneListValue[static_cast<std::size_t>(nRow)];
    while (vRow.size() < nPhoneColumns)
        vRow.append(QString());
    return vRow;
}

bool &Changed(int nRow)
{
    return MyCallClassificationState.bPhoneChanged[static_cast<std::size_t>(nRow)];
}

} // namespace

void CallClassificationSlideBar::WireLeadPhoneRow(int nRow)
{
    const auto n = static_cast<std::size_t>(nRow);
    // textEdited comes only from the user's typing. The setText and clear calls in the handlers
    // below do not raise it, so they do not mark the row as changed again.
    connect(txtLeadsInfoPhoneValue[n], &QLineEdit::textEdited, this, [this, nRow] { txtLeadsInfoPhoneValueChange(nRow); });
    // A key the mask refuses puts the caret back at the start.
    connect(txtLeadsInfoPhoneValue[n], &QLineEdit::inputRejected, this,
            [this, n] { txtLeadsInfoPhoneValue[n]->setCursorPosition(0); });
    connect(imgLeadsInfoPhoneSave[n], &IndexedImage::clicked, this, [this, nRow] { imgLeadsInfoPhoneSaveClick(nRow); });
    connect(imgLeadsInfoPhoneRemove[n], &IndexedImage::clicked, this,
            [this, nRow] { imgLeadsInfoPhoneRemoveClick(nRow); });
    // The images reach eventFilter only through these two calls; without them they would not
    // change under the mouse.
    imgLeadsInfoPhoneSave[n]->installEventFilter(this);
    imgLeadsInfoPhoneRemove[n]->installEventFilter(this);
}

void CallClassificationSlideBar::txtLeadsInfoPhoneValueChange(int nRow)
{
    guarded(Sender("txtLeadsInfoPhoneValueChange"), LOG_TYPE_APP,
            duringProcess(QStringLiteral("txtLeadsInfoPhoneValueChange")), false, [&] {
        const auto n = static_cast<std::size_t>(nRow);
        Changed(nRow) = true;
        // Two dial characters switch off both the save image and the row's option, and a third
        // brings back only the save image. The option returns once the number is saved, so a
        // number not yet stored cannot be newly chosen after it was cut short.
        if (TUtil::KeepDialChars(txtLeadsInfoPhoneValue[n]->text()).size() < nShortestNumber) {
            imgLeadsInfoPhoneSave[n]->setEnabled(false);
            optLeadsPhone[n]->setEnabled(false);
        } else {
            imgLeadsInfoPhoneSave[n]->setEnabled(true);
        }
        return true;
    });
}

void CallClassificationSlideBar::imgLeadsInfoPhoneSaveClick(int nRow)
{
    const char *sHandler = "imgLeadsInfoPhoneSaveClick";
    guarded(Sender(sHandler), LOG_TYPE_APP, duringProcess(QString::fromLatin1(sHandler)), false, [&] {
        const auto n = static_cast<std::size_t>(nRow);
        // Asking for a change as well keeps a second click after a save from writing the same
        // number again.
        if (!imgLeadsInfoPhoneSave[n]->isEnabled() || !Changed(nRow))
            return false;
        const QString sNumber = TUtil::KeepDialChars(txtLeadsInfoPhoneValue[n]->text());
        int nBrand = 0;
        if (!TUtil::ValidateField(VALIDATE_FIELD_PHONE, sNumber, nBrand)) {
            WriteLog(Sender(sHandler), LOG_TYPE_APP, LOG_LEVEL_WARNING, Tr(MSG_6069));
            TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(MSG_6069), nBalloonSeconds);
            return false;
        }
        const TLeadOfCall lead = LeadOfCall();
        // A copy and not a reference: the rows may be replaced while the box is open, and both the
        // id for the update and the old number for a refusal are needed afterwards.
        const QStringList vBefore = PhoneRow(nRow);
        // A row that has its id is stored, also one added from this panel.
        const bool bStored = !vBefore[0].trimmed().isEmpty();
        const TAnswer answer = Asked(sHandler, bStored ? MSG_6067 : MSG_6068);
        // Stands before the answer is looked at, because even a No writes to the row on screen,
        // which may by now show another lead's phone.
        if (!lead.Still(sHandler, sCallChanged))
            return false;
        // Put away unanswered, the typed phone stays for the agent to save later.
        if (answer == TAnswer::PutAway)
            return false;
        // A refusal puts the old number back and forgets the change. Column 2 is the last number
        // the row held, empty for a new one.
        if (answer == TAnswer::No) {
            txtLeadsInfoPhoneValue[n]->setText(vBefore[2]);
            Changed(nRow) = false;
            return false;
        }
        QString sNewId;
        // A stored phone is updated by its id. A new one is inserted with its position counted
        // from 1, so row 0 is sent as "1", and its id comes back in sNewId.
        const bool bSaved =
            bStored ? CallLeadHook("UpdateLeadPhone", CurrentModuleHooks().UpdateLeadPhone, lead.sLeadID, vBefore[0],
                                   sNumber, false)
                    : CallLeadHook("InsertLeadPhone", CurrentModuleHooks().InsertLeadPhone, lead.sLeadID,
                                   lead.sMailingID, QString::number(nRow + 1), sNumber, sNewId);
        // A phone that was not stored stays changed, to be saved again.
        if (!lead.Still(sHandler, sCallChangedWhileWriting) || !bSaved)
            return false;
        QStringList &vRow = PhoneRow(nRow);
        // With the new id in place, the next save of this row becomes an update instead of a
        // second insert.
        if (!bStored)
            vRow[0] = sNewId;
        // This is the column ReactivateNextPhone reads to tell whether a phone is switched off.
        vRow[1] = QStringLiteral("True");
        vRow[2] = sNumber;
        optLeadsPhone[n]->setEnabled(true);
        Changed(nRow) = false;
        return true;
    });
}

void CallClassificationSlideBar::imgLeadsInfoPhoneRemoveClick(int nRow)
{
    const char *sHandler = "imgLeadsInfoPhoneRemoveClick";
    guarded(Sender(sHandler), LOG_TYPE_APP, duringProcess(QString::fromLatin1(sHandler)), false, [&] {
        const auto n = static_cast<std::size_t>(nRow);
        // A field without dial characters has nothing to remove, and no question is asked.
        if (!imgLeadsInfoPhoneRemove[n]->isEnabled() || TUtil::KeepDialChars(txtLeadsInfoPhoneValue[n]->text()).isEmpty())
            return false;
        const TLeadOfCall lead = LeadOfCall();
        const QString sPhoneId = PhoneRow(nRow)[0];
        // Anything but a Yes leaves the row alone, a box put away unanswered included. The call is
        // compared only after a Yes, so a refusal logs no warning about it.
        if (Asked(sHandler, MSG_6066) != TAnswer::Yes || !lead.Still(sHandler, sCallChanged))
            return false;
        // A number typed but never saved has no id, so only the fields are cleared and nothing is
        // sent to the lead.
        if (!sPhoneId.trimmed().isEmpty()) {
            CallLeadHook("DeleteLeadPhone", CurrentModuleHooks().DeleteLeadPhone, lead.sLeadID, sPhoneId);
            if (!lead.Still(sHandler, sCallChangedWhileWriting))
                return false;
        }
        // The row keeps its id: a number typed there later is saved as an update.
        txtLeadsInfoPhoneValue[n]->clear();
        imgLeadsInfoPhoneSave[n]->setEnabled(false);
        optLeadsPhone[n]->setEnabled(false);
        // Disabling a radio button does not uncheck it, so without this the removed phone would
        // stay selected.
        TUtil::Uncheck(optLeadsPhone[n]);
        Changed(nRow) = false;
        return true;
    });
}

bool CallClassificationSlideBar::eventFilter(QObject *watched, QEvent *event)
{
    // Only the mouse entering or leaving matters. The filter swaps images and still hands each
    // event to the base class, so it takes none away from them.
    const bool bEnter = event->type() == QEvent::Enter;
    if (!bEnter && event->type() != QEvent::Leave)
        return QWidget::eventFilter(watched, event);
    for (int nRow = 0; nRow < 10; ++nRow) {
        const auto n = static_cast<std::size_t>(nRow);
        if (watched == imgLeadsInfoPhoneSave[n]) {
            // The image lights up under the same conditions the click handler tests, an enabled
            // image and a changed row, so it does not invite a click that would do nothing. On
            // leaving, it falls back to the plain one.
            const bool bHot = bEnter && imgLeadsInfoPhoneSave[n]->isEnabled() && Changed(nRow);
            imgLeadsInfoPhoneSave[n]->SetImageIndex(bHot ? SAVE_IMAGE_HOT : SAVE_IMAGE);
        } else if (watched == imgLeadsInfoPhoneRemove[n]) {
            // Mirrors the test at the start of the removal: an empty row stays plain under the
            // mouse.
            const bool bHot = bEnter && imgLeadsInfoPhoneRemove[n]->isEnabled() &&
                              !TUtil::KeepDialChars(txtLeadsInfoPhoneValue[n]->text()).isEmpty();
            imgLeadsInfoPhoneRemove[n]->SetImageIndex(bHot ? REMOVE_IMAGE_HOT : REMOVE_IMAGE);
        }
    }
    return QWidget::eventFilter(watched, event);
}
