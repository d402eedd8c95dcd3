/*
 * Defines the wording of the system-information lists as compile-time constants: column names,
 * cell values, the waiting text and the read errors. Each triple keeps the order Portuguese,
 * English, Spanish, so a new text must follow it. Being inline, the constants can be included by
 * several source files without clashing at link time.
 */
#pragma once

// Texts of the system-information pages that code puts on grids and cells,
// in Portuguese of Brazil, English and Spanish.

#include "core/records/TextTriple.h"

namespace untSystemInfoTexts {

inline constexpr TTextTriple WAITING{{u"Aguarde, atualizando Lista...", u"Please wait, updating List...", u"Espere, actualizando Lista..."}};
inline constexpr TTextTriple EXTENSION{{u"Ramal", u"Extension", u"Ramal"}};
// The word is the same in the three languages but is still a triple, so it can be used like the
// other column names.
inline constexpr TTextTriple STATUS{{u"Status", u"Status", u"Status"}};
inline constexpr TTextTriple NAME{{u"Nome", u"Name", u"Nombre"}};
inline constexpr TTextTriple TEAM{{u"Equipe", u"Team", u"Equipo"}};
inline constexpr TTextTriple RESPONSIBLE{{u"Responsável", u"Responsible", u"Responsable"}};
inline constexpr TTextTriple VIRTUAL_EXTENSION{{u"Ramal Virtual", u"Virtual Extension", u"Ramal Virtual"}};
inline constexpr TTextTriple DESCRIPTION{{u"Descrição", u"Description", u"Descripción"}};
inline constexpr TTextTriple TYPE{{u"Tipo", u"Type", u"Tipo"}};
inline constexpr TTextTriple QUEUE_CODE{{u"Código da Fila", u"Queue Code", u"Código de Cola"}};
inline constexpr TTextTriple QUEUE_DESCRIPTION{{u"Descrição da Fila", u"Queue Description", u"Descripción de Cola"}};
// This and TRANSFER use the same words as the first two options of the queue filter in the tab's
// text rows; change both places together.
inline constexpr TTextTriple ANSWER{{u"Atender", u"Answer", u"Contestar"}};
inline constexpr TTextTriple TRANSFER{{u"Transferir", u"Transfer", u"Transferir"}};
inline constexpr TTextTriple PRIORITY{{u"Prioridade", u"Priority", u"Prioridad"}};
inline constexpr TTextTriple YES{{u"Sim", u"Yes", u"Sí"}};
inline constexpr TTextTriple NO{{u"Não", u"No", u"No"}};

// The virtual extensions' service types, in the order of the filter's items.
inline constexpr TTextList<10> VIRTUAL_TYPES{{
    {{u"Alta Demanda", u"High Demand", u"Alta Demanada"}},
    {{u"Tocar audio", u"Play Audio", u"Tocar audio"}},
    {{u"Fila", u"Queue", u"Cola"}},
    {{u"Usuário", u"User", u"Usuario"}},
    {{u"Ramal Virtual", u"Virtual Extension", u"Ramal Virtual"}},
    {{u"Correio de Voz", u"Voice Mail", u"Correo de Voz"}},
    {{u"Ura Básica", u"Basic IVR", u"Ura Básica"}},
    {{u"Ura Inteligente", u"Smart IVR", u"Ura Inteligente"}},
    {{u"Número Externo", u"External Number", u"Numero Externo"}},
    {{u"Customizado", u"Custom", u"Personalizado"}},
}};
// Kept apart from VIRTUAL_TYPES, whose valid indexes are 0 to 9. The filter's option for all types
// is number 10, which is past the end of that list.
inline constexpr TTextTriple ALL_TYPES{{u"Todos", u"All", u"Todos"}};

// The read failures, written to the log with the code appended.
inline constexpr TTextTriple MSG_3086{{u"3086 - Erro ao recuperar a Lista de Usuários do Sistema.\rContate o administrador do sistema.\rErrCod.: ", u"3086 - Error retrieving the System Users List.\rContact the system administrator.\rErrCod.: ", u"3086 - Error al recuperar la lista de Usuario del Sistema.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// The text ends in a space after the colon so that the code can be appended directly: code 5 gives
// "ErrCod.: 5". The leading number is the same in each language, which lets a log be searched
// whatever the language in use.
inline constexpr TTextTriple MSG_3087{{u"3087 - Erro ao recuperar a Lista de Ramais Virtuais do Sistema.\rContate o administrador do sistema.\rErrCod.: ", u"3087 - Error retrieving the System Virtual Extensions List.\rContact the system administrator.\rErrCod.: ", u"3087 - Error al recuperar la Lista de Ramales Vistuales del Sistema.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};

} // namespace untSystemInfoTexts
