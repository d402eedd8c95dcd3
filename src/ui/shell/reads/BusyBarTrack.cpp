/*
 * Builds a page's busy bar as two coloured widgets, the bar a child of its track, and an event
 * filter that places the track again whenever the action bar moves or resizes.
 */
#include "ui/shell/reads/BusyBarTrack.h"

#include "core/util/ThemeColours.h"

#include <QEvent>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace {

constexpr int nTrackHeight = 3;

// Keeps the track under the action bar.
class TrackUnderBar : public QObject
{
public:
    // Parented to the track, so the filter object is deleted together with it.
    TrackUnderBar(QWidget &actionBar, QWidget &track) : QObject(&track), bar(&actionBar), back(&track)
    {
        actionBar.installEventFilter(this);
        Place();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == bar && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
            Place();
        return false;
    }

private:
    void Place()
    {
        // QRect::bottom() is the last row inside the bar, hence the + 1: a bar at y 40 with height
        // 30 ends on row 69 and the track starts at 70.
        if (bar && back)
            back->setGeometry(bar->x(), bar->geometry().bottom() + 1, bar->width(), nTrackHeight);
    }

    QPointer<QWidget> bar;
    QPointer<QWidget> back;
};

} // namespace

QWidget *BuildBusyBarTrack(QWidget &actionBar, const QString &sName)
{
    // A sibling of the action bar, so the action bar's geometry can be used for it unconverted.
    auto *back = new QWidget(actionBar.parentWidget());
    back->setObjectName(sName + QLatin1String("ProgressBack"));
    back->setStyleSheet(QStringLiteral("background: %1;").arg(ThemeColour(MyThemeColors.nProgressBarBackground).name()));
    back->hide();
    auto *bar = new QWidget(back);
    bar->setObjectName(sName + QLatin1String("ProgressBar"));
    bar->setStyleSheet(QStringLiteral("background: %1;").arg(ThemeColour(MyThemeColors.nProgressBarBar).name()));
    bar->setGeometry(0, 0, 0, nTrackHeight);
    bar->hide();
    new TrackUnderBar(actionBar, *back);
    return back;
}
