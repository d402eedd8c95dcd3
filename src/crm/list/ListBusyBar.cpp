#include "crm/list/ListBusyBar.h"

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
        if (bar && back)
            back->setGeometry(bar->x(), bar->geometry().bottom() + 1, bar->width(), nTrackHeight);
    }

    QPointer<QWidget> bar;
    QPointer<QWidget> back;
};

} // namespace

QWidget *BuildListBusyBar(QWidget &actionBar, const QString &sList)
{
    auto *back = new QWidget(actionBar.parentWidget());
    back->setObjectName(QLatin1String("pnl") + sList + QLatin1String("ListProgressBack"));
    back->setStyleSheet(QStringLiteral("background: %1;").arg(ThemeColour(MyThemeColors.nProgressBarBackground).name()));
    back->hide();
    auto *bar = new QWidget(back);
    bar->setObjectName(QLatin1String("pnl") + sList + QLatin1String("ListProgressBar"));
    bar->setStyleSheet(QStringLiteral("background: %1;").arg(ThemeColour(MyThemeColors.nProgressBarBar).name()));
    bar->setGeometry(0, 0, 0, nTrackHeight);
    bar->hide();
    new TrackUnderBar(actionBar, *back);
    return back;
}
