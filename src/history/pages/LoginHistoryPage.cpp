/*
 * Shows a user's logins as a grid under five figures: first login, last logout, interval,
 * confirmed time and number of rows. Show turns the raw rows into cells and has Summarise work out
 * the figures from the same raw rows, since the cells are already formatted. The value labels are
 * not kept as members: the constructor names them and Value finds them again by name, so a label
 * is renamed in both places or not at all. SpaceBlocks, which evens out the blocks, is not called
 * from here and is left to the owner.
 */
#include "history/pages/LoginHistoryPage.h"

#include "core/records/Translate.h"
#include "history/pages/HistoryPageParts.h"
#include "history/pages/HistoryTexts.h"

#include <QGridLayout>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order of the fields in a row as read, not of the grid's columns. Ten fields become six
// cells, since day and hour are joined and the last two feed only the summary. A field put into
// the middle of the read needs its entry here at the same place.
enum { COL_CODE, COL_NAME, COL_LOGIN_DAY, COL_LOGIN_HOUR, COL_LOGOUT_DAY, COL_LOGOUT_HOUR, COL_REGISTERED, COL_ESTIMATED,
       COL_INTERVAL, COL_CONFIRMED };

} // namespace

LoginHistoryPage::LoginHistoryPage(QWidget &tabHistoryLogin) : QWidget(&tabHistoryLogin)
{
    setObjectName(QStringLiteral("pnlHistoryLoginHistoryMain"));
    auto *pageLayout = new QVBoxLayout(&tabHistoryLogin);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(17, 17, 17, 17);
    layout->setSpacing(17);
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("pnlHistoryLoginHistoryInfo"));
    facts = new QGridLayout(header);
    facts->setContentsMargins(0, 0, 0, 0);
    // Each block 20 right of the one before it, as wide as the "Tempo Confirmado" caption (SpaceBlocks)
    // or as its value where that is wider.
    facts->setHorizontalSpacing(20);
    facts->setVerticalSpacing(5);
    facts->addWidget(HistoryPageParts::NamedLabel(header, "lblHistoryLoginHistoryTitle"), 0, 0, 1, 5);
    const char *const blocks[][3] = {
        {"lblHistoryLoginHistoryInfoFirstDesc", "lblHistoryLoginHistoryInfoFirstDValue", "lblHistoryLoginHistoryInfoFirstHValue"},
        {"lblHistoryLoginHistoryInfoLastDesc", "lblHistoryLoginHistoryInfoLastDValue", "lblHistoryLoginHistoryInfoLastHValue"},
        {"lblHistoryLoginHistoryInfoIntervalDesc", "lblHistoryLoginHistoryInfoIntervalValue", nullptr},
        {"lblHistoryLoginHistoryInfoConfirmedDesc", "lblHistoryLoginHistoryInfoConfirmedValue", nullptr},
        {"lblHistoryLoginHistoryInfoTotalDesc", "lblHistoryLoginHistoryInfoTotalValue", nullptr},
    };
    for (int n = 0; n < 5; ++n) {
        facts->addWidget(HistoryPageParts::NamedLabel(header, blocks[n][0]), 1, n, Qt::AlignLeft | Qt::AlignTop);
        // A null third name marks a block with a single value, which goes straight into the grid;
        // the first two blocks have a day and an hour and go on to the stack below.
        if (!blocks[n][2]) {
            facts->addWidget(HistoryPageParts::NamedLabel(header, blocks[n][1]), 2, n, Qt::AlignLeft | Qt::AlignBottom);
            continue;
        }
        // The day 5 under the caption, the hour's bottom in line with the other blocks' values.
        auto *values = new QWidget(header);
        auto *stack = new QVBoxLayout(values);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(0);
        stack->addWidget(HistoryPageParts::NamedLabel(values, blocks[n][1]), 0, Qt::AlignLeft);
        stack->addStretch(1);
        stack->addWidget(HistoryPageParts::NamedLabel(values, blocks[n][2]), 0, Qt::AlignLeft);
        facts->addWidget(values, 2, n);
    }
    // Column 5 is empty and takes the spare width, so the five blocks stay together at the left.
    facts->setColumnStretch(5, 1);
    layout->addWidget(header);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnlHistoryLoginHistory"));
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    grdHistoryLoginHistory = HistoryPageParts::Grid(panel, QStringLiteral("grdHistoryLoginHistory"));
    panelLayout->addWidget(grdHistoryLoginHistory);
    layout->addWidget(panel, 1);
}

void LoginHistoryPage::SpaceBlocks()
{
    // The width comes from the caption's present text and font, so this has to run after they are
    // set, and again when the language changes.
    const int nWidth = Value("lblHistoryLoginHistoryInfoConfirmedDesc")->sizeHint().width();
    for (int n = 0; n < 5; ++n)
        facts->setColumnMinimumWidth(n, nWidth);
}

QLabel *LoginHistoryPage::Value(const char *sName) const
{
    // Finds nothing for a name the constructor did not give, and the callers use the result at
    // once, so the names must match letter for letter.
    return findChild<QLabel *>(QString::fromLatin1(sName));
}

TLoginSummary LoginHistoryPage::Summarise(const QList<QStringList> &vCalls)
{
    TLoginSummary summary;
    if (vCalls.isEmpty()) {
        // With no logins the two durations are those of 0 seconds, and the day and hour fields
        // keep their initial state.
        summary.sInterval = HistoryGrid::Duration(QStringLiteral("0"));
        summary.sConfirmed = summary.sInterval;
        return summary;
    }
    const QStringList &first = vCalls.first();
    summary.sFirstDay = first.value(COL_LOGIN_DAY);
    summary.sFirstHour = first.value(COL_LOGIN_HOUR);
    // The day's last logout: a login still open has none, the one before it may.
    for (auto row = vCalls.crbegin(); row != vCalls.crend(); ++row)
        if (!row->value(COL_LOGOUT_DAY).isEmpty()) {
            // With logout days "05", "05" and an empty one in three rows, the walk from the end
            // passes over the third and takes day and hour from the second. If no row has a
            // logout, both fields are left as they were.
            summary.sLastDay = row->value(COL_LOGOUT_DAY);
            summary.sLastHour = row->value(COL_LOGOUT_HOUR);
            break;
        }
    bool bInteger = false;
    // Interval and confirmed time are read from the first row alone. Text that is no whole number,
    // an empty one included, clears bInteger, and the interval then counts as 0: " 3600 " gives
    // 3600 and "" gives 0.
    const qint64 nInterval = first.value(COL_INTERVAL).trimmed().toLongLong(&bInteger);
    summary.sInterval = HistoryGrid::Duration(QString::number(bInteger ? nInterval : 0));
    const qint64 nConfirmed = first.value(COL_CONFIRMED).trimmed().toLongLong(&bInteger);
    // Here a failed conversion does not mean 0 but falls back on the registered durations: with no
    // confirmed value and rows of 600 and 900 seconds, the sum of 1500 is shown. A confirmed "0"
    // is a valid number and is kept.
    summary.sConfirmed = HistoryGrid::Duration(
        QString::number(bInteger ? nConfirmed : HistoryGrid::SumSeconds(vCalls, COL_REGISTERED)));
    return summary;
}

void LoginHistoryPage::Show(const QList<QStringList> &vCalls)
{
    using namespace untHistoryTexts;
    QList<QStringList> vCells;
    // value() gives an empty string for a field past the end of a row, so a short row shows blanks
    // instead of failing. Where logout day and hour are both empty, the cell holds just the
    // joining space.
    for (const QStringList &vRow : vCalls)
        vCells.append({vRow.value(COL_CODE), vRow.value(COL_NAME),
                       vRow.value(COL_LOGIN_DAY) + QLatin1Char(' ') + vRow.value(COL_LOGIN_HOUR),
                       vRow.value(COL_LOGOUT_DAY) + QLatin1Char(' ') + vRow.value(COL_LOGOUT_HOUR),
                       HistoryGrid::Duration(vRow.value(COL_REGISTERED)), HistoryGrid::Duration(vRow.value(COL_ESTIMATED))});
    const int nShown = HistoryGrid::Fill(*grdHistoryLoginHistory,
                                         {{50, Tr(CODE)}, {0, Tr(USER)}, {100, Tr(LOGIN)}, {100, Tr(LOGOUT)},
                                          {110, Tr(REGISTERED)}, {110, Tr(ESTIMATED)}},
                                         vCells);
    const TLoginSummary summary = Summarise(vCalls);
    Value("lblHistoryLoginHistoryInfoFirstDValue")->setText(summary.sFirstDay);
    Value("lblHistoryLoginHistoryInfoFirstHValue")->setText(summary.sFirstHour);
    Value("lblHistoryLoginHistoryInfoLastDValue")->setText(summary.sLastDay);
    Value("lblHistoryLoginHistoryInfoLastHValue")->setText(summary.sLastHour);
    Value("lblHistoryLoginHistoryInfoIntervalValue")->setText(summary.sInterval);
    Value("lblHistoryLoginHistoryInfoConfirmedValue")->setText(summary.sConfirmed);
    // The count is the one Fill returned and not the size of vCalls, so it goes by the grid.
    Value("lblHistoryLoginHistoryInfoTotalValue")->setText(QString::number(nShown));
}

void LoginHistoryPage::ShowWaiting()
{
    HistoryGrid::ShowWaiting(*grdHistoryLoginHistory, Tr(untHistoryTexts::WAITING));
    // The seven values are overwritten together, so that no figure of the previous read stands
    // beside a waiting grid; Show sets each of them again.
    for (const char *sName : {"lblHistoryLoginHistoryInfoFirstDValue", "lblHistoryLoginHistoryInfoFirstHValue",
                              "lblHistoryLoginHistoryInfoLastDValue", "lblHistoryLoginHistoryInfoLastHValue",
                              "lblHistoryLoginHistoryInfoIntervalValue", "lblHistoryLoginHistoryInfoConfirmedValue",
                              "lblHistoryLoginHistoryInfoTotalValue"})
        Value(sName)->setText(QStringLiteral("000"));
}
