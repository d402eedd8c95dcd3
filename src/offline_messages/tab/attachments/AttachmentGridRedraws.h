#pragma once

#include "ui/shell/timers/TimerOperations.h"

// The attachment grids the one-second timer draws again while their flag is
// set: the preview's grid and its timeline message's grid, and per view tab
// the grid of the message being written and its timeline message's grid.
// Their open and remove buttons are widgets of their own, so a redraw only
// repaints them.
namespace AttachmentGridRedraws {

// The grid is on show: its tab, page and (for a timeline message) the grid itself.
bool GridShown(TGridBuild tGrid, int nSlot);
bool EditAttachmentList(int nSlot);
bool ViewAttachmentListAtMessageInfo();
bool ViewAttachmentListAtMessageListTimeline();
bool ViewAttachmentListAtMessageViewTimeline(int nSlot);

// The flags the page buttons set: the preview's page nPage (1 attachments,
// 2 timeline), a view tab's page, or a view tab closing (nPage -1).
void PreviewPageShown(int nPage);
void ViewPageShown(int nSlot, int nPage);

} // namespace AttachmentGridRedraws
