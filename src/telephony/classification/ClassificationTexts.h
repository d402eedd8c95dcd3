/*
 * Holds the visible texts of the call classification as compile-time constants, each a TTextTriple
 * with the Portuguese, English and Spanish form in that order. Code picks a form with T, or with
 * TextIn when it names the language itself. Several texts are fragments that end in a space or a
 * line break because the caller appends a date, a code or another fragment. Numbered messages
 * carry the number inside the string, so it must stay equal in all three forms. Accented letters
 * stand directly in the source, so the file must keep the encoding the compiler expects.
 */
#pragma once

// Texts of the classification of a call: the checks' messages, the notices of
// the classification panel and the panel's captions, in Portuguese of Brazil,
// English and Spanish.

#include "core/records/TextTriple.h"
#include "core/records/Variables.h"

namespace untClassificationTexts {

// The text in the agent's language.
inline QString T(const TTextTriple &text)
{
    // The language is read at each call. A text already placed in a control keeps its old language
    // after a switch and must be fetched again, as CallClassificationSlideBar::SetWindowLanguage
    // does.
    return TextIn(text, nLanguage);
}

// Ends in two line breaks, so whatever is appended starts below an empty line. Being inline
// constexpr, each constant is a single object for the whole program, and its address stays valid;
// ClassificationServices passes such addresses on.
inline constexpr TTextTriple ERRORS_FOUND{{u"Os seguintes erros foram encontrados: \r\n\r\n",
                                           u"The following errors were found: \r\n\r\n",
                                           u"Los siguientes errores fueron encontrados: \r\n\r\n"}};

// 6012 to 6015 each name one choice still missing: quality, queue, classification, sub
// classification. They end without a line break, so code that lists several of them has to put the
// breaks in between.
inline constexpr TTextTriple MSG_6012{{u"6012 - Favor selecionar uma Qualidade para a chamada.",
                                       u"6012 - Please select a Quality for the call.",
                                       u"6012 - Favor seleccionar una Calidad para la llamada."}};
inline constexpr TTextTriple MSG_6013{{u"6013 - Favor selecionar uma Fila para classificação.",
                                       u"6013 - Please select a Queue for the classification.",
                                       u"6013 - Favor seleccionar una Cola para la clasificación."}};
inline constexpr TTextTriple MSG_6014{{u"6014 - Favor selecionar uma Classificação para a chamada.",
                                       u"6014 - Please select a Classification for the call.",
                                       u"6014 - Favor seleccionar una Clasificación para la llamada."}};
inline constexpr TTextTriple MSG_6015{{u"6015 - Favor selecionar uma Sub Classificação para a chamada.",
                                       u"6015 - Please select a Sub Classification for the call.",
                                       u"6015 - Favor seleccionar una Sub Clasificación para la llamada."}};
// Followed by the parameters used.
inline constexpr TTextTriple MSG_6016{
    {u"6016 - Erro ao recuperar as informações de classificação.\rContate o administrador do sistema.\rParametros Utilizados: ",
     u"6016 - Error reading the classification settings.\rContact the system administrator.\rParameters used: ",
     u"6016 - Error al recuperar las informaciones de clasificación.\rPóngase en contacto con el administrador del sistema.\rParámetros Utilizados: "}};
// 6017 to 6019 do the same for the appointment: its kind, its date and its hour. They are complete
// sentences and take no data.
inline constexpr TTextTriple MSG_6017{{u"6017 - Favor selecionar o tipo do agendamento.",
                                       u"6017 - Please select the kind of appointment.",
                                       u"6017 - Favor seleccionar el tipo de la agenda."}};
inline constexpr TTextTriple MSG_6018{{u"6018 - Favor selecionar a data do agendamento.",
                                       u"6018 - Please select the date of the appointment.",
                                       u"6018 - Favor seleccionar la fecha de la agenda."}};
inline constexpr TTextTriple MSG_6019{{u"6019 - Favor selecionar a hora do agendamento.",
                                       u"6019 - Please select the time of the appointment.",
                                       u"6019 - Favor seleccionar la hora de la agenda."}};
// Words the same failure as MSG_6016 but without the parameter tail, so nothing is to be appended.
// Lines are parted by a lone \r here and by \r\n in ERRORS_FOUND; code that splits these texts
// must accept both.
inline constexpr TTextTriple MSG_6045{
    {u"6045 - Erro ao recuperar as informações de classificação.\rContate o administrador do sistema.",
     u"6045 - Error reading the classification settings.\rContact the system administrator.",
     u"6045 - Error al recuperar las informaciones de clasificación.\rPóngase en contacto con el administrador del sistema."}};
// The custom form's page could not be opened.
inline constexpr TTextTriple MSG_1034{{
    u"1034 - Erro ao executar thread para o Integrador.\rEntre em Contato com seu supervisor.",
    u"1034 - Error running the Integrator thread.\rContact your supervisor.",
    u"1034 - Error al ejecutar thread para el Integrador.\rPóngase en contacto con su supervisor."}};
// For a form that was not filled in. MSG_6065 below is for a check that itself failed, when it is
// unknown whether the form was filled in; the two must not be exchanged.
inline constexpr TTextTriple MSG_6064{{u"6064 - Favor preencher o formulário customizado.",
                                       u"6064 - Please fill in the custom form.",
                                       u"6064 - Por favor llenar el formulario personalizado."}};
inline constexpr TTextTriple MSG_6065{{u"6065 - Erro ao verificar se o formulário customizado foi preenchido.",
                                       u"6065 - Error checking whether the custom form was filled in.",
                                       u"6065 - Error al verificar si el formulario personalizado se ha llenado."}};
// About the number the appointment is to call back, unlike MSG_6069, which refuses a number typed
// into a phone field.
inline constexpr TTextTriple MSG_6070{{u"6070 - Favor selecionar um número de telefone válido para o agendamento.",
                                       u"6070 - Please select a valid phone number for the appointment.",
                                       u"6070 - Favor seleccionar un número de teléfono válido para la agenda."}};
// The question asks about discarding, so a yes gives up the edited numbers and a no keeps them.
// Rewording it the other way round would reverse the meaning of the answer in the code that asks.
inline constexpr TTextTriple MSG_6071{
    {u"6071 - Existem telefones não salvos. Deseja cancelar as alterações nestes telefones?",
     u"6071 - There are unsaved phones. Do you want to discard the changes to these phones?",
     u"6071 - Existen teléfonos no guardados. ¿Desea cancelar los cambios en estos teléfonos?"}};
// Followed by the latest date and MSG_6079_END.
inline constexpr TTextTriple MSG_6079{{u"6079 - Você selecionou uma data superior a ",
                                       u"6079 - You selected a date later than ",
                                       u"6079 - Usted seleccionó una fecha superior a "}};
// Begins with the full stop that closes the sentence of MSG_6079. Around a date the English text
// reads "6079 - You selected a date later than 10/05. Select an earlier date and try again."
inline constexpr TTextTriple MSG_6079_END{{u". Selecione uma data inferior e tente novamente.",
                                           u". Select an earlier date and try again.",
                                           u". Seleccione una fecha inferior e intente nuevamente."}};
// Concerns the limit of the date the agent picked, so it can suggest another date. MSG_6081
// concerns the current date and suggests nothing.
inline constexpr TTextTriple MSG_6080{
    {u"6080 - Você excedeu a quantidade máxima de agendamentos para esta data, selecione outra data e tente novamente.",
     u"6080 - You reached the maximum number of appointments for this date, select another date and try again.",
     u"6080 - Usted excedió la cantidad máxima de agendas para esta fecha, seleccione otra fecha e intente nuevamente."}};
inline constexpr TTextTriple MSG_6081{{u"6081 - Você excedeu a quantidade máxima de agendamentos na data atual.",
                                       u"6081 - You reached the maximum number of appointments for today.",
                                       u"6081 - Usted excedió la cantidad máxima de agendas en la fecha actual."}};
// Followed by the code.
inline constexpr TTextTriple MSG_3071{
    {u"3071 - Erro ao agendar um Compromisso para esta chamada.\rContate o administrador do sistema.\rErrCod.: ",
     u"3071 - Error scheduling an Appointment for this call.\rContact the system administrator.\rErrCod.: ",
     u"3071 - Error al agendar un Compromiso para esta llamada.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Speaks of creating the Integrator thread, whereas MSG_1034 speaks of running it; apart from that
// verb the English texts are equal, so the number is the quickest way to tell them apart.
inline constexpr TTextTriple MSG_1033{{u"1033 - Erro ao criar thread para o Integrador.\rEntre em Contato com seu supervisor.",
                                       u"1033 - Error creating the Integrator thread.\rContact your supervisor.",
                                       u"1033 - Error al crear thread para el Integrador.\rPóngase en contacto con su supervisor."}};
// A call that lost its direction cannot be stored; the agent learns it instead of losing it unseen.
inline constexpr TTextTriple NO_DIRECTION{
    {u"A chamada não possui direção (entrante ou sainte); a classificação não foi gravada.\rContate o administrador do sistema.",
     u"The call has no direction (incoming or outgoing); the classification was not stored.\rContact the system administrator.",
     u"La llamada no tiene dirección (entrante o saliente); la clasificación no fue guardada.\rPóngase en contacto con el administrador del sistema."}};

// Followed by the code.
inline constexpr TTextTriple MSG_3159{
    {u"3159 - Erro ao atualizar as informações dos passos do Formulário Customizado.\rContate o administrador do sistema.\rErrCod.: ",
     u"3159 - Error updating the Custom Form steps information.\rContact the system administrator.\rErrCod.: ",
     u"3159 - Error al actualizar las informaciones de los pasos del Formulario Personalizado.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Goes with GetCustomFormStep, the reading of a step. MSG_3159 above is shared by
// InsertCustomFormStep and UpdateCustomFormStep, so there the method name in the log tells which
// of the two failed. The closing space lets the code be appended directly, as in "ErrCod.: -2".
inline constexpr TTextTriple MSG_3160{
    {u"3160 - Erro ao verificar os passos do Formulário Customizado.\rContate o administrador do sistema.\rErrCod.: ",
     u"3160 - Error checking the Custom Form steps.\rContact the system administrator.\rErrCod.: ",
     u"3160 - Error al actualizar los pasos del Formulario Personalizado.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};

// Warnings of the date and hour of the appointment; the data follow each.
inline constexpr TTextTriple DATE_BEFORE_TODAY{{u"A data selecionada é inferior a data atual! ",
                                                u"The selected date is before today! ",
                                                u"¡La fecha seleccionada es inferior a la fecha actual! "}};
// Differs from DATE_BEFORE_TODAY in that the date is not past: it is today itself that is not open
// for appointments. The space at the end parts the sentence from the data.
inline constexpr TTextTriple DATE_NOT_TODAY{{u"Não é possivel agendar para a data atual! ",
                                             u"Appointments cannot be made for today! ",
                                             u"¡No es posible agendar para la fecha actual! "}};
// Refers to the latest date for the chosen kind of appointment, so the same date can be accepted
// for one kind and refused for another.
inline constexpr TTextTriple DATE_AFTER_LATEST{{u"A data seleciona é superior a data permitida para este tipo de agendamento ",
                                                u"The selected date is later than this kind of appointment allows ",
                                                u"La fecha seleccionada es superior a la permitida para este tipo de agenda "}};
// Joined with HOUR_RANGE_TO, which stands between the two limits: with 08:00 and 18:00 the English
// text reads "Time out of range! 08:00 to 18:00".
inline constexpr TTextTriple HOUR_OUT_OF_RANGE{{u"Horario Fora da Faixa! ", u"Time out of range! ",
                                                u"¡Horario Fuera del Rango! "}};
// The spaces on both sides belong to the text; without them the two hours would run into the word.
inline constexpr TTextTriple HOUR_RANGE_TO{{u" as ", u" to ", u" a "}};

// The appointment kinds as the kind list shows them.
inline constexpr TTextTriple KIND_SPECIFIC{{u"Específico", u"Specific", u"Específico"}};
// The counterpart of KIND_SPECIFIC in the kind list. Both change with the language, so a stored or
// compared value should not depend on their wording.
inline constexpr TTextTriple KIND_GROUP{{u"Grupo", u"Group", u"Grupo"}};

// The call-back appointment.
inline constexpr TTextTriple APPOINTMENT_PLACE{{u"No telefone: ", u"On the phone: ", u"En el teléfono: "}};
// Complete in itself, unlike APPOINTMENT_PLACE, which ends in a colon and a space for the phone
// number to follow.
inline constexpr TTextTriple APPOINTMENT_SUBJECT{{u"Retornar contato", u"Call back", u"Retornar contacto"}};
inline constexpr TTextTriple APPOINTMENT_NOTE_HEAD{{u"Retornar contato agendado p/ ", u"Call back scheduled:",
                                                    u"Retornar contacto agendado p/ "}};
// The labels from here to NOTE_EXTERNAL_CODE have no colon and no line break, so the code that
// builds the note has to add the separators.
inline constexpr TTextTriple NOTE_PHONE{{u"Telefone", u"Phone", u"Teléfono"}};
// The exception among the labels: it ends in a space, so more text can follow on directly.
inline constexpr TTextTriple NOTE_ORIGIN{{u"Origem ", u"Origin ", u"Origen "}};
inline constexpr TTextTriple NOTE_NAME{{u"Nome", u"Name", u"Nombre"}};
inline constexpr TTextTriple NOTE_EMAIL{{u"E-Mail", u"E-Mail", u"E-Mail"}};
inline constexpr TTextTriple NOTE_DOCUMENT{{u"Documento", u"Document", u"Documento"}};
inline constexpr TTextTriple NOTE_ORDER{{u"Pedido", u"Order", u"Pedido"}};
inline constexpr TTextTriple NOTE_EXTERNAL_CODE{{u"Código Externo", u"External Code", u"Código Externo"}};
// Brings its own line breaks at both ends, so the heading stands on a line of its own and the
// observation starts on the next one.
inline constexpr TTextTriple NOTE_OBSERVATION{{u"\r\nCom a seguinte observação: \r\n", u"\r\nWith this note: \r\n",
                                               u"\r\nCon la siguiente observación: \r\n"}};

// Captions of the classification panel and its slide bar.
inline constexpr TTextTriple CAPTION_TITLE{{u"Classificação", u"Classification", u"Clasificación"}};
// Worded like CAPTION_CLASSIFICATION but a separate constant: changing the panel's title leaves
// the caption of the classification field as it is, and the other way round.
inline constexpr TTextTriple CAPTION_QUEUE{{u"Fila", u"Queue", u"Cola"}};
inline constexpr TTextTriple CAPTION_CLASSIFICATION{{u"Classificação", u"Classification", u"Clasificación"}};
inline constexpr TTextTriple CAPTION_SUBCLASSIFICATION{{u"Sub Classificação", u"Sub Classification", u"Sub Clasificación"}};
inline constexpr TTextTriple CAPTION_SCHEDULE{{u"Agendamento", u"Schedule", u"Agendamiento"}};
inline constexpr TTextTriple CAPTION_DATE{{u"Data", u"Date", u"Fecha"}};
inline constexpr TTextTriple CAPTION_HOUR{{u"Hora", u"Time", u"Hora"}};
inline constexpr TTextTriple CAPTION_QUALITY{{u"Qualidade da Chamada", u"Call Quality", u"Calidad de la Llamada"}};
inline constexpr TTextTriple CAPTION_OBSERVATION{{u"Observações", u"Notes", u"Observaciones"}};
inline constexpr TTextTriple CAPTION_ASK_RECORDING{{u"Solicitou Gravação?", u"Recording requested?", u"¿Solicitó Grabación?"}};
// Despite the name, the agent reads "Finish"; the word for saving is in HINT_SAVE_PHONE.
inline constexpr TTextTriple CAPTION_SAVE{{u"Finalizar", u"Finish", u"Finalizar"}};
// Shown in bold at x = 10 on the slide bar, where the close picture begins at x = 201. The label
// grows with its text, so a translation wider than about 190 pixels would reach the picture.
inline constexpr TTextTriple CAPTION_LEAD_PHONES{{u"Telefones do Lead", u"Lead Phones", u"Teléfonos del Lead"}};
// Takes the same place on the slide bar as CAPTION_LEAD_PHONES and has the same width available.
inline constexpr TTextTriple CAPTION_SCHEDULE_FOR{{u"Agendar para o Usuário", u"Schedule for the User", u"Agendar para el Usuario"}};
// This and HINT_REMOVE_PHONE are the tooltips of the save and remove pictures in all ten phone
// rows. The pictures carry no text, so the tooltip is what puts their action into words.
inline constexpr TTextTriple HINT_SAVE_PHONE{{u"Salvar", u"Save", u"Guardar"}};
inline constexpr TTextTriple HINT_REMOVE_PHONE{{u"Excluir", u"Delete", u"Eliminar"}};
// The lead phones of the panel: the questions before a write and the refused number.
inline constexpr TTextTriple MSG_6066{{u"6066 - Deseja remover este Telefone?", u"6066 - Do you want to remove this Phone?",
                                       u"6066 - ¿Desea eliminar este Teléfono?"}};
// Asked about a phone that exists and was changed, while MSG_6068 is asked about a new one. In
// both a yes means write, the opposite of MSG_6071, where a yes discards.
inline constexpr TTextTriple MSG_6067{{u"6067 - Deseja salvar as alterações neste Telefone?",
                                       u"6067 - Do you want to save the changes to this Phone?",
                                       u"6067 - ¿Desea guardar los cambios en este Teléfono?"}};
inline constexpr TTextTriple MSG_6068{{u"6068 - Deseja adicionar este novo Telefone?", u"6068 - Do you want to add this new Phone?",
                                       u"6068 - ¿Desea agregar este nuevo Teléfono?"}};
// A refusal and not a question, unlike 6066 to 6068 before it: it offers no choice and tells the
// agent to type a valid number.
inline constexpr TTextTriple MSG_6069{{u"6069 - Não foi possível validar o campo Telefone, é necessário digitar um Telefone válido.",
                                       u"6069 - The Phone field could not be validated, a valid Phone must be typed.",
                                       u"6069 - No fue posible validar el campo Teléfono, es necesario digitar un Teléfono válido."}};

} // namespace untClassificationTexts
