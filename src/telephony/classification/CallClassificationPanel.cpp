/*
 * Builds and drives a form for classifying an ended telephone call, together with a slide bar that
 * lies on another parent widget. The constructor creates the controls, wires them, captions them
 * and leaves the form empty and disabled until StartClassification fills the queue list. Selecting
 * a queue there goes through the same change signal as a choice by hand, so both take one path
 * down the chain of lists. Geometry comes from LayOut, which runs again after each caption change
 * or resize, while moves and resizes also carry an open slide bar along. An event filter turns
 * focus, hover and list-closing events into handler calls.
 */
#include "telephony/classification/CallClassificationPanel.h"

#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "core/util/time/ClassificationDates.h"
#include "platform/ui/controls/CalendarButton.h"
#include "platform/ui/controls/PopupPlace.h"
#include "platform/ui/look/IndexedImage.h"
#include "telephony/classification/CallClassificationState.h"
#include "telephony/classification/ClassificationImages.h"
#include "telephony/classification/ClassificationTexts.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <QStyle>

#include <algorithm>

using namespace untClassificationTexts;

namespace {

// The QPointer turns null by itself when the panel is destroyed, so a caller gets null rather than
// a dangling address. It does not own the panel.
QPointer<CallClassificationPanel> currentPanel;

constexpr int nBoxLeft = 120;
constexpr int nDateLeft = 180;
// Rows are 28 pixels apart and each caption sits 5 below the top of its box: 40 goes with 35, 68
// with 63. The last two, 152 and 180, go with the date and hour boxes, which LayOut puts at 147
// and 175. Change both arrays and those two numbers together.
const std::array<int, 6> vLabelTops{40, 68, 96, 124, 152, 180};
const std::array<int, 4> vBoxTops{35, 63, 91, 119};

// Creates a child that Qt deletes with its parent, so the raw pointers kept in the members need no
// delete.
template <typename Widget>
Widget *Named(QWidget *parent, const char *sName)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(sName));
    return widget;
}

} // namespace

// Takes the preferred left of 180 unless the box would then be too narrow, and lets the captions
// win over both. With a text width of 70, a frame of 1 and an icon of 16, the box needs 70 + 2 + 8
// + 24 = 104. A panel 300 wide allows 191, so 180 stays; one 260 wide allows 151, and captions
// ending at 150 push that to 155.
int CallClassDateLeft(const QWidget &dateBox, int nPanelWidth, int nCaptionsRight)
{
    // The text, the box's frame and inner margins, and the calendar button beside it.
    const int nFrame = dateBox.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &dateBox);
    const int nButton = dateBox.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &dateBox) + 8;
    const int nNeeded = dateBox.fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 2 * nFrame + 8 + nButton;
    return std::max(nCaptionsRight + 5, std::min(nDateLeft, nPanelWidth - 5 - nNeeded));
}

// The order of the calls matters. The slide bar must exist before ConnectHandlers, which connects
// its close image, and before SetWindowLanguage, which captions it. ClearPanel touches nearly
// every control, so it comes last and leaves the panel disabled.
CallClassificationPanel::CallClassificationPanel(QWidget *parent, QWidget *slideBarParent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlTelephonyCallClassification"));
    // A plain child widget does not paint its own background, so the white set below would not
    // show without this.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    pnlTelephonyCallClassificationSlideBar = new CallClassificationSlideBar(slideBarParent);
    // The bar's place depends on its parent's size too, so eventFilter watches that parent for
    // resizes.
    if (slideBarParent)
        slideBarParent->installEventFilter(this);
    BuildControls();
    ConnectHandlers();
    SetWindowLanguage();
    ClearPanel();
}

void CallClassificationPanel::BuildControls()
{
    // The position in this list is the label's index everywhere else: 0 is the title, 1 to 6 the
    // manual fields, 7 the quality and 8 the observation. SetWindowLanguage and LayOut rely on the
    // same order.
    const char *vLabelNames[] = {"lblTelephonyCallClassification",          "lblTelephonyCallClassQueueDesc",
                                 "lblTelephonyCallClassClassificationDesc", "lblTelephonyCallClassSubClassificationDesc",
                                 "lblTelephonyCallClassScheduleDesc",       "lblTelephonyCallClassDateDesc",
                                 "lblTelephonyCallClassHourDesc",           "lblTelephonyCallClassCallQualityDesc",
                                 "lblTelephonyCallClassObservationDesc"};
    for (std::size_t n = 0; n < vLabels.size(); ++n)
        vLabels[n] = Named<QLabel>(this, vLabelNames[n]);
    QFont title = vLabels[0]->font();
    title.setBold(true);
    title.setPointSize(11);
    vLabels[0]->setFont(title);

    cboTelephonyCallClassQueue = Named<QComboBox>(this, "cboTelephonyCallClassQueue");
    cboTelephonyCallClassClassification = Named<QComboBox>(this, "cboTelephonyCallClassClassification");
    cboTelephonyCallClassSubClassification = Named<QComboBox>(this, "cboTelephonyCallClassSubClassification");
    cboTelephonyCallClassSchedule = Named<QComboBox>(this, "cboTelephonyCallClassSchedule");
    txtTelephonyCallClassDate = Named<QLineEdit>(this, "txtTelephonyCallClassDate");
    // In a Qt mask a 9 is a required digit and a 0 an optional one, and the part after the
    // semicolon makes unfilled places show as spaces. The hour below therefore requires only its
    // first digit as far as the mask goes.
    txtTelephonyCallClassDate->setInputMask(QStringLiteral("99/99/9999; "));
    txtTelephonyCallClassHour = Named<QLineEdit>(this, "txtTelephonyCallClassHour");
    txtTelephonyCallClassHour->setInputMask(QStringLiteral("90:00; "));
    txtTelephonyCallClassHour->setMaxLength(5);
    calendar = new QCalendarWidget(this);
    calendar->setObjectName(QStringLiteral("calTelephonyCallClassDate"));
    // As a pop-up the calendar is a window of its own despite its parent, so OpenCalendar has to
    // place it in screen coordinates.
    calendar->setWindowFlags(Qt::Popup);
    CalendarButton::Add(*txtTelephonyCallClassDate, *calendar, QStringLiteral("actTelephonyCallClassDateCalendar"),
                        [this] { OpenCalendar(); });

    const QMap<int, QPixmap> stars = ClassificationStarImages();
    const char *vStarNames[] = {"imgTelephonyCallClassCallQuality1", "imgTelephonyCallClassCallQuality2",
                                "imgTelephonyCallClassCallQuality3", "imgTelephonyCallClassCallQuality4",
                                "imgTelephonyCallClassCallQuality5"};
    for (std::size_t n = 0; n < imgTelephonyCallClassCallQuality.size(); ++n) {
        IndexedImage *star = Named<IndexedImage>(this, vStarNames[n]);
        star->SetImages(stars);
        star->SetImageIndex(0);
        // LayOut reads this width to line up the stars, so a different size moves the whole row.
        star->resize(22, 21);
        star->setCursor(Qt::PointingHandCursor);
        imgTelephonyCallClassCallQuality[n] = star;
    }
    memTelephonyCallClassObservation = Named<QPlainTextEdit>(this, "memTelephonyCallClassObservation");
    chkTelephonyCallClassAskRecording = Named<QCheckBox>(this, "chkTelephonyCallClassAskRecording");
    cmdTelephonyCallClassSave = Named<QPushButton>(this, "cmdTelephonyCallClassSave");
    QPalette save = cmdTelephonyCallClassSave->palette();
    save.setColor(QPalette::ButtonText, QColor(0x77, 0x77, 0x77));
    cmdTelephonyCallClassSave->setPalette(save);

    imgTelephonyCallClassSubClassificationExecute =
        Named<IndexedImage>(this, "imgTelephonyCallClassSubClassificationExecute");
    imgTelephonyCallClassSubClassificationExecute->SetImages(ClassificationFormImages());
    imgTelephonyCallClassSubClassificationExecute->SetImageIndex(7);
    imgTelephonyCallClassSubClassificationExecute->resize(23, 23);
    imgTelephonyCallClassificationPhoneOpen = Named<IndexedImage>(this, "imgTelephonyCallClassificationPhoneOpen");
    imgTelephonyCallClassificationPhoneOpen->SetImages(ClassificationSmallImages());
    imgTelephonyCallClassificationPhoneOpen->SetImageIndex(11);
    imgTelephonyCallClassificationPhoneOpen->resize(16, 16);
    // Both images start hidden and LayOut only moves them, never shows them.
    imgTelephonyCallClassSubClassificationExecute->hide();
    imgTelephonyCallClassificationPhoneOpen->hide();

    const char *vLineNames[] = {"imgTelephonyCallInfoLine6", "imgTelephonyCallInfoLine8", "imgTelephonyCallInfoLine12"};
    for (std::size_t n = 0; n < vLines.size(); ++n) {
        vLines[n] = Named<QWidget>(this, vLineNames[n]);
        // The lines are bare widgets one pixel high, drawn by nothing but their background fill.
        vLines[n]->setAutoFillBackground(true);
        QPalette line = vLines[n]->palette();
        line.setColor(QPalette::Window, QColor(0xE6, 0xE6, 0xE6));
        vLines[n]->setPalette(line);
    }
}

// Needs all controls and the slide bar to exist. It must run only once, since a second run would
// connect each handler twice.
void CallClassificationPanel::ConnectHandlers()
{
    // The signal carries the new index, but Qt lets a slot take fewer arguments, so the handlers
    // read the list themselves. The signal also fires on changes made by code, which is why the
    // filling and clearing code blocks it.
    const auto changed = [this](QComboBox *list, void (CallClassificationPanel::*handler)()) {
        connect(list, &QComboBox::currentIndexChanged, this, handler);
    };
    changed(cboTelephonyCallClassQueue, &CallClassificationPanel::cboTelephonyCallClassQueueChange);
    changed(cboTelephonyCallClassClassification, &CallClassificationPanel::cboTelephonyCallClassClassificationChange);
    changed(cboTelephonyCallClassSubClassification,
            &CallClassificationPanel::cboTelephonyCallClassSubClassificationChange);
    changed(cboTelephonyCallClassSchedule, &CallClassificationPanel::cboTelephonyCallClassScheduleChange);
    // A list's hint follows it each time it closes, chosen or not; the choice
    // is made once the list has closed.
    for (QComboBox *list : {cboTelephonyCallClassQueue, cboTelephonyCallClassClassification,
                            cboTelephonyCallClassSubClassification})
        list->view()->installEventFilter(this);
    // The calendar closes whether or not the date is accepted. A refused pick leaves the text of
    // the field as this code found it, and an accepted one is written in the day, month, year
    // order of the mask.
    connect(calendar, &QCalendarWidget::clicked, this, [this](QDate tPicked) {
        calendar->hide();
        if (txtTelephonyCallClassDateAcceptDate(tPicked))
            txtTelephonyCallClassDate->setText(tPicked.toString(QStringLiteral("dd/MM/yyyy")));
    });
    txtTelephonyCallClassDate->installEventFilter(this);
    txtTelephonyCallClassHour->installEventFilter(this);
    // Stars are numbered from 1 for the handler, so index 0 sends 1 and index 4 sends 5. That
    // leaves 0 free for ClearPanel to mean no star.
    for (std::size_t n = 0; n < imgTelephonyCallClassCallQuality.size(); ++n)
        connect(imgTelephonyCallClassCallQuality[n], &IndexedImage::clicked, this,
                [this, n] { imgTelephonyCallClassCallQualityClick(static_cast<int>(n) + 1); });
    connect(imgTelephonyCallClassSubClassificationExecute, &IndexedImage::clicked, this,
            &CallClassificationPanel::imgTelephonyCallClassSubClassificationExecuteClick);
    imgTelephonyCallClassSubClassificationExecute->installEventFilter(this);
    connect(imgTelephonyCallClassificationPhoneOpen, &IndexedImage::clicked, this,
            &CallClassificationPanel::imgTelephonyCallClassificationPhoneOpenClick);
    connect(pnlTelephonyCallClassificationSlideBar->imgTelephonyCallClassificationPhoneClose, &IndexedImage::clicked,
            this, &CallClassificationPanel::imgTelephonyCallClassificationPhoneCloseClick);
    connect(cmdTelephonyCallClassSave, &QPushButton::clicked, this,
            &CallClassificationPanel::cmdTelephonyCallClassSaveClick);
}

// Labels are resized to their new text before LayOut runs, because the left of the date box
// depends on where the date and hour captions end. It can be called again whenever the language or
// the layout settings change.
void CallClassificationPanel::SetWindowLanguage()
{
    const TTextTriple *vCaptions[] = {&CAPTION_TITLE,    &CAPTION_QUEUE, &CAPTION_CLASSIFICATION,
                                      &CAPTION_SUBCLASSIFICATION, &CAPTION_SCHEDULE, &CAPTION_DATE,
                                      &CAPTION_HOUR,     &CAPTION_QUALITY, &CAPTION_OBSERVATION};
    for (std::size_t n = 0; n < vLabels.size(); ++n) {
        vLabels[n]->setText(T(*vCaptions[n]));
        vLabels[n]->adjustSize();
    }
    chkTelephonyCallClassAskRecording->setText(T(CAPTION_ASK_RECORDING));
    chkTelephonyCallClassAskRecording->adjustSize();
    cmdTelephonyCallClassSave->setText(T(CAPTION_SAVE));
    pnlTelephonyCallClassificationSlideBar->SetWindowLanguage();
    LayOut(MyLoginConf.bFoneClassificacaoAutoAct, MyLoginConf.bFoneQualificarChamadaAct);
}

// The automatic layout keeps only the quality, the observation and the save button.
void CallClassificationPanel::LayOut(bool bAutomatic, bool bQuality)
{
    const int nWidth = width();
    vLabels[0]->move(3, 4);
    QWidget *vManual[] = {vLabels[1],
                          vLabels[2],
                          vLabels[3],
                          vLabels[4],
                          vLabels[5],
                          vLabels[6],
                          cboTelephonyCallClassQueue,
                          cboTelephonyCallClassClassification,
                          cboTelephonyCallClassSubClassification,
                          cboTelephonyCallClassSchedule,
                          txtTelephonyCallClassDate,
                          txtTelephonyCallClassHour,
                          vLines[0],
                          vLines[1],
                          chkTelephonyCallClassAskRecording};
    // Visibility is set in both modes, so switching back from the automatic layout brings these
    // controls back.
    for (QWidget *control : vManual)
        control->setVisible(!bAutomatic);
    if (!bAutomatic) {
        // The first four captions stand at the left edge. The date and hour captions start at 120,
        // under the lists, so with n = 4 the date caption goes to 120, 152.
        for (int n = 0; n < 6; ++n)
            vLabels[n + 1]->move(n < 4 ? 5 : nBoxLeft, vLabelTops[n]);
        // In a panel 300 wide each list gets 300 - 5 - 120 = 175 pixels. One narrowing takes 30
        // from the sub-classification, which leaves 145.
        QComboBox *vBoxes[] = {cboTelephonyCallClassQueue, cboTelephonyCallClassClassification,
                               cboTelephonyCallClassSubClassification, cboTelephonyCallClassSchedule};
        // The sub-classification keeps the room its images took beside it.
        for (int n = 0; n < 4; ++n)
            vBoxes[n]->setGeometry(nBoxLeft, vBoxTops[n], nWidth - 5 - nBoxLeft - (n == 2 ? 30 * nNarrowings : 0), 23);
        // Must follow the moves above, since it reads the right edges of the captions at their new
        // places.
        const int nLeft = CallClassDateLeft(*txtTelephonyCallClassDate, nWidth,
                                            std::max(vLabels[5]->geometry().right(), vLabels[6]->geometry().right()));
        txtTelephonyCallClassDate->setGeometry(nLeft, 147, nWidth - 5 - nLeft, 23);
        txtTelephonyCallClassHour->setGeometry(nLeft, 175, nWidth - 5 - nLeft, 23);
        // The lines fall in the 5-pixel gap between rows. The second is at 86, just where the
        // classification box ends (63 + 23).
        vLines[0]->setGeometry(5, vBoxTops[0] - 5, nWidth - 10, 1);
        vLines[1]->setGeometry(5, vBoxTops[2] - 5, nWidth - 10, 1);
        // The images beside it follow the panel's right edge, shown or not.
        const int nShift = nLaidOutWidth > 0 ? nWidth - nLaidOutWidth : 0;
        // The images are moved by the change in width, not to a computed place: going from 300 to
        // 320 shifts both by 20. On the first layout the stored width is 0 and nothing shifts.
        for (IndexedImage *image : {imgTelephonyCallClassSubClassificationExecute, imgTelephonyCallClassificationPhoneOpen})
            image->move(image->x() + nShift, image->y());
    }
    // Stored only after the shift above has used the previous width; setting it earlier would make
    // every shift 0.
    nLaidOutWidth = nWidth;

    // In the manual layout the hour box ends at 175 + 23 = 198, which is where the line above the
    // stars goes, 5 pixels over them.
    const int nStarTop = bAutomatic ? 36 : 203;
    vLabels[7]->setVisible(bQuality);
    vLines[2]->setVisible(bQuality);
    vLabels[7]->move(5, nStarTop + 4);
    vLines[2]->setGeometry(5, nStarTop - 5, nWidth - 10, 1);
    for (int n = 0; n < 5; ++n) {
        IndexedImage *star = imgTelephonyCallClassCallQuality[n];
        star->setVisible(bQuality);
        // Counts back from the right edge with 3 pixels between stars. At a width of 300 and stars
        // of 22, the fifth is at 273 and the first at 173.
        star->move(nWidth - 5 - (5 - n) * star->width() - (4 - n) * 3, nStarTop);
    }

    // Without the quality row the memo moves up into its room, by 28 pixels in the automatic
    // layout and 27 in the manual one. The caption takes the 20 pixels above the memo.
    const int nMemoTop = bAutomatic ? (bQuality ? 88 : 60) : (bQuality ? 255 : 228);
    vLabels[8]->move(5, nMemoTop - 20);
    // The 35 pixels kept below hold the save button (26 high, 5 from the bottom) and a small gap.
    // With the manual layout and quality shown, a height of 400 gives a memo of 110; below 320 it
    // stays at 30.
    memTelephonyCallClassObservation->setGeometry(5, nMemoTop, nWidth - 10,
                                                  std::max(30, height() - nMemoTop - 35));
    chkTelephonyCallClassAskRecording->move(5, height() - chkTelephonyCallClassAskRecording->height() - 7);
    cmdTelephonyCallClassSave->resize(90, 26);
    cmdTelephonyCallClassSave->move(nWidth - 5 - 90, height() - 26 - 5);
}

// The slide bar is placed last, once the panel's own controls fit the new size.
void CallClassificationPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayOut(MyLoginConf.bFoneClassificacaoAutoAct, MyLoginConf.bFoneQualificarChamadaAct);
    FollowWithSlideBar();
}

void CallClassificationPanel::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    FollowWithSlideBar();
}

// The bar belongs to another parent and can be destroyed before the panel, hence the null test. A
// closed bar is left where it is.
void CallClassificationPanel::FollowWithSlideBar()
{
    if (pnlTelephonyCallClassificationSlideBar && pnlTelephonyCallClassificationSlideBar->isVisible())
        PlaceSlideBar();
}

bool CallClassificationPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The window going to the back or coming to the front, or a pop-up opening
    // or closing over a field, moves its focus without the agent entering or
    // leaving the field. So does a check that refuses and hands the focus
    // back: the date she typed stays for correction, and the field the focus
    // was on its way to was never entered, so it is not checked on leaving.
    if ((watched == txtTelephonyCallClassDate || watched == txtTelephonyCallClassHour) &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // The cast is valid only because the event type was tested just above.
        const Qt::FocusReason tReason = static_cast<QFocusEvent *>(event)->reason();
        // Calling setFocus without a reason gives OtherFocusReason, so a handler that hands the
        // focus back that way does not set off another check here.
        if (tReason != Qt::ActiveWindowFocusReason && tReason != Qt::PopupFocusReason &&
            tReason != Qt::OtherFocusReason) {
            if (event->type() == QEvent::FocusIn && watched == txtTelephonyCallClassDate)
                txtTelephonyCallClassDateEnter();
            else if (event->type() == QEvent::FocusOut && watched == txtTelephonyCallClassDate)
                txtTelephonyCallClassDateExit();
            else if (event->type() == QEvent::FocusOut)
                txtTelephonyCallClassHourExit();
        }
    }
    // The tab lays the panel out once it has taken its new size itself.
    if (event->type() == QEvent::Resize && pnlTelephonyCallClassificationSlideBar &&
        watched == pnlTelephonyCallClassificationSlideBar->parentWidget())
        QTimer::singleShot(0, this, &CallClassificationPanel::FollowWithSlideBar);
    // Image 8 shows while the mouse is over it; 7 is the resting image that BuildControls set.
    if (watched == imgTelephonyCallClassSubClassificationExecute &&
        (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        imgTelephonyCallClassSubClassificationExecute->SetImageIndex(event->type() == QEvent::Enter ? 8 : 7);
    if (event->type() == QEvent::Hide) {
        const std::pair<QComboBox *, void (CallClassificationPanel::*)()> vCloseUps[] = {
            {cboTelephonyCallClassQueue, &CallClassificationPanel::cboTelephonyCallClassQueueCloseUp},
            {cboTelephonyCallClassClassification, &CallClassificationPanel::cboTelephonyCallClassClassificationCloseUp},
            {cboTelephonyCallClassSubClassification,
             &CallClassificationPanel::cboTelephonyCallClassSubClassificationCloseUp}};
        // The Hide event arrives while the list is still closing. The zero timer runs the handler
        // from the event loop afterwards, and drops the call if the panel is gone by then.
        for (const auto &[list, closeUp] : vCloseUps)
            if (watched == list->view())
                QTimer::singleShot(0, this, closeUp);
    }
    // The events are only observed. Passing them on to the base class lets the fields and lists
    // handle them as usual.
    return QWidget::eventFilter(watched, event);
}

// Clears first, so nothing of the previous call remains, and selects last, so the queue's change
// handler runs on a filled and enabled panel. A queue name not in the list leaves nothing
// selected.
void CallClassificationPanel::StartClassification(const QStringList &vQueues, const QString &sSelectedQueue)
{
    ClearPanel();
    {
        // Adding items to an empty list selects the first one by itself, which would run the queue
        // handler for a queue nobody chose.
        const QSignalBlocker block(cboTelephonyCallClassQueue);
        cboTelephonyCallClassQueue->addItems(vQueues);
        // Starting from -1 also makes selecting row 0 below a real change; if row 0 were already
        // current, no signal would come and the chain would stay empty.
        cboTelephonyCallClassQueue->setCurrentIndex(-1);
    }
    cboTelephonyCallClassQueue->setEnabled(true);
    chkTelephonyCallClassAskRecording->setEnabled(true);
    memTelephonyCallClassObservation->setEnabled(true);
    cmdTelephonyCallClassSave->setEnabled(true);
    // Enabling the panel does not enable children that were disabled on their own. The other three
    // lists, the date and the hour stay disabled from ClearPanel at this point.
    setEnabled(true);
    const int nQueue = cboTelephonyCallClassQueue->findText(sSelectedQueue);
    if (nQueue >= 0)
        cboTelephonyCallClassQueue->setCurrentIndex(nQueue);
}

void CallClassificationPanel::ClearPanel()
{
    for (QComboBox *list : {cboTelephonyCallClassQueue, cboTelephonyCallClassClassification,
                            cboTelephonyCallClassSubClassification, cboTelephonyCallClassSchedule}) {
        // Without the block, emptying a list would run its change handler halfway through the
        // clearing.
        const QSignalBlocker block(list);
        list->clear();
        list->setEnabled(false);
        list->setToolTip(QString());
    }
    BlankDateAndHour();
    memTelephonyCallClassObservation->clear();
    chkTelephonyCallClassAskRecording->setChecked(false);
    chkTelephonyCallClassAskRecording->setEnabled(false);
    cmdTelephonyCallClassSave->setEnabled(false);
    imgTelephonyCallClassCallQualityClick(0);
    nNarrowings = 0;
    // The classification list is never narrowed, so its width is the full width to restore. This
    // goes with resetting the count, as no layout runs here.
    cboTelephonyCallClassSubClassification->resize(cboTelephonyCallClassClassification->width(),
                                                   cboTelephonyCallClassSubClassification->height());
    imgTelephonyCallClassSubClassificationExecute->hide();
    imgTelephonyCallClassificationPhoneOpen->hide();
    imgTelephonyCallClassificationPhoneCloseClick();
    // Disabling the whole panel also covers the observation, which is not disabled separately
    // above.
    setEnabled(false);
}

// Puts the bar back to its plain phone layout whatever it showed before. It dereferences the bar
// without a test, so the bar must still exist.
void CallClassificationPanel::ClearLeadPhones()
{
    CallClassificationSlideBar &bar = *pnlTelephonyCallClassificationSlideBar;
    PlaceSlideBar();
    bar.SetHeight(bar.PhoneLayoutHeight());
    bar.lblTelephonyCallClassificationPhone->show();
    for (std::size_t n = 0; n < 10; ++n) {
        for (QWidget *control : std::initializer_list<QWidget *>{bar.optLeadsPhone[n], bar.txtLeadsInfoPhoneValue[n],
                                                                 bar.imgLeadsInfoPhoneSave[n],
                                                                 bar.imgLeadsInfoPhoneRemove[n]}) {
            // Showing a child of a hidden bar does not open the bar; it only makes the row appear
            // the next time the bar is shown.
            control->show();
            control->setEnabled(false);
        }
        // Qt ignores setChecked(false) on the checked button of an exclusive group, so the
        // unchecking goes through a helper.
        TUtil::Uncheck(bar.optLeadsPhone[n]);
        // Keeps the emptying from being reported as a change of the text.
        const QSignalBlocker block(bar.txtLeadsInfoPhoneValue[n]);
        bar.txtLeadsInfoPhoneValue[n]->clear();
    }
    MyCallClassificationState.bPhoneChanged.fill(false);
    bar.lblTelephonyCallClassificationSchedule->hide();
    bar.cboTelephonyCallClassificationSchedule->hide();
    bar.nTag = 0;
}

// Forgets the refused texts along with the fields, so that a refusal during one call does not
// carry over to the next.
void CallClassificationPanel::BlankDateAndHour()
{
    for (QLineEdit *field : {txtTelephonyCallClassDate, txtTelephonyCallClassHour}) {
        field->clear();
        field->setEnabled(false);
    }
    // The next date and hour are the program's proposal until the agent leaves them.
    sRefusedDate.clear();
    sRefusedHour.clear();
}

void CallClassificationPanel::SetLeadPhoneText(int nRow, const QString &sText)
{
    // The range is tested before the cast, because a negative row would turn into a huge index.
    // Rows outside 0 to 9 are ignored. Signals are not blocked here, unlike in ClearLeadPhones.
    if (nRow >= 0 && nRow < 10)
        pnlTelephonyCallClassificationSlideBar->txtLeadsInfoPhoneValue[static_cast<std::size_t>(nRow)]->setText(sText);
}

// The size is settled before the place, since the place is worked out from it, and the calendar is
// shown only once it has been moved.
void CallClassificationPanel::OpenCalendar()
{
    QLineEdit *date = txtTelephonyCallClassDate;
    // The automatic layout hides the date and BlankDateAndHour disables it; in both cases there is
    // no date to pick.
    if (!date->isVisible() || !date->isEnabled())
        return;
    // The calendar opens on the date the field shows.
    if (const QDate tShown = ReadClassificationDate(date->displayText()); tShown.isValid())
        calendar->setSelectedDate(tShown);
    calendar->resize(calendar->sizeHint());
    // Under the hour, below the date: both stay in sight, the hour being typed next.
    const QWidget &above = txtTelephonyCallClassHour->isVisible() ? *txtTelephonyCallClassHour : *date;
    QRect place(PopupPlace::Under(above, calendar->size()), calendar->size());
    // The calendar opens beside an open slide bar, never over the agenda
    // chooser the date is picked for: to its left, or to its right when the
    // screen has no room on the left.
    const CallClassificationSlideBar *bar = pnlTelephonyCallClassificationSlideBar;
    if (bar && bar->isVisible()) {
        // The bar's position is relative to its parent, so it is mapped to the screen before being
        // compared with the pop-up's place.
        const QRect barPlace(bar->mapToGlobal(QPoint(0, 0)), bar->size());
        if (place.intersects(barPlace)) {
            // QRect's right edge is its last pixel, so the offsets of 1 put the two side by side
            // without overlap. For a bar covering 700 to 899 and a calendar 250 wide, left covers
            // 450 to 699 and right starts at 900.
            QRect left = place;
            left.moveRight(barPlace.left() - 1);
            QRect right = place;
            right.moveLeft(barPlace.right() + 1);
            // Keeping the left place on the screen can push it back over the bar. That overlap is
            // the sign that the left has no room, and the right side is used instead.
            left = PopupPlace::OnScreen(*date, left);
            place = left.intersects(barPlace) ? PopupPlace::OnScreen(*date, right) : left;
        }
    }
    calendar->move(place.topLeft());
    calendar->show();
}

CallClassificationPanel *CurrentCallClassificationPanel()
{
    return currentPanel;
}

// Only remembers the panel; ownership stays with its Qt parent. Passing null makes the getter
// return null again.
void SetCurrentCallClassificationPanel(CallClassificationPanel *panel)
{
    currentPanel = panel;
}
