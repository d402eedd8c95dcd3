/*
 * Holds the state that the view code shares: one record per appointment slot and one for the strip
 * of images over them. A slot number from 0 to 9 selects the record, the strip image and the flags
 * kept in MyCRMInfo, so the three must stay in step. Opening a view resets the record, fills in
 * the appointment's details and then builds the widgets that the pointers refer to. Handlers
 * afterwards reach those widgets through the record.
 */
#pragma once

#include "core/records/Enumerations.h"

#include <QPointer>
#include <QString>

#include <array>
#include <functional>

// Declared only by name to keep the widget headers out of here; code that uses the widgets
// includes their headers itself.
class IndexedImage;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QScrollArea;
class QWidget;

// Changing this takes more than the number: the flags array in MyCRMInfo is indexed by the same
// slots, Offsets gives slots 8 and 9 wider steps, and the strip needs four pictures per slot, up
// to index 43 for slot 9.
inline constexpr int nDatebookViewSlots = 10;

// One slot of the appointment views. Whether it is used and whether its
// view has unsaved changes live in MyAppControl.MyCRMInfo.MyDatebookViewSchedDynamic,
// where the close-down check reads them.
struct TDatebookViewSched {
    // "-1" while a new appointment is inserted, "-99" once closed.
    QString sSchedID = QStringLiteral("-99");
    // Set for a new appointment, together with the id "-1".
    bool bInserting = false;
    // Tells what the indicated-by link opens. The code that opens views sets at most one of these
    // two, and the link handler looks at the lead flag first.
    bool bContactIndicatedBy = false;
    bool bLeadIndicatedBy = false;
    // id#hot level#origin#visualized#contacted#indication
    QString sContactIndicatedByInfo;
    // The bare id of the lead, unlike the contact's text, which has several parts.
    QString sLeadIndicatedByInfo;
    TCRM_Datebook_SchedState_OPT tSchedState = CRM_DATEBOOK_SCHED_STATE_ACTIVE;
    int nSchedOrigin = 0;
    int nSchedQueueCod = 0;
    // The screen a new appointment was asked from, for ✗ to go back to.
    std::function<void()> backTo;

    // The widgets belong to Qt, not to this record. A QPointer turns null when its widget is
    // deleted, so test it wherever the view may be closed or only partly built.
    QPointer<QWidget> pnlDatebookDatebookViewControl;
    QPointer<QWidget> pnlDatebookDatebookViewActions;
    QPointer<IndexedImage> imgDatebookDatebookViewSave;
    QPointer<IndexedImage> imgDatebookDatebookViewCancel;
    QPointer<IndexedImage> imgDatebookDatebookViewNewAppointment;
    QPointer<IndexedImage> imgDatebookDatebookViewCancelAppointment;
    QPointer<IndexedImage> imgDatebookDatebookViewMarkAsCompleted;
    QPointer<IndexedImage> imgDatebookDatebookViewReopen;
    QPointer<QLabel> lblDatebookDatebookViewTitle;
    QPointer<QLabel> lblDatebookDatebookViewInfo1Value;
    QPointer<QScrollArea> pnlDatebookDatebookViewMain;
    QPointer<QLineEdit> txtDatebookDatebookViewCreatedByValue;
    QPointer<QLabel> lblDatebookDatebookViewAgentDesc;
    QPointer<QComboBox> cboDatebookDatebookViewAgentValue;
    QPointer<QLineEdit> txtDatebookDatebookViewSubjectValue;
    QPointer<QRadioButton> optDatebookDatebookViewPublicValue;
    QPointer<QRadioButton> optDatebookDatebookViewPrivateValue;
    QPointer<QLineEdit> txtDatebookDatebookViewPlaceValue;
    QPointer<QLabel> lblDatebookDatebookViewTypeDesc;
    QPointer<QLineEdit> txtDatebookDatebookViewTypeValue;
    QPointer<QComboBox> cboDatebookDatebookViewTypeDescChangeOpt;
    QPointer<IndexedImage> imgDatebookDatebookViewTypeDescChangeConfirm;
    QPointer<IndexedImage> imgDatebookDatebookViewTypeDescChangeEdit;
    QPointer<IndexedImage> imgDatebookDatebookViewTypeExecute;
    QPointer<QLabel> lblDatebookDatebookViewIndicatedByDesc;
    QPointer<QLabel> lnkDatebookDatebookViewIndicatedByValue;
    QPointer<IndexedImage> imgDatebookDatebookViewIndicatedByExecute;
    QPointer<QDateEdit> txtDatebookDatebookViewDateValue;
    QPointer<QLineEdit> txtDatebookDatebookViewHourStartValue;
    QPointer<QLineEdit> txtDatebookDatebookViewHourEndValue;
    QPointer<QPlainTextEdit> memDatebookDatebookViewNotesValue;
    QPointer<QCheckBox> chkDatebookDatebookViewAllDayValue;
    QPointer<QLabel> lblDatebookDatebookViewNotifyDesc;
    QPointer<QCheckBox> chkDatebookDatebookViewNotifyValue;
    QPointer<QComboBox> cboDatebookDatebookViewNotifyValue;
    QPointer<QCheckBox> chkDatebookDatebookViewAutoExecValue;
};

// The tab strip over the views: one image per open view and the image back to the list.
struct TDatebookTabControlDynamic {
    // Indexed by slot number, not by position on the strip; the entry is null for a slot that had
    // no view when the strip was built.
    std::array<QPointer<IndexedImage>, nDatebookViewSlots> imgDatebookDatebookTabControl{};
    // Null while the strip is on the list, where there is nothing to go back to.
    QPointer<IndexedImage> imgDatebookDatebookBackControl;
};

extern std::array<TDatebookViewSched, nDatebookViewSlots> MyDatebookViewSchedDynamic;
extern TDatebookTabControlDynamic MyDatebookTabControlDynamic;

// Does not check the range, so nSlot must be from 0 to 9. It answers the record of an unused slot
// as well, whose contents then mean nothing.
inline TDatebookViewSched &DatebookViewSlot(int nSlot)
{
    return MyDatebookViewSchedDynamic[static_cast<std::size_t>(nSlot)];
}
