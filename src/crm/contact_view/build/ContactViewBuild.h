#pragma once

#include "crm/contact_view/build/ContactViewDisplay.h"
#include "crm/contact_view/ContactViewRecord.h"

#include <QString>

class QWidget;

// One build of a contact view: the slot, how it was opened, the values it
// shows and the record its controls go into. The steps run in this order.
struct TContactViewBuild {
    int nSlot = 0;
    const TContactViewOpening &opening;
    const TContactViewDisplay &display;
    TContactsViewDynamic &c;
    // The status pictures of the list entry the view was opened from.
    std::array<int, 5> vListStatusImages{-1, -1, -1, -1, -1};
    // Width of the view's outer panel when the build starts.
    int nViewWidth = 900;
    // The main sheet's content, parent of the personal data and the rows.
    QWidget *box = nullptr;
    int nBoxWidth = 0;

    bool Inserting() const { return opening.tType == CRM_CONTACT_VIEW_INSERT; }
    bool Company() const { return display.nContactType == 1; }
    // A control's name in this slot: name + "_" + slot (and "_" + row).
    QString Name(const char *sControl) const;
    QString Name(const char *sControl, int nRow) const;
    int RowTag(int nRow) const { return nSlot * 100 + nRow; }
};

namespace ContactViewBuild {

// The frame: the view panel with its info header, the side bar and the page
// control with the main sheet and its switch bar, into the slot's body.
void Frame(TContactViewBuild &b, QWidget &body);
// The main sheet's personal and additional columns; the top of the lower of
// the two last visible labels.
int Personal(TContactViewBuild &b);
// Phones from nTop, then the notes beside them, internet, addresses, the
// history memo and the scroll spacer.
void Rows(TContactViewBuild &b, int nPhonesTop);
void Custom(TContactViewBuild &b);
void SidePages(TContactViewBuild &b);
void Browser(TContactViewBuild &b);
void ActionBar(TContactViewBuild &b, bool bModified);
void Finish(TContactViewBuild &b);

// The width the view's layout works with, from its tab's width.
int ViewWidth(const QWidget &tabView);
// The services page's totals strip in four columns of a view nWidth wide.
void PlaceServiceIndicators(TContactsViewDynamic &c, int nWidth);

// Re-fits what follows the window's width: the custom value edits and the
// side pages' grids.
void Refit(TContactsViewDynamic &c);

} // namespace ContactViewBuild
