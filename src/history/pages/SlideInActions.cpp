/*
 * Runs the filter and search images of a bar and the panels they open. A click passes through
 * RunHandler to Toggle, after the other panel, if open, is closed by running its own click and
 * leave. The callbacks filterOfPage and searchOfPage tell which panels belong to the current page;
 * they are asked anew each time, so they must be set before the first click or pointer move over
 * an image. Whether a panel is open is read from the widget itself, and the images' looks follow
 * it.
 */
#include "history/pages/SlideInActions.h"

#include "history/pages/HistoryPageParts.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"

#include <QEvent>
#include <QPalette>
#include <QStyle>

namespace {

// The filter image: 37 normal, 38 under the pointer, 39 with its panel open;
// the search image 40, 41 and 42.
enum { FILTER_NORMAL = 37, FILTER_HOVER = 38, FILTER_OPEN = 39, SEARCH_NORMAL = 40, SEARCH_HOVER = 41, SEARCH_OPEN = 42 };

bool Open(const QWidget *panel)
{
    // isHidden rather than isVisible: a panel shown inside a tab that is now out of sight still
    // counts as open.
    return panel && !panel->isHidden();
}

// An image of the bar, 44 by 47 from one pixel above the bar's top.
IndexedImage *ActionImage(QWidget &bar, const QString &sName, QStyle::StandardPixmap tIcon, int nNormal, int nLeft)
{
    auto *image = new IndexedImage(&bar);
    image->setObjectName(sName);
    image->SetImages(HistoryPageParts::ActionLooks(tIcon, nNormal));
    image->SetImageIndex(nNormal);
    image->setGeometry(nLeft, -1, 44, 47);
    return image;
}

// Shows or hides a panel under its image, with the image's look to match.
void Toggle(IndexedImage &image, QWidget &panel, int nClosedLook, int nOpenLook, const std::function<void()> &place)
{
    // The pointer is normally still on the image after a click, so the callers pass the hover look
    // as the closed one.
    if (Open(&panel)) {
        image.SetImageIndex(nClosedLook);
        panel.hide();
    } else {
        image.SetImageIndex(nOpenLook);
        // Placed before it is shown, so that it does not appear at its old spot, then raised over
        // its siblings.
        place();
        panel.show();
        panel.raise();
    }
}

} // namespace

SlideInActions::SlideInActions(QWidget &owner, QWidget &parent, const QString &sStem, int nLeft)
    : QObject(&owner), tab(owner)
{
    // A stem of History gives imgHistoryGeneralHistory, to which the Filter and Search endings are
    // added.
    const QString sGeneral = QStringLiteral("img") + sStem + QStringLiteral("General") + sStem;
    sFilterHandler = (sGeneral + QStringLiteral("FilterClick")).toLatin1();
    sSearchHandler = (sGeneral + QStringLiteral("SearchClick")).toLatin1();
    sBarHandler = (QStringLiteral("pnl") + sStem + QStringLiteral("ActionsClick")).toLatin1();

    bar = new QWidget(&parent);
    bar->setObjectName(QStringLiteral("pnl") + sStem + QStringLiteral("Actions"));
    bar->setFixedHeight(44);
    bar->setAutoFillBackground(true);
    QPalette look = bar->palette();
    look.setColor(QPalette::Window, QColor(0xE9, 0xE9, 0xEA));
    bar->setPalette(look);
    // Only a click on the bare bar closes the panels: an image's own click
    // must not be undone by the bar.
    ClickWatch::On(
        bar, [this] { HistoryPageParts::RunHandler(sBarHandler.constData(), [this] { CloseSlideIns(); }); },
        ClickWatch::BareArea);
    filterImage = ActionImage(*bar, sGeneral + QStringLiteral("Filter"), QStyle::SP_FileDialogDetailedView, FILTER_NORMAL,
                              nLeft);
    searchImage = ActionImage(*bar, sGeneral + QStringLiteral("Search"), QStyle::SP_FileDialogContentsView, SEARCH_NORMAL,
                              nLeft + 44);
    for (IndexedImage *image : {filterImage, searchImage})
        image->installEventFilter(this);
    connect(filterImage, &IndexedImage::clicked, this, [this] { FilterClick(); });
    connect(searchImage, &IndexedImage::clicked, this, [this] { SearchClick(); });
}

void SlideInActions::FilterClick()
{
    HistoryPageParts::RunHandler(sFilterHandler.constData(), [&] {
        // SearchClick closes the search panel here and leaves the hover look, which SearchLeave
        // turns to normal. The two clicks would call each other without end if both panels were
        // open, so the rule of one open panel has to hold.
        if (Open(searchOfPage())) {
            SearchClick();
            SearchLeave();
        }
        if (QWidget *filter = filterOfPage())
            Toggle(*filterImage, *filter, FILTER_HOVER, FILTER_OPEN, [this] { PlacePanels(); });
    });
}

void SlideInActions::SearchClick()
{
    HistoryPageParts::RunHandler(sSearchHandler.constData(), [&] {
        if (Open(filterOfPage()))
            FilterClick();
        FilterLeave();
        if (QWidget *search = searchOfPage())
            Toggle(*searchImage, *search, SEARCH_HOVER, SEARCH_OPEN, [this] { PlacePanels(); });
    });
}

void SlideInActions::FilterLeave()
{
    if (!Open(filterOfPage()))
        filterImage->SetImageIndex(FILTER_NORMAL);
}

void SlideInActions::SearchLeave()
{
    if (!Open(searchOfPage()))
        searchImage->SetImageIndex(SEARCH_NORMAL);
}

std::vector<TSlideInPanel> SlideInActions::OpenPanels()
{
    std::vector<TSlideInPanel> panels;
    if (QWidget *filter = filterOfPage(); Open(filter))
        panels.push_back({filter, [this] { FilterClick(); }, [this] { FilterLeave(); }});
    if (QWidget *search = searchOfPage(); Open(search))
        panels.push_back({search, [this] { SearchClick(); }, [this] { SearchLeave(); }});
    return panels;
}

void SlideInActions::CloseSlideIns()
{
    // OpenPanels returns its own list, so closing panels does not disturb the loop. The click
    // leaves the hover look and the leave makes it normal.
    for (const TSlideInPanel &open : OpenPanels()) {
        open.toggleClick();
        open.toggleMouseLeave();
    }
}

void SlideInActions::PlacePanels()
{
    // The panels are moved in the tab's coordinates, so they need the tab as their parent. The
    // listed panels of all pages move, not just the shown ones.
    const int nTop = bar->mapTo(&tab, QPoint(0, bar->height())).y();
    const auto left = [this](const QWidget *image) { return image->mapTo(&tab, QPoint(0, 0)).x(); };
    for (QWidget *panel : std::as_const(filterPanels))
        panel->move(left(filterImage), nTop);
    for (QWidget *panel : std::as_const(searchPanels))
        panel->move(left(searchImage), nTop);
}

bool SlideInActions::eventFilter(QObject *watched, QEvent *event)
{
    const bool bEnter = event->type() == QEvent::Enter;
    const bool bLeave = event->type() == QEvent::Leave;
    if (watched == filterImage && (bEnter || bLeave)) {
        const QWidget *filter = filterOfPage();
        // An open panel keeps its open look. A page without a filter gives the image no hover
        // look.
        if (!Open(filter))
            filterImage->SetImageIndex(bEnter && filter ? FILTER_HOVER : FILTER_NORMAL);
    } else if (watched == searchImage && (bEnter || bLeave)) {
        if (!Open(searchOfPage()))
            searchImage->SetImageIndex(bEnter ? SEARCH_HOVER : SEARCH_NORMAL);
    }
    // The event is only observed here and still goes on to the image.
    return QObject::eventFilter(watched, event);
}
