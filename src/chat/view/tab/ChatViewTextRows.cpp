/*
 * Supplies the fixed wording of a chat position's view in Portuguese, English and Spanish. One
 * constant table pairs a control role with the property that carries its text and with the three
 * translations, and a single accessor hands out the whole table. The roles carry no position
 * number, so the same rows serve every position. Wording that changes while a chat runs, such as
 * the pair for starting and ending a chat, stays out of the table and lives with the other chat
 * view texts. Nothing here keeps state, so the accessor can be called at any time and in any
 * order.
 */
#include "chat/view/tab/ChatViewTextRows.h"

#include "chat/calls/ChatCallTexts.h"
#include "chat/view/tab/ChatViewTexts.h"
#include "ui/shell/navigation/NavigationTexts.h"

namespace {

using P = TTextProperty;

// Each row is matched by its role string, so renaming a control in the view means renaming it here
// too; the compiler cannot notice a mismatch. The three texts stand in the order Portuguese,
// English, Spanish, as in "Nome", "Name", "Nombre", and swapping two of them would show the wrong
// language without any error. Pictures carry a Hint, the number box a Prompt, and labels, buttons
// and the check box a Caption. The exception is lblChatViewInfoAnswerDuration, a label with a
// Hint, which repeats the text of the picture of the same name so that both explain the waiting
// time alike.
constexpr TWindowTextRow rows[] = {
    {"imgChatViewDND", P::Hint, {{u"DND (Não Perturbe)", u"DND (Do Not Disturb)", u"DND (No Molestar)"}}},
    {"imgChatViewCopyInfo", P::Hint, {{u"Copiar Informações", u"Copy Informations", u"Copiar Informaciones"}}},
    {"imgChatViewOpenURL", P::Hint, {{u"Rastrear Link (URL)", u"Open Link (URL)", u"Rastrear Enlace (URL)"}}},
    {"imgChatViewHold", P::Hint, {{u"Colocar em Espera", u"Put on Hold", u"Poner en Espera"}}},
    {"imgChatViewTransfer", P::Hint, {{u"Transferir Chat", u"Transfer Chat", u"Transferir Chat"}}},
    {"imgChatViewRoute", P::Hint, {{u"Seleção do Motor do Chat", u"Chat Engine Selection", u"Selección del Motor del Chat"}}},
    {"cboChatViewNumber", P::Prompt, untChatCallTexts::NUMBER_PROMPT},
    {"imgChatViewDialPad", P::Hint, {{u"Teclado de Chat Ativo", u"Outgoing Chat Keypad", u"Teclado de Chat Activo"}}},
    {"imgChatViewMain", P::Hint, {{u"Web Chat", u"Web Chat", u"Web Chat"}}},
    {"imgChatViewHistory", P::Hint, {{u"Visão 360", u"360 Vision", u"Visión 360"}}},
    {"imgChatViewBrowser", P::Hint, {{u"Navegador", u"Browser", u"Navegador"}}},
    {"imgChatViewInfoAnswerDuration", P::Hint,
     {{u"Tempo de espera na fila", u"Time waited in the queue", u"Tiempo de espera en la cola"}}},
    {"lblChatViewInfoAnswerDuration", P::Hint,
     {{u"Tempo de espera na fila", u"Time waited in the queue", u"Tiempo de espera en la cola"}}},
    {"lblChatViewInfoProtocolDesc", P::Caption, {{u"Protocolo", u"Protocol", u"Protocolo"}}},
    {"lblChatViewInfoNameDesc", P::Caption, {{u"Nome", u"Name", u"Nombre"}}},
    {"lblChatViewInfoEMailDesc", P::Caption, {{u"E-mail", u"E-mail", u"E-mail"}}},
    {"lblChatViewInfoPhoneDesc", P::Caption, {{u"Telefone", u"Telephone", u"Teléfono"}}},
    {"imgChatViewInfoPhoneExecute", P::Hint, {{u"Discar", u"Dial", u"Marcar"}}},
    {"lblChatViewInfoQueueDesc", P::Caption, {{u"Assunto", u"Subject", u"Asunto"}}},
    {"lblChatViewInfoStartDesc", P::Caption, {{u"Início", u"Start", u"Inicio"}}},
    {"lblChatViewInfoDurationDesc", P::Caption, {{u"Duração", u"Duration", u"Duración"}}},
    {"lblChatViewClassification", P::Caption, {{u"Classificação", u"Classification", u"Clasificación"}}},
    {"lblChatViewClassClassificationDesc", P::Caption, {{u"Classificação", u"Classification", u"Clasificación"}}},
    {"lblChatViewClassSubClassificationDesc", P::Caption, {{u"Sub Classificação", u"Sub Classification", u"Sub Clasificación"}}},
    {"lblChatViewClassScheduleDesc", P::Caption, {{u"Agendamento", u"Schedule", u"Agendamiento"}}},
    {"lblChatViewClassScheduleDateDesc", P::Caption, {{u"Data", u"Date", u"Fecha"}}},
    {"lblChatViewClassScheduleTimeDesc", P::Caption, {{u"Hora", u"Hour", u"Hora"}}},
    {"lblChatViewClassObservationDesc", P::Caption, {{u"Observações", u"Observations", u"Observaciones"}}},
    {"cmdChatViewClassSave", P::Caption, {{u"Finalizar", u"Finish", u"Finalizar"}}},
    {"imgChatViewInfoMainIconWebChat", P::Hint, {{u"WEB CHAT", u"WEB CHAT", u"WEB CHAT"}}},
    {"imgChatViewInfoMainIconFacebook", P::Hint, {{u"FACEBOOK", u"FACEBOOK", u"FACEBOOK"}}},
    {"imgChatViewInfoMainIconTelegram", P::Hint, {{u"TELEGRAM", u"TELEGRAM", u"TELEGRAM"}}},
    {"imgChatViewInfoMainIconWhatsApp", P::Hint, {{u"WHATSAPP", u"WHATSAPP", u"WHATSAPP"}}},
    {"imgChatViewMainContact", P::Hint, untChatViewTexts::CONTACT_HINT},
    {"imgChatViewMainLead", P::Hint, untChatViewTexts::LEAD_HINT},
    {"imgChatViewMainIntegrator", P::Hint, {{u"Integrador", u"Integrator", u"Integrador"}}},
    {"lblChatViewMainChat", P::Caption, {{u"Chat", u"Chat", u"Chat"}}},
    {"lblChatViewMainInfo", P::Caption, {{u"Dados Principais", u"Main Data", u"Datos Principales"}}},
    {"lblChatViewMainCustom", P::Caption, {{u"Dados Complementares", u"Additional Data", u"Datos Complementarios"}}},
    {"lblChatViewGroupResponseDesc", P::Caption, {{u"Grupo de Resp.", u"Reply Group", u"Grupo de Resp."}}},
    {"lblChatViewDefaultResponseDesc", P::Caption, {{u"Respostas", u"Replies", u"Respuestas"}}},
    {"imgChatViewAttachFile", P::Hint, {{u"Anexar Arquivo", u"Attach File", u"Adjuntar Archivo"}}},
    {"chkChatViewAutoScroll", P::Caption, {{u"Auto Scroll", u"Auto Scroll", u"Auto Scroll"}}},
    {"cmdChatViewSendMsg", P::Caption, {{u"Enviar", u"Send", u"Enviar"}}},
    {"lblChatViewAdditionalTitle", P::Caption, {{u"DADOS ADICIONAIS DO CLIENTE", u"CUSTOM INFO", u"DATOS ADICIONALES DEL CLIENTE"}}},
    {"cmdChatViewAdditionalFieldEdit", P::Caption, {{u"Editar", u"Edit", u"Editar"}}},
    {"cmdChatViewAdditionalFieldSave", P::Caption, {{u"Salvar", u"Save", u"Guardar"}}},
    {"cmdChatViewAdditionalFieldCancel", P::Caption, {{u"Cancelar", u"Cancel", u"Cancelar"}}},
    {"lblChatViewInfoHistoryTitle", P::Caption, {{u"VISÃO 360", u"360 VISION", u"VISIÓN 360"}}},
    {"lblChatViewInfoHistoryServiceIndicatorTotalDesc", P::Caption, {{u"Total", u"Total", u"Total"}}},
    {"lblChatViewInfoHistoryServiceIndicatorCallDesc", P::Caption, {{u"Telefonia", u"Telephony", u"Telefonía"}}},
    {"lblChatViewInfoHistoryServiceIndicatorChatDesc", P::Caption, {{u"Chat", u"Chat", u"Chat"}}},
    {"lblChatViewInfoHistoryServiceIndicatorOfflineMessageDesc", P::Caption, {{u"Mensageria", u"Messaging", u"Mensajería"}}},
    {"lblChatViewInfoHistoryTimeline", P::Caption, {{u"Timeline", u"Timeline", u"Cronología"}}},
    {"lblChatViewInfoHistoryCall", P::Caption, {{u"Telefonia", u"Telephony", u"Telefonía"}}},
    {"lblChatViewInfoHistoryChat", P::Caption, {{u"Chat", u"Chat", u"Chat"}}},
    {"lblChatViewInfoHistoryOfflineMessage", P::Caption, {{u"Mensageria", u"Messaging", u"Mensajería"}}},
    {"lblChatViewInfoHistoryTimelineCollapsedDesc", P::Caption, {{u"Navegação", u"Navigation", u"Navegación"}}},
    {"lblChatViewInfoHistoryDataCollapsedDesc", P::Caption, {{u"Chat", u"Chat", u"Chat"}}},
    {"lblChatViewInfoHistoryDataConversation", P::Caption, {{u"Chat", u"Chat", u"Chat"}}},
    {"lblChatViewInfoHistoryDataInfo", P::Caption, {{u"Dados", u"Data", u"Datos"}}},
    {"imgChatViewBrowserExtended", P::Hint, untTranslateNavigation::HINT_MAXIMIZE},
    {"lblChatViewBrowserRestore", P::Caption, untTranslateNavigation::CAPTION_RESTORE_BROWSER},
};

} // namespace

// Returns the complete table rather than looking up one control, so the caller does the matching
// by role and adds the position. For position 3 the role "lblChatViewInfoNameDesc" stands for the
// control "lblChatViewInfoNameDesc3". The function takes no position or language, which means the
// result is the same for each call.
TWindowTextRows ChatViewTextRows()
{
    // The table is a namespace-level constant and lives as long as the program, so a result that
    // refers to the rows stays valid after the return. Moving the array into the function as an
    // ordinary local would take that guarantee away.
    return rows;
}
