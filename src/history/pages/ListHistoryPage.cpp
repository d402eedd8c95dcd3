#include "history/pages/ListHistoryPage.h"

#include "core/records/Translate.h"
#include "history/pages/HistoryGrid.h"
#include "history/pages/HistoryPageParts.h"
#include "history/pages/HistoryTexts.h"

#include <QGridLayout>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

ListHistoryPage::ListHistoryPage(QWidget &tab, const QString &sStem) : QWidget(&tab)
{
    setObjectName(QStringLiteral("pnl") + sStem + QStringLiteral("Main"));
    auto *pageLayout = new QVBoxLayout(&tab);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(17, 17, 17, 17);
    layout->setSpacing(17);
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("pnl") + sStem + QStringLiteral("MainInfo"));
    auto *facts = new QGridLayout(header);
    facts->setContentsMargins(0, 0, 0, 0);
    const auto label = [header, &sStem](const char *sPart) {
        return HistoryPageParts::NamedLabel(header, (QStringLiteral("lbl") + sStem + QLatin1String(sPart)).toLatin1().constData());
    };
    facts->addWidget(label("Title"), 0, 0);
    facts->addWidget(label("InfoTotalDesc"), 1, 0);
    total = label("InfoTotal");
    facts->addWidget(total, 2, 0);
    facts->setColumnStretch(1, 1);
    layout->addWidget(header);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnl") + sStem);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    grid = HistoryPageParts::Grid(panel, QStringLiteral("grd") + sStem);
    panelLayout->addWidget(grid);
    layout->addWidget(panel, 1);
}

void ListHistoryPage::ShowTotal(int nShown)
{
    total->setText(QString::number(nShown));
}

void ListHistoryPage::ShowWaiting()
{
    HistoryGrid::ShowWaiting(*grid, Tr(untHistoryTexts::WAITING));
    total->setText(QStringLiteral("000"));
}
