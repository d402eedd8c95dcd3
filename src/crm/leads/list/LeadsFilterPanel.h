#pragma once

#include <QFrame>

#include <array>

class QCheckBox;

// The drop-down panel under the lead list's filter image: the four view
// filters of the action bar, each by its name with a check showing whether
// it is on. Ticking one asks for the same switch as its image on the bar.
class LeadsFilterPanel : public QFrame
{
    Q_OBJECT

public:
    explicit LeadsFilterPanel(QWidget *parent);

    // The names of the four filters, in the bar's order.
    void SetNames(const std::array<QString, 4> &vNames);
    // The checks as the filters stand.
    void ShowStates(const std::array<bool, 4> &vOn);
    QCheckBox *Check(int n) const { return vChecks[static_cast<std::size_t>(n)]; }

signals:
    void filterClicked(int n);

private:
    std::array<QCheckBox *, 4> vChecks{};
};
