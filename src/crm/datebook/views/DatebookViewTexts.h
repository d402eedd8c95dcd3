#pragma once

// Captions of the datebook's month, day and report views and of its tab, in
// Portuguese of Brazil, English and Spanish. Every caption an agent reads in
// the views has an English text; the messages' English texts hold the code.

#include "core/records/TextTriple.h"

namespace untDatebookViewTexts {

inline constexpr TTextTriple CAP_ACTIVE{{u"Ativo", u"Active", u"Activo"}};
inline constexpr TTextTriple CAP_INACTIVE{{u"Concluído", u"Completed", u"Concluido"}};
inline constexpr TTextTriple CAP_ANTICIPATED{{u"Antecipado", u"Anticipated", u"Anticipado"}};
inline constexpr TTextTriple CAP_CANCELED{{u"Cancelado", u"Cancelled", u"Cancelado"}};
inline constexpr TTextTriple CAP_PRIVATE{{u"*** Privado ***", u"*** Private ***", u"*** Privado ***"}};
inline constexpr TTextTriple CAP_NO_SUBJECT{{u"(Sem Assunto)", u"(No Subject)", u"(Sin Asunto)"}};
inline constexpr TTextTriple CAP_PLACE{{u"Local", u"Place", u"Lugar"}};
inline constexpr TTextTriple CAP_NOTES{{u"Anotação", u"Notes", u"Anotación"}};
inline constexpr TTextTriple CAP_STATUS{{u"Status", u"Status", u"Status"}};
inline constexpr TTextTriple CAP_MORE{{u"... e mais ", u"... plus ", u"... y más "}};

// The tab's title, "<title> - <view>": an English title is given so that it
// never reads a bare " - ".
inline constexpr TTextTriple CAP_TITLE{{u"AGENDA", u"DATEBOOK", u"PROGRAMACIÓN"}};
inline constexpr TTextTriple CAP_VIEW_MONTH{{u"Visualizar Mês", u"View Month", u"Visualizar Mes"}};
inline constexpr TTextTriple CAP_VIEW_DAY{{u"Visualizar Dia", u"View Day", u"Visualizar Día"}};
inline constexpr TTextTriple CAP_VIEW_REPORT{{u"Visualizar Relatório (Ativos)", u"View Report (Active)",
                                              u"Visualizar Informe (Activo)"}};

inline constexpr TTextTriple MSG_7072{{u"7072 - Deseja cancelar todos os compromissos antigos vencidos?", u"7072 - Do you want to cancel all old overdue appointments?",
                                       u"7072 - ¿Quieres cancelar todos los compromisos antiguos vencidos?"}};
inline constexpr TTextTriple MSG_0023{
    {u"0023 - Erro ao acessar as informações dos Compromissos.\rContate o administrador do sistema.", u"0023 - Error accessing the Appointments information.\rContact the system administrator.",
     u"0023 - Error al acceder las informaciones de los Compromisos.\rPóngase en contacto con el administrador del sistema."}};

// Week-day headers of the month grid, Sunday first.
inline constexpr TTextTriple WEEK_DAYS[7] = {
    {{u"DOMINGO", u"SUNDAY", u"DOMINGO"}},
    {{u"SEGUNDA-FEIRA", u"MONDAY", u"LUNES"}},
    {{u"TERÇA-FEIRA", u"TUESDAY", u"MARTES"}},
    {{u"QUARTA-FEIRA", u"WEDNESDAY", u"MIÉRCOLES"}},
    {{u"QUINTA-FEIRA", u"THURSDAY", u"JUEVES"}},
    {{u"SEXTA-FEIRA", u"FRIDAY", u"VIERNES"}},
    {{u"SÁBADO", u"SATURDAY", u"SÁBADO"}},
};

} // namespace untDatebookViewTexts
