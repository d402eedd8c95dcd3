/*
 * Swaps the pictures of the datebook's action images as the mouse enters and leaves them. Install
 * lists each image with its two picture indexes and hands the table to one event filter, which
 * looks the watched image up in it on Enter and Leave. The filter reads the current page and the
 * toggles' Tag at that moment, so it keeps no hover state of its own.
 */
#include "crm/datebook/tab/DatebookHovers.h"

#include "crm/datebook/tab/DatebookTab.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"

#include <QEvent>

namespace DatebookHovers {

namespace {

struct THover {
    IndexedImage *image = nullptr;
    int nEnter = 0;
    int nLeave = 0;
    // Leave restores the normal picture only while this page is not shown.
    QWidget *page = nullptr;
    // A filter toggle: enter and leave act only while it is off.
    bool bToggle = false;
};

class HoverFilter : public QObject
{
public:
    HoverFilter(DatebookTab &owner, std::vector<THover> vImages) : QObject(&owner), tab(owner), vHovers(std::move(vImages))
    {
        for (const THover &hover : vHovers)
            hover.image->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool bEnter = event->type() == QEvent::Enter;
        if (!bEnter && event->type() != QEvent::Leave)
            return false;
        for (const THover &hover : vHovers) {
            if (hover.image != watched)
                continue;
            if (hover.bToggle && hover.image->property("Tag").toInt() == 1)
                break;
            if (bEnter)
                hover.image->SetImageIndex(hover.nEnter);
            else if (!hover.page || tab.pgcDatebookDatebookList->currentWidget() != hover.page)
                hover.image->SetImageIndex(hover.nLeave);
            break;
        }
        // False lets the image handle the event as well.
        return false;
    }

private:
    DatebookTab &tab;
    std::vector<THover> vHovers;
};

} // namespace

// Copies the tab's image and page pointers, so it has to run after BuildActionBar and BuildViews
// have set them.
void Install(DatebookTab &tab)
{
    std::vector<THover> vHovers{
        {tab.imgDatebookDatebookListNewAppointment, 50, 49},
        {tab.imgDatebookDatebookListRefresh, 1, 0},
        {tab.imgDatebookDatebookListCancelAllAppointments, 148, 147},
        {tab.imgDatebookDatebookListMonth, 58, 57, tab.tabDatebookDatebookListMonth},
        {tab.imgDatebookDatebookListDay, 56, 55, tab.tabDatebookDatebookListDay},
        {tab.imgDatebookDatebookListReport, 153, 152, tab.tabDatebookDatebookListReport},
    };
    // For n = 1 the toggle shows 70 on enter and 69 on leave.
    for (int n = 0; n < 3; ++n)
        vHovers.push_back({tab.imgFilter[static_cast<std::size_t>(n)], 68 + 2 * n, 67 + 2 * n, nullptr, true});
    // The tab, as QObject parent, deletes the filter.
    new HoverFilter(tab, std::move(vHovers));
}

} // namespace DatebookHovers
