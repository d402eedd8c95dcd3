#pragma once

// The texts of the pause control: its numbered messages, the hints of the two
// pause images, the caption pieces of the main window, the login pause's name
// and the selector's placeholder. Data only; every message has an English
// text of its own.

#include "core/records/TextTriple.h"

namespace untTranslatePause {

inline constexpr TTextTriple MSG_1001{{u"1001 - Favor selecionar o tipo de pausa.", u"1001 - Please choose the pause type.",
                                       u"1001 - Por favor elija el tipo de pausa."}};
inline constexpr TTextTriple MSG_1002{{u"1002 - Favor selecionar uma Pausa diferente da atual.", u"1002 - Please select a Pause other than the current one.",
                                       u"1002 - Por favor seleccione una Pausa diversa de la actual."}};
// Count limit: head + name + after-name + limit + after-limit + count + tail.
inline constexpr TTextTriple MSG_1003{{u"1003 - Quantidade de Pausa ", u"1003 - Pause count ",
                                       u"1003 - Cantidad de Pausa "}};
inline constexpr TTextTriple MSG_1003_AFTER_NAME{{u" excedida.\rLiberadas: ", u" exceeded.\rFree to use: ",
                                                  u" excedida.\rLiberadas: "}};
inline constexpr TTextTriple MSG_1003_AFTER_LIMIT{{u"\rEfetuadas: ", u"\rPerformed: ", u"\rHechas: "}};
inline constexpr TTextTriple MSG_1003_TAIL{{u"\r\rFavor selecionar uma Pausa diferente.", u"\r\rPlease select another Pause.",
                                            u"\r\rPor favor seleccione una Pausa diversa."}};
// Minimum time: the message + the minimum as "hh:nn:ss".
inline constexpr TTextTriple MSG_1004{{u"1004 - Pausa em andamento.\rÉ necessário aguardar o tempo mínimo de:\r",
                                       u"1004 - Pause in progress.\rYou need to wait a minimum time of:\r",
                                       u"1004 - Pausa en curso.\rEs necesario esperar el tiempo mínimo de:\r"}};
inline constexpr TTextTriple MSG_1007{{
    u"1007 - Pausa não encontrada no sistema.\rContate o administrador do sistema.", u"1007 - Pause not found in the system.\rContact the system administrator.",
    u"1007 - Pausa no encontrada en el sistema.\rPóngase en contacto con el administrador del sistema."}};
// Logged with the call's arguments appended.
inline constexpr TTextTriple MSG_1011{{
    u"1011 - Pausa não encontrada no sistema.\rContate o administrador do sistema e informe: ", u"1011 - Pause not found in the system.\rContact the system administrator and report: ",
    u"1011 - Pausa no encontrada en el sistema.\rPóngase en contacto con el administrador del sistema e informe: "}};
// Total limit: head + name + after-name + limit + after-limit + used + tail.
inline constexpr TTextTriple MSG_1013{{u"1013 - Duração máxima de Pausa ", u"1013 - Maximum duration of Pause ",
                                       u"1013 - Duración máxima de Pausa"}};
inline constexpr TTextTriple MSG_1013_AFTER_NAME{{u" excedida.\rDuração Máxima: ", u" exceeded.\rMaximum Duration: ",
                                                  u" excedida.\rDuración Máxima: "}};
inline constexpr TTextTriple MSG_1013_AFTER_LIMIT{{u"\rTotal utilizado: ", u"\rTotal used: ", u"\rTotal utilizado: "}};
inline constexpr TTextTriple MSG_1013_TAIL{{u"\r\rFavor selecionar uma Pausa diferente.", u"\r\rPlease select another Pause.",
                                            u"\r\rPor favor eligir una Pausa diversa."}};

inline constexpr TTextTriple HINT_PAUSE{{u"Entrar em Pausa", u"Pause", u"Entrar en Pausa"}};
inline constexpr TTextTriple HINT_UNPAUSE{{u"Sair de Pausa", u"UnPause", u"Salir de Pausa"}};
inline constexpr TTextTriple HINT_CHANGE_PAUSE{{u"Trocar de Pausa", u"Change Pause", u"Cambiar de Pausa"}};
inline constexpr TTextTriple HINT_CONFIRM_CHANGE{{u"Alterar Minha Pausa Atual", u"Change My Current Pause",
                                                  u"Alterar Mi Pausa Actual"}};
inline constexpr TTextTriple HINT_CANCEL_CHANGE{{u"Cancelar Troca de Pausa", u"Cancel Change Pause",
                                                 u"Cancelar Cambio de Pausa"}};

// Caption while paused: title + this + name.
inline constexpr TTextTriple CAPTION_PAUSED{{u" - Em Pausa ", u" - Paused ", u" -En Pausa "}};
// Caption while a pause is scheduled: title + this + name + the tail.
inline constexpr TTextTriple CAPTION_SCHEDULED{{u" - Pausa ", u" - Pause ", u" - Pausa "}};
inline constexpr TTextTriple CAPTION_SCHEDULED_TAIL{{u" Agendada", u" Scheduled ", u" Programada "}};

// The login pause's name in the selector.
inline constexpr TTextTriple LOGIN_PAUSE{{u"Login", u"Login", u"Iniciar sesión"}};
inline constexpr TTextTriple PLACEHOLDER{{u"-- Selecione --", u"-- Select --", u"-- Seleccione --"}};

// The one-second timer's notices.
// A scheduled pause that could not be taken: the text + the pause's name + the tail.
inline constexpr TTextTriple MSG_0033{{u"0033 - Erro ao executar a Pausa Agendada: ",
                                       u"0033 - Error executing the Scheduled Pause: ",
                                       u"0033 - Error al ejecutar la Pausa Programada: "}};
inline constexpr TTextTriple MSG_0033_TAIL{{u".\rContate o administrador do sistema.", u".\rContact the system administrator.",
                                            u".\rPóngase en contacto con el administrador del sistema."}};
inline constexpr TTextTriple MSG_3170{{u"3170 - Atenção, seu tempo de pausa esgotou, você ja encontra-se disponível.",
                                       u"3170 - Attention, your pause time is over, you are now available.",
                                       u"3170 - Atención, su tiempo de pausa se agotó, ya se encuentra disponible."}};

} // namespace untTranslatePause
