/*
 * Shows one group of a message list: a clickable header with caption, count and paging, over a
 * column of entries that folds away. Show takes a page and its entries, reuses or creates entry
 * widgets to match, and refreshes the header. The stored page drives the count, the arrows and the
 * page asked for on a click, so it is replaced before the rest is updated. Whether the group is
 * open is not stored separately: the list widget's own hidden flag is that state, and it outlasts
 * a refill.
 */
#include "offline_messages/tab/list/MessageGroupPanel.h"

#include "core/records/Translate.h"
#include "offline_messages/state/OfflineMessageTexts.h"
#include "offline_messages/tab/pictures/ListPictures.h"
#include "offline_messages/tab/list/MessageEntry.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PlainText.h"

#include <QLabel>
#include <QEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The list column less its scroll bar.
constexpr int nEntryWidth = 322;

} // namespace

// Shared with the floating header so that both look alike. The palette's colour is painted because
// automatic filling is on.
void MessageGroupPanel::DressHeader(QWidget &header)
{
    header.setAutoFillBackground(true);
    QPalette colours = header.palette();
    colours.setColor(QPalette::Window, QColor(0xF3, 0xF3, 0xF3));
    header.setPalette(colours);
    header.setCursor(Qt::PointingHandCursor);
}

MessageGroupPanel::MessageGroupPanel(QWidget *parent, const QString &sListName, const QString &sGroupName,
                                     Callbacks calls)
    : QWidget(parent), callbacks(std::move(calls))
{
    setObjectName(QStringLiteral("pnlOfflineMessageList") + sListName + QStringLiteral("Group") + sGroupName);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    const QString sStem = QStringLiteral("OfflineMessageList") + sListName;
    pnlHeader = new QWidget(this);
    pnlHeader->setObjectName(QStringLiteral("pnl") + sStem + QStringLiteral("Action") + sGroupName);
    pnlHeader->setFixedHeight(nHeaderHeight);
    DressHeader(*pnlHeader);
    pnlHeader->installEventFilter(this);
    // The indicator and the caption leave their clicks to the header.
    ClickWatch::On(pnlHeader, [this] { Toggle(); });
    imgGroup = new IndexedImage(pnlHeader);
    imgGroup->setObjectName(QStringLiteral("img") + sStem + QStringLiteral("Group") + sGroupName);
    imgGroup->setFixedSize(11, 11);
    imgGroup->SetImages(GroupIndicatorImages());
    imgGroup->SetImageIndex(0);
    lblCaption = PlainText::Label(pnlHeader);
    lblCaption->setObjectName(QStringLiteral("lbl") + sStem + sGroupName);
    lblCaption->setStyleSheet(QStringLiteral("font-size:8pt; font-weight:bold; color:#7A7A7A;"));
    lblPage = PlainText::Label(pnlHeader);
    lblPage->setObjectName(QStringLiteral("lbl") + sStem + sGroupName + QStringLiteral("Page"));
    lblPage->setStyleSheet(QStringLiteral("font-size:8pt; color:#7A7A7A;"));
    imgPrevious = new QToolButton(pnlHeader);
    imgPrevious->setObjectName(QStringLiteral("img") + sStem + sGroupName + QStringLiteral("PagePrevious"));
    imgPrevious->setIcon(PageArrowIcon(false, 18, 18));
    imgPrevious->setIconSize(QSize(18, 18));
    imgPrevious->setAutoRaise(true);
    imgPrevious->setFixedSize(18, 18);
    imgNext = new QToolButton(pnlHeader);
    imgNext->setObjectName(QStringLiteral("img") + sStem + sGroupName + QStringLiteral("PageNext"));
    imgNext->setIcon(PageArrowIcon(true, 17, 18));
    imgNext->setIconSize(QSize(17, 18));
    imgNext->setAutoRaise(true);
    imgNext->setFixedSize(17, 18);
    // The page is read at click time. With the arrows disabled at the ends, the previous one never
    // asks for a page below 1 nor the next one for a page above the total.
    QObject::connect(imgPrevious, &QToolButton::clicked, this, [this] { callbacks.changePage(page.nCurrentPage - 1); });
    QObject::connect(imgNext, &QToolButton::clicked, this, [this] { callbacks.changePage(page.nCurrentPage + 1); });
    column->addWidget(pnlHeader);

    pnlList = new QWidget(this);
    pnlList->setObjectName(QStringLiteral("pnl") + sStem + QStringLiteral("List") + sGroupName);
    pnlList->setFixedHeight(0);
    // This explicit hide is what makes the group start folded.
    pnlList->hide();
    column->addWidget(pnlList);
    // Comes last because it writes to the labels, the arrows and the list built above.
    Show({}, {});
}

void MessageGroupPanel::PlaceHeader()
{
    const int nWidth = pnlHeader->width();
    imgGroup->move(17, (nHeaderHeight - imgGroup->height()) / 2);
    lblCaption->adjustSize();
    lblCaption->move(nCaptionLeft, (nHeaderHeight - lblCaption->height()) / 2);
    // Placed from the right, each from the one before: in a header 322 wide the next arrow is at
    // 280, the previous one at 262, and the page label takes its place 10 before that.
    imgNext->move(nWidth - imgNext->width() - 25, imgGroup->y() - 3);
    imgPrevious->move(imgNext->x() - imgPrevious->width(), imgNext->y());
    lblPage->adjustSize();
    lblPage->move(imgPrevious->x() - lblPage->width() - 10, lblCaption->y());
}

void MessageGroupPanel::SetCaption(const QString &sGroup)
{
    sName = sGroup;
    // The count comes from the stored page: a group named "Today" with 12 shown reads "Today
    // (12)".
    lblCaption->setText(sName + QStringLiteral(" (") + QString::number(page.nTotalShown) + QLatin1Char(')'));
    PlaceHeader();
}

void MessageGroupPanel::Show(const TOfflineMessageGroupPage &shown, const QList<TOfflineMessageEntry> &vShown)
{
    page = shown;
    // The entries a group already has are filled again; only a longer page creates more.
    // A rebuild may run inside an entry's own press: the entries it no longer
    // needs leave the list now and are freed once that press is done.
    while (vEntries.size() > vShown.size()) {
        // Taking from the end leaves the kept entries at their indexes, and Entry no longer finds
        // the removed one.
        MessageEntry *surplus = vEntries.takeLast();
        surplus->hide();
        surplus->setParent(nullptr);
        surplus->deleteLater();
    }
    while (vEntries.size() < vShown.size()) {
        vEntries.append(new MessageEntry(pnlList, nEntryWidth, callbacks.select, callbacks.openLinked));
        // A child added to a parent already on screen stays hidden until it is shown itself.
        vEntries.last()->show();
    }
    for (qsizetype i = 0; i < vShown.size(); ++i)
        vEntries.at(i)->Fill(vShown.at(i));
    // The last entry's bottom line is the panel's edge.
    pnlList->setFixedHeight(std::max(0, static_cast<int>(vEntries.size()) * nEntryPitch - 1));
    // The name is unchanged; setting it again renews the count beside it.
    SetCaption(sName);
    lblPage->setText(PageLabel(page, Tr(untOfflineMessageTexts::PAGE_JOIN)));
    imgPrevious->setEnabled(page.nCurrentPage > 1);
    imgNext->setEnabled(page.nCurrentPage < page.nTotalPages);
    PlaceHeader();
    // Leaves the group open or folded as it was, but brings the paging controls in line with the
    // new page total.
    SetExpanded(Expanded());
}

void MessageGroupPanel::SetExpanded(bool bExpanded)
{
    pnlList->setVisible(bExpanded);
    imgGroup->SetImageIndex(bExpanded ? 1 : 0);
    // The page label and the arrows show only on an open group of two or more pages.
    const bool bPages = bExpanded && page.nTotalPages > 1;
    lblPage->setVisible(bPages);
    imgPrevious->setVisible(bPages);
    imgNext->setVisible(bPages);
}

bool MessageGroupPanel::Expanded() const
{
    // isHidden tells only of the list's own flag. isVisible would also be false while an ancestor
    // is out of sight, and a refill would then fold an open group.
    return !pnlList->isHidden();
}

void MessageGroupPanel::Toggle()
{
    SetExpanded(!Expanded());
    // Called only on folding, after the list is hidden; opening goes unreported.
    if (!Expanded() && folded)
        folded();
}

void MessageGroupPanel::SetFolded(std::function<void()> call)
{
    folded = std::move(call);
}

QString MessageGroupPanel::Caption() const
{
    return lblCaption->text();
}

int MessageGroupPanel::IndicatorIndex() const
{
    return imgGroup->ImageIndex();
}

MessageEntry *MessageGroupPanel::Entry(int nRow) const
{
    // A row outside the page now shown gives null, so the caller has to check.
    for (MessageEntry *entry : vEntries)
        if (entry->Row() == nRow)
            return entry;
    return nullptr;
}

bool MessageGroupPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The column layout sets the header's width, so the controls at its right are placed again
    // when it changes.
    if (watched == pnlHeader && event->type() == QEvent::Resize)
        PlaceHeader();
    return QWidget::eventFilter(watched, event);
}
