/*
 * Joins the lead view to the datebook and to the proposals. ShowAppointments reads the lead's
 * appointments into MyLeadsModule, LeadViewDatebook draws the grid from that record, and Pressed
 * goes back to the same record to open a row. Opening or creating an appointment follows one path:
 * the values are gathered from the lead first, then the datebook is brought to the front and given
 * them. Grid and record are matched by position alone, so the grid has to be built again whenever
 * the record is read again.
 */
#include "crm/leads/view/LeadViewDatebook.h"

#include "core/log/Logger.h"
#include "core/records/TimerRecords.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "crm/CRMModuleOff.h"
#include "crm/ProposalsOpeners.h"
#include "crm/contact_view/pages/ActionColumnGrid.h"
#include "crm/contact_view/build/ContactViewGrids.h"
#include "crm/contact_view/build/ContactViewImages.h"
#include "crm/contacts/records/ContactRecordRows.h"
#include "crm/datebook/views/DatebookEdit.h"
#include "crm/datebook/tab/DatebookTab.h"
#include "crm/datebook/tab/DatebookTabHandlers.h"
#include "crm/leads/view/LeadViewLook.h"
#include "crm/leads/view/LeadViewPage.h"
#include "crm/leads/view/LeadViewTexts.h"
#include "crm/leads/LeadsModuleEntry.h"
#include "crm/leads/LeadsModuleRecord.h"
#include "crm/leads/LeadsTab.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace LeadViewDatebook {

namespace {

// Positions in an appointment row that are read here beside the LEAD_DATEBOOK_ ones. They must
// stay in step with the order in which the row is filled.
enum {
    COL_AVISAR = 11,
    COL_ORIGEM = 17,
    COL_AUTO_EXEC = 20,
    COL_LEAD_TEL_ID = 22,
    COL_FILA = 23,
};
// The sixth grid column, counted from 0, which comes after the five texts of a row and holds the
// open picture.
constexpr int nOpenColumn = 5;

// An empty or non-numeric cell gives the fallback, so each caller decides what a missing value
// means.
int Integer(const QString &sText, int nFallback)
{
    bool bNumber = false;
    const int n = sText.trimmed().toInt(&bNumber);
    return bNumber ? n : nFallback;
}

LeadViewPage *Page()
{
    LeadsTab *tab = CurrentLeadsTab();
    return tab ? tab->ViewPage() : nullptr;
}

QString LeadName(const LeadViewPage &page)
{
    const auto *name = page.findChild<QLineEdit *>(QStringLiteral("txtLeadsLeadsViewMainInfoName"));
    return name ? name->text() : QString();
}

// The datebook module comes to the front first, then its view page is made visible and current.
// Callers gather what they need from the lead view before this.
void ShowDatebook()
{
    if (frmPrincipal)
        DatebookTabHandlers::imgCmdDatebookClick(*frmPrincipal);
    if (DatebookTab *tab = CurrentDatebookTab()) {
        tab->tabDatebookDatebookView->setVisible(true);
        tab->pgcDatebookDatebook->setCurrentWidget(tab->tabDatebookDatebookView);
    }
}

// Takes the smaller of the stated count and the rows really held, so a count of 5 over 3 rows
// gives 3 and no index runs past the vector.
int Rows()
{
    const TLeadsViewDatebook &datebook = MyLeadsModule.MyLeadsViewDatebook;
    return std::min(datebook.nTotalLeadDatebook, static_cast<int>(datebook.vLeadDatebookValue.size()));
}

} // namespace

// Builds the datebook's values from one stored row without touching the view or the record;
// today's date is passed in as the stand-by for a row without a readable one. Short rows are
// accepted, as value() gives an empty text for a cell that is not there.
TAppointmentValues AppointmentToOpen(const QStringList &vRow, const QString &sLeadID, const QString &sLeadName,
                                     const QDate &tToday)
{
    TAppointmentValues v;
    v.tState = LeadDatebook::State(vRow);
    v.nOrigin = Integer(vRow.value(COL_ORIGEM), 0);
    v.sSubject = vRow.value(LEAD_DATEBOOK_ASSUNTO);
    v.sPlace = vRow.value(LEAD_DATEBOOK_LOCAL);
    // A missing type becomes -1, which keeps it apart from a stored type 0.
    v.nType = Integer(vRow.value(LEAD_DATEBOOK_TIPO), -1);
    v.sData = vRow.value(LEAD_DATEBOOK_DADO);
    // Only the first ten characters are read, so "2024-03-05 00:00:00" gives 5 March 2024.
    const QDate tDate = QDate::fromString(vRow.value(LEAD_DATEBOOK_DATA).left(10), QStringLiteral("yyyy-MM-dd"));
    v.tDate = tDate.isValid() ? tDate : tToday;
    // A time not written as HH:mm:ss leaves an invalid QTime; unlike the date, it gets no
    // replacement.
    v.tStart = QTime::fromString(vRow.value(LEAD_DATEBOOK_HORAINICIO), QStringLiteral("HH:mm:ss"));
    v.tEnd = QTime::fromString(vRow.value(LEAD_DATEBOOK_HORATERMINO), QStringLiteral("HH:mm:ss"));
    // An empty cell counts as notify, as do a true text and any number but 0; so "2" gives 1 and
    // "0" gives 0 through the numeric test.
    const QString sNotify = vRow.value(COL_AVISAR).trimmed();
    v.nNotify = sNotify.isEmpty() || TUtil::StrToBoolEx(sNotify) || Integer(sNotify, 0) != 0 ? 1 : 0;
    v.sNotes = vRow.value(LEAD_DATEBOOK_ANOTACAO);
    v.sAgentID = vRow.value(LEAD_DATEBOOK_AGENT).trimmed();
    v.sCreatedByID = vRow.value(LEAD_DATEBOOK_CRIADO_POR).trimmed();
    v.sCreatedByDesc = vRow.value(LEAD_DATEBOOK_CRIADO_POR_DESC);
    // Only the number 1 makes the appointment private; an empty or unreadable cell falls back to 0
    // and so to public.
    v.tPublicPrivate =
        Integer(vRow.value(LEAD_DATEBOOK_PUBLICO_PRIVADO), 0) == 1 ? CRM_DATEBOOK_PRIVATE : CRM_DATEBOOK_PUBLIC;
    v.bAutoExec = TUtil::StrToBoolEx(vRow.value(COL_AUTO_EXEC));
    v.nQueue = Integer(vRow.value(COL_FILA), 0);
    v.bHasLead = true;
    v.sLeadID = sLeadID;
    v.sLeadTelID = vRow.value(COL_LEAD_TEL_ID).trimmed();
    v.sLeadShown = sLeadName + QStringLiteral(" (") + sLeadID + QLatin1Char(')');
    return v;
}

// Rows is handed over as a function and not as a number, so the grid can ask for the current count
// after each new read.
void InstallGrid(QTableWidget &grid)
{
    ActionColumnGrid::Install(grid, nOpenColumn, ContactViewImages::GridAction(ContactViewImages::GRID_ACTION_OPEN), Rows);
    QObject::connect(&grid, &QTableWidget::cellPressed, &grid, [](int nRow, int nColumn) { Pressed(nRow, nColumn); });
}

// The read has to come first, because Rows() and the grid take everything from the record it
// fills.
void ShowAppointments()
{
    LeadDatebook::GetLeadDatebook(MyLeadsModule.MyLeadsViewDatebook, MyLeadsModule.sLeadID);
    LeadViewDatebook(false);
    MyOneSecTimer.MyControlOneSecTimer.bBuildgrdLeadsLeadsViewDatebook = true;
}

// Builds the texts of all rows from the record on each call, also when only the pictures are to be
// drawn. With no lead page open, a null grid is passed on to Build.
bool LeadViewDatebook(bool bUpdateImgEditOnly)
{
    LeadViewPage *page = Page();
    QList<QStringList> vRows;
    for (int r = 0; r < Rows(); ++r) {
        const QStringList &row = MyLeadsModule.MyLeadsViewDatebook.vLeadDatebookValue[static_cast<std::size_t>(r)];
        // Uses the same test as Pressed, so a row whose subject is hidden here is also one that
        // will not open.
        const bool bOpens = LeadDatebook::Opens(row, MyLoginConf.sAgenteCod);
        vRows.append({ContactRecordRows::AppointmentDay(row.value(LEAD_DATEBOOK_DATA)),
                      row.value(LEAD_DATEBOOK_HORAINICIO) + QStringLiteral(" - ") + row.value(LEAD_DATEBOOK_HORATERMINO),
                      bOpens ? row.value(LEAD_DATEBOOK_ASSUNTO) : Tr(LeadViewTexts::PRIVATE_APPOINTMENT),
                      ContactRecordRows::AppointmentTypeName(row.value(LEAD_DATEBOOK_TIPO)),
                      ContactRecordRows::AppointmentStateName(LeadDatebook::State(row))});
    }
    // There are six widths for five texts: the last belongs to the open picture's column.
    return ContactViewGrids::Build(QStringLiteral("LeadViewDatebook"), page ? page->Grid(3) : nullptr,
                                   ContactRecordRows::AppointmentGridTitles(), {70, 145, -1, 100, 130, 100}, vRows,
                                   bUpdateImgEditOnly);
}

// Side page 3 is the Appointments page, the same number under which its grid is kept.
bool GridShown()
{
    const LeadViewPage *page = Page();
    return page && page->SidePage() == 3 && page->Grid(3)->isVisible();
}

void Pressed(int nRow, int nColumn)
{
    LeadViewPage *page = Page();
    if (!page || !ActionColumnGrid::OnAction(nRow, nColumn, nOpenColumn, Rows()))
        return;
    // Grid rows count from 1 and the record from 0, so a press on grid row 3 reads entry 2. The
    // row is copied, so it stays as it was while the datebook opens.
    const QStringList row = MyLeadsModule.MyLeadsViewDatebook.vLeadDatebookValue[static_cast<std::size_t>(nRow - 1)];
    // Another agent's private appointment stays closed.
    if (!LeadDatebook::Opens(row, MyLoginConf.sAgenteCod))
        return;
    const TAppointmentValues values =
        AppointmentToOpen(row, MyLeadsModule.sLeadID, LeadName(*page), QDate::currentDate());
    ShowDatebook();
    DatebookEdit::DatebookViewAtLeadsList(row.value(LEAD_DATEBOOK_ID), values);
}

// Starts an appointment for the open lead with the logged-in agent as both owner and creator,
// public and without automatic execution. Date, times and subject are left at the defaults of
// TAppointmentValues.
void NewAppointment()
{
    LeadViewPage *page = Page();
    if (!page || !CRMModuleOff::ModuleOn(MyLoginConf.bDatebookAct, "TfrmPrincipal.imgLeadsLeadsViewNewAppointmentClick",
                           CRMModuleOff::MSG_7036))
        return;
    const TLeadsViewDynamic &view = MyLeadsModule.MyLeadsViewDynamic;
    TAppointmentValues values;
    // The first row that qualifies gives the phone: its slot must be in use and active, and its
    // label must carry a stored phone's ID. If none does, the appointment opens without number and
    // phone ID.
    for (int n = 0; n < page->PhoneRowCount(); ++n) {
        const TLeadPhoneRow &row = page->PhoneRow(n);
        // The label's Tag holds the phone's slot, which need not equal the row's position; the
        // record's arrays are indexed by slot.
        const auto nSlot = static_cast<std::size_t>(row.lblLeadsLeadsViewMainInfoPhoneDesc->property("Tag").toInt());
        if (view.bPhoneInUse[nSlot] && view.bPhoneActive[nSlot] &&
            !row.lblLeadsLeadsViewMainInfoPhoneDesc->toolTip().trimmed().isEmpty()) {
            values.sData =
                TUtil::KeepDialChars(LeadViewLook::PhoneDigits(row.txtLeadsLeadsViewMainInfoPhoneValue->text()));
            values.sLeadTelID = row.lblLeadsLeadsViewMainInfoPhoneDesc->toolTip().trimmed();
            break;
        }
    }
    values.bHasLead = true;
    values.sLeadID = MyLeadsModule.sLeadID;
    values.sLeadShown = LeadName(*page) + QStringLiteral(" (") + values.sLeadID + QLatin1Char(')');
    values.nQueue = view.nQueueID;
    values.sAgentID = MyLoginConf.sAgenteCod;
    values.sCreatedByID = MyLoginConf.sAgenteCod;
    values.sCreatedByDesc = MyLoginConf.sAgenteDesc;
    values.tPublicPrivate = CRM_DATEBOOK_PUBLIC;
    values.bAutoExec = false;
    // The way back to the leads module, handed along with the values. It captures nothing and
    // looks at frmPrincipal when it runs, so it does not depend on this lead page still being
    // there.
    values.backTo = [] {
        if (frmPrincipal)
            LeadsModuleEntry::mniLeadsClick(*frmPrincipal);
    };
    ShowDatebook();
    DatebookEdit::DatebookViewAtDatebookList(CRM_DATEBOOK_VIEW_INSERT, QString(), values, nullptr);
}

void NewProposal()
{
    if (!CRMModuleOff::ModuleOn(MyLoginConf.bProposalsAct, "TfrmPrincipal.imgLeadsLeadsViewNewProposalClick", CRMModuleOff::MSG_7056))
        return;
    // The proposal is made out to the contact linked to the lead, as held in the record, and not
    // to the name and phones shown in the view.
    const TLeadsViewDynamic &view = MyLeadsModule.MyLeadsViewDynamic;
    ProposalsOpen::New({view.sLinkedContactID, view.sLinkedContactName + QLatin1Char(' ') + view.sLinkedContactSecName,
                        view.sLinkedContactDoc01, view.sLinkedContactPhone, view.sLinkedContactEMail});
}

} // namespace LeadViewDatebook
