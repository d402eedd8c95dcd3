/*
 * Shows one foldable group of a message list: a header with caption and page arrows over a column
 * of entries. Show takes a page and its entries, adjusts the number of entry widgets and then
 * refreshes the caption, the arrows and the fold state, all of which read the stored page. The
 * arrows only ask the owner for another page; nothing changes here until the owner calls Show
 * again. Whether the group is open is not kept in a field but read from the list panel's hidden
 * flag.
 */
#include "offline_messages/tab/MessageGroupPanel.h"

#include "core/records/Translate.h"
#include "offline_messages/state/OfflineMessageTexts.h"
#include "offline_messages/tab/MessageEntry.h"
#include "platform/ui/PlainText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The list column less its scroll bar.
constexpr int nEntryWidth = 296;

} // namespace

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

    pnlHeader = new QWidget(this);
    pnlHeader->setObjectName(QStringLiteral("pnlOfflineMessageList") + sListName + QStringLiteral("Action") + sGroupName);
    pnlHeader->setFixedHeight(nHeaderHeight);
    DressHeader(*pnlHeader);
    pnlHeader->installEventFilter(this);
    auto *row = new QHBoxLayout(pnlHeader);
    row->setContentsMargins(10, 0, 4, 0);
    lblCaption = PlainText::Label(pnlHeader);
    lblCaption->setObjectName(QStringLiteral("lblOfflineMessageList") + sListName + sGroupName);
    QFont bold = lblCaption->font();
    bold.setBold(true);
    lblCaption->setFont(bold);
    row->addWidget(lblCaption, 1);
    imgPrevious = new QToolButton(pnlHeader);
    imgPrevious->setObjectName(QStringLiteral("imgOfflineMessageList") + sListName + QStringLiteral("Previous") + sGroupName);
    imgPrevious->setArrowType(Qt::LeftArrow);
    imgPrevious->setAutoRaise(true);
    lblPage = PlainText::Label(pnlHeader);
    lblPage->setObjectName(QStringLiteral("lblOfflineMessageList") + sListName + QStringLiteral("Page") + sGroupName);
    imgNext = new QToolButton(pnlHeader);
    imgNext->setObjectName(QStringLiteral("imgOfflineMessageList") + sListName + QStringLiteral("Next") + sGroupName);
    imgNext->setArrowType(Qt::RightArrow);
    imgNext->setAutoRaise(true);
    row->addWidget(imgPrevious);
    row->addWidget(lblPage);
    row->addWidget(imgNext);
    // The page number is read at the moment of the click, so the arrows follow the page last given
    // to Show: on page 3 they ask for 2 and 4. The range is kept by Show, which disables an arrow
    // at its end.
    QObject::connect(imgPrevious, &QToolButton::clicked, this, [this] { callbacks.changePage(page.nCurrentPage - 1); });
    QObject::connect(imgNext, &QToolButton::clicked, this, [this] { callbacks.changePage(page.nCurrentPage + 1); });
    column->addWidget(pnlHeader);

    pnlList = new QWidget(this);
    pnlList->setObjectName(QStringLiteral("pnlOfflineMessageList") + sListName + QStringLiteral("List") + sGroupName);
    pnlList->setFixedHeight(0);
    pnlList->hide();
    column->addWidget(pnlList);
    // Needs all the widgets above, and leaves a closed group with a total in its caption and no
    // page arrows.
    Show({}, {});
}

void MessageGroupPanel::SetCaption(const QString &sGroup)
{
    // The name is kept because Show writes the caption again with each new total.
    sName = sGroup;
    lblCaption->setText(sName + QStringLiteral(" (") + QString::number(page.nTotalShown) + QLatin1Char(')'));
}

void MessageGroupPanel::Show(const TOfflineMessageGroupPage &shown, const QList<TOfflineMessageEntry> &vShown)
{
    // Stored first, since SetCaption and SetExpanded below read the total and the page count from
    // it.
    page = shown;
    // The entries a group already has are filled again; only a longer page creates more.
    while (vEntries.size() > vShown.size())
        delete vEntries.takeLast();
    // With 5 entries and a page of 8, three are created and all eight filled; with a page of 2,
    // the last three are deleted first. Pointers from Entry therefore do not outlive a shorter
    // page.
    while (vEntries.size() < vShown.size()) {
        vEntries.append(new MessageEntry(pnlList, nEntryWidth, callbacks.select, callbacks.openLinked));
        vEntries.last()->show();
    }
    for (qsizetype i = 0; i < vShown.size(); ++i)
        vEntries.at(i)->Fill(vShown.at(i));
    // The entries are not in a layout, so the list's height has to be set from their number; it is
    // 0 for an empty page.
    pnlList->setFixedHeight(static_cast<int>(vEntries.size()) * nEntryPitch);
    SetCaption(sName);
    lblPage->setText(PageLabel(page, Tr(untOfflineMessageTexts::PAGE_JOIN)));
    // On page 1 of 3 only the next arrow works, on page 3 only the previous one. With no pages
    // both are off.
    imgPrevious->setEnabled(page.nCurrentPage > 1);
    imgNext->setEnabled(page.nCurrentPage < page.nTotalPages);
    // A group opens by itself the first time it has messages; after that the agent decides.
    if (!vEntries.isEmpty() && !bExpandedOnce)
        SetExpanded(true);
    else
        SetExpanded(Expanded());
}

void MessageGroupPanel::SetExpanded(bool bExpanded)
{
    // Once set it stays set, whether the group opened by itself or by a click, so Show does not
    // reopen a group the agent has folded.
    bExpandedOnce = bExpandedOnce || bExpanded;
    pnlList->setVisible(bExpanded);
    // The page label and the arrows show only on an open group of two or more pages.
    const bool bPages = bExpanded && page.nTotalPages > 1;
    lblPage->setVisible(bPages);
    imgPrevious->setVisible(bPages);
    imgNext->setVisible(bPages);
}

bool MessageGroupPanel::Expanded() const
{
    // isHidden reads the list's own flag. isVisible would also be false while a parent is hidden,
    // and a Show in that time would then fold an open group.
    return !pnlList->isHidden();
}

void MessageGroupPanel::Toggle()
{
    // The folded callback runs after the list is hidden, and only on closing, not on opening.
    SetExpanded(!Expanded());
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

// Looks only among the entries of the page now shown; a row on another page gives null.
MessageEntry *MessageGroupPanel::Entry(int nRow) const
{
    for (MessageEntry *entry : vEntries)
        if (entry->Row() == nRow)
            return entry;
    return nullptr;
}

bool MessageGroupPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Only events sent to the header itself toggle the group. A click on an arrow goes to its
    // button, so paging does not fold the list.
    if (watched == pnlHeader && event->type() == QEvent::MouseButtonRelease) {
        Toggle();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
