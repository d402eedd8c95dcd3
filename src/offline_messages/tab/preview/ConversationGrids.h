#pragma once

#include <QList>
#include <QStringList>

class QTableWidget;
class QWidget;

// The history and events grids of the preview and of the view tabs: read
// only, filling their page, the last column taking the rest but a scroll
// bar's room.
namespace ConversationGrids {

// History: date and time, agent, direction. Events: date and time, agent, event, data.
QTableWidget *BuildHistory(QWidget &page, const QString &sName);
// The preview's agent column follows the grid's width; a view tab's keeps 230.
QTableWidget *BuildEvents(QWidget &page, const QString &sName, bool bAgentColumnFits);
// The preview's agent column: half the room the date and event columns
// leave, rounded (half-way to the even width), at most 230.
int EventsAgentColumnWidth(int nGridWidth, int nDateWidth, int nEventWidth);
// The captions in the agent's language.
void SetCaptions(QTableWidget &history, QTableWidget &events);
// Rows as their reads give them; the direction and the event name in the agent's language.
void ShowHistory(QTableWidget &grid, QList<QStringList> vRows);
void ShowEvents(QTableWidget &grid, QList<QStringList> vRows);

} // namespace ConversationGrids
