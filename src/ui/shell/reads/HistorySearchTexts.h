/*
 * Holds the message texts as compile-time constants, each with its entries in the order
 * Portuguese, English, Spanish; a new text must keep that order. The number opening a message
 * matches the constant's name and is the same in all three languages. Messages 3146 to 3151 are
 * complete as they stand, while 3155 is split into pieces that are joined around a field name and
 * its values.
 */
#pragma once

// Refusals of a service-history search, the same in the telephony tab's
// customer history and the history tab's call history, in Portuguese of
// Brazil, English and Spanish.

#include "core/records/TextTriple.h"

namespace untHistorySearchTexts {

inline constexpr TTextTriple MSG_3146{{u"3146 - Não é possível adicionar mais filtros, remova algum filtro e tente novamente.", u"3146 - No more filters can be added; remove a filter and try again.", u"3146 - No es posible adicionar más filtros, quite algún filtro y intente nuevamente."}};
// Worded for a start after the end only: a search of a single day, with both dates equal, is not
// what this text describes.
inline constexpr TTextTriple MSG_3147{{u"3147 - A Data de Início não pode ser maior que a Data de Término, altere uma das datas do filtro e tente novamente.", u"3147 - The Start Date cannot be later than the End Date; change one of the filter's dates and try again.", u"3147 - La Fecha de Início no puede ser más grande que la Fecha de Término, cambie una de las fechas del filtro y intente de nuevo."}};
// The 90 days are written into all three sentences, so a change of the permitted interval has to
// be made in each language here too.
inline constexpr TTextTriple MSG_3148{{u"3148 - O intervalo entre a Data de Início e a Data de Término não pode ser superior a 90 dias, altere uma das datas do filtro e tente novamente.", u"3148 - The Start Date and the End Date cannot be more than 90 days apart; change one of the filter's dates and try again.", u"3148 - El intervalo entre la Fecha de Início y la Fecha de Término no puede ser superior a 90 días, cambie una de las fechas del filtro y intente de nuevo."}};
inline constexpr TTextTriple MSG_3149{{u"3149 - A data selecionada não é uma data válida, altere uma das datas do filtro e tente novamente.", u"3149 - The selected date is not a valid date; change one of the filter's dates and try again.", u"3149 - La fecha seleccionada no es una fecha válida, cambie una de las fatas del filtro y intente nuevamente."}};
inline constexpr TTextTriple MSG_3150{{u"3150 - Existem filtros não selecionados, selecione um filtro e tente novamente.", u"3150 - Some filters are not selected; select a filter and try again.", u"3150 - Hay filtros no seleccionados, seleccione un filtro y intente de nuevo."}};
inline constexpr TTextTriple MSG_3151{{u"3151 - Existem filtros iguais, selecione um filtro diferente e tente novamente.", u"3151 - Two filters are the same; select a different filter and try again.", u"3151 - Hay filtros iguales, seleccione un filtro diverso y intente de nuevo."}};
// 3155 is put together: lead-in, the field, the values' lead-in, the values,
// the last two joined by the "or".
inline constexpr TTextTriple MSG_3155{{u"3155 - Para filtrar por ", u"3155 - To filter by ", u"3155 - Para filtrar por "}};
// The spaces at both ends belong to the text, since the pieces are joined without adding any. With
// the field Status and the values A and B, the English result is "3155 - To filter by Status type
// only the values: A or B".
inline constexpr TTextTriple MSG_3155_VALUES{{u" digite apenas os valores: ", u" type only the values: ", u" tecle solamente los valores: "}};
inline constexpr TTextTriple MSG_3155_OR{{u" ou ", u" or ", u" o "}};

} // namespace untHistorySearchTexts
