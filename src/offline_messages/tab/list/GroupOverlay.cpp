/*
 * Keeps a copy of an open group's header pinned over a scrolling list once the real one has gone
 * above the top. Scroll bar changes lead to a fresh measurement of the groups, the choice of one,
 * and a copy of its caption and indicator. The choice is remembered in the "Tag" property, which
 * the click handler reads to toggle that group. Folding a group, from here or from its own header,
 * hides the copy and returns the list to its top.
 */
#include "offline_messages/tab/list/GroupOverlay.h"

#include "offline_messages/tab/pictures/ListPictures.h"
#include "offline_messages/tab/list/MessageGroupPanel.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PlainText.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

// With an overlay 30 high, a group at -200 whose open list ends at 20 is passed over, as the
// overlay would cover the rest of it; one at -50 whose list ends at 400 is chosen.
int FloatingGroup(const std::vector<TGroupPlace> &vGroups, int nOverlayHeight)
{
    for (std::size_t i = 0; i < vGroups.size(); ++i) {
        const TGroupPlace &group = vGroups[i];
        if (group.nHeaderTop < 0 && group.bListShown && group.nListBottom > nOverlayHeight)
            return static_cast<int>(i);
    }
    return -1;
}

GroupOverlay::GroupOverlay(QScrollArea &area, const QString &sListName, QList<MessageGroupPanel *> vListGroups)
    : QWidget(&area), scroll(area), viewport(area.viewport()), vGroups(std::move(vListGroups))
{
    setObjectName(QStringLiteral("pnlOfflineMessageList") + sListName + QStringLiteral("ActionOverlay"));
    setFixedHeight(MessageGroupPanel::nHeaderHeight);
    MessageGroupPanel::DressHeader(*this);
    imgGroup = new IndexedImage(this);
    imgGroup->setObjectName(QStringLiteral("imgOfflineMessageList") + sListName + QStringLiteral("GroupOverlay"));
    imgGroup->setFixedSize(11, 11);
    imgGroup->SetImages(GroupIndicatorImages());
    imgGroup->move(17, (MessageGroupPanel::nHeaderHeight - imgGroup->height()) / 2);
    lblCaption = PlainText::Label(this);
    lblCaption->setObjectName(QStringLiteral("lblOfflineMessageList") + sListName + QStringLiteral("Overlay"));
    lblCaption->setStyleSheet(QStringLiteral("font-size:8pt; font-weight:bold; color:#7A7A7A;"));
    hide();
    // Holds the chosen group's index plus one, so 0 means none.
    setProperty("Tag", 0);
    QScrollBar *bar = scroll.verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this] { AfterScroll(); });
    // A group opened, folded or filled again moves the others without a scroll.
    connect(bar, &QScrollBar::rangeChanged, this, [this] { AfterScroll(); });
    viewport->installEventFilter(this);
    ClickWatch::On(this, [this] {
        hide();
        const int nGroup = property("Tag").toInt() - 1;
        // A Tag still at 0 gives -1 here and is turned away by the range check.
        if (nGroup >= 0 && nGroup < vGroups.size())
            vGroups.at(nGroup)->Toggle();
    });
    // A group holds a single folded callback, so this replaces one set earlier.
    for (MessageGroupPanel *group : vGroups)
        group->SetFolded([this] {
            hide();
            scroll.verticalScrollBar()->setValue(0);
        });
    FitToList();
}

void GroupOverlay::AfterScroll()
{
    std::vector<TGroupPlace> vPlaces;
    for (const MessageGroupPanel *group : vGroups) {
        // Mapping to the viewport takes the scroll offset into account: a header scrolled 40 past
        // the top reads -40.
        const int nTop = group->mapTo(viewport, QPoint(0, 0)).y();
        vPlaces.push_back({nTop, group->Expanded(), nTop + group->height()});
    }
    const int nGroup = FloatingGroup(vPlaces, height());
    if (nGroup < 0) {
        hide();
        return;
    }
    setProperty("Tag", nGroup + 1);
    imgGroup->SetImageIndex(vGroups.at(nGroup)->IndicatorIndex());
    lblCaption->setText(vGroups.at(nGroup)->Caption());
    // The label is sized to its new text first, as the centring below uses its height.
    lblCaption->adjustSize();
    lblCaption->move(imgGroup->geometry().right() + 1 + 5, (height() - lblCaption->height()) / 2);
    FitToList();
    show();
    raise();
}

// The viewport goes before this overlay as the scroll area is destroyed, and
// its last events come when the scroll area is no longer one: the filter
// asks nothing of the scroll area.
bool GroupOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport && event->type() == QEvent::Resize)
        FitToList();
    return QWidget::eventFilter(watched, event);
}

void GroupOverlay::FitToList()
{
    // At the top of the list, as wide as its headers while the scroll bar shows.
    const QRect area = viewport->geometry();
    setGeometry(area.left(), area.top(), std::max(0, scroll.width() - 20), height());
}
