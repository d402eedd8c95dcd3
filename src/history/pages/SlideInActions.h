#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class IndexedImage;
class QWidget;
struct TSlideInPanel;

// The actions bar of a side-bar tab: the filter and search images and the
// slide-in panels they open under them for the page shown. At most one of
// the page's two panels is open; opening one closes the other. A click on
// the bar itself closes what is open.
class SlideInActions : public QObject
{
public:
    // Builds pnl<sStem>Actions with img<sStem>General<sStem>Filter and
    // img<sStem>General<sStem>Search on parent; the panels are placed in
    // owner's coordinates (the tab).
    // The images start nLeft pixels from the bar's left end.
    SlideInActions(QWidget &owner, QWidget &parent, const QString &sStem, int nLeft);

    // The shown page's filter and search panels (null when it has none).
    std::function<QWidget *()> filterOfPage;
    std::function<QWidget *()> searchOfPage;
    // Every filter and search panel of the tab, to place under its image.
    QList<QWidget *> filterPanels;
    QList<QWidget *> searchPanels;

    void FilterClick();
    void SearchClick();
    // The pointer left the image: its look goes back to normal unless its panel is open.
    void FilterLeave();
    void SearchLeave();
    // The open panels of the shown page, filter first.
    std::vector<TSlideInPanel> OpenPanels();
    // Runs each open panel's image click and pointer-leave, which close it.
    void CloseSlideIns();
    void PlacePanels();

    QWidget *bar = nullptr;
    IndexedImage *filterImage = nullptr;
    IndexedImage *searchImage = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &tab;
    QByteArray sFilterHandler;
    QByteArray sSearchHandler;
    QByteArray sBarHandler;
};
