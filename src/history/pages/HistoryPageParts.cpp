#include "history/pages/HistoryPageParts.h"

#include <QAbstractItemView>
#include <QDate>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace HistoryPageParts {

QLabel *NamedLabel(QWidget *parent, const char *sName)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(sName));
    return label;
}

QTableWidget *Grid(QWidget *parent, const QString &sName)
{
    auto *grid = new QTableWidget(parent);
    grid->setObjectName(sName);
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->setWordWrap(false);
    grid->setStyleSheet(QStringLiteral("QTableWidget, QHeaderView::section { font-size: 8pt; }"));
    return grid;
}

TSearchPanel SearchPanel(QWidget *parent, const QString &sStem)
{
    TSearchPanel parts;
    parts.panel = new QWidget(parent);
    parts.panel->setObjectName(QStringLiteral("pnl") + sStem + QStringLiteral("Search"));
    parts.panel->setAutoFillBackground(true);
    parts.panel->setStyleSheet(QStringLiteral("#pnl") + sStem + QStringLiteral("Search { background: #C9C9C9; }"));
    parts.panel->resize(230, 120);
    auto *label = new QLabel(parts.panel);
    label->setObjectName(QStringLiteral("lbl") + sStem + QStringLiteral("SearchDate"));
    label->move(15, 20);
    parts.date = new QDateEdit(QDate::currentDate(), parts.panel);
    parts.date->setObjectName(QStringLiteral("txt") + sStem + QStringLiteral("SearchDate"));
    parts.date->setCalendarPopup(true);
    parts.date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    parts.date->setGeometry(15, 40, 200, parts.date->sizeHint().height());
    parts.button = new QPushButton(parts.panel);
    parts.button->setObjectName(QStringLiteral("cmd") + sStem + QStringLiteral("SearchExec"));
    parts.button->setGeometry(100, 80, 115, parts.button->sizeHint().height());
    parts.panel->hide();
    return parts;
}

} // namespace HistoryPageParts
