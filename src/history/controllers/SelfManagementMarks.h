#pragma once

class QWidget;

// The marks of new ring-no-answer calls on the main window: the
// self-management button's picture, the history menu item's icon and the
// ring-no-answer entry of the history page's side bar (when that page exists).
namespace SelfManagementMarks {

void Apply(QWidget &window, bool bHistoryOn, bool bShowNotification, bool bShowRNANotification);

} // namespace SelfManagementMarks
