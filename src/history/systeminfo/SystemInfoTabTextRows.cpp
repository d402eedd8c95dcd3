/*
 * Holds the hints and captions of the system-information tab's controls as one constant table. A
 * row joins a control's object name to the property to set and its text in Portuguese, English and
 * Spanish, in that order; some rows add a text style. The images carry hints, while titles,
 * totals, labels, buttons and options carry captions. SystemInfoTabTextRows is the way out of this
 * file for the table, which is otherwise private to it.
 */
#include "history/systeminfo/SystemInfoTabTextRows.h"

#include "ui/texts/TypeScale.h"

namespace {

using P = TTextProperty;
using namespace TypeScale;

// Shared by the totals of the user, virtual-extension and queue lists, so a change here alters the
// three together.
constexpr TTextStyle SystemInfoBigValue{16, TTextStyle::Design, clTitle};

// The object name is the key of a row, so a control that is renamed needs its row renamed as well.
// A row without a last value takes the default style of the row type. For the two filters, the
// plain name carries the group's title and the names ending in a number carry its options. Options
// 0 to 9 of the virtual-extension filter repeat VIRTUAL_TYPES in the same order, and option 10
// stands for all: _2 is "Queue", as is VIRTUAL_TYPES[2]. A type added to one must be added at the
// same place in the other.
constexpr TWindowTextRow systemInfoRows[] = {
    {"imgSystemInfoGeneralSystemInfoFilter", P::Hint, {{u"Filtrar", u"Filter", u"Filtrar"}}},
    {"imgSystemInfoGeneralSystemInfoSearch", P::Hint, {{u"Pesquisar", u"Search", u"Buscar"}}},
    {"imgSystemInfoSideBarUserExtensionsList", P::Hint, {{u"Lista de Usuários", u"User List", u"Lista de Usuarios"}}},
    {"imgSystemInfoSideBarVirtualExtensionsList", P::Hint, {{u"Lista de Ramais Virtuais", u"Virtual Extension List", u"Lista de Ramales Virtuales"}}},
    {"imgSystemInfoSideBarQueuesList", P::Hint, {{u"Lista de Filas Associadas", u"Associated Queue List", u"Lista de Colas Aociadas"}}},

    {"lblSystemInfoUserExtensionsListTitle", P::Caption, {{u"LISTA DE USUÁRIOS", u"USER LIST", u"LISTA DE USUARIOS"}}, Title},
    {"lblSystemInfoUserExtensionsListInfoTotalDesc", P::Caption, {{u"Total de Usuários", u"Total Users", u"Total de Usuarios"}}, CounterDesc},
    {"lblSystemInfoUserExtensionsListInfoTotal", P::Caption, {{u"000", u"000", u"000"}}, SystemInfoBigValue},
    {"lblSystemInfoUserExtensionsListSearchExten", P::Caption, {{u"Ramal", u"Extension", u"Ramales"}}, DropDownLabel},
    {"lblSystemInfoUserExtensionsListSearchName", P::Caption, {{u"Nome", u"Name", u"Nombre"}}, DropDownLabel},
    {"lblSystemInfoUserExtensionsListSearchTeam", P::Caption, {{u"Equipe", u"Team", u"Equipo"}}, DropDownLabel},
    {"cmdSystemInfoUserExtensionsListSearchExec", P::Caption, {{u"Pesquisar", u"Search", u"Buscar"}}, SearchButton},

    {"lblSystemInfoVirtualExtensionsListTitle", P::Caption, {{u"LISTA DE RAMAIS VIRTUAIS", u"VIRTUAL EXTENSION LIST", u"LISTA DE RAMALES VIRTUALES"}}, Title},
    {"lblSystemInfoVirtualExtensionsListInfoTotalDesc", P::Caption, {{u"Total de Ramais Virtuais", u"Total Virtual Extensions", u"Total de Ramales Virtuales"}}, CounterDesc},
    {"lblSystemInfoVirtualExtensionsListInfoTotal", P::Caption, {{u"000", u"000", u"000"}}, SystemInfoBigValue},
    {"lblSystemInfoVirtualExtensionsListSearchName", P::Caption, {{u"Descrição", u"Description", u"Descrición"}}, DropDownLabel},
    {"cmdSystemInfoVirtualExtensionsListSearchExec", P::Caption, {{u"Pesquisar", u"Search", u"Buscar"}}, SearchButton},
    {"optSystemInfoVirtualExtensionsListFilter", P::Caption, {{u"Filtrar Ramais Virtuais", u"Filter Virtual Extensions", u"Filtrar Ramales Virtuales"}}, DropDownLabel},
    {"optSystemInfoVirtualExtensionsListFilter_0", P::Caption, {{u"Alta Demanda", u"High Demand", u"Alta Demanada"}}},
    {"optSystemInfoVirtualExtensionsListFilter_1", P::Caption, {{u"Tocar audio", u"Play Audio", u"Tocar audio"}}},
    {"optSystemInfoVirtualExtensionsListFilter_2", P::Caption, {{u"Fila", u"Queue", u"Cola"}}},
    {"optSystemInfoVirtualExtensionsListFilter_3", P::Caption, {{u"Usuário", u"User", u"Usuario"}}},
    {"optSystemInfoVirtualExtensionsListFilter_4", P::Caption, {{u"Ramal Virtual", u"Virtual Extension", u"Ramal Virtual"}}},
    {"optSystemInfoVirtualExtensionsListFilter_5", P::Caption, {{u"Correio de Voz", u"Voice Mail", u"Correo de Voz"}}},
    {"optSystemInfoVirtualExtensionsListFilter_6", P::Caption, {{u"Ura Básica", u"Basic IVR", u"Ura Básica"}}},
    {"optSystemInfoVirtualExtensionsListFilter_7", P::Caption, {{u"Ura Inteligente", u"Smart IVR", u"Ura Inteligente"}}},
    {"optSystemInfoVirtualExtensionsListFilter_8", P::Caption, {{u"Número Externo", u"External Number", u"Numero Externo"}}},
    {"optSystemInfoVirtualExtensionsListFilter_9", P::Caption, {{u"Customizado", u"Custom", u"Personalizado"}}},
    {"optSystemInfoVirtualExtensionsListFilter_10", P::Caption, {{u"Todos", u"All", u"Todos"}}},

    {"lblSystemInfoQueuesListTitle", P::Caption, {{u"LISTA DE FILAS ASSOCIADAS", u"ASSOCIATED QUEUE LIST", u"LISTA DE COLAS ASOCIADAS"}}, Title},
    {"lblSystemInfoQueuesListInfoTotalDesc", P::Caption, {{u"Total de Filas Associadas", u"Total Associated Queues", u"Total de Colas Asociadas"}}, CounterDesc},
    {"lblSystemInfoQueuesListInfoTotal", P::Caption, {{u"000", u"000", u"000"}}, SystemInfoBigValue},
    {"lblSystemInfoQueuesListSearchName", P::Caption, {{u"Descrição", u"Description", u"Descrición"}}, DropDownLabel},
    {"cmdSystemInfoQueuesListSearchExec", P::Caption, {{u"Pesquisar", u"Search", u"Buscar"}}, SearchButton},
    {"optSystemInfoQueuesListFilter", P::Caption, {{u"Filtrar Filas Associadas", u"Filter Associated Queues", u"Filtrar Colas Asociadas"}}, DropDownLabel},
    {"optSystemInfoQueuesListFilter_0", P::Caption, {{u"Atender", u"Answer", u"Contestar"}}},
    {"optSystemInfoQueuesListFilter_1", P::Caption, {{u"Transferir", u"Transfer", u"Transferir"}}},
    {"optSystemInfoQueuesListFilter_2", P::Caption, {{u"Todas", u"All", u"Todas"}}},
};

} // namespace

// The table has static storage, so a result that refers to its rows stays valid after the call
// returns and for the rest of the run.
TWindowTextRows SystemInfoTabTextRows()
{
    return systemInfoRows;
}
