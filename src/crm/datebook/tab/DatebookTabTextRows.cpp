/*
 * Holds the texts of the datebook's list page in three languages, as one constant table that
 * DatebookTabTextRows hands out. Each row ties a control's name to the property it fills, a hint
 * or a caption, and to its texts. Nothing here touches a control; the rows are only data for the
 * code that dresses the window.
 */
#include "crm/datebook/tab/DatebookTabTextRows.h"

#include "ui/texts/TypeScale.h"

namespace {

using P = TTextProperty;

// The texts stand in the order Portuguese, English, Spanish, and a swapped pair would compile and
// show the wrong language. The names are plain strings the compiler cannot check against the
// controls, so renaming a control means changing its row too. The image buttons have no caption
// and get hints. The three counter descriptions also name a type scale, while the other rows leave
// it at its default. The "/" between the two dates is the same in all three languages but still
// fills each place.
constexpr TWindowTextRow datebookTabRows[] = {
    {"imgDatebookDatebookListNewAppointment", P::Hint, {{u"Criar Novo Compromisso", u"Create New Appointment", u"Crear Nuevo Compromiso"}}},
    {"imgDatebookDatebookListDay", P::Hint, {{u"Visualizar Dia", u"View Day", u"Visualizar Día"}}},
    {"imgDatebookDatebookListMonth", P::Hint, {{u"Visualizar Mês", u"View Month", u"Visualizar Mes"}}},
    {"imgDatebookDatebookListReport", P::Hint, {{u"Visualizar Relatório (Ativos)", u"View Report (Active)", u"Visualizar Informe (Activo)"}}},
    {"imgDatebookDatebookListViewActive", P::Hint, {{u"Visualizar Compromissos Ativos", u"View Active Appointments", u"Visualizar Compromisos Activos"}}},
    {"imgDatebookDatebookListViewInactive", P::Hint, {{u"Visualizar Compromissos Concluídos", u"View Completed Appointments", u"Visualizar Compromisos Concluidos"}}},
    {"imgDatebookDatebookListViewCanceled", P::Hint, {{u"Visualizar Compromissos Cancelados", u"View Cancelled Appointments", u"Visualizar Compromisos Cancelados"}}},
    {"imgDatebookDatebookListCancelAllAppointments", P::Hint, {{u"Cancelar Todos os Compromissos Antigos Vencidos", u"Cancel All Old Overdue Appointments", u"Cancelar Todos los Compromisos Antiguos Vencidos"}}},
    {"imgDatebookDatebookListRefresh", P::Hint, {{u"Atualizar lista de Compromissos", u"Refresh Appointments list", u"Actualizar lista de Compromisos"}}},
    {"lblDatebookDatebookListInfo1Desc", P::Caption, {{u"Compromissos para o Dia", u"Appointments for the Day", u"Compromisos para el Día"}}, TypeScale::CounterDesc},
    {"lblDatebookDatebookListInfo2Desc", P::Caption, {{u"Compromissos para a Semana", u"Appointments for the Week", u"Compromisos para la Semana"}}, TypeScale::CounterDesc},
    {"lblDatebookDatebookListInfo3Desc", P::Caption, {{u"Compromissos para o Mês", u"Appointments for the Month", u"Compromisos para el Mes"}}, TypeScale::CounterDesc},
    {"lblDatebookDatebookListSearchCollapsedDesc", P::Caption, {{u"Pesquisar Compromissos", u"Search Appointments", u"Buscar Compromisos"}}},
    {"lblDatebookDatebookListSearchFieldsSubjectDesc", P::Caption, {{u"Assunto", u"Subject", u"Asunto"}}},
    {"lblDatebookDatebookListSearchFieldsPhoneDesc", P::Caption, {{u"Telefone", u"Phone", u"Teléfono"}}},
    {"lblDatebookDatebookListSearchFieldsDateFromDesc", P::Caption, {{u"Data", u"Date", u"Fecha"}}},
    {"lblDatebookDatebookListSearchFieldsDateToDesc", P::Caption, {{u"/", u"/", u"/"}}},
    {"lblDatebookDatebookListSearchFieldsNotesDesc", P::Caption, {{u"Anotações", u"Notes", u"Anotaciones"}}},
    {"lblDatebookDatebookListSearchFieldsContactLeadNameDesc", P::Caption, {{u"Nome Cont./Lead", u"Cont./Lead Name", u"Nombre Cont./Lead"}}},
    {"lblDatebookDatebookListSearchFieldsContactLeadMailDesc", P::Caption, {{u"E-Mail Cont./Lead", u"Cont./Lead E-Mail", u"E-Mail Cont./Lead"}}},
    {"cmdDatebookDatebookListSearchExec", P::Caption, {{u"Pesquisar", u"Search", u"Buscar"}}},
    {"cmdDatebookDatebookListClearExec", P::Caption, {{u"Limpar", u"Clear", u"Limpiar"}}},
    {"lblDatebookDatebookCalendarSelectUsers", P::Caption, {{u"Compartilhamentos", u"Shares", u"Compartidos"}}},
};

} // namespace

TWindowTextRows DatebookTabTextRows()
{
    // The table has static storage, so the rows handed out stay valid for the whole run and the
    // caller frees nothing.
    return datebookTabRows;
}
