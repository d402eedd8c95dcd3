/*
 * Reads the latest history events of a contact and shows them in the grid of its view. The read
 * stores the events in the record of the view's slot, with the agent's code already replaced by a
 * name; the painting works from that record alone and turns event codes into text in the user's
 * language. Reading and painting are therefore separate calls, and Refresh makes them in the order
 * they need. The slot number ties together the contact id, the stored events and the controls.
 */
#include "crm/contacts/records/ContactEvents.h"

#include "core/util/time/StoredDateShown.h"
#include "core/db/DatabaseWaitLimit.h"
#include "config/statements/ControllerStatementCall.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementTargets.h"
#include "core/records/TextTriple.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contact_view/build/ContactViewGrids.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "ui/shell/layout/GridColumnFit.h"
#include "ui/shell/layout/LongTextRows.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {

inline constexpr TTextTriple MSG_3040{{u"3040 - Erro ao recuperar as informações dos Eventos do Contato.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3040 - Error retrieving the Contact's Events information.\rContact the system administrator.\rErrCod.: ",
                                       u"3040 - Error al recuperar las informaciones de contacto.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};

struct TEventText {
    const char *sCode;
    TTextTriple text;
};

// The codes are compared with the stored evento value exactly, upper and lower case included. A
// new kind of event needs a line here to be shown in words.
const TEventText vEventTexts[] = {
    {"viewData", {{u"Visualizou os Dados do Contato", u"Viewed the Contact's Data", u"Ha Visualizado los Datos del Contacto"}}},
    {"addData", {{u"Adicionou um Novo Contato", u"Added a New Contact", u"Ha adcionado un Nuevo Contacto"}}},
    {"editData", {{u"Editou os Dados do Contato", u"Edited the Contact's Data", u"Ha editado los Datos del Contacto"}}},
    {"clickCall", {{u"Efetuou uma Discagem", u"Made a Call", u"Ha realizado una Marcación"}}},
    {"clickMail", {{u"Enviou um E-Mail", u"Sent an E-Mail", u"Ha enviado un E-Mail"}}},
    {"clickWeb", {{u"Acessou o Site/URL", u"Accessed the Site/URL", u"Ha acesado el Sitio/URL"}}},
    {"xferSetUser", {{u"Transferiu um Contato - Passo 1", u"Transferred a Contact - Step 1", u"Ha Tranferido un Contacto - Paso 1"}}},
    {"xferSetQueue", {{u"Transferiu um Contato - Passo 2", u"Transferred a Contact - Step 2", u"Ha Transferido un Contacto - Paso 2"}}},
};

// These titles follow the grid's order (date, user, event, data), which differs from the stored
// order (date, event, data, user).
const TTextTriple vTitles[] = {{{u"Data / Hora", u"Date / Time", u"Fecha / Hora"}},
                               {{u"Usuário", u"User", u"Usuario"}},
                               {{u"Evento", u"Event", u"Evento"}},
                               {{u"Dados", u"Data", u"Datos"}}};

// The agent's name from the user list, " - " for an agent no longer in it.
QString AgentName(const QString &sAgentCod)
{
    // The lookup writes the name into sName, which is then unescaped and trimmed for display.
    QString sName;
    TUtil::GetGenericInfoAboutAContainer(0, 0, sAgentCod, QString(), sName);
    return TUtil::UnescapeSQLText(sName).trimmed();
}

} // namespace

namespace ContactEvents {

// Ordering by descending id together with the row limit keeps the newest nMaxEvents events, newest
// first.
QString SetSQLGetContactEvents(const QString &sContactID)
{
    return BuildStatement(QStringLiteral("SetSQLGetContactEvents"), {{QStringLiteral("sContactID"), sContactID}}, [&] {
        return QStringLiteral("select ") + TUtil::SQLRowLimit(0, nMaxEvents) +
               QStringLiteral(" hist.datahora as DataHora, hist.evento as Evento, hist.dados as Dados, "
                              "hist.tovi_work_colaborador_conf_id as AgenteCod from "
                              "tovi_vcrm_cliente_contato_step_hist hist where hist.tovi_vcrm_cliente_conf_id = ") +
               SqlQuote::text(SqlQuote::integer(sContactID.trimmed())) + QStringLiteral(" order by hist.id desc ") +
               TUtil::SQLRowLimit(1, nMaxEvents) + QLatin1Char(';');
    });
}

// Reads into local rows and touches the record only once the outcome is known, so a failed read
// leaves the earlier events in place.
int GetContactEvents(const QString &sContactID, TContactsViewEvents &events)
{
    int nRead = 0;
    QList<QStringList> vRows;
    const StatementRun run{QStringLiteral("GetContactEvents"), [&] { return SetSQLGetContactEvents(sContactID); },
                           TARGET_DATABASE_SLAVE};
    // The order of these columns fixes the positions 0 to 3 read from each row below.
    const ListTarget target{QStringLiteral("MyContactsViewEvents"), QStringLiteral("vContactEventsValue"),
                            ListColumns({QStringLiteral("DataHora"), QStringLiteral("Evento"), QStringLiteral("Dados"),
                                         QStringLiteral("AgenteCod")}),
                            ListLayout::RowColumn, &nRead, &vRows};
    const int nCode = ReadList(run, target);
    // Code -3 goes on like 0: the record is rebuilt from the rows read, and with none read it ends
    // up empty.
    if (nCode != 0 && nCode != -3)
        return nCode;
    events.vContactEventsValue.clear();
    // A missing cell gives an empty text through value(). The agent's name is looked up now, so a
    // later change of name shows only after another read.
    for (int r = 0; r < std::min<int>(nRead, nMaxEvents); ++r)
        events.vContactEventsValue.push_back(
            {vRows[r].value(0), vRows[r].value(1), vRows[r].value(2), AgentName(vRows[r].value(3))});
    // Taken from the stored rows and not from nRead, because the painting loop uses this total as
    // its index limit.
    events.nTotalContactEvents = static_cast<int>(events.vContactEventsValue.size());
    return nCode;
}

// The answer is true even when the read fails, so callers cannot tell from it whether the events
// are fresh.
bool GetContactEvents(const QString &sContactID, int nControlID)
{
    // Read on the window's thread: with the database gone it waits one
    // reconnection interval, not every attempt, and fails.
    const DatabaseWaitLimit limit(MyConfigInfo.nDatabaseRecInterval);
    TContactsViewEvents &events = MyContactsModule.MyContactsViewEvents.at(static_cast<std::size_t>(nControlID));
    CallStatement({QStringLiteral("GetContactEvents"), QStringLiteral("GetContactEvents"), &MSG_3040,
                   FailureNotice::LogOnly, true},
                  [&] { return GetContactEvents(sContactID, events); });
    return true;
}

// A code without an entry is shown as it is stored, so an unknown event still appears in the grid.
QString EventText(const QString &sCode)
{
    for (const TEventText &event : vEventTexts)
        if (sCode == QLatin1String(event.sCode))
            return Tr(event.text);
    return sCode;
}

// Paints what the record holds and reads nothing from the database, so it can be called again
// without a new query.
bool ContactViewEvents(int nArrayPosToUse)
{
    return guarded(QStringLiteral("TValidateCRM.ContactViewEvents"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("ContactViewEvents")), false, [&] {
        const auto nSlot = static_cast<std::size_t>(nArrayPosToUse);
        QTableWidget *grid = MyContactsViewControls.at(nSlot).events.grd;
        // A view without its grid has nothing to paint, which counts as success.
        if (!grid)
            return true;
        const TContactsViewEvents &events = MyContactsModule.MyContactsViewEvents.at(nSlot);
        // Clearing first removes the texts of the former events; otherwise the spare row of an
        // empty history could still show one.
        grid->clearContents();
        grid->setColumnCount(4);
        // Row 0 holds the titles. Five events give 6 rows, and no events give 2, the titles and
        // one blank row.
        grid->setRowCount(std::max(events.nTotalContactEvents + 1, 2));
        grid->setColumnWidth(0, 130);
        grid->setColumnWidth(1, 230);
        grid->setColumnWidth(2, 180);
        // The last column takes what the others leave, less 25 pixels, but at least 60. A grid
        // 1000 wide gives it 435; one 600 wide would leave 35, so it gets 60.
        grid->setColumnWidth(3, std::max(grid->width() - 130 - 230 - 180 - 25, 60));
        QStringList vTitleTexts;
        for (const auto &title : vTitles)
            vTitleTexts << Tr(title);
        ContactViewGrids::Titles(*grid, vTitleTexts);
        // Collects the shown texts in grid order, without the title row, for the wrapping after
        // the loop.
        QList<QStringList> vRows;
        for (int r = 0; r < events.nTotalContactEvents; ++r) {
            const std::array<QString, 4> &row = events.vContactEventsValue[static_cast<std::size_t>(r)];
            // Here the stored order becomes the grid's: the name at position 3 moves to the second
            // column, and the code and the data follow it.
            vRows.append({StoredDateShown(row[0]), row[3], EventText(row[1]), row[2]});
            // The grid takes ownership of each item and deletes it when the cell is cleared or
            // replaced. The row is r + 1 because of the titles.
            for (int k = 0; k < 4; ++k)
                grid->setItem(r + 1, k, new QTableWidgetItem(vRows.last()[k]));
        }
        LongTextRows::Wrap(*grid, vRows, 1);
        GridColumnFit::WidenToTexts(*grid, 2, 3);
        return true;
    });
}

// The read must come first, since the painting sees only the record. If the read fails, the events
// already in the record are painted again.
void Refresh(int nSlot)
{
    GetContactEvents(MyContactsModule.MyContactsViewSlots.at(static_cast<std::size_t>(nSlot)).sContactID, nSlot);
    ContactViewEvents(nSlot);
}

} // namespace ContactEvents
