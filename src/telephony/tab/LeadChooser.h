#pragma once

class QComboBox;
class QWidget;
class WindowLayout;

// The click-to-call lead chooser: a dark layer over the main window's
// working area (frmOverlay) and a small box on it (frmSelectLead) listing the
// leads of MyClickToCallLeadsInfo, with Dial and Cancel. The windows are made
// once at start-up and only shown, hidden and closed afterwards.
namespace LeadChooser {

// Makes both windows, hidden and owned by the main window, and hands them to
// the window's layout (when there is one), which keeps them over the main window.
void Create(QWidget &window, WindowLayout *layout);

// Shows, places and labels both windows and lists the leads, the first selected.
bool Open();
// Hides both windows while another module is shown, and shows them again.
void Show(bool bShow);

// Dials the chosen lead as that lead's call, records "clickCall" for it, then
// closes as Cancel does.
void cmdTelephonyClick2CallDialLeadClick();
// Closes both windows and empties the record.
void cmdTelephonyClick2CallDialLeadCancelClick();

QWidget *Overlay();
QWidget *Chooser();
QComboBox *LeadList();

} // namespace LeadChooser
