/*
 * Builds a row of clickable labels that stands in for a page control's own tabs, and paints which
 * of them is current. The bar keeps no page number: a click only reports the label's index through
 * clicked, and Light asks shown for the page in view whenever it runs. Hovering repaints by
 * itself, but a page change does not, so the owner has to call Light after one, and once after
 * building the bar.
 */
#include "history/pages/InnerTabBar.h"

#include "core/records/Variables.h"
#include "history/pages/HistoryPageParts.h"
#include "ui/texts/WindowTextApplier.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

InnerTabBar::InnerTabBar(QWidget *parent, const QString &sBar, const QString &sBaseLine, const QList<TNames> &vNames)
    : QWidget(parent)
{
    setObjectName(sBar);
    setFixedHeight(40);
    setAttribute(Qt::WA_StyledBackground);
    // The name selector keeps the white on the bar itself; a rule without one would reach its
    // children too.
    setStyleSheet(QLatin1Char('#') + sBar + QStringLiteral(" { background: #FFFFFF; }"));
    auto *columns = new QVBoxLayout(this);
    columns->setContentsMargins(17, 0, 17, 0);
    columns->setSpacing(0);
    auto *labelRow = new QHBoxLayout;
    labelRow->setContentsMargins(0, 10, 0, 0);
    labelRow->setSpacing(0);
    for (int n = 0; n < vNames.size(); ++n) {
        auto *column = new QWidget(this);
        auto *columnLayout = new QVBoxLayout(column);
        columnLayout->setContentsMargins(0, 0, 0, 0);
        columnLayout->setSpacing(4);
        auto *label = new HistoryPageParts::SwitchLabel(column);
        label->setObjectName(vNames[n].sLabel);
        label->setCursor(Qt::PointingHandCursor);
        label->clicked = [this, n] {
            if (clicked)
                clicked(n);
        };
        // Leaving passes -1, which matches no index, so only the shown page's label stays lit.
        label->hovered = [this, n](bool bEnter) { Light(bEnter ? n : -1); };
        labels.push_back(label);
        // The line reaches 17 past the label on each side.
        auto *labelRoom = new QHBoxLayout;
        labelRoom->setContentsMargins(17, 0, 17, 0);
        labelRoom->addWidget(label);
        columnLayout->addLayout(labelRoom);
        auto *line = new QWidget(column);
        line->setObjectName(vNames[n].sLine);
        line->setFixedHeight(3);
        lines.push_back(line);
        columnLayout->addWidget(line);
        labelRow->addWidget(column);
    }
    labelRow->addStretch(1);
    columns->addLayout(labelRow, 1);
    auto *baseLine = new QWidget(this);
    baseLine->setObjectName(sBaseLine);
    baseLine->setFixedHeight(1);
    baseLine->setAttribute(Qt::WA_StyledBackground);
    baseLine->setStyleSheet(QStringLiteral("background: #E9E9EA;"));
    columns->addWidget(baseLine);
}

void InnerTabBar::Light(int nHovered)
{
    const int nShown = shown ? shown() : 0;
    // Read afresh on each call, so a changed button colour appears at the next repaint.
    const QString sLine = QStringLiteral("background: ") +
                          WindowTextApplier::WindowColour(static_cast<long>(MyThemeColors.nButtonNormal)).name() +
                          QLatin1Char(';');
    for (int k = 0; k < static_cast<int>(labels.size()); ++k) {
        const bool bLit = k == nShown || k == nHovered;
        HistoryPageParts::ColourSwitch(*labels[static_cast<std::size_t>(k)], bLit);
        lines[static_cast<std::size_t>(k)]->setStyleSheet(sLine);
        lines[static_cast<std::size_t>(k)]->setVisible(bLit);
    }
}
