#pragma once

// The steps that dress the telephony tab at each login, each on the
// controls it finds by name under the tab; a panel that is not built is
// skipped. Run-time rows are made once and reused by every later login.

#include <initializer_list>

class QWidget;
struct TLoginConf;

namespace TelephonyTabDress {

// The slide-in panels go under their icons, in the panel grey, hidden; the
// rows of the three transfer panels follow the agent's switches.
void PlaceDropDownPanels(QWidget &tab, const QWidget &actionBar);
void LayOutTransferPanels(QWidget &tab, const TLoginConf &conf);

// Manual or automatic classification, with or without the call quality.
void LayOutClassificationPanel(QWidget &tab, const TLoginConf &conf);
// The lead phones of the classification's slide bar, ten rows.
void BuildLeadPhoneRows(QWidget &tab);

// The side images, call-type images and contact, lead and integrator icons of the customer area.
void LayOutCustomerArea(QWidget &tab);
// The customer form's grid of sections, labels and boxes.
void LayOutCustomerForm(QWidget &tab);
// The labels of an inner tab bar, 34 apart between captions.
void SpaceTabLabels(QWidget &tab, std::initializer_list<const char *> vLabels);
// The customer form empty, each field row as the agent's switches say.
void ResetCustomerForm(QWidget &tab, const TLoginConf &conf);
// The lists of the 360-view search at rest, before their fixed items are set.
void ClearSearchLists(QWidget &tab);
// The 360 view at rest: counters, search boxes, classification choice and the forty data rows.
void Reset360View(QWidget &tab);
// The address box and the browser of the customer area.
void BuildBrowserBlock(QWidget &tab, bool bHasEdgeBrowser);

} // namespace TelephonyTabDress
