#pragma once

// Finding the tab's controls by name, and the run-time controls that a later
// login reuses instead of making again.

#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/texts/WindowTextApplier.h"

#include <initializer_list>

namespace TelephonyTabDress {

template <typename Widget = QWidget>
Widget *Find(const QWidget &root, const QString &sName)
{
    return root.findChild<Widget *>(sName);
}

template <typename Widget = QWidget>
Widget *Find(const QWidget &root, const char *name)
{
    return Find<Widget>(root, QString::fromLatin1(name));
}

inline void SetShown(QWidget *widget, bool bShown)
{
    if (widget)
        widget->setVisible(bShown);
}

inline void SetTop(QWidget *widget, int nTop)
{
    if (widget)
        widget->move(widget->x(), nTop);
}

inline void Fill(QWidget &widget, long nColour)
{
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, WindowTextApplier::WindowColour(nColour));
    widget.setPalette(palette);
}

// The control of that name under root, made by make when there is none, so
// that a later login reuses what an earlier one made.
template <typename Widget, typename Make>
Widget *Reused(QWidget &parent, const QString &sName, Make make)
{
    if (auto *existing = parent.findChild<Widget *>(sName, Qt::FindDirectChildrenOnly))
        return existing;
    Widget *made = make();
    made->setObjectName(sName);
    return made;
}

inline QStringList Names(const char *sPrefix, std::initializer_list<const char *> vSuffixes)
{
    QStringList vNames;
    for (const char *sSuffix : vSuffixes)
        vNames << QString::fromLatin1(sPrefix) + QString::fromLatin1(sSuffix);
    return vNames;
}

} // namespace TelephonyTabDress
