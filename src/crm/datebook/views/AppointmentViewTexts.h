/*
 * Fixes the wording of the appointment view as compile-time constants. A constant is a triple
 * whose positions stand for the languages: Portuguese first, English second, Spanish third, so the
 * language is chosen where a text is used and nothing here depends on the current one. Single
 * triples serve titles, captions, hints and messages, while arrays of triples serve sets of
 * choices, where the position in the array identifies the choice. Messages open with a four-digit
 * number that is the same in the three languages, and those ending in "ErrCod.: " are left open
 * for a value to follow.
 */
#pragma once

// Captions, hints and messages of the appointment view, in Portuguese of
// Brazil, English and Spanish. Every caption, hint and choice has an English
// text; a message whose English text is its code alone holds the code and " - ".

#include "core/records/TextTriple.h"

namespace untAppointmentViewTexts {

using T = TTextTriple;

// The titles are stored in capitals, accents included, so they need no case conversion when shown.
// A new title should be typed the same way in the three languages.
inline constexpr T TITLE_INSERT{{u"ADICIONAR COMPROMISSO", u"ADD APPOINTMENT", u"AÑADIR COMPROMISO"}};
inline constexpr T TITLE_UPDATE{{u"EDITAR COMPROMISSO", u"EDIT APPOINTMENT", u"EDITAR COMPROMISO"}};
inline constexpr T STATE_DESC{{u"Status do Compromisso", u"Appointment Status", u"Status del Compromisso"}};
// The position is the only link between a state and its caption: 0 is active, 1 completed, 2
// cancelled and 3 anticipated. Reordering the rows would relabel appointments without any compile
// error, and a fifth state needs a larger array bound as well as a new row.
inline constexpr T STATES[4] = {{{u"Ativo", u"Active", u"Activo"}},
                                {{u"Concluído", u"Completed", u"Concluido"}},
                                {{u"Cancelado", u"Cancelled", u"Cancelado"}},
                                {{u"Antecipado", u"Anticipated", u"Anticipado"}}};

inline constexpr T MAIN_TITLE{{u"INFORMAÇÕES", u"INFORMATION", u"INFORMACIONES"}};
inline constexpr T CREATED_BY{{u"Criado por", u"Created by", u"Criado por"}};
inline constexpr T AGENT{{u"Usuário", u"User", u"Usuario"}};
inline constexpr T SUBJECT{{u"Assunto", u"Subject", u"Asunto"}};
// Shortened in the three languages, unlike the neighbouring captions, and it names the choice
// whose two values are PUBLIC and PRIVATE below.
inline constexpr T PUBLIC_PRIVATE{{u"Tipo do Compr.", u"Appt. Type", u"Tipo del Compr."}};
inline constexpr T PUBLIC{{u"Público", u"Public", u"Público"}};
inline constexpr T PRIVATE{{u"Privado", u"Private", u"Privado"}};
inline constexpr T PLACE{{u"Local", u"Place", u"Lugar"}};
inline constexpr T CONTACT{{u"Contato", u"Contact", u"Contacto"}};
inline constexpr T LEAD{{u"Lead", u"Lead", u"Lead"}};
inline constexpr T DATE{{u"Data", u"Date", u"Fecha"}};
// Caption of the all-day choice. An appointment of this kind has no use for the start and end
// times captioned by the next two texts.
inline constexpr T ALL_DAY{{u"O dia inteiro", u"All day", u"Todo el día"}};
inline constexpr T HOUR_START{{u"Hora de Início", u"Start Time", u"Hora de Inicio"}};
inline constexpr T HOUR_END{{u"Hora de Término", u"End Time", u"Hora de Finalización"}};
inline constexpr T NOTIFY{{u"Habilitar Alerta", u"Enable Alert", u"Habilitar Alerta"}};
inline constexpr T AUTO_EXEC{{u"Auto Execução", u"Auto Execution", u"Auto Ejecución"}};
inline constexpr T NOTES_TITLE{{u"ANOTAÇÕES", u"NOTES", u"ANOTACIONES"}};
// A notice rather than a note: the asterisks on both sides set it apart from text an agent could
// have typed under NOTES_TITLE.
inline constexpr T PRIVATE_NOTES{{u"*** Conteúdo Privado ***", u"*** Private Content ***", u"*** Contenido Privado ***"}};

// This hint and the next belong to the two steps of one change: first the contact method is opened
// for alteration, then the new one is confirmed. They have to stay distinct, since they tell the
// agent which step comes next.
inline constexpr T HINT_TYPE_EDIT{{u"Alterar forma de contato", u"Change the contact method", u"Alterar forma de contato"}};
inline constexpr T HINT_TYPE_CONFIRM{
    {u"Confirmar alteração da forma de contato", u"Confirm the contact method change", u"Confirmar alteração da forma de contato"}};
inline constexpr T HINT_EXECUTE{{u"Executar ação", u"Run the action", u"Executar ação"}};
inline constexpr T HINT_BACK{{u"Voltar para lista de Compromissos", u"Back to the Appointments list", u"Volver para lista de Compromisos"}};
inline constexpr T HINT_VIEW{{u"Visualizar Compromisso ", u"View Appointment ", u"Visualizar Compromiso"}};
// Save, cancel, new appointment, cancel appointment, mark as completed, reopen.
inline constexpr T ACTION_HINTS[6] = {{{u"Salvar alterações", u"Save changes", u"Salvar alterciones"}},
                                      {{u"Cancelar alterações", u"Cancel changes", u"Cancelar alteraciones"}},
                                      {{u"Criar Novo Compromisso", u"Create New Appointment", u"Crear Nuevo Compromiso"}},
                                      {{u"Cancelar este Compromisso", u"Cancel this Appointment", u"Cancelar este Compromiso"}},
                                      {{u"Marcar Compromisso como Concluído", u"Mark Appointment as Completed", u"Marcar Compromiso como Concluido"}},
                                      {{u"Reabrir Compromisso Cancelado", u"Reopen Cancelled Appointment", u"Reabrir Compromiso Cancelado"}}};

// The contact methods, found by position: 0 is personal, 1 a call, 2 an e-mail, 3 a conference and
// 4 a message. New methods belong at the end, so that the existing positions keep their meaning.
inline constexpr T TYPES[5] = {{{u"Pessoal", u"Personal", u"Personal"}},
                               {{u"Telefone", u"Call", u"Teléfono"}},
                               {{u"E-Mail", u"E-Mail", u"E-Mail"}},
                               {{u"Conferência", u"Conference", u"Conferencia"}},
                               {{u"Mensagem", u"Message", u"Mensaje"}}};

// The alert choices in ascending order, with "None" at position 0. The steps are uneven, so a
// position can't be turned into a duration by one formula: 30 minutes is position 4, 1 hour is 5,
// 12 hours is 16, 18 hours is 17, 1 day is 18 and 2 weeks is 23. Code that needs the duration must
// map each position, and inserting a row shifts the meaning of those after it.
inline constexpr T NOTIFY_TIMES[24] = {
    {{u"Nenhum", u"None", u"Ningun"}},      {{u"5 minutos", u"5 minutes", u"5 minutos"}}, {{u"10 minutos", u"10 minutes", u"10 minutos"}},
    {{u"15 minutos", u"15 minutes", u"15 minutos"}}, {{u"30 minutos", u"30 minutes", u"30 minutos"}}, {{u"1 hora", u"1 hour", u"1 hora"}},
    {{u"2 horas", u"2 hours", u"2 horas"}},    {{u"3 horas", u"3 hours", u"3 horas"}},     {{u"4 horas", u"4 hours", u"4 horas"}},
    {{u"5 horas", u"5 hours", u"5 horas"}},    {{u"6 horas", u"6 hours", u"6 horas"}},     {{u"7 horas", u"7 hours", u"7 horas"}},
    {{u"8 horas", u"8 hours", u"8 horas"}},    {{u"9 horas", u"9 hours", u"9 horas"}},     {{u"10 horas", u"10 hours", u"10 horas"}},
    {{u"11 horas", u"11 hours", u"11 horas"}},  {{u"12 horas", u"12 hours", u"12 horas"}},   {{u"18 horas", u"18 hours", u"18 horas"}},
    {{u"1 dia", u"1 day", u"1 día"}},        {{u"2 dias", u"2 days", u"2 días"}},       {{u"3 dias", u"3 days", u"3 días"}},
    {{u"4 dias", u"4 days", u"4 días"}},      {{u"1 semana", u"1 week", u"1 semana"}},   {{u"2 semanas", u"2 weeks", u"2 semanas"}}};

// The \r inside a message is a bare carriage return that parts the cause from the advice to call
// the administrator. It stands at the same place in the three languages, so the message has the
// same layout in each.
inline constexpr T MSG_0024{
    {u"0024 - Erro ao setar as informações dos Compromissos.\rContate o administrador do sistema.", u"0024 - Error setting the Appointments information.\rContact the system administrator.",
     u"0024 - Error al establecer las informaciones de los Compromisos.\rPóngase en contacto con el administrador del sistema."}};
// Refusal of a new appointment whose fields are not filled in properly. Most refusals come in
// pairs, one number for inserting and another for updating, so the number alone tells which
// operation was stopped; 3027 is the partner of this one.
inline constexpr T MSG_3023{{u"3023 - Não foi possível inserir o Compromisso, é necessário preencher os campos corretamente.",
                             u"3023 - Could not insert the Appointment, the fields must be filled in correctly.",
                             u"3023 - No fue posible insertar el Compromiso, es necesario llenar los campos correctamente."}};
inline constexpr T MSG_3027{{u"3027 - Não foi possível atualizar o Compromisso, é necessário preencher os campos corretamente.",
                             u"3027 - Could not update the Appointment, the fields must be filled in correctly.",
                             u"3027 - No fue posible actualizar el Compromiso, es necesario llenar los campos correctamente."}};
// The shortest duration accepted is one minute: 09:00 to 09:01 meets the rule, while 09:00 to
// 09:00 does not. 3031 states the same limit for an update, so a change of the limit must reach
// both texts.
inline constexpr T MSG_3030{
    {u"3030 - Não foi possível inserir o Compromisso, o compromisso deve ter ao menos 1 minuto de duração.", u"3030 - Could not insert the Appointment, the appointment must last at least 1 minute.",
     u"3030 - No fue posible insertar el Compromiso, el compromiso debe tener por lo menos 1 minuto de duración."}};
inline constexpr T MSG_3031{
    {u"3031 - Não foi possível atualizar o Compromisso, o compromisso deve ter ao menos 1 minuto de duração.", u"3031 - Could not update the Appointment, the appointment must last at least 1 minute.",
     u"3031 - No fue posible actualizar el Compromiso, el compromiso debe tener por lo menos 1 minuto de duración."}};
// Names the subject as the missing field, where 3023 speaks of the fields in general. 3062 is its
// partner for an update.
inline constexpr T MSG_3061{
    {u"3061 - Não foi possível inserir o Compromisso, é necessário preencher o assunto do compromisso.", u"3061 - Could not insert the Appointment, the appointment's subject must be filled in.",
     u"3061 - No fue posible insertar el Compromiso, es necesario llenar el saunto del compromiso."}};
inline constexpr T MSG_3062{
    {u"3062 - Não foi possível atualizar o Compromisso, é necessário preencher o assunto do compromisso.", u"3062 - Could not update the Appointment, the appointment's subject must be filled in.",
     u"3062 - No fue posible actualizar el Compromiso, es necesario llenar el asunto del compromiso."}};
// Ends in "ErrCod.: " with a trailing space, so an error code can be appended directly. Text added
// after that label would come between it and the code. 3064, 3065 and 3068 end the same way.
inline constexpr T MSG_3063{
    {u"3063 - Erro ao inserir as Informações Principais do Compromisso.\rContate o administrador do sistema.\rErrCod.: ",
     u"3063 - Error inserting the Appointment's Main Information.\rContact the system administrator.\rErrCod.: ",
     u"3063 - Error al insertar las Informaciones Principales del Compromiso.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr T MSG_3064{
    {u"3064 - Erro ao atualizar as Informações Principais do Compromisso.\rContate o administrador do sistema.\rErrCod.: ",
     u"3064 - Error updating the Appointment's Main Information.\rContact the system administrator.\rErrCod.: ",
     u"3064 - Error al actualizar las Informaciones Principales del Compromiso.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Reports that the cancelling itself failed, after the question of 7016 was answered yes; it is
// not a refusal the agent can correct.
inline constexpr T MSG_3065{
    {u"3065 - Erro ao cancelar o Compromisso.\rContate o administrador do sistema.\rErrCod.: ", u"3065 - Error cancelling the Appointment.\rContact the system administrator.\rErrCod.: ",
     u"3065 - Error al cancelar el Compromiso.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr T MSG_3068{
    {u"3068 - Erro ao marcar o Compromisso como Concluído.\rContate o administrador do sistema.\rErrCod.: ", u"3068 - Error marking the Appointment as Completed.\rContact the system administrator.\rErrCod.: ",
     u"3068 - Error al marcar el Compromiso como terminado.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// A question, not a refusal: appointments may overlap when the agent agrees. It therefore needs a
// box with yes and no, unlike the 30xx messages above, which only inform.
inline constexpr T MSG_3180{{u"3180 - Existe ao menos um Compromisso neste mesmo período, deseja inserir mesmo assim?",
                             u"3180 - There is at least one Appointment in this same period; insert it anyway?",
                             u"3180 - Hay por lo menos un Compromiso en este mismo período, ¿quieres insertar así mismo?"}};
inline constexpr T MSG_3181{{u"3181 - Existe ao menos um Compromisso neste mesmo período, deseja atualizar mesmo assim?",
                             u"3181 - There is at least one Appointment in this same period; update it anyway?",
                             u"3181 - Hay por lo menos un Compromiso en este mismo período, ¿quieres actualizar así mismo?"}};
// Tells the agent that each view slot is taken. Up to ten views can be open at once, so an
// eleventh has to wait until one of them is closed.
inline constexpr T MSG_7013{
    {u"7013 - Não existem mais janelas livres, feche as janelas que não estão em uso e tente novamente.", u"7013 - There are no more free windows, close the windows not in use and try again.",
     u"7013 - No hay más ventanas libres, cerre las ventanas que no estón en uso e intente nuevamente."}};
inline constexpr T MSG_7014{
    {u"7014 - Não foi possível abrir o compromisso para edição.\rContate o administrador do sistema.", u"7014 - Could not open the appointment for editing.\rContact the system administrator.",
     u"7014 - No fue posible abrir el compromiso para edición.\rPóngase en contacto con el administrador del sistema."}};
// Concerns unsaved edits only: a yes drops the changes and leaves the stored appointment as it
// was. It must not be exchanged for 7016, whose Portuguese and Spanish texts use the same verb for
// cancelling the appointment itself.
inline constexpr T MSG_7015{
    {u"7015 - Deseja cancelar as alterações do compromisso?", u"7015 - Do you want to discard the changes to the appointment?", u"7015 - ¿Quieres cancelar las alteraciones del compromiso?"}};
inline constexpr T MSG_7016{{u"7016 - Deseja cancelar este compromisso?", u"7016 - Do you want to cancel this appointment?", u"7016 - ¿Quieres cancelar este compromiso?"}};
inline constexpr T MSG_7017{{u"7017 - Deseja marcar esse compromisso como concluído?", u"7017 - Do you want to mark this appointment as completed?", u"7017 - ¿Quieres marcar este compromiso como concluido?"}};
// The English text equals that of 7019, so the number is what tells the two apart when an agent
// reports one.
inline constexpr T MSG_7018{
    {u"7018 - Não foi possível abrir o contato deste compromisso.\rContate o administrador do sistema.", u"7018 - Could not open the contact of this appointment.\rContact the system administrator.",
     u"7018 - No fue posible abrir el contacto deste compromiso.\rPóngase en contacto con el administrador del sistema."}};
inline constexpr T MSG_7019{
    {u"7019 - Não foi possível abrir o contato de este compromisso.\rContate o administrador do sistema.", u"7019 - Could not open the contact of this appointment.\rContact the system administrator.",
     u"7019 - No fue posible abrir el contacto de este compromiso.\rPóngase en contacto con el administrador del sistema."}};
// Speaks of a cancelled appointment, the one state that reopening applies to here, and matches the
// last of ACTION_HINTS.
inline constexpr T MSG_7102{{u"7102 - Deseja reabrir esse compromisso cancelado?", u"7102 - Do you want to reopen this cancelled appointment?",
                             u"7102 - Desea volver a abrir esta cita cancelada?"}};

} // namespace untAppointmentViewTexts
