// The left bar of a position's view: the state strip, the conversation's
// data and the classification panel.
#include "chat/view/pages/ChatPageColours.h"
#include "chat/view/tab/ChatPositionView.h"

#include "chat/view/pages/ChatViewControls.h"
#include "chat/view/tab/ChatViewImages.h"
#include "platform/ui/controls/CalendarButton.h"
#include "platform/ui/controls/PopupPlace.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/look/QueueWaitImages.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace ChatViewControls;

namespace {

// ChatViewMainPage.cpp subtracts the same 274 as a plain number when it sizes its pages, so the
// two must change together.
constexpr int nLeftBarWidth = 274;
constexpr int nStatusHeight = 50;
constexpr int nLeftBarValueLeft = 65;
// The data rows start at 5 and so stand at 5, 25, 45, 65, 85 and 105.
constexpr int nRowPitch = 20;
constexpr int nObservationWidth = 185;
// The memo keeps a few lines however short the window.
constexpr int nShortestObservation = 40;
const QColor clBar(0xF3, 0xF3, 0xF3);
using ChatPageColours::clCaption;
const QColor clStripe(0xE9, 0xE9, 0xEA);

} // namespace

// The state strip and the data block have fixed heights; the classification panel alone has a
// stretch and takes whatever height is left. The flag is only passed on to it.
QWidget *ChatPositionView::BuildLeftBar(bool bAutoClassification)
{
    QFrame *bar = Named(ColourPanel(this, clBar), "pnlChatViewLeftBar");
    bar->setFixedWidth(nLeftBarWidth);
    auto *column = new QVBoxLayout(bar);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(BuildStatusAndInfo());
    column->addWidget(BuildClassification(bAutoClassification), 1);
    return bar;
}

// Builds the strip and the data rows with fixed coordinates; only the two panels themselves are
// stacked by a layout. The captions get no text here, so the values start at a default left edge
// that PlaceInfoValues later corrects.
QWidget *ChatPositionView::BuildStatusAndInfo()
{
    auto *block = new QWidget(this);
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    pnlChatViewStatus = Named(ColourPanel(block, Qt::black), "pnlChatViewStatus");
    pnlChatViewStatus->setFixedHeight(nStatusHeight);
    lblChatViewInfoStatus = Named(Label(pnlChatViewStatus, 16, Qt::white, false), "lblChatViewInfoStatus");
    // The state text ends at 3 + 184 = 187, just short of the duration, which starts at 274 - 85 =
    // 189.
    lblChatViewInfoStatus->setGeometry(3, 0, nLeftBarWidth - 90, nStatusHeight);
    IndexedImage *durationIcon = Named(Image(pnlChatViewStatus, QueueWaitImages(), -1), "imgChatViewInfoAnswerDuration");
    // As big as its pictures, before it shows any.
    durationIcon->resize(23, 23);
    // The icon covers 3 to 26 from the top, and the duration text begins at 26, right below it.
    durationIcon->move(nLeftBarWidth - 23 - 14, 3);
    durationIcon->hide();
    // It takes no click, yet draws its light in colour, as a disabled picture would not.
    durationIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    QLabel *duration = Named(Label(pnlChatViewStatus, 8, Qt::white, false, QStringLiteral("00:00:00")),
                             "lblChatViewInfoAnswerDuration");
    duration->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    duration->setGeometry(nLeftBarWidth - 85, 26, 80, 20);
    duration->hide();
    column->addWidget(pnlChatViewStatus);

    QFrame *info = Named(ColourPanel(block, clBar), "pnlChatViewInfo");
    auto caption = [&](const char *sRole, int nTop, int nLeft = 5) {
        QLabel *label = Named(Label(info, 9, clCaption, true), sRole);
        label->move(nLeft, nTop);
        return label;
    };
    // The left edge and width given here are a first guess for all values but the duration, as
    // PlaceInfoValues moves the others.
    auto value = [&](const char *sRole, int nTop, int nLeft, int nWidth, const QString &sText = {}) {
        QLabel *label = Named(Label(info, 8, clCaption, false, sText), sRole);
        label->setGeometry(nLeft, nTop, nWidth, 18);
        return label;
    };
    // The band starts 10 left of the panel and is 20 wider, so neither end shows. It begins 5
    // above its row's text: the row at 25 gets a band from 20 to 43.
    auto stripe = [&](const char *sRole, int nTop) {
        QFrame *line = Named(ColourPanel(info, clStripe), sRole);
        line->setGeometry(-10, nTop - 5, nLeftBarWidth + 20, 23);
        // The row's labels are made before the band, which would otherwise cover them as the newer
        // sibling.
        line->lower();
    };
    // 274 - 65 - 30 = 179, so a value ends at 244 and leaves 30 on the right, where the phone row
    // has its dial image at 249.
    const int nValueWidth = nLeftBarWidth - nLeftBarValueLeft - 30;
    int nTop = 5;
    caption("lblChatViewInfoProtocolDesc", nTop);
    lblChatViewInfoProtocolValue = value("lblChatViewInfoProtocolValue", nTop, nLeftBarValueLeft, nValueWidth);
    nTop += nRowPitch;
    caption("lblChatViewInfoNameDesc", nTop);
    lblChatViewInfoNameValue = value("lblChatViewInfoNameValue", nTop, nLeftBarValueLeft, nValueWidth);
    stripe("imgChatViewInfoLine1", nTop);
    nTop += nRowPitch;
    caption("lblChatViewInfoEMailDesc", nTop);
    lblChatViewInfoEMailValue = value("lblChatViewInfoEMailValue", nTop, nLeftBarValueLeft, nValueWidth);
    nTop += nRowPitch;
    caption("lblChatViewInfoPhoneDesc", nTop);
    lblChatViewInfoPhoneValue = value("lblChatViewInfoPhoneValue", nTop, nLeftBarValueLeft, nValueWidth);
    stripe("imgChatViewInfoLine3", nTop);
    IndexedImage *dial = Named(Image(info, ChatDialImages(), 7), "imgChatViewInfoPhoneExecute");
    dial->move(nLeftBarValueLeft + nValueWidth + 5, nTop - 5);
    dial->hide();
    nTop += nRowPitch;
    caption("lblChatViewInfoQueueDesc", nTop);
    lblChatViewInfoQueueValue = value("lblChatViewInfoQueueValue", nTop, nLeftBarValueLeft, nValueWidth);
    nTop += nRowPitch;
    caption("lblChatViewInfoStartDesc", nTop);
    // Start and duration share a row. The start value is only 60 wide and ends at 125, the
    // duration's caption begins at 137 + 15 = 152, and its value fills the last 55.
    lblChatViewInfoStartValue = value("lblChatViewInfoStartValue", nTop, nLeftBarValueLeft, 60, QStringLiteral("00:00:00"));
    stripe("imgChatViewInfoLine5", nTop);
    caption("lblChatViewInfoDurationDesc", nTop, nLeftBarWidth / 2 + 15);
    lblChatViewInfoDurationValue =
        value("lblChatViewInfoDurationValue", nTop, nLeftBarWidth - 55, 55, QStringLiteral("00:00:00"));
    // The last row stands at 105, so the block is 105 + 18 + 5 = 128 high. A new row must move
    // nTop on for this to stay right.
    info->setFixedHeight(nTop + 18 + 5);
    column->addWidget(info);
    return block;
}

// Lines the values up behind the widest caption. Call it after the captions have their texts and
// sizes, because it measures their present widths. It starts from the default edge each time, so
// values also move back left when the captions get shorter.
void ChatPositionView::PlaceInfoValues()
{
    constexpr int nCaptionGap = 6;
    int nLeft = nLeftBarValueLeft;
    for (const char *sCaption : {"lblChatViewInfoProtocolDesc", "lblChatViewInfoNameDesc", "lblChatViewInfoEMailDesc",
                                 "lblChatViewInfoPhoneDesc", "lblChatViewInfoQueueDesc", "lblChatViewInfoStartDesc"}) {
        const QLabel *caption = Find<QLabel>(sCaption);
        // A caption at 5 that is 80 wide asks for 5 + 80 + 6 = 91; narrower ones leave the edge as
        // it is, and it never drops below 65.
        nLeft = std::max(nLeft, caption->x() + caption->width() + nCaptionGap);
    }
    // The right edge stays where it was and only the left one moves: a value from 65 to 244 with a
    // new edge of 91 becomes 153 wide. The dial image beside the phone number is therefore not
    // covered. The duration is left out, as it has its own column.
    for (QLabel *value : {lblChatViewInfoProtocolValue, lblChatViewInfoNameValue, lblChatViewInfoEMailValue,
                          lblChatViewInfoPhoneValue, lblChatViewInfoQueueValue, lblChatViewInfoStartValue})
        value->setGeometry(nLeft, value->y(), value->width() + value->x() - nLeft, value->height());
}

// Opens the calendar under the date field, on the date typed there.
void ChatPositionView::OpenScheduleCalendar()
{
    QLineEdit *date = txtChatViewClassScheduleDateValue;
    // The calendar's action can call this whatever the field's state, so a hidden or disabled
    // field is turned away here.
    if (!date->isVisible() || !date->isEnabled())
        return;
    // A blank or unfinished field gives no valid date, and the calendar then keeps the selection
    // it had.
    const QDate tShown = QDate::fromString(date->text(), QStringLiteral("dd/MM/yyyy"));
    if (tShown.isValid())
        calChatViewClassScheduleDateValue->setSelectedDate(tShown);
    // The size must be settled before the move, as the place is worked out from it.
    calChatViewClassScheduleDateValue->adjustSize();
    calChatViewClassScheduleDateValue->move(PopupPlace::Under(*date, calChatViewClassScheduleDateValue->size()));
    calChatViewClassScheduleDateValue->show();
    calChatViewClassScheduleDateValue->setFocus();
}

// Builds the panel at fixed places. With bAutoClassification the captions, lists, edits and bands
// are still created but hidden, so the member pointers stay valid in both modes; the title, the
// observation and the save button remain, with the observation moved up.
QWidget *ChatPositionView::BuildClassification(bool bAutoClassification)
{
    pnlChatViewClassification = Named(ColourPanel(this, clBar), "pnlChatViewClassification");
    QFrame *panel = pnlChatViewClassification;
    // While the panel is disabled, none of its children can be used, whatever their own state. The
    // lists, the edits and the save button are also disabled one by one, so enabling the panel
    // does not wake them.
    panel->setEnabled(false);
    QLabel *title = Named(Label(panel, 15, clCaption, false), "lblChatViewClassification");
    title->move(3, 4);
    auto caption = [&](const char *sRole, int nLeft, int nTop) {
        QLabel *label = Named(Label(panel, 9, clCaption, true), sRole);
        label->move(nLeft, nTop);
        label->setVisible(!bAutoClassification);
        return label;
    };
    // The lists and edits write in the panel's grey, 8 points.
    const auto panelType = [](QWidget *control) {
        QFont font(QStringLiteral("Open Sans"));
        font.setPointSize(8);
        control->setFont(font);
        QPalette palette = control->palette();
        palette.setColor(QPalette::Text, clCaption);
        palette.setColor(QPalette::ButtonText, clCaption);
        control->setPalette(palette);
    };
    auto choice = [&](const char *sRole, int nTop) {
        auto *box = Named(new QComboBox(panel), sRole);
        panelType(box);
        // The lists run from 120 to 269 and the edits below from 180 to 269, so both stop 5 short
        // of the bar's edge.
        box->setGeometry(120, nTop, nLeftBarWidth - 125, 24);
        box->setEnabled(false);
        box->setVisible(!bAutoClassification);
        return box;
    };
    auto edit = [&](const char *sRole, int nTop, const QString &sMask) {
        auto *box = Named(new QLineEdit(panel), sRole);
        panelType(box);
        box->setGeometry(180, nTop, nLeftBarWidth - 185, 24);
        box->setInputMask(sMask);
        box->setEnabled(false);
        box->setVisible(!bAutoClassification);
        return box;
    };
    auto stripe = [&](const char *sRole, int nTop) {
        QFrame *line = Named(ColourPanel(panel, clStripe), sRole);
        line->setGeometry(-10, nTop - 5, nLeftBarWidth + 20, 23);
        line->lower();
        line->setVisible(!bAutoClassification);
    };
    caption("lblChatViewClassClassificationDesc", 5, 40);
    cboChatViewClassClassificationValue = choice("cboChatViewClassClassificationValue", 35);
    stripe("imgChatViewClassLine2", 40);
    caption("lblChatViewClassSubClassificationDesc", 5, 68);
    cboChatViewClassSubClassificationValue = choice("cboChatViewClassSubClassificationValue", 63);
    caption("lblChatViewClassScheduleDesc", 5, 96);
    cboChatViewClassScheduleValue = choice("cboChatViewClassScheduleValue", 91);
    stripe("imgChatViewClassLine4", 96);
    caption("lblChatViewClassScheduleDateDesc", 120, 124);
    // In a Qt mask each 9 stands for a digit that must be there, and the character after the
    // semicolon, a space, fills the places still empty.
    txtChatViewClassScheduleDateValue = edit("txtChatViewClassScheduleDateValue", 119, QStringLiteral("99/99/9999; "));
    calChatViewClassScheduleDateValue = Named(new QCalendarWidget(this), "calChatViewClassScheduleDateValue");
    // As a popup the calendar is a window of its own, not clipped by the narrow bar, and a click
    // outside closes it.
    calChatViewClassScheduleDateValue->setWindowFlags(Qt::Popup);
    calChatViewClassScheduleDateValue->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    CalendarButton::Add(*txtChatViewClassScheduleDateValue, *calChatViewClassScheduleDateValue,
                        QStringLiteral("actChatViewClassScheduleDateCalendar"),
                        [this] { OpenScheduleCalendar(); });
    // The narrow field holds a whole date beside its button: the text runs up to the button's own margin.
    txtChatViewClassScheduleDateValue->setTextMargins(-2, 0, -7, 0);
    caption("lblChatViewClassScheduleTimeDesc", 120, 152);
    // Here only the first digit is required, since a 0 in the mask stands for a digit that may be
    // left out.
    txtChatViewClassScheduleTimeValue = edit("txtChatViewClassScheduleTimeValue", 147, QStringLiteral("90:00; "));

    imgChatViewClassClassificationPhoneOpen =
        Named(Image(panel, ChatLeadPhoneImages(), 11), "imgChatViewClassClassificationPhoneOpen");
    imgChatViewClassClassificationPhoneOpen->adjustSize();
    // Set from the list's own position, so the image follows if that row is moved: at present 63 +
    // 3 = 66.
    imgChatViewClassClassificationPhoneOpen->move(nLeftBarWidth - 26, cboChatViewClassSubClassificationValue->y() + 3);
    imgChatViewClassClassificationPhoneOpen->hide();

    // 180 clears the time field, which ends at 147 + 24 = 171; with the fields hidden the
    // observation goes right under the title.
    const int nObservationTop = bAutoClassification ? 40 : 180;
    QLabel *observation = Named(Label(panel, 9, clCaption, true), "lblChatViewClassObservationDesc");
    observation->move(5, nObservationTop);
    memChatViewClassObservationValue = Named(new QPlainTextEdit(panel), "memChatViewClassObservationValue");
    // The width is final, but the height of 100 is only a start that PlaceObservationAndFinish
    // replaces.
    memChatViewClassObservationValue->setGeometry(5, nObservationTop + 20, nObservationWidth, 100);
    cmdChatViewClassSave = Named(Button(panel), "cmdChatViewClassSave");
    cmdChatViewClassSave->setEnabled(false);
    cmdChatViewClassSave->resize(90, 28);
    // Left until the memo and the button exist, as PlaceObservationAndFinish uses both.
    panel->installEventFilter(this);
    PlaceObservationAndFinish();
    return panel;
}

// Fits the memo and the save button to the panel's present height, so it has to run again whenever
// that height changes.
void ChatPositionView::PlaceObservationAndFinish()
{
    const int nHeight = pnlChatViewClassification->height();
    QPlainTextEdit *memo = memChatViewClassObservationValue;
    // The 35 kept free holds the button's 28, 5 below it and a gap of 2. With the memo at 200, a
    // panel 400 high gives it 165; one 220 high would give -15, so it gets 40.
    memo->resize(memo->width(), std::max(nShortestObservation, nHeight - memo->y() - 35));
    // The button's right edge meets the memo's: 5 + 185 - 90 = 100.
    cmdChatViewClassSave->move(memo->x() + memo->width() - cmdChatViewClassSave->width(),
                               nHeight - cmdChatViewClassSave->height() - 5);
}
