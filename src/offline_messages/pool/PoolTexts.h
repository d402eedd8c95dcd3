/*
 * Holds the fixed texts that the pool code logs or shows, each as a triple from which TextIn picks
 * by nLanguage. The order inside a triple is Portuguese, English, Spanish, and must be the same in
 * each one. Texts ending in "ErrCod.: " are prefixes: the caller appends the numeric code, so
 * nothing may follow the colon and space.
 */
#pragma once

// Texts of the offline-message stock and its refresh in Portuguese of Brazil, English and Spanish.

#include "core/records/TextTriple.h"

namespace untOfflineMessagePoolTexts {

// Logged from two places: when the refresh thread throws and when the list refresh it delivers
// throws.
inline constexpr TTextTriple MSG_0032{{u"0032 - Erro ao executar a thread de refresh de Mensageria.\rContate o administrador do sistema.",
                                       u"0032 - Error running the offline-message refresh thread.\rContact the system administrator.",
                                       u"0032 - Error al ejecutar la thread de refresh de Mensajería.\rContacte al administrador del sistema."}};
// Completed by WrappedPoolRequest with the code of the failed request.
inline constexpr TTextTriple MSG_3114{{u"3114 - Erro ao solicitar novas Mensagens.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3114 - Error requesting new messages.\rContact the system administrator.\rErrCod.: ",
                                       u"3114 - Error al solicitar nuevos Mensajes.\rContacte al administrador del sistema.\rErrCod.: "}};
// Completed in the same way when withdrawing a request fails.
inline constexpr TTextTriple MSG_3119{{u"3119 - Erro ao cancelar a solicitação de novas Mensagens.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3119 - Error cancelling the request for new messages.\rContact the system administrator.\rErrCod.: ",
                                       u"3119 - Error al cancelar la solicitud de nuevos Mensajes.\rContacte al administrador del sistema.\rErrCod.: "}};

// Goes to the log with the procedure's code, while the agent sees MSG_8040, which carries none.
inline constexpr TTextTriple MSG_3157{{u"3157 - Erro ao excluir as informações de mensageria.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3157 - Error deleting the message.\rContact the system administrator.\rErrCod.: ",
                                       u"3157 - Error al excluir la información de mensajería.\rContacte al administrador del sistema.\rErrCod.: "}};
// Asked before a deletion; any answer but Yes leaves the message alone.
inline constexpr TTextTriple MSG_8038{{u"8038 - Deseja realmente excluir esta Mensagem?",
                                       u"8038 - Delete this message?",
                                       u"8038 - ¿Desea realmente excluir este Mensaje?"}};
// Complete as it stands, shown as a tray balloon and logged as an error.
inline constexpr TTextTriple MSG_8040{{u"8040 - Erro ao excluir a mensagem selecionada.\rContate o administrador do sistema.",
                                       u"8040 - Error deleting the selected message.\rContact the system administrator.",
                                       u"8040 - Error al excluir el mensaje seleccionado.\rContacte al administrador del sistema."}};
inline constexpr TTextTriple HINT_DELETE{{u"Excluir", u"Delete", u"Excluir"}};
inline constexpr TTextTriple HINT_INTEGRATION{{u"Integração", u"Integration", u"Integración"}};

} // namespace untOfflineMessagePoolTexts
