// The call-back appointment of the classification panel: its kind, the
// agenda that receives it, its date and its hour.
#include "telephony/classification/CallClassificationPanel.h"

#include "core/log/Logger.h"
#include "core/records/ConfigListsCRM.h"
#include "core/records/Variables.h"
#include "core/util/ListCell.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "platform/ui/look/IndexedImage.h"
#include "telephony/classification/CallClassificationChecks.h"
#include "telephony/classification/ClassificationServices.h"
#include "telephony/classification/ClassificationTexts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <stdexcept>

using namespace untClassificationTexts;

namespace {

void WarnSchedule(const QString &sText)
{
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sText, 5);
}

// Item n of a weekday calendar text; empty when the text lacks it, which
// stops the check without a message.
QString PipeItem(const QString &sCalendar, int nItem)
{
    try {
        return TUtil::GetPipeItem(sCalendar, nItem);
    } catch (const std::out_of_range &) {
        // For the date check an empty item is not "N", so the day does not count as closed.
        return {};
    }
}

} // namespace

void CallClassificationPanel::SetSlideBarHeight(int nHeight)
{
    pnlTelephonyCallClassificationSlideBar->SetHeight(nHeight);
}

// Prepares the appointment for the chosen kind. A specific one with shared agendas adds the agenda
// chooser to the slide bar (tag 0 becomes 2, 1 becomes 3), and a group one takes it away again (2
// becomes 0, 3 becomes 1). A specific one without shared agendas leaves the bar as it is. Then
// date and hour get their proposals and the calendar opens.
void CallClassificationPanel::cboTelephonyCallClassScheduleChange()
{
    BlankDateAndHour();
    if (cboTelephonyCallClassSchedule->currentIndex() < 0)
        return;
    const QStringList vParams = SubClassificationParams();
    if (vParams.isEmpty()) {
        WarnSchedule(T(MSG_6045));
        return;
    }
    if (vParams.value(4) == QStringLiteral("N"))
        return;

    CallClassificationSlideBar &bar = *pnlTelephonyCallClassificationSlideBar;
    const TDatebookShareConf &share = MyDatebookConf.MyDatebookShareConf;
    const bool bSpecific = cboTelephonyCallClassSchedule->currentText() == T(KIND_SPECIFIC);
    if (bSpecific && share.nTotalShare > 0) {
        {
            const QSignalBlocker block(bar.cboTelephonyCallClassificationSchedule);
            bar.cboTelephonyCallClassificationSchedule->clear();
            // The agent's own agenda must stay the first entry: ShownValues looks for another
            // owner only when the index is above 0.
            bar.cboTelephonyCallClassificationSchedule->addItem(MyLoginConf.sAgenteDesc);
            // Column 4 decides whether a share is offered and column 1 is the name shown.
            // ShownValues finds the owner again by that name, not by the row, because rows left
            // out here shift the positions.
            for (int nRow = 0; nRow < share.nTotalShare; ++nRow)
                if (TUtil::StrToBoolEx(ListCell(share.vShare, 4, nRow)))
                    bar.cboTelephonyCallClassificationSchedule->addItem(ListCell(share.vShare, 1, nRow));
            bar.cboTelephonyCallClassificationSchedule->setCurrentIndex(0);
            TUtil::SetComboDropDownWidth(bar.cboTelephonyCallClassificationSchedule);
        }
        if (bar.nTag == 0) {
            bar.ShowPhoneRows(false);
            bar.lblTelephonyCallClassificationSchedule->move(10, bar.lblTelephonyCallClassificationPhone->y());
            bar.lblTelephonyCallClassificationSchedule->show();
            bar.cboTelephonyCallClassificationSchedule->move(17, bar.lblTelephonyCallClassificationSchedule->y() + 27);
            bar.cboTelephonyCallClassificationSchedule->show();
            imgTelephonyCallClassificationPhoneOpen->show();
            NarrowSubClassification();
            imgTelephonyCallClassificationPhoneOpen->move(
                cboTelephonyCallClassSubClassification->geometry().right() + 4,
                cboTelephonyCallClassSubClassification->y() + 3);
            // The tag has to be set before the bar is placed or opened, since PlaceSlideBar takes
            // the position below the open image only for tag 2.
            bar.nTag = 2;
            // A bar already open is just moved; the open click would toggle it shut.
            if (bar.isVisible())
                PlaceSlideBar();
            else
                imgTelephonyCallClassificationPhoneOpenClick();
        } else if (bar.nTag == 1) {
            // The chooser goes 10 pixels below the present end of the phone rows. This must happen
            // once only, because the bar grows afterwards and a second pass would push the chooser
            // further down; tag 3 prevents that.
            bar.lblTelephonyCallClassificationSchedule->move(10, bar.height() + 10);
            bar.lblTelephonyCallClassificationSchedule->show();
            bar.cboTelephonyCallClassificationSchedule->move(17, bar.lblTelephonyCallClassificationSchedule->y() + 27);
            bar.cboTelephonyCallClassificationSchedule->show();
            bar.nTag = 3;
        }
        // The bar ends below the chooser with the same margin that the phone label has at the top.
        // With that label at y 10, a chooser at y 37 and 25 high has its bottom at 61, so the
        // height is 61 + 1 + 10 = 72.
        SetSlideBarHeight(bar.cboTelephonyCallClassificationSchedule->geometry().bottom() + 1 +
                          bar.lblTelephonyCallClassificationPhone->y());
    } else if (!bSpecific) {
        // With tag 2 the bar was open for the chooser alone, so the bar and its open image go too.
        // With tag 3 the phones are still offered, so only the chooser disappears.
        if (bar.nTag == 2) {
            bar.ShowPhoneRows(true);
            bar.lblTelephonyCallClassificationSchedule->hide();
            bar.cboTelephonyCallClassificationSchedule->hide();
            imgTelephonyCallClassificationPhoneOpen->hide();
            imgTelephonyCallClassificationPhoneCloseClick();
            nNarrowings = 0;
            cboTelephonyCallClassSubClassification->resize(cboTelephonyCallClassClassification->width(),
                                                           cboTelephonyCallClassSubClassification->height());
            bar.nTag = 0;
        } else if (bar.nTag == 3) {
            bar.lblTelephonyCallClassificationSchedule->hide();
            bar.cboTelephonyCallClassificationSchedule->hide();
            bar.nTag = 1;
        }
        SetSlideBarHeight(bar.PhoneLayoutHeight());
    }

    // The latest date allowed is the proposal; when the setting holds no valid date the field
    // stays empty.
    const QDate tLatest = ReadClassificationDate(vParams.value(1));
    txtTelephonyCallClassDate->setText(tLatest.isValid() ? tLatest.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    // A quarter of an hour ahead, but never past midnight: the hour belongs
    // to the date shown, and an hour before now would be refused.
    const QTime tAhead = MyLoginConf.tSYSHora.addSecs(900);
    // addSecs wraps at midnight: at 23:50 it gives 00:05, which is less than 23:50, so 23:59 is
    // proposed.
    const QTime tHour = tAhead < MyLoginConf.tSYSHora ? QTime(23, 59) : tAhead;
    txtTelephonyCallClassHour->setText(tHour.toString(QStringLiteral("hh:mm")));
    txtTelephonyCallClassDate->setEnabled(true);
    txtTelephonyCallClassHour->setEnabled(true);
    OpenCalendar();
}

void CallClassificationPanel::txtTelephonyCallClassDateEnter()
{
    // Entering the field replaces whatever it holds, the proposed date included, with today.
    txtTelephonyCallClassDate->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}

// Tells whether a picked date may stand; false means it was refused with a warning. Where there is
// nothing to check against, such as no kind chosen or settings that cannot be read, the date is
// let through.
bool CallClassificationPanel::txtTelephonyCallClassDateAcceptDate(const QDate &tPicked)
{
    if (cboTelephonyCallClassSchedule->currentIndex() < 0)
        return true;
    const QStringList vParams = SubClassificationParams();
    if (vParams.isEmpty()) {
        ParamsFailure(QStringLiteral("txtTelephonyCallClassDateAcceptDate"),
                      cboTelephonyCallClassClassification->currentText(),
                      cboTelephonyCallClassSubClassification->currentText());
        return true;
    }
    const QString sKinds = vParams.value(4);
    if (sKinds == QStringLiteral("N"))
        return true;
    const auto refuse = [](const QString &sText) {
        WriteLog(QStringLiteral("TfrmPrincipal.txtTelephonyCallClassDateAcceptDate"), LOG_TYPE_APP, LOG_LEVEL_WARNING,
                 sText);
        WarnSchedule(sText);
        return false;
    };
    // Position 1 is a hard limit here only when position 14 says so. The latest day itself is
    // still accepted.
    if (vParams.value(14) == QStringLiteral("MAXIMO")) {
        const QDate tLatest = ReadClassificationDate(vParams.value(1));
        if (tLatest.isValid() && tPicked > tLatest)
            return refuse(T(MSG_6079) + tLatest.toString(QStringLiteral("dd/MM/yy")) + T(MSG_6079_END));
    }
    // The limit on appointments a day applies to kind "E" alone, not to "Y". With a limit of 5, a
    // day that already counts 4 is accepted and one that counts 5 is refused. A limit that is not
    // a number switches the check off.
    if (sKinds == QStringLiteral("E") && TUtil::StrToBoolEx(vParams.value(17).trimmed())) {
        bool bNumber = false;
        const int nLimit = vParams.value(18).trimmed().toInt(&bNumber);
        if (bNumber && ClassificationServices::DatebookClassificationControl_CountByEventDate(tPicked) >= nLimit)
            return refuse(T(MSG_6080));
    }
    return true;
}

// Checks the typed date against today, the weekday's calendar and the latest date. It returns
// false only for a refused date, which stays in sRefusedDate so that the save button can recognise
// it and check it again.
bool CallClassificationPanel::txtTelephonyCallClassDateExit()
{
    const QString sTyped = txtTelephonyCallClassDate->displayText();
    // The first two characters are the day; while they are blank no date has been typed yet.
    if (sTyped.left(2).trimmed().isEmpty())
        return true;
    const QDate tDate = ReadClassificationDate(sTyped);
    if (!tDate.isValid())
        return true;
    // Qt counts Monday as 1 and Sunday as 7, so the remainder puts Sunday at index 0 and leaves
    // Monday to Saturday at 1 to 6. Item 0 is "N" for a closed day.
    const QString sClosed = PipeItem(vWeekCalendars[static_cast<std::size_t>(tDate.dayOfWeek() % 7)], 0);
    const QDate tLatest = ReadClassificationDate(sLatestDate);
    const QDate tToday = QDate::currentDate();
    // Taken as refused beforehand and cleared only in the last branch, so every warning below
    // leads to false.
    sRefusedDate = sTyped;
    // The order picks the message. A past date is reported as such even if its weekday is closed
    // too, and the general refusal comes last. The first two cases send the agent back to the
    // sub-classification, the third to the date itself.
    if (tDate < tToday) {
        WarnSchedule(T(DATE_BEFORE_TODAY) + sTyped);
        cboTelephonyCallClassSubClassification->setFocus();
    } else if (tLatest == tToday && sClosed == QStringLiteral("N")) {
        WarnSchedule(T(DATE_NOT_TODAY) + sTyped);
        cboTelephonyCallClassSubClassification->setFocus();
    } else if (sClosed == QStringLiteral("N") || (tLatest.isValid() && tDate > tLatest)) {
        WarnSchedule(T(DATE_AFTER_LATEST) + tDate.toString(QStringLiteral("dd/MM/yy")));
        txtTelephonyCallClassDate->setFocus();
    } else {
        sRefusedDate.clear();
    }
    return sRefusedDate.isEmpty();
}

// Checks the hour against the opening hours of the date's weekday, items 1 and 2 of its calendar.
// Without a valid date, hour or pair of limits there is nothing to compare and the hour passes.
bool CallClassificationPanel::txtTelephonyCallClassHourExit()
{
    const QDate tDate = ReadClassificationDate(txtTelephonyCallClassDate->displayText());
    const QTime tHour = ReadClassificationTime(txtTelephonyCallClassHour->displayText());
    if (!tDate.isValid() || !tHour.isValid())
        return true;
    const QString &sCalendar = vWeekCalendars[static_cast<std::size_t>(tDate.dayOfWeek() % 7)];
    QTime tStart = ReadClassificationTime(PipeItem(sCalendar, 1));
    const QTime tEnd = ReadClassificationTime(PipeItem(sCalendar, 2));
    if (!tStart.isValid() || !tEnd.isValid())
        return true;
    // Today the range starts now instead of at the opening hour. The seconds are dropped so that
    // the current minute still counts: at 14:30:45 an hour of 14:30 is accepted.
    if (tDate == QDate::currentDate()) {
        const QTime tNow = QTime::currentTime();
        tStart = QTime(tNow.hour(), tNow.minute());
    }
    // Both ends belong to the range: with 08:00 to 18:00 on a later day, 18:00 passes and 18:01 is
    // refused.
    if (tHour < tStart || tHour > tEnd) {
        WarnSchedule(T(HOUR_OUT_OF_RANGE) + tStart.toString(QStringLiteral("HH:mm")) + T(HOUR_RANGE_TO) +
             tEnd.toString(QStringLiteral("HH:mm")));
        txtTelephonyCallClassHour->setFocus();
        // The save button compares this with the text shown and repeats the check while they are
        // equal.
        sRefusedHour = txtTelephonyCallClassHour->displayText();
        return false;
    }
    sRefusedHour.clear();
    return true;
}
