#pragma once

// The notices of the main window's timers. Data only.

#include "core/records/TextTriple.h"

namespace untTranslateTimers {

// Head + seconds + tail.
inline constexpr TTextTriple MSG_6021{{u"6021 - Você tem ", u"6021 - You have ", u"6021 - Usted tiene "}};
inline constexpr TTextTriple MSG_6021_TAIL{{u" segundos para classificar esta ligação!",
                                            u" seconds to classify this call!",
                                            u" segundos para clasificar esta llamada!"}};
inline constexpr TTextTriple MSG_6022{{u"6022 - Chamada classificada automaticamente!",
                                       u"6022 - Call classified automatically!",
                                       u"6022 - ¡Llamada clasificada automáticamente!"}};
inline constexpr TTextTriple MSG_6076{{u"6076 - Chamada classificada automaticamente (Troca de Proxy)!",
                                       u"6076 - Call classified automatically (proxy change)!",
                                       u"6076 - ¡Llamada clasificada automáticamente (Cambio de Proxy)!"}};
inline constexpr TTextTriple MSG_9009{{u"9009 - Chat classificado automaticamente!",
                                       u"9009 - Chat classified automatically!",
                                       u"9009 - ¡Chat clasificado automáticamente!"}};
inline constexpr TTextTriple MSG_6030{
    {u"6030 - O sistema detectou um dispositivo de áudio inválido. Verifique suas Configurações ou Contate o "
     u"administrador do sistema.",
     u"6030 - The system detected an invalid audio device. Check your settings or contact the system administrator.",
     u"6030 - El sistema detectó un dispositivo de audio inválido. Verifique su Configuración o Contacte al "
     u"administrador del sistema."}};
// Head + position + tail.
inline constexpr TTextTriple MSG_9018{{u"9018 - A janela de Chat número ", u"9018 - Chat window number ",
                                       u"9018 - La ventana de Chat número "}};
inline constexpr TTextTriple MSG_9018_TAIL{{u" foi desconectada por inatividade do Cliente.",
                                            u" was disconnected because of the customer's inactivity.",
                                            u" fue desconectada por inactividad del Cliente."}};
inline constexpr TTextTriple MSG_LOGGED_OUT{{u"Você foi deslogado.", u"You have been logged out.",
                                             u"Usted fue desconectado."}};
inline constexpr TTextTriple MSG_WORKTIME_WARNING{
    {u"Você será deslogado pois o tempo máximo de trabalho diário será atingido em breve.",
     u"You will be logged out because the maximum daily work time will soon be reached.",
     u"Usted será desconectado pues el tiempo máximo de trabajo diario será alcanzado en breve."}};
inline constexpr TTextTriple MSG_6028{
    {u"6028 - A duração limite para esta chamada foi atingida, esta chamada será encerrada.",
     u"6028 - The time limit for this call was reached, this call will be ended.",
     u"6028 - La duración límite para esta llamada fue alcanzada, esta llamada será finalizada."}};
inline constexpr TTextTriple MSG_6027{
    {u"6027 - A duração limite para discagem foi atingida, esta chamada será encerrada.",
     u"6027 - The dialling time limit was reached, this call will be ended.",
     u"6027 - La duración límite para marcación fue alcanzada, esta llamada será finalizada."}};
inline constexpr TTextTriple MSG_0044{{u"0044 - Erro ao abrir o Lead automaticamente.\rContate o administrador do sistema.",
                                       u"0044 - Error opening the Lead automatically.\rContact the system administrator.",
                                       u"0044 - Error al abrir el Lead automáticamente.\rContacte al administrador del sistema."}};
inline constexpr TTextTriple CAPTION_HOLD_DURATION{{u"Duração de Hold: ", u"Hold duration: ", u"Duración de Hold: "}};
inline constexpr TTextTriple CAPTION_MUTE_DURATION{{u"Duração de Mute: ", u"Mute duration: ", u"Duración de Mute: "}};

} // namespace untTranslateTimers
