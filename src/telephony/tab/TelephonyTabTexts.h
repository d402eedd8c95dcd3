#pragma once

// Texts of the telephony tab: the line states on the status panel and the
// captions of the call-information box, in Portuguese of Brazil, English and
// Spanish.

#include "core/records/TextTriple.h"

namespace untTelephonyTabTexts {

inline constexpr TTextTriple STATUS_RECONNECTING{{u"Ramal Reconectando", u"Reconnecting Extension", u"Extensión Reconectando"}};
inline constexpr TTextTriple STATUS_REGISTERING{{u"Ramal Reconectando", u"Reconnecting Extension", u"Extensión Reconectando"}};
inline constexpr TTextTriple STATUS_WRAP_UP{{u"Classificando", u"Classifying", u"Clasificando"}};
inline constexpr TTextTriple STATUS_WAITING_HANGUP{{u"Aguardando Desligar", u"Waiting for Hangup", u"Esperando Colgar"}};
inline constexpr TTextTriple STATUS_AVAILABLE{{u"Disponível", u"Available", u"Disponible"}};
inline constexpr TTextTriple STATUS_IN_CALL{{u"Em Atendimento", u"In Service", u"En Atención"}};
inline constexpr TTextTriple STATUS_DIALING{{u"Discando", u"Dialing", u"Marcando"}};
inline constexpr TTextTriple STATUS_DIAL_BUSY{{u"Destino Ocupado", u"Destination Busy", u"Destino Ocupado"}};
inline constexpr TTextTriple STATUS_DIAL_NOANSWER{{u"Destino Não Atende", u"Destination No Answer", u"Destino No Contesta"}};
inline constexpr TTextTriple STATUS_DIAL_ERROR{{u"Falha na Discagem", u"Dialing Failed", u"Falla en la Marcación"}};
inline constexpr TTextTriple STATUS_RINGING{{u"Chamando", u"Ringing", u"Llamando"}};

inline constexpr TTextTriple CALL_INFO_WAITING{{u"Em Espera", u"Waiting", u"En Espera"}};
inline constexpr TTextTriple CALL_INFO_ABANDONED{{u"Abandonadas", u"Abandoned", u"Abandonadas"}};
inline constexpr TTextTriple CALL_INFO_PROTOCOL{{u"Proto.", u"Proto.", u"Proto."}};
inline constexpr TTextTriple CALL_INFO_HISTORY{{u"Hist.", u"Hist.", u"Hist."}};
inline constexpr TTextTriple CALL_INFO_CONTROL{{u"Controle", u"Control", u"Control"}};
inline constexpr TTextTriple CALL_INFO_QUEUE{{u"Fila", u"Queue", u"Cola"}};
inline constexpr TTextTriple CALL_INFO_START{{u"Início", u"Start", u"Inicio"}};
inline constexpr TTextTriple CALL_INFO_DURATION{{u"Duração", u"Duration", u"Duración"}};

// The number box at rest; the English slot is empty, so the box stays blank.
inline constexpr TTextTriple NUMBER_PROMPT{{u"Digite o número de destino", u"Type the destination number", u"Escriba el numero de destino"}};

// Hints of the save and remove images of the lead phone rows.
inline constexpr TTextTriple HINT_LEAD_PHONE_SAVE{{u"Salvar", u"Save", u"Guardar"}};
inline constexpr TTextTriple HINT_LEAD_PHONE_REMOVE{{u"Excluir", u"Remove", u"Eliminar"}};

// The line choice of the swapped transfer: its title, and talk to every line at once.
inline constexpr TTextTriple LINE_CHOICE_TITLE{{u"Falar com a Linha:", u"Talk to Line:", u"Hablar con la Línea:"}};
inline constexpr TTextTriple LINE_CHOICE_ALL{{u"Todas", u"All", u"Todas"}};

} // namespace untTelephonyTabTexts
