/*
 * Draws one row of a message list from labels placed at fixed positions, with no layout. The
 * constructor fits the texts, places all icons counting back from the right edge and then sets the
 * font by the read and deleted state. Later changes touch only the background or the fonts, and a
 * left click hands the row's number to the callback given at construction.
 */
#include "offline_messages/tab/MessageEntry.h"

#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "offline_messages/state/OfflineMessageTexts.h"

#include <QLabel>
#include <QMouseEvent>
#include <QStyle>

namespace {

constexpr int nTextWidth = 170;
constexpr int nIconSize = 16;

// The parent has no layout, so the label takes its size from adjustSize, which has to follow the
// text and the font.
QLabel *TextLabel(QWidget *parent, const char *name, const QString &sText, int nPoints, int nTop)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Customer text never loads rich content.
    label->setTextFormat(Qt::PlainText);
    label->setText(sText);
    QFont font(QStringLiteral("Open Sans"));
    font.setPointSize(nPoints);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: rgb(122, 122, 122);"));
    label->move(10, nTop);
    label->adjustSize();
    return label;
}

// The icon is created and placed even when its state does not hold, and is then only hidden. Each
// state so keeps its own column, and the rows of a list line up.
QLabel *Icon(QWidget *parent, const char *name, QStyle::StandardPixmap pixmap, const QString &sHint, int nLeft, bool bShown)
{
    auto *icon = new QLabel(parent);
    icon->setObjectName(QString::fromLatin1(name));
    icon->setPixmap(parent->style()->standardIcon(pixmap).pixmap(nIconSize, nIconSize));
    icon->setToolTip(sHint);
    icon->setGeometry(nLeft, 6, nIconSize, nIconSize);
    icon->setVisible(bShown);
    return icon;
}

} // namespace

MessageEntry::MessageEntry(QWidget *parent, const TOfflineMessageEntry &entry, int nWidth,
                           std::function<void(int)> click)
    : QFrame(parent), nRow(entry.nRow), bDeleted(entry.inputs.bDeleted), onClick(std::move(click))
{
    using namespace untOfflineMessageTexts;
    const TOfflineMessageEntryInputs &in = entry.inputs;
    setObjectName(QStringLiteral("pnlMessage"));
    setGeometry(0, entry.nTop, nWidth, 54);
    setAutoFillBackground(true);
    SetSelected(false);
    lblFrom = TextLabel(this, "lblFrom", TUtil::FitTextToWidth(in.sMailFrom, nTextWidth), 11, 10);
    lblSubject = TextLabel(this, "lblSubject",
                           TUtil::FitTextToWidth(QStringLiteral("[H-") + in.sCtrlID + QStringLiteral("] ") + in.sSubject,
                                                 nTextWidth),
                           9, 30);
    // The columns count back from the right edge. With a width of 296 the deleted icon stands at
    // 277, the attachment at 245, the lead at 225, the contact at 205 and the channel at 185.
    const int nDeleted = nWidth - nIconSize - 3;
    Icon(this, "imgDeleted", QStyle::SP_TrashIcon, TextIn(HINT_DELETED, nLanguage), nDeleted, in.bDeleted);
    const int nAttachment = nDeleted - 15 - 17;
    Icon(this, "imgAttachment", QStyle::SP_FileIcon, TextIn(HINT_ATTACHMENT, nLanguage), nAttachment, in.nAttachments > 0);
    Icon(this, "imgHasLead", QStyle::SP_ArrowRight,
         TextIn(HINT_LEAD, nLanguage) + QStringLiteral(" (") + in.sLeadID + QLatin1Char(')'), nAttachment - 20, in.bHasLead);
    Icon(this, "imgHasContact", QStyle::SP_DirHomeIcon,
         TextIn(HINT_CONTACT, nLanguage) + QStringLiteral(" (") + in.sContactID + QLatin1Char(')'), nAttachment - 40,
         in.bHasContact);
    // Channels count from 1 and the hints from 0, so channel 1 reads hint 0 and channel 8 hint 7.
    // Any other number hides the icon and never reaches the table.
    const bool bChannel = in.nChannel >= 1 && in.nChannel <= 8;
    Icon(this, "imgMessageIcon", QStyle::SP_MessageBoxInformation,
         bChannel ? TextIn(HINT_CHANNEL[static_cast<std::size_t>(in.nChannel - 1)], nLanguage) : QString(),
         nAttachment - 60, bChannel);
    lblTimeInfo = TextLabel(this, "lblTimeInfo", in.tDateTime.toString(QStringLiteral("hh:mm")), 8, 30);
    lblTimeInfo->move(nAttachment + 2, 30);
    SetStyle(in.bRead, in.bDeleted);
}

void MessageEntry::SetSelected(bool bSelected)
{
    // The colour shows because the constructor turned on autoFillBackground; without that the
    // Window role would not be painted.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, bSelected ? QColor(234, 234, 234) : QColor(Qt::white));
    setPalette(colours);
}

void MessageEntry::ShowRead()
{
    SetStyle(true, false);
}

void MessageEntry::SetStyle(bool bRead, bool bStruck)
{
    // Bold text is wider than regular text, so each label is measured again after its font
    // changes, or its end could be cut off.
    for (QLabel *label : {lblFrom, lblSubject, lblTimeInfo}) {
        QFont font = label->font();
        font.setBold(!bRead);
        font.setStrikeOut(bStruck);
        label->setFont(font);
        label->adjustSize();
    }
}

void MessageEntry::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && onClick)
        onClick(nRow);
    QFrame::mousePressEvent(event);
}
