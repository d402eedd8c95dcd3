/*
 * Shows four check boxes that mirror filter states kept elsewhere. A click is undone at once and
 * passed on as filterClicked; the owner then switches the filter and calls ShowStates to bring the
 * checks up to date.
 */
#include "crm/leads/list/LeadsFilterPanel.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

LeadsFilterPanel::LeadsFilterPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("pnlLeadsLeadsListFilterLead"));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#pnlLeadsLeadsListFilterLead { background: #C9C9C9; }"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(4);
    for (std::size_t n = 0; n < vChecks.size(); ++n) {
        auto *check = new QCheckBox(this);
        check->setObjectName(QStringLiteral("chkLeadsLeadsListFilterLead%1").arg(n));
        // The switch is the bar's: the check only follows it.
        connect(check, &QCheckBox::clicked, this, [this, check, n](bool) {
            // The box has already toggled itself when clicked arrives. It is put back before the
            // signal goes out, because the receiver may call ShowStates during the emit and a
            // later undo would reverse that.
            check->setChecked(!check->isChecked());
            emit filterClicked(static_cast<int>(n));
        });
        column->addWidget(check);
        vChecks[n] = check;
    }
    column->addStretch();
}

void LeadsFilterPanel::SetNames(const std::array<QString, 4> &vNames)
{
    for (std::size_t n = 0; n < vChecks.size(); ++n)
        vChecks[n]->setText(vNames[n]);
}

void LeadsFilterPanel::ShowStates(const std::array<bool, 4> &vOn)
{
    for (std::size_t n = 0; n < vChecks.size(); ++n) {
        // Keeps toggled and similar signals quiet while the state is set from code.
        const QSignalBlocker quiet(vChecks[n]);
        vChecks[n]->setChecked(vOn[n]);
    }
}
