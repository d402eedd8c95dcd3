#pragma once

#include <QList>
#include <QWidget>

#include <vector>

class IndexedImage;
class MessageGroupPanel;
class QLabel;
class QScrollArea;

// Where one group of a list lies against the top of the list's visible area.
struct TGroupPlace {
    int nHeaderTop = 0;
    bool bListShown = false;
    int nListBottom = 0;
};

// The group a list's floating header stands for: the first whose header has
// scrolled above the top while its open list still reaches below the floating
// header; -1 when none does.
int FloatingGroup(const std::vector<TGroupPlace> &vGroups, int nOverlayHeight);

// The floating copy of a group's header over the top of a list: while the
// agent scrolls an open group's entries under the top, its indicator and
// caption stay in sight, and a click on it folds the group. It lies on the scroll area's
// frame, so it does not scroll with the list.
class GroupOverlay : public QWidget
{
public:
    GroupOverlay(QScrollArea &scroll, const QString &sListName, QList<MessageGroupPanel *> vGroups);

    // Shows the group the scroll position calls for, or hides.
    void AfterScroll();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FitToList();

    QScrollArea &scroll;
    QWidget *viewport = nullptr;
    QList<MessageGroupPanel *> vGroups;
    IndexedImage *imgGroup = nullptr;
    QLabel *lblCaption = nullptr;
};
