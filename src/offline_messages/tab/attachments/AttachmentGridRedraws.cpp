/*
 * Finds the attachment grids by object name in the current tab, asks for their repaint, and sets
 * the timer flags that say which grids are on a shown page. Grid is the look-up behind GridShown
 * and the redraw functions. No grid pointer is kept between calls, so a closed tab simply yields
 * null.
 */
#include "offline_messages/tab/attachments/AttachmentGridRedraws.h"

#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "offline_messages/tab/preview/MessagePreviewPanel.h"
#include "offline_messages/tab/compose/MessageViewTab.h"
#include "offline_messages/tab/OfflineMessageTab.h"

#include <QTableWidget>

namespace {

// The numbers are the page indices that MessageViewTab::ShowPage passes on.
constexpr int nAttachmentsPage = 1;
constexpr int nTimelinePage = 2;

// nSlot counts only for the two grids of a view tab; the preview's grids ignore it.
QTableWidget *Grid(TGridBuild tGrid, int nSlot)
{
    const OfflineMessageTab *tab = CurrentOfflineMessageTab();
    if (!tab)
        return nullptr;
    // The preview is found only while the lists are in front, but a view tab is found by its slot
    // even when hidden. GridShown therefore tests isVisible as well.
    const QWidget *preview = tab->ShownPreview();
    const QWidget *view = tab->ViewTab(nSlot);
    switch (tGrid) {
    case TGridBuild::ViewAttachmentListAtMessageInfo:
        return preview ? preview->findChild<QTableWidget *>(QStringLiteral("grdOfflineMessageListMessageInfoAttachment"))
                       : nullptr;
    case TGridBuild::ViewAttachmentListAtMessageListTimeline:
        return preview ? preview->findChild<QTableWidget *>(
                             QStringLiteral("grdOfflineMessageListTimelineMessageInfoAttachment"))
                       : nullptr;
    case TGridBuild::EditAttachmentList:
        return view ? view->findChild<QTableWidget *>(QStringLiteral("grdOfflineMessageViewAttachments")) : nullptr;
    case TGridBuild::ViewAttachmentListAtMessageViewTimeline:
        return view ? view->findChild<QTableWidget *>(
                          QStringLiteral("grdOfflineMessageViewMessageInfoAttachment"))
                    : nullptr;
    default:
        return nullptr;
    }
}

// The repaint is only queued. The result tells that the grid exists, not that it is in sight.
bool Redraw(TGridBuild tGrid, int nSlot)
{
    QTableWidget *grid = Grid(tGrid, nSlot);
    if (grid)
        grid->viewport()->update();
    return grid != nullptr;
}

TControlOneSecTimer &Flags()
{
    return MyOneSecTimer.MyControlOneSecTimer;
}

} // namespace

namespace AttachmentGridRedraws {

bool GridShown(TGridBuild tGrid, int nSlot)
{
    const QTableWidget *grid = Grid(tGrid, nSlot);
    return grid && grid->isVisible();
}

bool EditAttachmentList(int nSlot)
{
    return Redraw(TGridBuild::EditAttachmentList, nSlot);
}

bool ViewAttachmentListAtMessageInfo()
{
    return Redraw(TGridBuild::ViewAttachmentListAtMessageInfo, 0);
}

bool ViewAttachmentListAtMessageListTimeline()
{
    return Redraw(TGridBuild::ViewAttachmentListAtMessageListTimeline, 0);
}

bool ViewAttachmentListAtMessageViewTimeline(int nSlot)
{
    return Redraw(TGridBuild::ViewAttachmentListAtMessageViewTimeline, nSlot);
}

void PreviewPageShown(int nPage)
{
    Flags().bBuildgrdOfflineMessageListAttachment = nPage == nAttachmentsPage;
    Flags().bBuildgrdOfflineMessageListTimelineAttachment = nPage == nTimelinePage;
}

// Page 1 sets the attachment flag and clears the timeline flag, page 2 does the reverse, and
// another number, such as -1 for a closing tab, clears both. A slot beyond the flags is ignored.
void ViewPageShown(int nSlot, int nPage)
{
    if (nSlot < 0 || nSlot >= static_cast<int>(Flags().bBuildgrdOfflineMessageViewAttachment.size()))
        return;
    Flags().bBuildgrdOfflineMessageViewAttachment[static_cast<std::size_t>(nSlot)] = nPage == nAttachmentsPage;
    Flags().bBuildgrdOfflineMessageViewTimelineAttachment[static_cast<std::size_t>(nSlot)] = nPage == nTimelinePage;
}

} // namespace AttachmentGridRedraws
