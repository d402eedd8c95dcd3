/*
 * Shows the open lead's appointments in a grid and opens one of them in the datebook when its last
 * column is pressed. Show reads the record in MyLeadsModule for the current sLeadID and passes it
 * to Fill. A press, wired up by Bind, comes back to Pressed, which looks the row up in that same
 * record, so grid and record must stay in step. Pressed then checks the module and the agent's
 * right to the appointment, switches to the datebook and hands over the values built by
 * AppointmentToOpen.
 */
#include "crm/sales/leads/LeadViewAppointments.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "crm/contact_view/ActionColumnGrid.h"
#include "crm/contact_view/ContactRecordPages.h"
#include "crm/contact_view/ContactViewGrids.h"
#include "crm/contact_view/ContactViewImages.h"
#include "crm/contacts/ContactRecordRows.h"
#include "crm/datebook/AppointmentViewTexts.h"
#include "crm/datebook/DatebookEdit.h"
#include "crm/datebook/DatebookTab.h"
#include "crm/datebook/DatebookTabHandlers.h"
#include "crm/sales/leads/LeadDatebook.h"
#include "crm/sales/leads/LeadsModuleRecord.h"
#include "platform/ui/PageControl.h"
#include "ui/shell/timers/WorkingDayClock.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QTableWidget>

namespace LeadViewAppointments {

namespace {

// Zero-based: the sixth and last column. Fill gives six widths but only five texts a row, which
// leaves this column to the action image.
constexpr int nOpenColumn = 5;
const char *const sPressHandler = "TfrmPrincipal.grdLeadsLeadsViewDatebookMouseDown";

const TLeadsViewDatebook &Read()
{
    return MyLeadsModule.MyLeadsViewDatebook;
}

// Has a side effect: when the module is off it logs a warning and shows a tray message, so call it
// only for a press that would really open something.
bool DatebookOn()
{
    if (MyLoginConf.bDatebookAct)
        return true;
    const QString sMessage = Tr(untAppointmentViewTexts::MSG_7036);
    WriteLog(QString::fromLatin1(sPressHandler), LOG_TYPE_APP, LOG_LEVEL_WARNING, sMessage);
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sMessage, 5);
    return false;
}

// The tab is looked up after the click has been handled, not before. Without a main window or a
// datebook tab the matching step is skipped.
void ShowDatebookViews()
{
    if (frmPrincipal)
        DatebookTabHandlers::imgCmdDatebookClick(*frmPrincipal);
    if (DatebookTab *tab = CurrentDatebookTab())
        tab->pgcDatebookDatebook->setCurrentWidget(tab->tabDatebookDatebookView);
}

} // namespace

void Bind(QTableWidget &grid, std::function<QString()> sLeadName)
{
    // The row count is given as a function because the record is read again for each lead shown; a
    // number taken here would go stale.
    ActionColumnGrid::Install(grid, nOpenColumn, ContactViewImages::GridAction(ContactViewImages::GRID_ACTION_OPEN),
                              [] { return Read().nTotalLeadDatebook; });
    // sLeadName is called at each press, so the name is the one shown then, not the one at
    // binding. The grid is also the context object, which ends the connection when it is
    // destroyed.
    QObject::connect(&grid, &QTableWidget::cellPressed, &grid, [sLeadName](int nRow, int nColumn) {
        DatebookTabHandlers::Handler("grdLeadsLeadsViewDatebookMouseDown",
                                     [&] { Pressed(nRow, nColumn, sLeadName()); });
    });
}

// MyLeadsModule.sLeadID must already hold the lead to show, as both the read here and a later
// press use it.
void Show(QTableWidget &grid)
{
    LeadDatebook::GetLeadDatebook(MyLeadsModule.MyLeadsViewDatebook, MyLeadsModule.sLeadID);
    Fill(grid, MyLeadsModule.MyLeadsViewDatebook);
}

void Fill(QTableWidget &grid, const TLeadsViewDatebook &datebook)
{
    QList<QStringList> vRows;
    // row.value gives an empty text for a column the row lacks, so a short row still fills its
    // line. The state shown is worked out by LeadDatebook::State from the whole row, as it is in
    // AppointmentToOpen.
    for (const QStringList &row : datebook.vLeadDatebookValue)
        vRows.append({ContactRecordRows::AppointmentDay(row.value(LEAD_DATEBOOK_DATA)),
                      row.value(LEAD_DATEBOOK_HORAINICIO) + QStringLiteral(" - ") + row.value(LEAD_DATEBOOK_HORATERMINO),
                      row.value(LEAD_DATEBOOK_ASSUNTO), ContactRecordRows::AppointmentTypeName(row.value(LEAD_DATEBOOK_TIPO)),
                      ContactRecordRows::AppointmentStateName(LeadDatebook::State(row))});
    ContactViewGrids::Build(QStringLiteral("LeadViewDatebook"), &grid, ContactRecordPages::DatebookTitles(),
                            {80, 135, -1, 100, 130, 100}, vRows, false);
}

TAppointmentValues AppointmentToOpen(const QStringList &vRow, const QString &sLeadID, const QString &sLeadName,
                                     const QDate &tToday)
{
    // The list is positional: its order must match what AppointmentValues::FromStored takes, so a
    // new or moved entry has to change on both sides.
    TAppointmentValues v = AppointmentValues::FromStored(
        {LeadDatebook::State(vRow), vRow.value(LEAD_DATEBOOK_ORIGEM), vRow.value(LEAD_DATEBOOK_ASSUNTO),
         vRow.value(LEAD_DATEBOOK_LOCAL), vRow.value(LEAD_DATEBOOK_TIPO), vRow.value(LEAD_DATEBOOK_DADO),
         vRow.value(LEAD_DATEBOOK_DATA), vRow.value(LEAD_DATEBOOK_HORAINICIO), vRow.value(LEAD_DATEBOOK_HORATERMINO),
         vRow.value(LEAD_DATEBOOK_AVISAR), vRow.value(LEAD_DATEBOOK_ANOTACAO), vRow.value(LEAD_DATEBOOK_AGENT),
         vRow.value(LEAD_DATEBOOK_CRIADO_POR), vRow.value(LEAD_DATEBOOK_CRIADO_POR_DESC),
         vRow.value(LEAD_DATEBOOK_PUBLICO_PRIVADO), vRow.value(LEAD_DATEBOOK_AUTO_EXEC), vRow.value(LEAD_DATEBOOK_FILA)},
        tToday);
    // The lead is filled in afterwards, since the stored values passed above carry neither its ID
    // nor its name.
    v.bHasLead = true;
    v.sLeadID = sLeadID;
    v.sLeadTelID = vRow.value(LEAD_DATEBOOK_TEL_ID).trimmed();
    v.sLeadShown = sLeadName;
    return v;
}

void Pressed(int nRow, int nColumn, const QString &sLeadName)
{
    // The cell is tested first, so presses elsewhere on the grid never bring up the tray message
    // of DatebookOn.
    if (!ActionColumnGrid::OnAction(nRow, nColumn, nOpenColumn, Read().nTotalLeadDatebook) || !DatebookOn())
        return;
    // Grid row 0 holds the titles, so grid row 3 is record index 2. The row is copied, so the
    // calls below keep their values even if the record is read again meanwhile.
    const QStringList vRow = Read().vLeadDatebookValue.at(static_cast<std::size_t>(nRow - 1));
    // Tested before the views change, so a refused press leaves the user on the lead view.
    if (!LeadDatebook::Opens(vRow, MyLoginConf.sAgenteCod)) {
        WriteLog(QString::fromLatin1(sPressHandler), LOG_TYPE_APP, LOG_LEVEL_NOTICE,
                 QStringLiteral("Another agent's private appointment is not opened (appointment: ") +
                     vRow.value(LEAD_DATEBOOK_ID) + QLatin1Char(')'));
        return;
    }
    ShowDatebookViews();
    // Today comes from the server's clock, not the workstation's; it stands in when the row's date
    // can't be read.
    DatebookEdit::DatebookViewAtLeadsList(vRow.value(LEAD_DATEBOOK_ID),
                                          AppointmentToOpen(vRow, MyLeadsModule.sLeadID, sLeadName,
                                                            WorkingDayClock::ServerNow().date()));
}

} // namespace LeadViewAppointments
