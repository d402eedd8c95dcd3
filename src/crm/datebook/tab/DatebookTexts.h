/*
 * Supplies constant message texts as TTextTriple values, each holding one message in three
 * languages, so a caller picks the constant and then the language. The four digits in a constant's
 * name are also the first four characters of its text, and the two have to change together. A
 * carriage return alone separates the sentences that go on their own lines. Because the constants
 * are inline constexpr, every source file that includes them shares one object, and a pointer to a
 * message stays valid for the whole run.
 */
#pragma once

// Messages of the datebook's statements and list services, in Portuguese of
// Brazil, English and Spanish. The statement messages end with "ErrCod.: ",
// after which the caller writes the code.

#include "core/records/TextTriple.h"

namespace untDatebookTexts {

// Concerns reading appointments in general; MSG_3070 is the narrower one for a single month. The
// text stops after "ErrCod.: " with its trailing blank, so a code such as 12 is appended directly
// and reads "ErrCod.: 12".
inline constexpr TTextTriple MSG_3017{
    {u"3017 - Erro ao recuperar as informações de Compromissos.\rContate o administrador do sistema.\rErrCod.: ",
     u"3017 - Error reading the Appointments.\rContact the system administrator.\rErrCod.: ",
     u"3017 - Error al recuperar las informaciones de Compromisos.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// The month's read failed as a statement, so a code follows. MSG_7021 also concerns the month, but
// reports too many appointments and takes no code.
inline constexpr TTextTriple MSG_3070{
    {u"3070 - Erro ao recuperar as informações de Compromissos específicos do mês.\rContate o administrador do sistema.\rErrCod.: ",
     u"3070 - Error reading the Appointments of the month.\rContact the system administrator.\rErrCod.: ",
     u"3070 - Error al recuperar las informaciones de Compromisos específicos del mes.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// The check for an overlap itself failed. The text does not say that an overlap was found, so it
// must not be shown for that result.
inline constexpr TTextTriple MSG_3179{
    {u"3179 - Erro ao validar se existe um Compromisso concorrente.\rContate o administrador do sistema.\rErrCod.: ",
     u"3179 - Error checking for an overlapping Appointment.\rContact the system administrator.\rErrCod.: ",
     u"3179 - Error al validar si existe un Compromiso competidor.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Insert and update have separate numbers, this one and MSG_3025, so the number the agent reads
// out tells which of the two statements failed.
inline constexpr TTextTriple MSG_3024{
    {u"3024 - Erro ao inserir as informações de Compromisso.\rContate o administrador do sistema.\rErrCod.: ",
     u"3024 - Error inserting the Appointment.\rContact the system administrator.\rErrCod.: ",
     u"3024 - Error al inserar las informaciones de Compreomiso.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3025{
    {u"3025 - Erro ao atualizar as informações de Compromisso.\rContate o administrador do sistema.\rErrCod.: ",
     u"3025 - Error updating the Appointment.\rContact the system administrator.\rErrCod.: ",
     u"3025 - Error al actualizar las informaciones de Compromiso.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Concerns the old overdue appointments as a group, while MSG_3066 is about cancelling one
// appointment.
inline constexpr TTextTriple MSG_3152{
    {u"3152 - Erro ao cancelar todos os Compromisso antigos vencidos.\rContate o administrador do sistema.\rErrCod.: ",
     u"3152 - Error cancelling the old overdue Appointments.\rContact the system administrator.\rErrCod.: ",
     u"3152 - Error al cancelar todos los COmpromisos antiguos vencidos.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3066{
    {u"3066 - Erro ao cancelar o Compromisso.\rContate o administrador do sistema.\rErrCod.: ",
     u"3066 - Error cancelling the Appointment.\rContact the system administrator.\rErrCod.: ",
     u"3066 - Error al cancelar el Compromiso.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Completed by the agent's marking; MSG_3135 is the counterpart for an appointment marked as
// executed automatically.
inline constexpr TTextTriple MSG_3067{
    {u"3067 - Erro ao marcar o Compromisso como Concluído.\rContate o administrador do sistema.\rErrCod.: ",
     u"3067 - Error marking the Appointment as completed.\rContact the system administrator.\rErrCod.: ",
     u"3067 - Error al marcar el Compromiso como terminado.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3135{
    {u"3135 - Erro ao marcar o Compromisso como Executado Automaticamente.\rContate o administrador do sistema.\rErrCod.: ",
     u"3135 - Error marking the Appointment as executed automatically.\rContact the system administrator.\rErrCod.: ",
     u"3135 - Error al marcar el Compromiso como ejecutado Automáticamente.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Concerns storing the notified mark of one appointment. A failure of the notification thread
// itself has its own text, MSG_0025.
inline constexpr TTextTriple MSG_3143{
    {u"3143 - Erro ao marcar o Compromisso como Notificado.\rContate o administrador do sistema.\rErrCod.: ",
     u"3143 - Error marking the Appointment as notified.\rContact the system administrator.\rErrCod.: ",
     u"3143 - Error al marcar el Compromiso como Notificado.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Concerns the share as such; its colours fail under their own number, MSG_3178.
inline constexpr TTextTriple MSG_3177{
    {u"3177 - Erro ao atualizar a informação de Compartilhamento.\rContate o administrador do sistema.\rErrCod.: ",
     u"3177 - Error updating the agenda share.\rContact the system administrator.\rErrCod.: ",
     u"3177 - Error al actualizar la información de Compartir\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// A thread failure has no statement code, so the text is complete as it stands and nothing is to
// be appended. The same holds for MSG_0026.
inline constexpr TTextTriple MSG_0025{
    {u"0025 - Erro ao executar a thread de notificação de Compromissos.\rContate o administrador do sistema.", u"0025 - Error running the Appointments notification thread.\rContact the system administrator.",
     u"0025 - Error al ejecutar el thread de notificación de Compromisos.\rPóngase en contacto con el administrador del sistema."}};
inline constexpr TTextTriple MSG_0026{
    {u"0026 - Erro ao executar a thread de refresh de Compromissos.\rContate o administrador do sistema.", u"0026 - Error running the Appointments refresh thread.\rContact the system administrator.",
     u"0026 - Error al ejecutar la thread de refresh de Compromisos.\rPóngase en contacto con el administrador del sistema."}};
inline constexpr TTextTriple MSG_3178{
    {u"3178 - Erro ao atualizar a informação de Cores do Compartilhamento.\rContate o administrador do sistema.\rErrCod.: ",
     u"3178 - Error updating the colours of the agenda share.\rContact the system administrator.\rErrCod.: ",
     u"3178 - Error al actualizar la información de Colores del Compartir.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Ends after the administrator sentence, without "ErrCod.: ", although its number lies among those
// of the statement messages.
inline constexpr TTextTriple MSG_3199{
    {u"3199 - Erro ao antecipar um Compromisso (Click 2 Call).\rContate o administrador do sistema.",
     u"3199 - Error anticipating an Appointment (Click 2 Call).\rContact the system administrator.",
     u"3199 - Error al anticipar una cita (Click 2 Call).\rPóngase en contacto con el administrador del sistema."}};
// Reports a limit that was exceeded, not a failed statement: the text is complete and takes no
// code.
inline constexpr TTextTriple MSG_7021{
    {u"7021 - Erro ao recuperar os compromissos para o mês. O sistema ultrapassou a quantidade limite de compromissos.\rContate o administrador do sistema.",
     u"7021 - Error retrieving the appointments of the month. The system exceeded the appointment limit.\rContact the system administrator.",
     u"7021 - Error al recuperar los compromisos para el mes. El sistema ha ultrapasado la cuantidad de compromisos.\rPóngase en contacto con el administrador del sistema."}};

} // namespace untDatebookTexts
