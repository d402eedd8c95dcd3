/*
 * Keeps the History sheets of the contact view in a slot: notes, NPS answers, and the calls, chats
 * and offline messages with their counters and timeline. Bind empties the slot's records, builds
 * the grids from them and ties the refresh images to Read. Read empties the records again and
 * starts the reads; each delivery moves its result into the slot's record in MyContactsModule and
 * then calls the ContactViewHistory function that draws from it. A record therefore has to be
 * filled before its grid is built. The tickets are left to ContactRecordPages.
 */
#include "crm/contact_view/pages/ContactHistoryPage.h"

#include "core/records/Customer360ViewControls.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "crm/contact_view/pages/ContactRecordPages.h"
#include "crm/contact_view/build/ContactViewGrids.h"
#include "crm/contact_view/ContactViewHandlers.h"
#include "crm/contact_view/ContactViewPointer.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contacts/records/ContactPageReads.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/ServiceTimeline.h"
#include "ui/shell/reads/Customer360ViewHooks.h"

#include <QLabel>
#include <QScrollArea>
#include <QTableWidget>

#include <memory>

namespace {

using ContactViewPointer::Handler;

// Positions of the sheets in c.historyGrids. The grid builders and ServiceControls index with
// them, so they must follow the order in which that array is filled.
constexpr std::size_t nNotesGrid = 0;
constexpr std::size_t nCallGrid = 1;
constexpr std::size_t nChatGrid = 2;
constexpr std::size_t nOfflineMessageGrid = 3;
constexpr std::size_t nNpsGrid = 4;

// Gives a reference into the shared module record, as the four accessors below do, so an
// assignment through it changes what the next grid build shows.
TContactsViewHistoryAgent &Notes(int nSlot)
{
    return MyContactsModule.MyContactsViewHistoryAgent.at(static_cast<std::size_t>(nSlot));
}

TContactsViewHistoryNPS &Nps(int nSlot)
{
    return MyContactsModule.MyContactsViewHistoryNPS.at(static_cast<std::size_t>(nSlot));
}

TContactsViewHistoryCall &Calls(int nSlot)
{
    return MyContactsModule.MyContactsViewHistoryCall.at(static_cast<std::size_t>(nSlot));
}

TContactsViewHistoryChat &Chats(int nSlot)
{
    return MyContactsModule.MyContactsViewHistoryChat.at(static_cast<std::size_t>(nSlot));
}

TContactsViewHistoryOfflineMessage &OfflineMessages(int nSlot)
{
    return MyContactsModule.MyContactsViewHistoryOfflineMessage.at(static_cast<std::size_t>(nSlot));
}

// The three channels are emptied together because one timeline and one set of counters are drawn
// from all of them.
void ClearServices(int nSlot)
{
    Calls(nSlot) = {};
    Chats(nSlot) = {};
    OfflineMessages(nSlot) = {};
}

// The counters, the timeline and the call, chat and offline-message grids of
// the slot, as every 360 view shows them.
TCustomer360ViewControls ServiceControls(const TContactsViewDynamic &c)
{
    // Just pointers are copied here: the view keeps its widgets, and one it lacks is passed on as
    // null.
    TCustomer360ViewControls controls;
    controls.lblIndicatorTotalValue = c.lblHistoryServiceIndicatorValue[0];
    controls.lblIndicatorCallValue = c.lblHistoryServiceIndicatorValue[1];
    controls.lblIndicatorChatValue = c.lblHistoryServiceIndicatorValue[2];
    controls.lblIndicatorOfflineMessageValue = c.lblHistoryServiceIndicatorValue[3];
    controls.tlnMainGeneral = c.tlnContactsContactsViewHistoryService;
    controls.scroll = c.pnlContactsContactsViewHistoryService;
    controls.grdCall = c.historyGrids[nCallGrid].grd;
    controls.grdChat = c.historyGrids[nChatGrid].grd;
    controls.grdOfflineMessage = c.historyGrids[nOfflineMessageGrid].grd;
    return controls;
}

// Gives 3 + 2 * 20 = 43 titles, one for each cell that ContactViewHistoryNPS puts in a row; the
// two must change together.
QStringList NpsTitles()
{
    static const TTextList<5> vTitles{{{{u"Data / Hora", u"Date / Time", u"Fecha / Hora"}},
                                       {{u"Agente", u"Agent", u"Agente"}},
                                       {{u"Formulário", u"Form", u"Formulario"}},
                                       {{u"Pergunta", u"Question", u"Pregunta"}},
                                       {{u"Resposta", u"Answer", u"Respuesta"}}}};
    QStringList vTexts{Tr(vTitles[0]), Tr(vTitles[1]), Tr(vTitles[2])};
    // Question and answer alternate: k = 1 fills the titles at 3 and 4, k = 20 those at 41 and 42.
    for (int k = 1; k <= 20; ++k)
        vTexts << Tr(vTitles[3]) + QLatin1Char(' ') + QString::number(k) << Tr(vTitles[4]) + QLatin1Char(' ') + QString::number(k);
    return vTexts;
}

} // namespace

namespace ContactHistoryPage {

void Bind(int nSlot, TContactsViewDynamic &c)
{
    // Emptied before the three builds below, which would otherwise draw the rows of the contact
    // that used the slot before.
    Nps(nSlot) = {};
    Notes(nSlot) = {};
    ClearServices(nSlot);
    // The builders find their grids through MyContactsViewControls and not through c, so the
    // slot's controls must already stand there when Bind runs.
    ContactViewHistoryNPS(nSlot);
    ContactViewHistoryAgent(nSlot);
    ContactViewHistoryService(nSlot);
    // The service image and those of the grids share one handler, so a click on one of them reads
    // the whole page again, not just its own sheet.
    std::vector<IndexedImage *> vRefresh{c.imgContactsContactsRefreshHistoryService};
    for (const TContactViewGridPage &page : c.historyGrids)
        vRefresh.push_back(page.imgRefresh);
    // The image is also the context object of its connection, so Qt drops the handler when the
    // image is destroyed; an absent image is skipped.
    for (IndexedImage *refresh : vRefresh)
        if (refresh)
            QObject::connect(refresh, &IndexedImage::clicked, refresh, [refresh, nSlot] {
                Handler(QStringLiteral("imgContactsContactsRefreshHistoryAgentClick"), [&] {
                    if (refresh->isEnabled())
                        Read(nSlot);
                });
            });
}

void Read(int nSlot)
{
    if (!ContactViewHandlers::SlotInUse(nSlot))
        return;
    // Copied so that the reads below work with the contact shown now, whatever the slot holds by
    // the time they run.
    const QString sContactID = MyContactsModule.MyContactsViewSlots.at(static_cast<std::size_t>(nSlot)).sContactID;
    // The record is empty from here until the delivery, but the grid is not rebuilt until then and
    // keeps its old rows meanwhile.
    Notes(nSlot) = {};
    ContactPageReads::Start<TContactsViewHistoryAgent>(
        ContactPageReads::TPageRead::HistoryAgent, nSlot,
        [sContactID] {
            TContactsViewHistoryAgent notes;
            ContactHistoryNotes::GetContactHistoryAgent(sContactID, notes);
            return notes;
        },
        [nSlot](TContactsViewHistoryAgent &notes) {
            // The result is handed over by reference and moved out, so nothing may use it after
            // this line.
            Notes(nSlot) = std::move(notes);
            ContactViewHistoryAgent(nSlot);
        });
    Nps(nSlot) = {};
    ContactPageReads::Start<TContactsViewHistoryNPS>(
        ContactPageReads::TPageRead::HistoryNPS, nSlot,
        [sContactID] {
            TContactsViewHistoryNPS history;
            ContactHistoryNPS::GetContactHistoryNPS(sContactID, history);
            return history;
        },
        [nSlot](TContactsViewHistoryNPS &history) {
            Nps(nSlot) = std::move(history);
            ContactViewHistoryNPS(nSlot);
        });
    // The tickets sheet has its own read and record in ContactRecordPages; asking for it here
    // makes one refresh cover it too.
    ContactRecordPages::Refresh(nSlot, ContactRecordPages::TRecordPage::Tickets);
    ClearServices(nSlot);
    // The services arrive in steps. The scope is worked out at once, while Read runs, and the row
    // collector is held by a shared pointer: the lambda is not mutable, yet its rows must grow
    // from one step to the next.
    ContactPageReads::StartInSteps<ContactHistoryServices::TServicesRead>(
        ContactPageReads::TPageRead::HistoryServices, nSlot,
        [scope = ContactHistoryServices::Scope(sContactID)] { return ContactHistoryServices::Read(scope); },
        [nSlot, rows = std::make_shared<ContactHistoryServices::ServiceRows>(CurrentServiceListStatementHooks())](
            const ContactHistoryServices::TServicesRead &reads) {
            using namespace ContactHistoryServices;
            // While Step returns false nothing is stored or drawn, so the timeline does not show
            // half-collected rows.
            if (!rows->Step(reads))
                return false;
            // All three channels are stored before the one build that draws them together.
            Calls(nSlot) = std::move(rows->Channel(CHANNEL_CALL));
            Chats(nSlot) = std::move(rows->Channel(CHANNEL_CHAT));
            OfflineMessages(nSlot) = std::move(rows->Channel(CHANNEL_OFFLINEMESSAGE));
            ContactViewHistoryService(nSlot);
            return true;
        });
}

bool ContactViewHistoryService(int nSlot)
{
    const TContactsViewDynamic &c = MyContactsViewControls.at(static_cast<std::size_t>(nSlot));
    // Every control of the view goes with it.
    if (!c.tlnContactsContactsViewHistoryService)
        return false;
    // The build fills in the timeline's size, which this page has no use for.
    int nTimelineTotalSize = 0;
    const bool bBuilt = CallCustomer360View(CurrentCustomer360ViewHooks().Create, "CreateGeneric360ViewHistoryServices",
                                            M360VIEW_TELEPHONY, true, Calls(nSlot), Chats(nSlot), OfflineMessages(nSlot),
                                            ServiceControls(c), nTimelineTotalSize);
    // A contact's call grid gives its date and time the room of the other grids' dates.
    if (QTableWidget *calls = c.historyGrids[nCallGrid].grd; calls && calls->columnCount() > 1)
        calls->setColumnWidth(0, 130);
    return bBuilt;
}

bool ContactViewHistoryNPS(int nSlot)
{
    QList<QStringList> vRows;
    // Each row gives 3 + 40 cells. row[4] lands in cell 3 under "Question 1", row[5] in cell 4
    // under "Answer 1", and row[43] in cell 42 under "Answer 20".
    for (const std::array<QString, 52> &row : Nps(nSlot).vContactHistoryValue) {
        QStringList vCells{row[1], row[51], row[48]};
        for (std::size_t k = 4; k <= 43; ++k)
            vCells << row[k];
        vRows.append(vCells);
    }
    std::vector<int> vWidths{130, 230, 230};
    // Growing the list to 43 keeps the three widths above and gives each of the 40 question and
    // answer columns 500.
    vWidths.resize(43, 500);
    return ContactViewGrids::Build(QStringLiteral("ContactViewHistoryNPS"),
                                   MyContactsViewControls.at(static_cast<std::size_t>(nSlot)).historyGrids[nNpsGrid].grd,
                                   NpsTitles(), vWidths, vRows, false, false);
}

bool ContactViewHistoryAgent(int nSlot)
{
    static const TTextList<3> vTitles{{{{u"Data / Hora", u"Date / Time", u"Fecha / Hora"}},
                                       {{u"Usuário", u"User", u"Usuario"}},
                                       {{u"Anotação", u"Note", u"Anotaciones"}}}};
    QList<QStringList> vRows;
    // The note is row[1] in the record but the last column on screen, so the cells are reordered
    // to match the titles.
    for (const std::array<QString, 3> &row : Notes(nSlot).vContactHistoryValue)
        vRows.append({row[0], row[2], row[1]});
    return ContactViewGrids::Build(QStringLiteral("ContactViewHistoryAgent"),
                                   MyContactsViewControls.at(static_cast<std::size_t>(nSlot)).historyGrids[nNotesGrid].grd,
                                   {Tr(vTitles[0]), Tr(vTitles[1]), Tr(vTitles[2])}, {130, 230, -1}, vRows, false,
                                   false);
}

} // namespace ContactHistoryPage
