#pragma once

// Texts of the offline-message stock and its refresh in Portuguese of Brazil, English and Spanish.

#include "core/records/TextTriple.h"

namespace untOfflineMessagePoolTexts {

inline constexpr TTextTriple MSG_0032{{u"0032 - Erro ao executar a thread de refresh de Mensageria.\rContate o administrador do sistema.",
                                       u"0032 - Error running the offline-message refresh thread.\rContact the system administrator.",
                                       u"0032 - Error al ejecutar la thread de refresh de Mensajería.\rContacte al administrador del sistema."}};
inline constexpr TTextTriple MSG_3114{{u"3114 - Erro ao solicitar novas Mensagens.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3114 - Error requesting new messages.\rContact the system administrator.\rErrCod.: ",
                                       u"3114 - Error al solicitar nuevos Mensajes.\rContacte al administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3119{{u"3119 - Erro ao cancelar a solicitação de novas Mensagens.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3119 - Error cancelling the request for new messages.\rContact the system administrator.\rErrCod.: ",
                                       u"3119 - Error al cancelar la solicitud de nuevos Mensajes.\rContacte al administrador del sistema.\rErrCod.: "}};

} // namespace untOfflineMessagePoolTexts
