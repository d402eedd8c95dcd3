#pragma once

class IndexedImage;
class TelephonyTargetPanels;
class QWidget;

// The main window's handlers of the transfer, spy and conference panels:
// what each button, list and number field hands to the telephony controller.
void ConnectTargetPanels(TelephonyTargetPanels &panels, QWidget &window);
