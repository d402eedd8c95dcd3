/*
 * Builds the controls that the history pages have in common: headers, grids, drop-down panels,
 * clickable labels and bars, and the pictures for image buttons. The builders derive object names
 * from a stem, so one stem gives a page a consistent set of names, which the panels' style sheets
 * also select by. Panels are laid out with fixed coordinates and start hidden; the caller gets
 * pointers to the controls it has to fill or connect. The clickable widgets report through
 * callbacks that the page assigns, and RunHandler wraps the work of a window handler in the shared
 * guard.
 */
#include "history/pages/HistoryPageParts.h"

#include "core/log/Logger.h"
#include "core/util/Guard.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/controls/CounterBlocks.h"
#include "platform/ui/controls/DateSectionClick.h"
#include "platform/ui/controls/PlainText.h"
#include "ui/shell/layout/HistoryGridType.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QDate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace HistoryPageParts {

namespace {

// A drop-down panel's button stands at 140, as wide as the telephony's panels' buttons.
constexpr int nButtonLeft = 140;
// 140 + 80 ends at 220, inside the panels' width of 230.
constexpr int nButtonWidth = 80;

} // namespace

QLabel *NamedLabel(QWidget *parent, const char *sName)
{
    auto *label = PlainText::Label(parent);
    label->setObjectName(QString::fromLatin1(sName));
    return label;
}

// The callback is looked up at the time of the click, so a page may assign or replace it after
// construction, and an empty one is passed over. ClickPanel works the same way.
SwitchLabel::SwitchLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    ClickWatch::On(this, [this] {
        if (clicked)
            clicked();
    });
}

ClickPanel::ClickPanel(QWidget *parent) : QWidget(parent)
{
    ClickWatch::On(this, [this] {
        if (clicked)
            clicked();
    });
}

void SwitchLabel::enterEvent(QEnterEvent *)
{
    // Entering is reported only while the label is enabled, but leaving is reported in any case: a
    // label disabled under the pointer still gets its hover ended.
    if (hovered && isEnabled())
        hovered(true);
}

void SwitchLabel::leaveEvent(QEvent *)
{
    if (hovered)
        hovered(false);
}

// Replaces the label's whole style sheet, so any other style set on the label itself is lost with
// each switch.
void ColourSwitch(QLabel &label, bool bActive)
{
    label.setStyleSheet(bActive ? QStringLiteral("color: #000000; font-weight: bold;")
                                : QStringLiteral("color: #CCCCCC; font-weight: bold;"));
}

QLabel *CounterHeader(QWidget *header, const QString &sStem)
{
    // The layout is installed on the header itself, so the header must come without one.
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(17, 0, 7, 0);
    // The Latin-1 bytes are a temporary that lives until the end of this statement; NamedLabel
    // copies them into a QString before that.
    QLabel *title = NamedLabel(header, (QStringLiteral("lbl") + sStem + QStringLiteral("Title")).toLatin1().constData());
    title->setContentsMargins(0, 17, 0, 0);
    row->addWidget(title, 1, Qt::AlignTop);
    auto *counters = new CounterBlocks(header);
    counters->setObjectName(QStringLiteral("pnl") + sStem + QStringLiteral("InfoTotal"));
    const CounterBlocks::TBlock &block = counters->Add();
    block.image->setObjectName(QStringLiteral("img") + sStem + QStringLiteral("InfoTotal"));
    block.description->setObjectName(QStringLiteral("lbl") + sStem + QStringLiteral("InfoTotalDesc"));
    block.value->setObjectName(QStringLiteral("lbl") + sStem + QStringLiteral("InfoTotal"));
    row->addWidget(counters);
    // The height is taken once, here, after the block has been added; a later change of the
    // counters' height does not reach the header.
    header->setFixedHeight(counters->height());
    return block.value;
}

QTableWidget *Grid(QWidget *parent, const QString &sName)
{
    auto *grid = new QTableWidget(parent);
    grid->setObjectName(sName);
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->setWordWrap(false);
    HistoryGridType::Apply(*grid);
    return grid;
}

TSearchPanel SearchPanel(QWidget *parent, const QString &sStem, bool bPhone)
{
    TSearchPanel parts;
    parts.panel = new QWidget(parent);
    parts.panel->setObjectName(QStringLiteral("pnl") + sStem + QStringLiteral("Search"));
    parts.panel->setAutoFillBackground(true);
    // The rule selects the panel by its object name, so the grey is not handed down to the edits
    // and the button inside.
    parts.panel->setStyleSheet(QStringLiteral("#pnl") + sStem + QStringLiteral("Search { background: #C9C9C9; }"));
    // The phone box pushes everything below it down by 60: the date label goes from 20 to 80, its
    // box from 40 to 100, the button from 80 to 140, and the panel's height from 120 to 180.
    const int nTop = bPhone ? 60 : 0;
    parts.panel->resize(230, 120 + nTop);
    if (bPhone) {
        auto *phoneLabel = PlainText::Label(parts.panel);
        phoneLabel->setObjectName(QStringLiteral("lbl") + sStem + QStringLiteral("SearchPhone"));
        phoneLabel->move(15, 20);
        parts.phone = new QLineEdit(parts.panel);
        parts.phone->setObjectName(QStringLiteral("txt") + sStem + QStringLiteral("SearchPhone"));
        parts.phone->setGeometry(15, 40, 200, parts.phone->sizeHint().height());
    }
    auto *label = PlainText::Label(parts.panel);
    label->setObjectName(QStringLiteral("lbl") + sStem + QStringLiteral("SearchDate"));
    label->move(15, 20 + nTop);
    parts.date = new QDateEdit(QDate::currentDate(), parts.panel);
    parts.date->setObjectName(QStringLiteral("txt") + sStem + QStringLiteral("SearchDate"));
    parts.date->setCalendarPopup(true);
    parts.date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateSectionClick::Install(parts.date);
    parts.date->setGeometry(15, 40 + nTop, 200, parts.date->sizeHint().height());
    parts.button = new QPushButton(parts.panel);
    parts.button->setObjectName(QStringLiteral("cmd") + sStem + QStringLiteral("SearchExec"));
    parts.button->setGeometry(nButtonLeft, 80 + nTop, nButtonWidth, parts.button->sizeHint().height());
    // An explicit hide keeps the panel closed when its parent is shown; it opens only by a show of
    // its own.
    parts.panel->hide();
    return parts;
}

TFilterPanel FilterPanel(QWidget *parent, const QString &sStem, int nItems)
{
    TFilterPanel parts;
    parts.panel = new QWidget(parent);
    const QString sPanel = QStringLiteral("pnl") + sStem + QStringLiteral("Filter");
    parts.panel->setObjectName(sPanel);
    parts.panel->setAutoFillBackground(true);
    parts.panel->setStyleSheet(QLatin1Char('#') + sPanel + QStringLiteral(" { background: #C9C9C9; }"));
    // Fewer than three items still get the room of three: two items give a group of 120 and a
    // panel of 155, five give 200 and 235.
    const int nGroupHeight = std::max(3, nItems) * 40;
    parts.panel->resize(230, nGroupHeight + 35);
    auto *group = new QGroupBox(parts.panel);
    group->setObjectName(QStringLiteral("opt") + sStem + QStringLiteral("Filter"));
    group->setGeometry(15, 20, 200, nGroupHeight);
    auto *radios = new QVBoxLayout(group);
    parts.items = new QButtonGroup(parts.panel);
    for (int n = 0; n < nItems; ++n) {
        auto *radio = new QRadioButton(group);
        radio->setObjectName(group->objectName() + QLatin1Char('_') + QString::number(n));
        // The button's id is its position, the same number as in its object name, so the group's
        // checkedId answers the index of the chosen item.
        parts.items->addButton(radio, n);
        radios->addWidget(radio);
    }
    // nItems must be at least 1, because the group has no button to answer for the id -1.
    parts.items->button(nItems - 1)->setChecked(true);
    parts.panel->hide();
    return parts;
}

TTextSearchPanel TextSearchPanel(QWidget *parent, const QString &sStem, const QStringList &vFields)
{
    TTextSearchPanel parts;
    parts.panel = new QWidget(parent);
    const QString sPanel = QStringLiteral("pnl") + sStem + QStringLiteral("Search");
    parts.panel->setObjectName(sPanel);
    parts.panel->setAutoFillBackground(true);
    parts.panel->setStyleSheet(QLatin1Char('#') + sPanel + QStringLiteral(" { background: #C9C9C9; }"));
    const int nFields = static_cast<int>(vFields.size());
    // Each field takes 60 and the button's strip another 60. Two fields put the boxes at 40 and
    // 100, the button at 140 and the panel's end at 180; an empty list leaves a panel of 60 with
    // just the button.
    parts.panel->resize(230, 60 * nFields + 60);
    for (int n = 0; n < nFields; ++n) {
        auto *label = PlainText::Label(parts.panel);
        label->setObjectName(QStringLiteral("lbl") + sStem + QStringLiteral("Search") + vFields[n]);
        label->move(15, 20 + 60 * n);
        auto *box = new QLineEdit(parts.panel);
        box->setObjectName(QStringLiteral("txt") + sStem + QStringLiteral("Search") + vFields[n]);
        box->setGeometry(15, 40 + 60 * n, 200, box->sizeHint().height());
        // The boxes keep the order of vFields, so box n belongs to field n.
        parts.boxes.append(box);
    }
    parts.button = new QPushButton(parts.panel);
    parts.button->setObjectName(QStringLiteral("cmd") + sStem + QStringLiteral("SearchExec"));
    parts.button->setGeometry(nButtonLeft, 20 + 60 * nFields, nButtonWidth, parts.button->sizeHint().height());
    parts.panel->hide();
    return parts;
}

namespace {

// A rounded box of nBox pixels with the icon, centred on a picture of the given size.
QPixmap Picture(QStyle::StandardPixmap tIcon, const QColor &background, QSize size, int nBox, int nIcon)
{
    QPixmap picture(size);
    // A new pixmap's content is undefined, so it is cleared before the box is drawn; the area
    // around the box stays see-through.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    // The box is drawn 2 pixels inside its nominal square on each side. For a 44 by 47 picture
    // with a box of 32 the square starts at (6, 7.5), and the drawn box at (8, 9.5) is 28 wide; an
    // icon of 20 then goes to (12, 13), as its halves are whole numbers.
    const QPointF box((size.width() - nBox) / 2.0, (size.height() - nBox) / 2.0);
    painter.drawRoundedRect(QRectF(box + QPointF(2, 2), QSizeF(nBox - 4, nBox - 4)), 6, 6);
    painter.drawPixmap((size.width() - nIcon) / 2, (size.height() - nIcon) / 2,
                       QApplication::style()->standardIcon(tIcon).pixmap(nIcon, nIcon));
    return picture;
}

} // namespace

QPixmap InfoPicture()
{
    // The icon comes from the application's style, so the QApplication must exist by now; the same
    // holds for the looks built below.
    return QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(14, 14);
}

QMap<int, QPixmap> SideBarLooks(QStyle::StandardPixmap tIcon, int nNormal, int nPressed)
{
    // The two numbers are keys of the map and must differ, or only one look would remain. The
    // looks differ only in the grey of the box.
    return {{nNormal, Picture(tIcon, QColor(0xF4, 0xF4, 0xF4), QSize(50, 50), 50, 28)},
            {nPressed, Picture(tIcon, QColor(0xD6, 0xD6, 0xD6), QSize(50, 50), 50, 28)}};
}

QMap<int, QPixmap> ActionLooks(QStyle::StandardPixmap tIcon, int nFirst)
{
    // The action bar's images are 44 by 47, with a 32-pixel box.
    const QSize size(44, 47);
    // Takes three consecutive keys, so another image's keys in the same list must not fall between
    // nFirst and nFirst + 2.
    return {{nFirst, Picture(tIcon, QColor(0xF4, 0xF4, 0xF4), size, 32, 20)},
            {nFirst + 1, Picture(tIcon, QColor(0xDD, 0xDD, 0xDD), size, 32, 20)},
            {nFirst + 2, Picture(tIcon, QColor(0xC9, 0xC9, 0xC9), size, 32, 20)}};
}

// The body must not be empty, as calling an empty std::function throws. What guarded answers is
// dropped, so the caller is not told whether the handler failed.
void RunHandler(const char *sName, const std::function<void()> &body)
{
    const QString sHandler = QString::fromLatin1(sName);
    guarded(QStringLiteral("TfrmPrincipal.") + sHandler, LOG_TYPE_APP, duringProcess(sHandler), false, [&] {
        body();
        return true;
    });
}

} // namespace HistoryPageParts
