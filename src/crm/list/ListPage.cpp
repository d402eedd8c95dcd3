/*
 * Builds and lays out what list pages share: the scroll box with its entries, the title with
 * counters, the page bar and the busy bar. Entry panels come from EntryPanel and are placed
 * through LayOutEntry, after which the container is sized to fit them. BuildEntries and
 * BuildPageBar must run before the methods that use the box or the bar, as those do not test for
 * null. A list read is framed by BeginUpdate and EndUpdate, which hide and show the entries.
 */
#include "crm/list/ListPage.h"

#include "crm/CRMLook.h"
#include "crm/CRMWidgets.h"
#include "crm/list/ListBusyBar.h"
#include "crm/list/ListPageBar.h"
#include "platform/ui/controls/CounterBlocks.h"
#include "platform/ui/controls/PlainText.h"
#include "platform/ui/look/IndexedImage.h"

#include <QLabel>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <utility>

ListPage::ListPage(QWidget *parent, const QString &sListWord, int nRowCount)
    : QWidget(parent), sList(sListWord), nRows(nRowCount)
{
    setObjectName(Name("pnl", "ListPage"));
}

// The list word appears twice: with Leads, "pnl" and "ListPage" give pnlLeadsLeadsListPage. Style
// sheets and lookups by object name depend on this form.
QString ListPage::Name(const char *sPrefix, const char *sSuffix) const
{
    return QLatin1String(sPrefix) + sList + sList + QLatin1String(sSuffix);
}

QScrollArea *ListPage::BuildEntries(QWidget *parent, const char *sBackground)
{
    pnlList = new QScrollArea(parent);
    pnlList->setObjectName(Name("pnl", "List"));
    pnlList->setFrameShape(QFrame::NoFrame);
    pnlList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The container keeps the size PlaceSpacer gives it; a resizable one would be stretched to the
    // box.
    pnlList->setWidgetResizable(false);
    pnlEntries = new QWidget;
    pnlEntries->setObjectName(Name("pnl", "ListEntries"));
    pnlEntries->setAutoFillBackground(true);
    // The # selector ties the background to this one widget, so the entries inside do not inherit
    // it.
    pnlEntries->setStyleSheet(QLatin1Char('#') + pnlEntries->objectName() + QLatin1String(" { background: ") +
                              QLatin1String(sBackground) + QLatin1String("; }"));
    // The scroll area takes ownership, which is why the container is created without a parent.
    pnlList->setWidget(pnlEntries);
    // The entries keep their room while hidden (before the first read and
    // while a list reads), so that the page's header keeps its place.
    QSizePolicy policy = pnlList->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    pnlList->setSizePolicy(policy);
    pnlList->hide();
    return pnlList;
}

QLabel *ListPage::TitleLabel(QWidget *parent) const
{
    auto *title = PlainText::Label(parent);
    title->setObjectName(Name("lbl", "ListTitle"));
    title->setFont(OpenSans(16, false));
    title->setStyleSheet(QStringLiteral("color: #7A7A7A;"));
    return title;
}

QWidget *ListPage::BuildInfo(QWidget *title, std::initializer_list<const char *> vCounterNames)
{
    // The title's parent becomes the info panel, so the title must already sit in a widget that
    // has no layout yet.
    auto *info = title->parentWidget();
    info->setObjectName(Name("pnl", "ListMainInfo"));
    auto *row = new QHBoxLayout(info);
    row->setContentsMargins(17, 0, 7, 0);
    row->addWidget(title, 1);
    auto *counters = new CounterBlocks(info);
    for (const char *sCounter : vCounterNames) {
        const QString sValue = Name("lbl", "ListInfo") + QLatin1String(sCounter);
        const CounterBlocks::TBlock &block = counters->Add();
        block.image->setObjectName(Name("img", "ListInfo") + QLatin1String(sCounter));
        block.description->setObjectName(sValue + QLatin1String("Desc"));
        block.value->setObjectName(sValue);
        // The order of the names given here is the order in which ShowCounters expects its values.
        vCounters.push_back(block.value);
    }
    row->addWidget(counters);
    // Taken once the counters have been added, so that their height is known.
    info->setFixedHeight(counters->height());
    return info;
}

QWidget *ListPage::BuildPageBar()
{
    // The bar is a child of this page and so does not outlive the page its callback captures.
    pnlPage = new ListPageBar(this, sList, [this](TPagination_Page_OPT tPage) { TurnPage(tPage); });
    return pnlPage;
}

void ListPage::BuildBusyBar(QWidget &actionBar)
{
    BuildListBusyBar(actionBar, sList);
}

void ListPage::LayOutPageBar()
{
    pnlPage->LayOut();
}

void ListPage::LayOutEntries()
{
    std::vector<int> vShown;
    for (int r = 0; r <= nRows; ++r)
        if (EntryPanel(r))
            vShown.push_back(r);
    PlaceSpacer(vShown);
}

bool ListPage::PageBarShown() const
{
    return pnlPage->Shown();
}

int ListPage::EntryWidth() const
{
    // 40 short of the scroll box's width, its scroll bar included. The box is
    // hidden while entries are built, so its own width may be stale: it fills the page.
    return width() - 40;
}

int ListPage::EntriesWidth() const
{
    // The box's inside, left of its scroll bar: nothing to scroll sideways.
    return width() - pnlList->verticalScrollBar()->sizeHint().width();
}

void ListPage::FreeSpacer()
{
    // The member is emptied before the delete, and deleting null does nothing, so this may be
    // called when there is no spacer.
    delete std::exchange(pnlProvideScroll, nullptr).data();
}

// Lays out the given rows and sizes the container to the lowest one. If nEntryHeight were 90,
// panels at 0 and 90 would give a bottom of 180 and a container 195 high.
void ListPage::PlaceSpacer(const std::vector<int> &vRowsOnPage)
{
    FreeSpacer();
    int nBottom = 0;
    const int nWidth = EntryWidth();
    for (const int r : vRowsOnPage) {
        QWidget *panel = EntryPanel(r);
        if (!panel)
            continue;
        // Must precede the reading of y() below, since this is what positions the panel.
        LayOutEntry(r, nWidth);
        nBottom = std::max(nBottom, panel->y() + nEntryHeight);
    }
    // No row had a panel: the container shrinks to nothing and there is no spacer.
    if (nBottom == 0) {
        pnlEntries->resize(EntriesWidth(), 0);
        return;
    }
    pnlProvideScroll = new QWidget(pnlEntries);
    pnlProvideScroll->setObjectName(QStringLiteral("pnlProvideScroll"));
    // Lies left of the visible area and only holds 15 pixels of room below the last entry.
    pnlProvideScroll->setGeometry(-5, nBottom, 1, 15);
    // A child added to a parent that is already visible stays hidden until shown.
    pnlProvideScroll->show();
    pnlEntries->resize(EntriesWidth(), nBottom + 15);
}

// Values beyond the number of counters are dropped; counters without a value keep their old text.
void ListPage::ShowCounters(const std::vector<int> &vValues)
{
    std::size_t n = 0;
    for (const int nValue : vValues)
        if (n < vCounters.size())
            vCounters[n++]->setText(QString::number(nValue));
}

void ListPage::ShowPageBar(bool bVisible, const QString &sLabel, int nPreviousIndex, int nNextIndex)
{
    pnlPage->Show(bVisible, sLabel, nPreviousIndex, nNextIndex);
}

void ListPage::SetPreviousIndex(int nIndex)
{
    pnlPage->SetPreviousIndex(nIndex);
}

void ListPage::PageArrowClick(TPagination_Page_OPT tPage)
{
    pnlPage->ArrowClick(tPage);
}

// Pair with EndUpdate and pass the same flag: a page disabled here stays disabled until
// EndUpdate(true). The list goes back to the top while hidden, so no jump is seen.
void ListPage::BeginUpdate(bool bDisablePage)
{
    if (bDisablePage)
        setEnabled(false);
    pnlList->hide();
    pnlList->verticalScrollBar()->setValue(0);
}

void ListPage::EndUpdate(bool bEnablePage)
{
    if (bEnablePage)
        setEnabled(true);
    pnlList->show();
}

// Does nothing by default; eventFilter calls it with true when the pointer enters an image and
// false when it leaves.
void ListPage::Hover(IndexedImage &, bool) {}

bool ListPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
        if (auto *image = qobject_cast<IndexedImage *>(watched))
            Hover(*image, event->type() == QEvent::Enter);
    // False lets the event go on to the image itself.
    return false;
}
