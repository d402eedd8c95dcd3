/*
 * Holds the texts of the history tab as one constant table that SetWindowLanguage hands to
 * WindowTextApplier together with the language number. Each row names a widget by its object name,
 * says whether the text is its hint or its caption, gives the wording in Portuguese, English and
 * Spanish, and may add a text style. Styles used only by this tab are defined here, and the common
 * ones come from TypeScale. The strings must match the object names set where the widgets are
 * created, such as those in sideBarImages for the side-bar hints.
 */
#include "history/pages/HistoryTabTextRows.h"

#include "ui/texts/TypeScale.h"

namespace {

using P = TTextProperty;
using namespace TypeScale;

// For the large counters in the page headers: the call, ring-no-answer, NPS and pause totals, and
// the interval, confirmed time and login count of the login page. It shares its size and colour
// with IndicatorValue and differs only in not being bold.
constexpr TTextStyle BigValue{16, TTextStyle::Design, clTitle};
// For the four summary figures, total, telephony, chat and messaging. Bold sets them off from
// their descriptions, which use half the size: 16 against 8.
constexpr TTextStyle IndicatorValue{16, TTextStyle::Bold, clTitle};
// For the words that go with the four summary figures. It has the same values as DayValue but is
// kept apart, so either can be changed without touching the other.
constexpr TTextStyle IndicatorDesc{8, TTextStyle::Design, clTitle};
// For the day part of the first and last login. The login page shows day and hour in separate
// labels, the names ending in DValue and HValue, so each can have its own size.
constexpr TTextStyle DayValue{8, TTextStyle::Design, clTitle};
// For the hour part of the first and last login, one size larger than the day, 9 against 8, so
// that the time stands out.
constexpr TTextStyle HourValue{9, TTextStyle::Design, clTitle};
// For the team, supervisor and agent descriptions of the summary. The colour is written out as
// black instead of clTitle, so a change of the title colour does not reach these three.
constexpr TTextStyle UserInfoDesc{9, TTextStyle::Design, 0x000000};

// The texts stand in a fixed order, Portuguese, English, Spanish, and a row repeats a text that is
// the same in all three, as with Chat. Value labels start with a placeholder, 0 for the summary
// figures and 000 elsewhere, so a label has content before any record is laid out. Hints and the
// single filter options have no style entry. A filter takes four rows: the bare name for its
// heading and the endings _0 to _2 for its options, with the third always meaning all, as in
// Inbound, Outbound, All.
constexpr TWindowTextRow rows[] = {
    {"imgHistoryGeneralHistoryFilter", P::Hint, {{u"Filtrar", u"Filter", u"Filtrar"}}},
    {"imgHistoryGeneralHistorySearch", P::Hint, {{u"Pesquisar", u"Search", u"Buscar"}}},
    {"imgHistorySideBarHistorySummary", P::Hint, {{u"Resumo", u"Summary", u"Resúmen"}}},
    {"imgHistorySideBarHistoryLogin", P::Hint, {{u"Histórico de Login", u"Login History", u"Histórico de Login"}}},
    {"imgHistorySideBarHistoryPause", P::Hint, {{u"Histórico de Pausas", u"Pause History", u"Histórico de Pausas"}}},
    {"imgHistorySideBarHistoryCall", P::Hint, {{u"Histórico de Chamadas", u"Call History", u"Histórico de Llamadas"}}},
    {"imgHistorySideBarHistoryRNA", P::Hint, {{u"Histórico de Chamadas Não Atendidas", u"Unanswered Call History", u"Histórico de Llamadas No Atendido"}}},
    {"imgHistorySideBarHistoryNPS", P::Hint, {{u"Histórico de NPS", u"NPS History", u"Histórico de NPS"}}},

    {"lblHistorySummaryHistoryTitle", P::Caption, {{u"RESUMO", u"SUMMARY", u"RESÚMEN"}}, Title},
    {"lblHistorySummaryHistoryTimeline", P::Caption, {{u"Timeline", u"Timeline", u"Timeline"}}, TabLabel},
    {"lblHistorySummaryHistoryCall", P::Caption, {{u"Telefonia", u"Telephony", u"Telefonía"}}, TabLabel},
    {"lblHistorySummaryHistoryChat", P::Caption, {{u"Chat", u"Chat", u"Chat"}}, TabLabel},
    {"lblHistorySummaryHistoryOfflineMessage", P::Caption, {{u"Mensageria", u"Messaging", u"Mensajería"}}, TabLabel},
    // The channels' titles in capitals of the letters a to z only.
    {"lblHistorySummaryHistoryTeamDesc", P::Caption, {{u"Equipe", u"Team", u"Equipo"}}, UserInfoDesc},
    {"lblHistorySummaryHistorySupDesc", P::Caption, {{u"Supervisor", u"Supervisor", u"Supervisor"}}, UserInfoDesc},
    {"lblHistorySummaryHistoryAgentDesc", P::Caption, {{u"Agente", u"Agent", u"Agente"}}, UserInfoDesc},
    {"lblHistorySummaryHistoryIndicatorTotalDesc", P::Caption, {{u"TOTAL", u"TOTAL", u"TOTAL"}}, IndicatorDesc},
    {"lblHistorySummaryHistoryIndicatorCallDesc", P::Caption, {{u"TELEFONIA", u"TELEPHONY", u"TELEFONÍA"}}, IndicatorDesc},
    {"lblHistorySummaryHistoryIndicatorChatDesc", P::Caption, {{u"CHAT", u"CHAT", u"CHAT"}}, IndicatorDesc},
    {"lblHistorySummaryHistoryIndicatorOfflineMessageDesc", P::Caption, {{u"MENSAGERIA", u"MESSAGING", u"MENSAJERÍA"}}, IndicatorDesc},
    {"lblHistorySummaryHistoryIndicatorTotalValue", P::Caption, {{u"0", u"0", u"0"}}, IndicatorValue},
    {"lblHistorySummaryHistoryIndicatorCallValue", P::Caption, {{u"0", u"0", u"0"}}, IndicatorValue},
    {"lblHistorySummaryHistoryIndicatorChatValue", P::Caption, {{u"0", u"0", u"0"}}, IndicatorValue},
    {"lblHistorySummaryHistoryIndicatorOfflineMessageValue", P::Caption, {{u"0", u"0", u"0"}}, IndicatorValue},
    {"lblHistorySummaryHistorySearchDate", P::Caption, {{u"Data", u"Date", u"Fecha"}}, DropDownLabel},
    {"cmdHistorySummaryHistorySearchExec", P::Caption, {{u"Pesquisar", u"Search", u"Buscar"}}, SearchButton},

    {"lblHistoryLoginHistoryTitle", P::Caption, {{u"HISTÓRICO DE LOGINS", u"LOGIN HISTORY", u"HISTÓRICO DE LONGINS"}}, Title},
    {"lblHistoryLoginHistoryInfoFirstDesc", P::Caption, {{u"Primeiro Login", u"First Login", u"inicio de Sesión"}}, CounterDesc},
    {"lblHistoryLoginHistoryInfoLastDesc", P::Caption, {{u"Último Login", u"Last Login", u"Último Acceso"}}, CounterDesc},
    {"lblHistoryLoginHistoryInfoIntervalDesc", P::Caption, {{u"Intervalo", u"Interval", u"Intervalo"}}, CounterDesc},
    {"lblHistoryLoginHistoryInfoConfirmedDesc", P::Caption, {{u"Tempo Confirmado", u"Confirmed Time", u"Tiempo Confirmado"}}, CounterDesc},
    {"lblHistoryLoginHistoryInfoTotalDesc", P::Caption, {{u"Total de Logins", u"Total Logins", u"Total de Sesión"}}, CounterDesc},
    {"lblHistoryLoginHistoryInfoFirstDValue", P::Caption, {{u"000", u"000", u"000"}}, DayValue},
    {"lblHistoryLoginHistoryInfoFirstHValue", P::Caption, {{u"000", u"000", u"000"}}, HourValue},
    {"lblHistoryLoginHistoryInfoLastDValue", P::Caption, {{u"000", u"000", u"000"}}, DayValue},
    {"lblHistoryLoginHistoryInfoLastHValue", P::Caption, {{u"000", u"000", u"000"}}, HourValue},
    {"lblHistoryLoginHistoryInfoIntervalValue", P::Caption, {{u"000", u"000", u"000"}}, BigValue},
    {"lblHistoryLoginHistoryInfoConfirmedValue", P::Caption, {{u"000", u"000", u"000"}}, BigValue},
    {"lblHistoryLoginHistoryInfoTotalValue", P::Caption, {{u"000", u"000", u"000"}}, BigValue},
    {"lblHistoryLoginHistorySearchDate", P::Caption, {{u"Data", u"Date", u"Fecha"}}, DropDownLabel},
    {"cmdHistoryLoginHistorySearchExec", P::Caption, {{u"Pesquisar", u"Search", u"Buscar"}}, SearchButton},

    {"lblHistoryRNAHistoryTitle", P::Caption, {{u"HISTÓRICO DE CHAMADAS NÃO ATENDIDAS", u"UNANSWERED CALL HISTORY", u"HISTÓRICO DE LLAMADAS NO ATENDIDO"}}, Title},
    {"lblHistoryRNAHistoryInfoTotalDesc", P::Caption, {{u"Total de Chamadas", u"Total Calls", u"Total de Llamadas"}}, CounterDesc},
    {"lblHistoryRNAHistoryInfoTotal", P::Caption, {{u"000", u"000", u"000"}}, BigValue},
    {"lblHistoryRNAHistorySearchPhone", P::Caption, {{u"Telefone", u"Phone", u"Teléfono"}}, DropDownLabel},
    {"lblHistoryRNAHistorySearchDate", P::Caption, {{u"Data", u"Date", u"Fecha"}}, DropDownLabel},
    {"cmdHistoryRNAHistorySearchExec", P::Caption, {{u"Pesquisar", u"Search", u"Buscar"}}, SearchButton},
    {"optHistoryRNAHistoryFilter", P::Caption, {{u"Filtrar Histórico de Chamadas", u"Filter Call History", u"Filtrar Histórico de Llamadas"}}, DropDownLabel},
    {"optHistoryRNAHistoryFilter_0", P::Caption, {{u"Atendidas", u"Answered", u"Atendidas"}}},
    {"optHistoryRNAHistoryFilter_1", P::Caption, {{u"Não Atendidas", u"Unanswered", u"No Atendidas"}}},
    {"optHistoryRNAHistoryFilter_2", P::Caption, {{u"Todas", u"All", u"Todas"}}},

    {"lblHistoryCallHistoryTitle", P::Caption, {{u"HISTÓRICO DE CHAMADAS", u"CALL HISTORY", u"HISTÓRICO DE LLAMADAS"}}, Title},
    {"lblHistoryCallHistoryInfoTotalDesc", P::Caption, {{u"Total de Chamadas", u"Total Calls", u"Total de Llamadas"}}, CounterDesc},
    {"lblHistoryCallHistoryInfoTotal", P::Caption, {{u"000", u"000", u"000"}}, BigValue},
    {"lblHistoryCallHistoryCollapsedDesc", P::Caption, {{u"Pesquisa", u"Search", u"Busca"}}, SectionHeader},
    {"lblHistoryCallHistorySearchDateBeginDesc", P::Caption, {{u"Data Início", u"Start Date", u"Fecha de Início"}}, FormLabel},
    {"lblHistoryCallHistorySearchDateEndDesc", P::Caption, {{u"Data Término", u"End Date", u"Fecha de Finalización"}}, FormLabel},
    {"lblHistoryCallHistorySearchAgentDesc", P::Caption, {{u"Agente", u"Agent", u"Agente"}}, FormLabel},
    {"lblHistoryCallHistorySearchClassDesc", P::Caption, {{u"Classificação", u"Classification", u"Clasificación"}}, FormLabel},
    {"lblHistoryCallHistorySearchSubClassDesc", P::Caption, {{u"Sub Classificação", u"Sub Classification", u"Sub Clasificación"}}, FormLabel},
    {"lblHistoryCallHistorySearchFieldDesc", P::Caption, {{u"Sel. o Campo", u"Sel. the Field", u"Sel. el Campo"}}, FormLabel},
    {"lblHistoryCallHistorySearchValueDesc", P::Caption, {{u"Texto p/ Pesquisa", u"Search Text", u"Texto p/ Busca"}}, FormLabel},
    {"cmdHistoryCallHistorySearchExec", P::Caption, {{u"Pesquisar", u"Search", u"Buscar"}}, SearchButton},
    {"cmdHistoryCallHistoryClearExec", P::Caption, {{u"Limpar", u"Clear", u"Limpiar"}}, ClearButton},
    {"optHistoryCallHistoryFilter", P::Caption, {{u"Filtrar Histórico de Chamadas", u"Filter Call History", u"Filtrar Histórico de Llamadas"}}, DropDownLabel},
    {"optHistoryCallHistoryFilter_0", P::Caption, {{u"Receptivas", u"Inbound", u"Receptivas"}}},
    {"optHistoryCallHistoryFilter_1", P::Caption, {{u"Ativas", u"Outbound", u"Ativas"}}},
    {"optHistoryCallHistoryFilter_2", P::Caption, {{u"Todas", u"All", u"Todas"}}},

    {"lblHistoryNPSHistoryTitle", P::Caption, {{u"HISTÓRICO DE NPS", u"NPS HISTORY", u"HISTÓRICO DE NPS"}}, Title},
    {"lblHistoryNPSHistoryInfoTotalDesc", P::Caption, {{u"Total de NPS", u"Total NPS", u"Total de NPS"}}, CounterDesc},
    {"lblHistoryNPSHistoryInfoTotal", P::Caption, {{u"000", u"000", u"000"}}, BigValue},
    {"lblHistoryNPSHistorySearchDate", P::Caption, {{u"Data", u"Date", u"Fecha"}}, DropDownLabel},
    {"cmdHistoryNPSHistorySearchExec", P::Caption, {{u"Pesquisar", u"Search", u"Buscar"}}, SearchButton},

    {"lblHistoryPauseHistoryTitle", P::Caption, {{u"HISTÓRICO DE PAUSAS", u"PAUSE HISTORY", u"HISTÓRICO DE PAUSAS"}}, Title},
    {"lblHistoryPauseHistoryInfoTotalDesc", P::Caption, {{u"Total de Pausas", u"Total Pauses", u"Total de Pausas"}}, CounterDesc},
    {"lblHistoryPauseHistoryInfoTotal", P::Caption, {{u"000", u"000", u"000"}}, BigValue},
    {"lblHistoryPauseViewSummary", P::Caption, {{u"Resumo", u"Summary", u"Respumen"}}, TabLabel},
    {"lblHistoryPauseViewSystemic", P::Caption, {{u"Pausas Sistêmicas", u"System Pauses", u"Pausas Sistemicas"}}, TabLabel},
    {"lblHistoryPauseViewManual", P::Caption, {{u"Pausas Manuais", u"Manual Pauses", u"Pausas Manuales"}}, TabLabel},
    {"lblHistoryPauseHistorySearchDate", P::Caption, {{u"Data", u"Date", u"Fecha"}}, DropDownLabel},
    {"cmdHistoryPauseHistorySearchExec", P::Caption, {{u"Pesquisar", u"Search", u"Buscar"}}, SearchButton},
    {"optHistoryPauseHistoryFilter", P::Caption, {{u"Filtrar Histórico de Pausas NR 17", u"Filter NR 17 Pause History", u"Filtrar Histórico de Pausas NR 17"}}, DropDownLabel},
    {"optHistoryPauseHistoryFilter_0", P::Caption, {{u"Sim", u"Yes", u"Sí"}}},
    {"optHistoryPauseHistoryFilter_1", P::Caption, {{u"Não", u"No", u"No"}}},
    {"optHistoryPauseHistoryFilter_2", P::Caption, {{u"Todas", u"All", u"Todas"}}},
};

} // namespace

// Gives access to the table while the array and its styles stay private to this file.
// SetWindowLanguage is where the tab uses it, applying the rows to itself and the widgets below
// it, so all named widgets should exist by then.
TWindowTextRows HistoryTabTextRows()
{
    // The array converts to the return type with no count written out, so adding or removing a row
    // needs no change here. It has static storage, so the result stays valid for the whole run
    // even if it only points into the table.
    return rows;
}
