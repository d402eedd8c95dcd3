// The classification panel's chain: a queue fills the classifications, a
// classification the sub-classifications, a sub-classification the lead
// phones, the custom form and the appointment kinds.
#include "telephony/classification/CallClassificationPanel.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "platform/ui/controls/DroppedList.h"
#include "platform/ui/look/IndexedImage.h"
#include "telephony/classification/CallClassificationChecks.h"
#include "telephony/classification/ClassificationTexts.h"
#include "telephony/calls/ValidateTelephony.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace untClassificationTexts;

namespace {

// The 26 settings of a sub-classification for the panel, by position.
namespace PanelParam {
// The setting is a letter: "N" offers no appointment, "Y" offers both kinds, "E" only the specific
// one and "G" only the group one.
constexpr int Agendar = 4;
constexpr int FormExterno = 5;
constexpr int FormExternoCod = 6;
constexpr int AddFone = 7;
constexpr int ChangeFone = 8;
constexpr int DelFone = 9;
constexpr int SetNextFone = 10;
// The weekday calendars fill the end of the list: positions 19 to 25, so 26 - 19 = 7 texts. Sunday
// comes first, because the date and hour checks pick a text with dayOfWeek() % 7.
constexpr int FirstCalendar = 19;
constexpr int Count = 26;
} // namespace PanelParam

void LogChainStep(const QString &sText)
{
    WriteLog(QStringLiteral("TfrmPrincipal.cboTelephonyCallClassQueueChange"), LOG_TYPE_APP, LOG_LEVEL_INTENSIVE,
             QStringLiteral("Get Classification/Sub - ") + sText);
}

// The chosen name and, when its configuration has one, its hint below it.
QString HintOf(const QComboBox &list, int nLevel)
{
    if (list.currentIndex() < 0)
        return {};
    QString sHint;
    // The close-up handlers pass level 0 for a classification and 1 for a sub-classification.
    TUtil::GetHintClassificationParams(nLevel, list.currentText(), sHint);
    return list.currentText() + (sHint.trimmed().isEmpty() ? QString() : QStringLiteral(":\r\n\r\n") + sHint);
}

bool ChainFlag(const QStringList &vParams, int nIndex)
{
    return TUtil::StrToBoolEx(vParams.value(nIndex).trimmed());
}

} // namespace

// Logs the failed lookup with the names chosen so far and warns the agent. It resets nothing and
// does not stop the caller, which has to return by itself. An empty name in the log shows that the
// chain had not yet reached that level.
void CallClassificationPanel::ParamsFailure(const QString &sHandler, const QString &sClassification,
                                            const QString &sSubClassification)
{
    WriteLog(QStringLiteral("TfrmPrincipal.") + sHandler, LOG_TYPE_APP, LOG_LEVEL_WARNING,
             T(MSG_6016) + QStringList{QStringLiteral("2"), QStringLiteral("1"), cboTelephonyCallClassQueue->currentText(),
                                       sClassification, sSubClassification}
                               .join(QStringLiteral(", ")));
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, T(MSG_6045), 5);
}

void CallClassificationPanel::FillList(QComboBox *list, const QStringList &vNames)
{
    // Adding to an empty combo box selects its first item. With the signals blocked, that passing
    // selection cannot start the next step of the chain before the list is complete.
    const QSignalBlocker block(list);
    QStringList vSorted = vNames;
    vSorted.sort(Qt::CaseInsensitive);
    list->addItems(vSorted);
    // Nothing stays selected, so a later setCurrentIndex(0) by the caller is a real change from -1
    // to 0 and emits the change signal.
    list->setCurrentIndex(-1);
    // Only the popup grows to the widest name plus 30 pixels. The box itself keeps its width,
    // which NarrowSubClassification controls.
    int nWidest = list->width();
    for (const QString &sName : vSorted)
        nWidest = std::max(nWidest, list->fontMetrics().horizontalAdvance(sName) + 30);
    list->view()->setMinimumWidth(nWidest);
}

void CallClassificationPanel::DropDown(QComboBox *list)
{
    // isVisible() is also false while a parent is hidden, so filling the lists of a hidden panel
    // opens no popup.
    if (list->isVisible())
        DroppedList::Open(list);
}

// Looks the settings up afresh from the current texts of the three lists, so the result follows
// the selection of the moment. Any answer that does not have exactly 26 entries becomes an empty
// list: callers test isEmpty() alone and may then rely on positions 0 to 25.
QStringList CallClassificationPanel::SubClassificationParams() const
{
    QStringList vParams;
    TUtil::GetQueueClassificationParams(1, 1, cboTelephonyCallClassQueue->currentText(),
                                        cboTelephonyCallClassClassification->currentText(),
                                        cboTelephonyCallClassSubClassification->currentText(), vParams);
    return vParams.size() == PanelParam::Count ? vParams : QStringList();
}

// Restarts the chain from the top. Everything below the queue is emptied and disabled first, so no
// choice made under the former queue survives, and then the classifications of the new one are
// filled in. Without a selected queue the lists simply stay empty and disabled.
void CallClassificationPanel::cboTelephonyCallClassQueueChange()
{
    LogChainStep(QStringLiteral("Step 1 - Start"));
    for (QComboBox *list : {cboTelephonyCallClassClassification, cboTelephonyCallClassSubClassification,
                            cboTelephonyCallClassSchedule}) {
        // The blocker lives for one pass of the loop and keeps clear() from running the change
        // handlers of the lower lists.
        const QSignalBlocker block(list);
        list->setEnabled(false);
        list->clear();
    }
    BlankDateAndHour();
    if (cboTelephonyCallClassQueue->currentIndex() >= 0) {
        QStringList vNames;
        // Levels passed as empty strings make the lookup answer with the names of the next level:
        // the queue alone gives classifications, and queue plus classification gives
        // sub-classifications.
        TUtil::GetQueueClassificationParams(1, 1, cboTelephonyCallClassQueue->currentText(), QString(), QString(),
                                            vNames);
        LogChainStep(QStringLiteral("Step 2 - Classifications: %1").arg(vNames.size()));
        if (vNames.isEmpty()) {
            ParamsFailure(QStringLiteral("cboTelephonyCallClassQueueChange"), QString(), QString());
            return;
        }
        FillList(cboTelephonyCallClassClassification, vNames);
    }
    if (cboTelephonyCallClassClassification->count() > 0) {
        cboTelephonyCallClassClassification->setEnabled(true);
        // A single entry is chosen for the agent, outside any blocker, so that its change signal
        // can carry the chain on. Several entries only open the list, and only while the queue
        // list is enabled.
        if (cboTelephonyCallClassClassification->count() == 1)
            cboTelephonyCallClassClassification->setCurrentIndex(0);
        else if (cboTelephonyCallClassQueue->isEnabled())
            DropDown(cboTelephonyCallClassClassification);
    }
    LogChainStep(QStringLiteral("Step 6 - End"));
}

// The same step one level down: it empties what hangs on the classification, then fills the
// sub-classifications and chooses a single one by itself. Here the list opens by itself only while
// bInCallClassification is set, whatever the state of the queue list.
void CallClassificationPanel::cboTelephonyCallClassClassificationChange()
{
    for (QComboBox *list : {cboTelephonyCallClassSubClassification, cboTelephonyCallClassSchedule}) {
        const QSignalBlocker block(list);
        list->setEnabled(false);
        list->clear();
    }
    BlankDateAndHour();
    if (cboTelephonyCallClassClassification->currentIndex() >= 0) {
        QStringList vNames;
        TUtil::GetQueueClassificationParams(1, 1, cboTelephonyCallClassQueue->currentText(),
                                            cboTelephonyCallClassClassification->currentText(), QString(), vNames);
        if (vNames.isEmpty()) {
            ParamsFailure(QStringLiteral("cboTelephonyCallClassClassificationChange"),
                          cboTelephonyCallClassClassification->currentText(), QString());
            return;
        }
        FillList(cboTelephonyCallClassSubClassification, vNames);
    }
    // The hint described the previous choice; the close-up handler sets a new one.
    cboTelephonyCallClassSubClassification->setToolTip(QString());
    if (cboTelephonyCallClassSubClassification->count() > 0) {
        cboTelephonyCallClassSubClassification->setEnabled(true);
        if (cboTelephonyCallClassSubClassification->count() == 1)
            cboTelephonyCallClassSubClassification->setCurrentIndex(0);
        else if (MyAppControl.MyTelephonyInfo.bInCallClassification)
            DropDown(cboTelephonyCallClassSubClassification);
    }
}

// Applies the settings of the chosen sub-classification. The order matters: the tag, the list
// width and the narrowing count are reset first, then the lead phones and the custom form each
// take their room beside the list, and the appointment kinds come last because choosing one may
// rearrange the slide bar again.
void CallClassificationPanel::cboTelephonyCallClassSubClassificationChange()
{
    {
        const QSignalBlocker block(cboTelephonyCallClassSchedule);
        cboTelephonyCallClassSchedule->setEnabled(false);
        cboTelephonyCallClassSchedule->clear();
    }
    BlankDateAndHour();
    // The tag tells what the slide bar holds: 0 nothing offered, 1 the lead phones, 2 the agenda
    // chooser alone, 3 the phones with the chooser below them. It must be 0 before
    // LayOutLeadPhones opens the bar, since PlaceSlideBar places a bar tagged 2 differently.
    pnlTelephonyCallClassificationSlideBar->nTag = 0;
    if (cboTelephonyCallClassSubClassification->currentIndex() < 0)
        return;
    const QStringList vParams = SubClassificationParams();
    if (vParams.isEmpty()) {
        ParamsFailure(QStringLiteral("cboTelephonyCallClassSubClassificationChange"),
                      cboTelephonyCallClassClassification->currentText(),
                      cboTelephonyCallClassSubClassification->currentText());
        return;
    }
    // Kept in members because the exit checks of date and hour read them without a new lookup.
    // Index 0 takes position 19 (Sunday) and index 6 takes position 25 (Saturday).
    for (std::size_t n = 0; n < vWeekCalendars.size(); ++n)
        vWeekCalendars[n] = vParams.value(PanelParam::FirstCalendar + static_cast<int>(n));
    sLatestDate = vParams.value(1);

    // Count and width go back together before anything narrows the list; otherwise the narrowings
    // of the last sub-classification would add to those of this one.
    nNarrowings = 0;
    cboTelephonyCallClassSubClassification->resize(cboTelephonyCallClassClassification->width(),
                                                   cboTelephonyCallClassSubClassification->height());
    LayOutLeadPhones(vParams);

    if (ChainFlag(vParams, PanelParam::FormExterno)) {
        ValidateTelephony->CallClassSubClassificationExecute(true, vParams.value(PanelParam::FormExternoCod));
        NarrowSubClassification();
        // The image takes the room just freed. With a classification list 300 wide, the
        // sub-classification list at x 0 and phones offered too, the first narrowing leaves 270
        // and puts the phone image at 269 + 4 = 273; the second leaves 240 and puts this one at
        // 243.
        imgTelephonyCallClassSubClassificationExecute->move(cboTelephonyCallClassSubClassification->geometry().right() + 4,
                                                           cboTelephonyCallClassSubClassification->y());
        imgTelephonyCallClassSubClassificationExecute->show();
    } else {
        imgTelephonyCallClassSubClassificationExecute->hide();
    }

    const QString sKinds = vParams.value(PanelParam::Agendar);
    if (sKinds == QStringLiteral("N"))
        return;
    {
        // Without the blocker the first addItem would select its entry and run the kind's change
        // handler while the list is still being built.
        const QSignalBlocker block(cboTelephonyCallClassSchedule);
        if (sKinds == QStringLiteral("Y") || sKinds == QStringLiteral("E"))
            cboTelephonyCallClassSchedule->addItem(T(KIND_SPECIFIC));
        if (sKinds == QStringLiteral("Y") || sKinds == QStringLiteral("G"))
            cboTelephonyCallClassSchedule->addItem(T(KIND_GROUP));
        cboTelephonyCallClassSchedule->setCurrentIndex(-1);
    }
    cboTelephonyCallClassSchedule->setEnabled(true);
    // With "E" or "G" the only kind is chosen at once, which emits the change signal and so
    // prepares the appointment. With "Y" there are two and the agent has to pick.
    if (cboTelephonyCallClassSchedule->count() == 1)
        cboTelephonyCallClassSchedule->setCurrentIndex(0);
    else
        DropDown(cboTelephonyCallClassSchedule);
}

// Makes room for one more image of 30 pixels. The width is worked out from the classification list
// and the count, not from the list's own present width, so it depends only on how many images have
// been counted since the last reset.
void CallClassificationPanel::NarrowSubClassification()
{
    ++nNarrowings;
    cboTelephonyCallClassSubClassification->resize(cboTelephonyCallClassClassification->width() - 30 * nNarrowings,
                                                   cboTelephonyCallClassSubClassification->height());
}

// Brings the slide bar back to a closed phone layout with every row locked, then unlocks what the
// settings allow for a call that belongs to a lead. For other calls the bar stays closed and
// locked.
void CallClassificationPanel::LayOutLeadPhones(const QStringList &vParams)
{
    CallClassificationSlideBar &bar = *pnlTelephonyCallClassificationSlideBar;
    imgTelephonyCallClassificationPhoneOpen->hide();
    // The open image works as a toggle. Closing the bar here guarantees that the click at the end
    // of this method opens it, even if the last sub-classification left it open.
    imgTelephonyCallClassificationPhoneCloseClick();
    // The slide bar starts over in its phone layout: an agenda chooser that
    // the last sub-classification's call-back showed alone goes with it.
    bar.ShowPhoneRows(true);
    bar.lblTelephonyCallClassificationSchedule->hide();
    bar.cboTelephonyCallClassificationSchedule->hide();
    for (std::size_t n = 0; n < 10; ++n) {
        bar.optLeadsPhone[n]->hide();
        bar.optLeadsPhone[n]->setEnabled(false);
        TUtil::Uncheck(bar.optLeadsPhone[n]);
        bar.txtLeadsInfoPhoneValue[n]->setEnabled(false);
        bar.imgLeadsInfoPhoneSave[n]->setEnabled(false);
        bar.imgLeadsInfoPhoneRemove[n]->setEnabled(false);
    }
    bar.SetHeight(bar.PhoneLayoutHeight());
    if (!CallBelongsToLead(false))
        return;

    const int nPhones = MyAppControl.MyTelephonyInfo.MyTelephonyLeadsPhoneList.nTotalLeadsPhoneList;
    // Unlocks one of two groups of rows: those that hold a phone of the lead (true) or the free
    // ones behind them (false). With 3 phones, true unlocks rows 0 to 2 and false rows 3 to 9.
    const auto editable = [&](bool bLeadRows) {
        for (int nRow = 0; nRow < 10; ++nRow)
            if ((nRow < nPhones) == bLeadRows) {
                bar.txtLeadsInfoPhoneValue[static_cast<std::size_t>(nRow)]->setEnabled(true);
                bar.imgLeadsInfoPhoneSave[static_cast<std::size_t>(nRow)]->setEnabled(false);
            }
    };
    const bool bAdd = ChainFlag(vParams, PanelParam::AddFone);
    const bool bChange = ChainFlag(vParams, PanelParam::ChangeFone);
    const bool bDelete = ChainFlag(vParams, PanelParam::DelFone);
    const bool bNext = ChainFlag(vParams, PanelParam::SetNextFone);
    if (bAdd)
        editable(false);
    if (bChange)
        editable(true);
    // The lead may have more phones than the ten rows, hence the second bound.
    if (bDelete)
        for (int nRow = 0; nRow < nPhones && nRow < 10; ++nRow)
            bar.imgLeadsInfoPhoneRemove[static_cast<std::size_t>(nRow)]->setEnabled(true);
    // All ten options appear, but only a row that holds a lead phone with a valid number can be
    // chosen. The number tested is the field's present text, reduced by KeepDialChars.
    if (bNext)
        for (int nRow = 0; nRow < 10; ++nRow) {
            QRadioButton *option = bar.optLeadsPhone[static_cast<std::size_t>(nRow)];
            option->show();
            const QString sPhone = TUtil::KeepDialChars(bar.txtLeadsInfoPhoneValue[static_cast<std::size_t>(nRow)]->text());
            int nBrand = 0;
            option->setEnabled(nRow < nPhones && TUtil::ValidateField(VALIDATE_FIELD_PHONE, sPhone, nBrand));
        }
    if (bAdd || bChange || bDelete || bNext) {
        NarrowSubClassification();
        imgTelephonyCallClassificationPhoneOpen->move(cboTelephonyCallClassSubClassification->geometry().right() + 4,
                                                     cboTelephonyCallClassSubClassification->y() + 3);
        imgTelephonyCallClassificationPhoneOpen->show();
        imgTelephonyCallClassificationPhoneOpenClick();
        // Set after opening; cboTelephonyCallClassScheduleChange reads it to put the agenda
        // chooser below the phones instead of replacing them.
        bar.nTag = 1;
    }
}

void CallClassificationPanel::cboTelephonyCallClassQueueCloseUp()
{
    QComboBox *list = cboTelephonyCallClassQueue;
    list->setToolTip(list->currentIndex() < 0 ? QString() : list->currentText());
}

void CallClassificationPanel::cboTelephonyCallClassClassificationCloseUp()
{
    cboTelephonyCallClassClassification->setToolTip(HintOf(*cboTelephonyCallClassClassification, 0));
}

void CallClassificationPanel::cboTelephonyCallClassSubClassificationCloseUp()
{
    cboTelephonyCallClassSubClassification->setToolTip(HintOf(*cboTelephonyCallClassSubClassification, 1));
}

// Looks the settings up again rather than keeping those of the selection, so the form code belongs
// to the choice shown now. The first argument is false here and true when the sub-classification
// is merely chosen.
void CallClassificationPanel::imgTelephonyCallClassSubClassificationExecuteClick()
{
    const QStringList vParams = SubClassificationParams();
    if (vParams.isEmpty()) {
        ParamsFailure(QStringLiteral("imgTelephonyCallClassSubClassificationExecuteClick"),
                      cboTelephonyCallClassClassification->currentText(),
                      cboTelephonyCallClassSubClassification->currentText());
        return;
    }
    if (ChainFlag(vParams, PanelParam::FormExterno))
        ValidateTelephony->CallClassSubClassificationExecute(false, vParams.value(PanelParam::FormExternoCod));
}

void CallClassificationPanel::PlaceSlideBar()
{
    CallClassificationSlideBar *bar = pnlTelephonyCallClassificationSlideBar;
    QWidget *tab = bar->parentWidget();
    // The bar is a child of the tab, not of this panel, so the panel's right edge is translated
    // into the tab's coordinates. mapTo needs the tab to be an ancestor of the panel.
    const QPoint right = mapTo(tab, QPoint(width() - 1, 0));
    // The agenda chooser alone opens just below the open image; the phone
    // layout stands 100 pixels above the tab's bottom.
    const int nTop = bar->nTag == 2
                         ? imgTelephonyCallClassificationPhoneOpen->mapTo(tab, QPoint(0, 0)).y() + 30
                         : std::max(0, tab->height() - bar->height() - 100);
    // In the phone layout a tab 700 high and a bar 400 high give 200 as the top; in a tab only 450
    // high the result would be -50 and is held at 0.
    bar->move(right.x(), nTop);
    bar->raise();
}

// Toggles the bar and keeps the image in step: 11 while closed, 12 while open. Code that wants the
// bar open must make sure that it is hidden before calling this.
void CallClassificationPanel::imgTelephonyCallClassificationPhoneOpenClick()
{
    CallClassificationSlideBar *bar = pnlTelephonyCallClassificationSlideBar;
    if (bar->isVisible()) {
        bar->hide();
        imgTelephonyCallClassificationPhoneOpen->SetImageIndex(11);
        return;
    }
    // Placed anew at each opening, because the height, the tag or the size of the tab may have
    // changed while the bar was hidden.
    PlaceSlideBar();
    bar->show();
    imgTelephonyCallClassificationPhoneOpen->SetImageIndex(12);
}

// Unlike the open click this is no toggle, so it may be called whether the bar is open or not.
void CallClassificationPanel::imgTelephonyCallClassificationPhoneCloseClick()
{
    pnlTelephonyCallClassificationSlideBar->hide();
    imgTelephonyCallClassificationPhoneOpen->SetImageIndex(11);
}
