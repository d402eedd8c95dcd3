/*
 * Builds the tickets workspace on tabTicketsOld, with one page for the list header and one that
 * holds the slots' view frames. InstallTicketsWorkspace hooks up the placing, and
 * BuildTicketsWorkspace creates the widget once and hands out the same one afterwards. Clicks on
 * the two action images go to TicketsWorkspaceHandlers, while the slots' state stays in MyTickets.
 * Resizing and a language change both end in LayOut, which places what no Qt layout manages.
 */
#include "crm/tickets/TicketsWorkspace.h"

#include "core/records/Variables.h"
#include "crm/CRMWidgets.h"
#include "crm/ValidateCRM.h"
#include "crm/contact_view/build/ContactViewImages.h"
#include "crm/contact_view/ContactViewPointer.h"
#include "crm/contact_view/build/ContactViewWidgets.h"
#include "crm/contacts/ContactsImages.h"
#include "crm/list/ListBusyBar.h"
#include "crm/list/ListPageBar.h"
#include "crm/tickets/TicketsLook.h"
#include "crm/tickets/TicketsModuleRecord.h"
#include "crm/tickets/TicketsTabTextRows.h"
#include "crm/tickets/TicketsWorkspaceHandlers.h"
#include "platform/ui/controls/CounterBlocks.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/layout/WindowLayout.h"
#include "ui/shell/window/frmPrincipal.h"
#include "ui/texts/WindowTextApplier.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

using namespace ContactViewWidgets;
using ContactViewPointer::OnHover;

// Turns null by itself when the workspace is destroyed, so callers have to test what
// CurrentTicketsWorkspace returns.
QPointer<TicketsWorkspace> currentWorkspace;

const QColor clActions(0xE9, 0xE9, 0xEA);

// The control name only labels the two handlers, as in imgTicketsTicketsListRefreshMouseEnter.
// nLeave should be the index the image was built with, or its look changes for good after the
// first hover.
void SwapOnHover(IndexedImage *image, const char *sName, int nEnter, int nLeave)
{
    const QString sControl = QLatin1String(sName);
    OnHover(
        image, sControl + QStringLiteral("MouseEnter"), [image, nEnter] { image->SetImageIndex(nEnter); },
        sControl + QStringLiteral("MouseLeave"), [image, nLeave] { image->SetImageIndex(nLeave); });
}

} // namespace

TicketsWorkspace *CurrentTicketsWorkspace()
{
    return currentWorkspace;
}

void SetCurrentTicketsWorkspace(TicketsWorkspace *workspace)
{
    currentWorkspace = workspace;
}

TicketsWorkspace::TicketsWorkspace(QWidget &tabTicketsOld) : QWidget(&tabTicketsOld)
{
    setObjectName(QStringLiteral("pnlTicketsMain"));
    // A widget takes only one layout, so one already on the tab is reused; a new one attaches
    // itself through its parent.
    auto *pageLayout = tabTicketsOld.layout() ? tabTicketsOld.layout() : new QVBoxLayout(&tabTicketsOld);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pgcTicketsTickets = new PageControl(this);
    pgcTicketsTickets->setObjectName(QStringLiteral("pgcTicketsTickets"));
    // With the tab bar hidden and keyboard paging off, the user cannot switch pages directly;
    // ShowListPage and ShowViewPage do it.
    pgcTicketsTickets->tabBar()->hide();
    pgcTicketsTickets->SetKeyboardPaging(false);
    pgcTicketsTickets->setDocumentMode(true);
    tabTicketsTicketsList = NamedPage(pgcTicketsTickets, "tabTicketsTicketsList");
    tabTicketsTicketsView = NamedPage(pgcTicketsTickets, "tabTicketsTicketsView");
    layout->addWidget(pgcTicketsTickets);

    auto *list = new QVBoxLayout(tabTicketsTicketsList);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    pnlTicketsTicketsListActions = Panel(tabTicketsTicketsList, QStringLiteral("pnlTicketsTicketsListActions"), clActions);
    pnlTicketsTicketsListActions->setFixedHeight(nActionsHeight);
    imgTicketsTicketsListAddTicket = Image(pnlTicketsTicketsListActions, QStringLiteral("imgTicketsTicketsListAddTicket"),
                                           ContactViewImages::Actions(), 136, QString(), nGoBackWidth, -1);
    // QRect::right() is the image's last pixel column, so adding 6 leaves five free pixels before
    // the divider.
    Panel(pnlTicketsTicketsListActions, QStringLiteral("pnlTicketsTicketsListActionsDivider"), QColor(0xCC, 0xCC, 0xCC))
        ->setGeometry(imgTicketsTicketsListAddTicket->geometry().right() + 6, 8, 1, 28);
    // The left position of 0 is provisional: LayOut moves the image to the right edge once the
    // bar's width is known.
    imgTicketsTicketsListRefresh = Image(pnlTicketsTicketsListActions, QStringLiteral("imgTicketsTicketsListRefresh"),
                                         ContactsActionImages(), 0, QString(), 0, -1);
    list->addWidget(pnlTicketsTicketsListActions);

    // The title at 17 and the three counter blocks at the right, as the other lists' headers.
    pnlTicketsTicketsListMainInfo = Panel(tabTicketsTicketsList, QStringLiteral("pnlTicketsTicketsListMainInfo"), Qt::white);
    lblTicketsTicketsListTitle = Label(pnlTicketsTicketsListMainInfo, QStringLiteral("lblTicketsTicketsListTitle"),
                                       QString(), 17, 17, 16, false, QColor(0x7A, 0x7A, 0x7A));
    auto *counters = new CounterBlocks(pnlTicketsTicketsListMainInfo);
    // The names joined here are the keys by which TicketsTabTextRows finds the descriptions, so
    // renaming a counter means changing its row there.
    for (const char *sCounter : {"Total", "Open", "Closed"}) {
        const QString sName = QStringLiteral("TicketsTicketsListInfo") + QLatin1String(sCounter);
        const CounterBlocks::TBlock &block = counters->Add();
        block.image->setObjectName(QStringLiteral("img") + sName);
        block.description->setObjectName(QStringLiteral("lbl") + sName + QStringLiteral("Desc"));
        block.value->setObjectName(QStringLiteral("lbl") + sName + QStringLiteral("Value"));
        block.value->setText(QStringLiteral("000"));
    }
    // From here the layout places the title, so the left margin of 17 now keeps the indent the
    // label was created with.
    auto *header = new QHBoxLayout(pnlTicketsTicketsListMainInfo);
    header->setContentsMargins(17, 0, 7, 0);
    header->addWidget(lblTicketsTicketsListTitle, 1);
    header->addWidget(counters);
    // Read only after the loop has added the three blocks, as the panel's height is taken from
    // them once and then fixed.
    pnlTicketsTicketsListMainInfo->setFixedHeight(counters->height());
    list->addWidget(pnlTicketsTicketsListMainInfo);
    // There is no ticket list: the space under the counters stays empty, and
    // the page bar and busy bar, which a read would show, stay hidden.
    list->addStretch(1);
    list->addWidget(new ListPageBar(tabTicketsTicketsList, QStringLiteral("Tickets"), {}));
    BuildListBusyBar(*pnlTicketsTicketsListActions, QStringLiteral("Tickets"));

    // AddSlotFrame casts this page's layout back to QGridLayout without a check, so the type here
    // must not change alone.
    auto *view = new QGridLayout(tabTicketsTicketsView);
    view->setContentsMargins(0, 0, 0, 0);

    // Passing this as context ends the connection together with the workspace.
    QObject::connect(imgTicketsTicketsListAddTicket, &IndexedImage::clicked, this,
                     [] { TicketsWorkspaceHandlers::imgTicketsTicketsListAddTicketClick(); });
    QObject::connect(imgTicketsTicketsListRefresh, &IndexedImage::clicked, this,
                     [] { TicketsWorkspaceHandlers::imgTicketsTicketsListRefreshClick(); });
    SwapOnHover(imgTicketsTicketsListAddTicket, "imgTicketsTicketsListAddTicket", 137, 136);
    SwapOnHover(imgTicketsTicketsListRefresh, "imgTicketsTicketsListRefresh", 1, 0);
}

void TicketsWorkspace::AddSlotFrame(QWidget *frame)
{
    // Frames share cell 0, 0 and so lie over one another at full page size; which slot is seen
    // depends on which frame is visible.
    static_cast<QGridLayout *>(tabTicketsTicketsView->layout())->addWidget(frame, 0, 0);
}

void TicketsWorkspace::ShowListPage()
{
    pgcTicketsTickets->setCurrentWidget(tabTicketsTicketsList);
}

void TicketsWorkspace::ShowViewPage()
{
    pgcTicketsTickets->setCurrentWidget(tabTicketsTicketsView);
}

// Can be run again at any time, since positions are worked out from the present sizes and not from
// earlier ones.
void TicketsWorkspace::LayOut()
{
    const int nWidth = pnlTicketsTicketsListActions->width();
    // Leaves 7 pixels at the right: with a bar of 1000 and an image 30 wide, the left edge falls
    // at 963.
    imgTicketsTicketsListRefresh->move(nWidth - imgTicketsTicketsListRefresh->width() - 7, -1);
    // A resize can lead here while ValidateCRM is null; the slot strip is then left alone and the
    // view is still placed.
    if (ValidateCRM) {
        const TTicketsTabControlDynamic &strip = MyTickets.MyTicketsTabControlDynamic;
        // The call takes the strip's parent and not an image, so the first image that still exists
        // is enough. With no slot image there is no strip to place.
        for (const auto &image : strip.imgTicketsTicketsTabControl)
            if (image && image->parentWidget()) {
                ValidateCRM->TicketBuild_TabControl(image->parentWidget(), true);
                break;
            }
    }
    TicketsWorkspaceHandlers::ChangePgcTicketsTicketsView();
}

void TicketsWorkspace::SetWindowLanguage()
{
    WindowTextApplier::Apply(*this, TicketsTabTextRows(), nLanguage);
    // The title is joined from two texts and has no row in the table, so it is set separately.
    // LayOut follows once the new texts are in place.
    lblTicketsTicketsListTitle->setText(TicketsTabListTitle());
    LayOut();
}

void TicketsWorkspace::ResetForLogin()
{
    // Free slots are passed over, and each used one is closed through TicketCancelEdit. The search
    // results belong to the slots in common, so they are emptied once, after the loop.
    for (int n = 0; n < nTicketViewSlots; ++n)
        if (MyTickets.SlotInUse(n) && ValidateCRM)
            ValidateCRM->TicketCancelEdit(n);
    MyTickets.MyTicketCreateSelectContactSearch = {};
    ShowListPage();
}

void TicketsWorkspace::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

TicketsWorkspace *BuildTicketsWorkspace(TfrmPrincipal &window)
{
    // Makes repeated calls harmless: a second workspace on the same tab would build the controls
    // again under the same object names.
    if (TicketsWorkspace *workspace = CurrentTicketsWorkspace())
        return workspace;
    auto *page = window.pgcMain->findChild<QWidget *>(QStringLiteral("tabTicketsOld"));
    if (!page)
        return nullptr;
    // The tab becomes the Qt parent and so owns the workspace.
    auto *workspace = new TicketsWorkspace(*page);
    // Has to come after the constructor, which makes sure the tab has a layout and sets its
    // margins to 0. The toolbar's height is read only here, to keep the workspace below it.
    page->layout()->setContentsMargins(0, window.tbrMain->height(), 0, 0);
    SetCurrentTicketsWorkspace(workspace);
    return workspace;
}

void InstallTicketsWorkspace(TfrmPrincipal &window)
{
    auto *page = window.pgcMain->findChild<QWidget *>(QStringLiteral("tabTicketsOld"));
    if (!page || !window.windowLayout)
        return;
    // The workspace is looked up at each call and not captured, so the hook can be set before one
    // is built and does nothing once it is gone.
    window.windowLayout->SetPageLayout(QStringLiteral("tabTickets"), [] {
        if (TicketsWorkspace *workspace = CurrentTicketsWorkspace())
            workspace->LayOut();
    });
    // No module button shows the workspace: whatever code makes it the
    // main page also places the main page control for it.
    WindowLayout *layout = window.windowLayout;
    PageControl *pages = window.pgcMain;
    // The signal comes for each change of main page, hence the test. Using the page as context
    // drops the connection when the page is destroyed.
    QObject::connect(pages, &QTabWidget::currentChanged, page, [layout, pages, page] {
        if (pages->currentWidget() == page)
            layout->ChangePgcMainPosition(page);
    });
}
