/*
 * Shows one message as a row of three texts and up to five icons, and reports clicks by row
 * number. Construction builds and places the children once; filling then swaps in a message, so
 * one widget can stand for different rows over time. Filling, marking read and marking deleted all
 * pass through SetStyle, which sets weight and strike-out and then fits the sender again. The row
 * number and the deleted flag are kept between calls, so clicks and later state changes apply to
 * the message last filled in.
 */
#include "offline_messages/tab/list/MessageEntry.h"

#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "offline_messages/state/OfflineMessageTexts.h"
#include "offline_messages/tab/pictures/ChannelPictures.h"
#include "offline_messages/tab/list/MessageGroupPanel.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/controls/PlainText.h"

#include <QHash>
#include <QLabel>
#include <QStyle>

namespace {

constexpr int nTextWidth = 170;
constexpr int nIconSize = 16;

QLabel *TextLabel(QWidget *parent, const char *name, int nPoints, int nLeft, int nTop)
{
    auto *label = PlainText::Label(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Customer text never loads rich content.
    label->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("Open Sans"));
    font.setPointSize(nPoints);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: rgb(122, 122, 122);"));
    label->move(nLeft, nTop);
    return label;
}

// The style's icons are looked up once: a list of a thousand messages shows
// the same five pictures over and over.
QPixmap IconPicture(const QWidget *widget, QStyle::StandardPixmap tPixmap)
{
    // Shared by all entries and keyed by the icon alone, so the style of the first widget to ask
    // supplies the picture for the rest of the run.
    static QHash<int, QPixmap> vPictures;
    auto found = vPictures.constFind(tPixmap);
    if (found == vPictures.constEnd())
        found = vPictures.insert(tPixmap, widget->style()->standardIcon(tPixmap).pixmap(nIconSize, nIconSize));
    return *found;
}

// A channel's picture, drawn once for all the entries that show it.
QPixmap ChannelIcon(int nChannel)
{
    // Keyed by the raw number, so a channel outside 1 to 8 is cached under its own key as well.
    static QHash<int, QPixmap> vPictures;
    auto found = vPictures.constFind(nChannel);
    if (found == vPictures.constEnd())
        found = vPictures.insert(nChannel, ChannelPictures::Of(nChannel, nIconSize));
    return *found;
}

QLabel *Icon(QWidget *parent, const char *name, QStyle::StandardPixmap tPixmap, int nLeft)
{
    auto *icon = PlainText::Label(parent);
    icon->setObjectName(QString::fromLatin1(name));
    icon->setPixmap(IconPicture(parent, tPixmap));
    icon->setGeometry(nLeft, 6, nIconSize, nIconSize);
    // Stays hidden until a filled message calls for it.
    icon->hide();
    return icon;
}

void SetIcon(QLabel *icon, bool bShown, const QString &sHint)
{
    icon->setToolTip(sHint);
    icon->setVisible(bShown);
}

} // namespace

MessageEntry::MessageEntry(QWidget *parent, int nWidthIn, std::function<void(int)> click,
                           std::function<void(int nRow, bool bLead)> linked)
    : QFrame(parent), nWidth(nWidthIn), onClick(std::move(click)), onLinked(std::move(linked))
{
    setObjectName(QStringLiteral("pnlMessage"));
    setAutoFillBackground(true);
    SetSelected(false);
    // The icons are placed from the right edge: at width 322 the deleted icon is at 303, the
    // attachment at 271, the lead at 251, the contact at 231 and the channel at 211.
    const int nDeleted = nWidth - nIconSize - 3;
    const int nAttachment = nDeleted - 15 - 17;
    lblFrom = TextLabel(this, "lblFrom", 11, MessageGroupPanel::nCaptionLeft, 10);
    lblSubject = TextLabel(this, "lblSubject", 9, MessageGroupPanel::nCaptionLeft, 30);
    lblTimeInfo = TextLabel(this, "lblTimeInfo", 8, nAttachment + 2, 30);
    imgDeleted = Icon(this, "imgDeleted", QStyle::SP_TrashIcon, nDeleted);
    imgAttachment = Icon(this, "imgAttachment", QStyle::SP_FileIcon, nAttachment);
    imgHasLead = Icon(this, "imgHasLead", QStyle::SP_ArrowRight, nAttachment - 20);
    imgHasContact = Icon(this, "imgHasContact", QStyle::SP_DirHomeIcon, nAttachment - 40);
    imgMessageIcon = PlainText::Label(this);
    imgMessageIcon->setObjectName(QStringLiteral("imgMessageIcon"));
    imgMessageIcon->setGeometry(nAttachment - 60, 6, nIconSize, nIconSize);
    // The selection may rebuild the list while it waits on a box, and free this
    // entry: the handler is run from a copy and nothing of the entry is used after it.
    const auto select = [this] {
        // The row is -1 until the first Fill, so an unfilled entry reports nothing.
        if (onClick && nRow >= 0) {
            const std::function<void(int)> click = onClick;
            click(nRow);
        }
    };
    ClickWatch::On(this, select);
    // A click on a link icon selects the message too; a double click opens the contact or lead.
    for (QLabel *icon : {imgHasLead, imgHasContact})
        ClickWatch::OnDoubleClick(
            icon,
            [this, bLead = icon == imgHasLead] {
                if (onLinked && nRow >= 0)
                    onLinked(nRow, bLead);
            },
            select);
}

void MessageEntry::Fill(const TOfflineMessageEntry &entry)
{
    using namespace untOfflineMessageTexts;
    const TOfflineMessageEntryInputs &in = entry.inputs;
    nRow = entry.nRow;
    bDeletedShown = in.bDeleted;
    setGeometry(0, entry.nTop, nWidth, 54);
    // A reused entry may still carry the highlight of the message it showed before.
    SetSelected(false);
    // Only stored here: SetStyle writes the sender's label, because where the text is cut depends
    // on the bold or normal font.
    sFrom = TUtil::FitTextToWidth(in.sMailFrom, nTextWidth);
    lblSubject->setText(
        TUtil::FitTextToWidth(QStringLiteral("[H-") + in.sCtrlID + QStringLiteral("] ") + in.sSubject, nTextWidth));
    lblTimeInfo->setText(in.tDateTime.toString(QStringLiteral("hh:mm")));
    SetIcon(imgDeleted, in.bDeleted, TextIn(HINT_DELETED, nLanguage));
    SetIcon(imgAttachment, in.nAttachments > 0, TextIn(HINT_ATTACHMENT, nLanguage));
    SetIcon(imgHasLead, in.bHasLead, TextIn(HINT_LEAD, nLanguage) + QStringLiteral(" (") + in.sLeadID + QLatin1Char(')'));
    SetIcon(imgHasContact, in.bHasContact,
            TextIn(HINT_CONTACT, nLanguage) + QStringLiteral(" (") + in.sContactID + QLatin1Char(')'));
    // Channels 1 to 8 map to hints 0 to 7; another number gets an empty hint instead of an index
    // outside the table.
    const bool bChannel = in.nChannel >= 1 && in.nChannel <= 8;
    imgMessageIcon->setPixmap(ChannelIcon(in.nChannel));
    imgMessageIcon->setToolTip(bChannel ? TextIn(HINT_CHANNEL[static_cast<std::size_t>(in.nChannel - 1)], nLanguage)
                                        : QString());
    // Comes after the texts are set, as it sizes the labels to them.
    SetStyle(in.bRead, in.bDeleted);
}

void MessageEntry::SetSelected(bool bSelected)
{
    // The colour shows because the constructor turned on automatic background filling, which
    // paints the Window role.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, bSelected ? QColor(234, 234, 234) : QColor(Qt::white));
    setPalette(colours);
}

void MessageEntry::ShowRead()
{
    SetStyle(true, bDeletedShown);
}

void MessageEntry::ShowDeleted()
{
    // Remembered so that a later ShowRead keeps the strike-out.
    bDeletedShown = true;
    SetIcon(imgDeleted, true, TextIn(untOfflineMessageTexts::HINT_DELETED, nLanguage));
    // A deleted message is also styled as read, which drops the bold.
    SetStyle(true, true);
}

void MessageEntry::SetStyle(bool bRead, bool bStruck)
{
    for (QLabel *label : {lblFrom, lblSubject, lblTimeInfo}) {
        // Starting from the label's own font keeps its family and point size.
        QFont font = label->font();
        font.setBold(!bRead);
        font.setStrikeOut(bStruck);
        label->setFont(font);
    }
    // The sender ends before the row of icons, however wide its letters are.
    const int nFromRoom = imgMessageIcon->x() - 4 - lblFrom->x();
    // Cut from the stored sender and not from the label's present text, so a name shortened while
    // bold can regain letters once the font is normal.
    lblFrom->setText(lblFrom->fontMetrics().elidedText(sFrom, Qt::ElideRight, nFromRoom));
    for (QLabel *label : {lblFrom, lblSubject, lblTimeInfo})
        label->adjustSize();
}
