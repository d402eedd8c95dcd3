/*
 * Holds the numbered error texts, 1026 for the web hook report and 1027 to 1031 for the queue
 * counter request, as inline constants that all including files share.
 */
#pragma once

#include <QString>

// Log lines of the background web requests (written in the log's language,
// not the agent's).
namespace WebServiceLogTexts {

// A lone "\r" separates the sentences of the text, with no "\n" beside it.
inline const QString sWebhookFailed =
    QStringLiteral("1026 - Erro ao executar thread de SIP State Machine para o Web Service.\r"
                   "Contate o administrador do sistema.");
// 1027 marks a request that failed, 1028 an answer that came but could not be processed.
inline const QString sGenericInfoRequestFailed =
    QStringLiteral("1027 - Erro ao executar thread de Get Generic Info para o Web Service.\r"
                   "Contate o administrador do sistema.");
// The accented letters come out right only when this source is compiled as UTF-8.
inline const QString sGenericInfoUnreadable =
    QStringLiteral("1028 - Erro ao processar as informações da thread de Get Generic Info para o Web Service.\r"
                   "Contate o administrador do sistema.");
inline const QString sGenericInfoNotApplied =
    QStringLiteral("1029 - Erro ao atualizar as informações para a thread de Get Generic Info (WS).\r"
                   "Contate o administrador do sistema.");
inline const QString sGenericInfoNotEvaluated =
    QStringLiteral("1030 - Erro ao tratar as informações para a thread de Get Generic Info (WS).\r"
                   "Contate o administrador do sistema.");
// Followed by the answer's code.
inline const QString sGenericInfoRefused =
    QStringLiteral("1031 - Erro ao validar a resposta do WS Get Generic Info.\r"
                   "Contate o administrador do sistema.\rRetorno: ");

} // namespace WebServiceLogTexts
