#pragma once

#include "crm/datebook/views/AppointmentValues.h"
#include "crm/leads/data/LeadDatebook.h"

#include <QDate>

class QTableWidget;

// The lead view's Appointments page and the action bar's new appointment and
// new proposal: the lead's appointments read into their grid (an open
// picture on each row), a row's picture opening it in the datebook, a new
// appointment for the lead's first stored, dialable phone and a new proposal
// for the contact linked to the lead.
namespace LeadViewDatebook {

// The grid's open pictures and presses.
void InstallGrid(QTableWidget &grid);
// The page's read, then the grid, then the per-second repaint switched on.
void ShowAppointments();
// The grid from the record; with bUpdateImgEditOnly only its pictures drawn
// again. False after a logged failure.
bool LeadViewDatebook(bool bUpdateImgEditOnly);
// The Appointments page is the one shown.
bool GridShown();
// A press on a cell of the grid: the open picture of an appointment the
// agent may see opens it in the datebook.
void Pressed(int nRow, int nColumn);
// What the datebook opens for appointment row vRow of the lead.
TAppointmentValues AppointmentToOpen(const QStringList &vRow, const QString &sLeadID, const QString &sLeadName,
                                     const QDate &tToday);

void NewAppointment();
void NewProposal();

} // namespace LeadViewDatebook
