#pragma once

#include "crm/datebook/AppointmentValues.h"
#include "crm/sales/leads/LeadDatebook.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class QTableWidget;

// The lead view's Appointments page: the open lead's appointments in a grid
// whose last column opens a row's appointment in the datebook's view.
namespace LeadViewAppointments {

// The open column and its press; sLeadName tells the lead's name as the view
// shows it when the press comes.
void Bind(QTableWidget &grid, std::function<QString()> sLeadName);
// Reads the open lead's appointments and fills the grid.
void Show(QTableWidget &grid);
// The read record into the grid: titles on row 0, an appointment a row.
void Fill(QTableWidget &grid, const TLeadsViewDatebook &datebook);

// What a row opens in the datebook. The date is read as the database writes
// it (yyyy-MM-dd), today when it is not a date.
TAppointmentValues AppointmentToOpen(const QStringList &vRow, const QString &sLeadID, const QString &sLeadName,
                                     const QDate &tToday);

// A press at (nRow, nColumn) on the grid of the read record: the open column
// of a data row shows the datebook with that appointment in a view. Another agent's private
// appointment, a module switched off or any other cell opens nothing.
void Pressed(int nRow, int nColumn, const QString &sLeadName);

} // namespace LeadViewAppointments
