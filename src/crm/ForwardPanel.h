#pragma once

// The panel that drops under a contact's or a lead's forward image: a caption,
// the list of agents to forward to and the button that saves and forwards.

#include "platform/ui/controls/PlainText.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

struct TForwardPanel {
    QWidget *panel = nullptr;
    QLabel *label = nullptr;
    QComboBox *list = nullptr;
    QPushButton *button = nullptr;
};

// Built hidden, named "pnl", "lbl", "cbo" and "cmd" followed by sStem.
inline TForwardPanel BuildForwardPanel(QWidget *parent, const QString &sStem)
{
    TForwardPanel parts;
    parts.panel = new QWidget(parent);
    const QString sPanel = QStringLiteral("pnl") + sStem;
    parts.panel->setObjectName(sPanel);
    parts.panel->setAutoFillBackground(true);
    parts.panel->setStyleSheet(QLatin1Char('#') + sPanel + QStringLiteral(" { background: #C9C9C9; }"));
    parts.panel->resize(230, 120);
    parts.label = PlainText::Label(parts.panel);
    parts.label->setObjectName(QStringLiteral("lbl") + sStem);
    parts.label->setStyleSheet(QStringLiteral("color: #7A7A7A;"));
    parts.label->move(15, 20);
    parts.list = new QComboBox(parts.panel);
    parts.list->setObjectName(QStringLiteral("cbo") + sStem);
    parts.list->setGeometry(15, 40, parts.panel->width() - 30, parts.list->sizeHint().height());
    parts.button = new QPushButton(parts.panel);
    parts.button->setObjectName(QStringLiteral("cmd") + sStem);
    parts.button->setGeometry(100, 80, 115, parts.button->sizeHint().height());
    parts.panel->hide();
    return parts;
}

// The button is as wide as its text needs (at least 115) and keeps its right
// edge 15 inside the panel's, so that no language's text runs past the edge.
inline void FitForwardButton(const QWidget &panel, QPushButton &button)
{
    const int nWidth = std::clamp(button.sizeHint().width(), 115, panel.width() - 30);
    button.setGeometry(panel.width() - 15 - nWidth, button.y(), nWidth, button.height());
}
