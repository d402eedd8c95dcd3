/*
 * Holds the messages, captions and list rows as compile-time triples, and turns one into a QString
 * through Tr. Tr passes the triple and nLanguage to TextIn, which picks the slot and wraps the
 * literal without copying it. The slots are told apart by position alone, so a swapped pair
 * compiles and shows the wrong language, and a triple given only two texts compiles with an empty
 * third. The constants are inline, so the header can be included in many source files without
 * duplicate definitions. Texts that end in a space or a colon and a space are beginnings, to be
 * completed with a value at run time.
 */
#pragma once

// Every text the agent sees, in Portuguese of Brazil, English and Spanish. Data
// only: numbered messages begin with their code and " - ".

#include "core/records/TextTriple.h"
#include "core/records/Variables.h"

namespace untTranslate {

// The name is repeated in all three slots because TextIn falls back to BR only for a bad index,
// not for an empty slot.
inline constexpr TTextTriple PROGRAM_TITLE{{u"Kyt Agent", u"Kyt Agent", u"Kyt Agent"}};
// Identical in each language, but still a triple so that it goes through Tr like the other texts.
inline constexpr TTextTriple WEB_BROWSER_TITLE{{u"Web Browser", u"Web Browser", u"Web Browser"}};
// The country a found ZIP code gives: the look-up holds Brazilian codes only.
inline constexpr TTextTriple ADDRESS_COUNTRY{{u"Brasil", u"Brazil", u"Brasil"}};
// The live status of an extension or a chat before its first report.
inline constexpr TTextTriple EXTENSION_STATUS_UNKNOWN{{u"Desconhecido", u"Unknown", u"Desconocido"}};

// The code is part of the literal and is repeated in each language, so a renumbering has to change
// all three texts.
inline constexpr TTextTriple MSG_0002{{
    u"0002 - A aplicação já está sendo executada.",
    u"0002 - The application is already running.",
    u"0002 - La aplicación ya se está ejecutando."}};
// A start that cannot set up the lock by which instances find each other.
inline constexpr TTextTriple SINGLE_INSTANCE_LOCK_ERROR{{
    u"Erro ao preparar o controle de execução única do programa.\rContate o administrador do sistema.",
    u"Error setting up the program's single-instance lock.\rContact the system administrator.",
    u"Error al preparar el control de ejecución única del programa.\rPóngase en contacto con el administrador del sistema."}};
// A lone \r separates the two lines here and in the other numbered messages that have a second
// line. Code that splits or searches these texts on \n would find no break in them.
inline constexpr TTextTriple MSG_0016{{
    u"0016 - Erro na inicialização do sistema de Logs.\rContate o administrador do sistema.",
    u"0016 - Error initializing the Log system.\rContact the system administrator.",
    u"0016 - Error en la inicialización del sistema de Logs.\rPóngase en contacto con el administrador del sistema."}};
// The messages 0020, 0021, 0022, 0027, 0030 and 0031 share one sentence and differ in the class
// named, so the code and that name tell which start-up step failed.
inline constexpr TTextTriple MSG_0020{{
    u"0020 - Erro ao inicializar a Classe de Telefonia.\rContate o administrador do sistema.",
    u"0020 - Error initializing the Telephony Class.\rContact the system administrator.",
    u"0020 - Error al inicializar la Clase de Telefonía.\rPóngase en contacto con el administrador del sistema."}};
// Complete as it stands: no slot ends in a space, so there is no place for an error detail.
inline constexpr TTextTriple MSG_0021{{
    u"0021 - Erro ao inicializar a Classe de Histórico.\rContate o administrador do sistema.",
    u"0021 - Error initializing the History Class.\rContact the system administrator.",
    u"0021 - Error al inicializar la Clase de Histórico.\rPóngase en contacto con el administrador del sistema."}};
// The second line sends the agent to the administrator, since a class that fails to start is
// nothing the agent can correct.
inline constexpr TTextTriple MSG_0022{{
    u"0022 - Erro ao inicializar a Classe de CRM.\rContate o administrador do sistema.",
    u"0022 - Error initializing the CRM Class.\rContact the system administrator.",
    u"0022 - Error al inicializar la Clase de CRM.\rPóngase en contacto con el administrador del sistema."}};
// OfflineMessage stays untranslated in all three texts, which lets a report in any language be
// matched to the same class.
inline constexpr TTextTriple MSG_0027{{
    u"0027 - Erro ao inicializar a Classe de OfflineMessage.\rContate o administrador do sistema.",
    u"0027 - Error initializing the OfflineMessage Class.\rContact the system administrator.",
    u"0027 - Error al inicializar la Clase de OfflineMessage.\rPóngase en contacto con el administrador del sistema."}};
// The code stays 0030 whatever the language, so it is a better key for searching than the
// translated class name.
inline constexpr TTextTriple MSG_0030{{
    u"0030 - Erro ao inicializar a Classe de Informações do Sistema.\rContate o administrador do sistema.",
    u"0030 - Error initializing the System Information Class.\rContact the system administrator.",
    u"0030 - Error al inicializar la Clase de Informaciones del Sistema.\rPóngase en contacto con el administrador del sistema."}};
// The last of the class start-up messages in this group; the ones below belong to the controller's
// set-up.
inline constexpr TTextTriple MSG_0031{{
    u"0031 - Erro ao inicializar a Classe de Chat.\rContate o administrador do sistema.",
    u"0031 - Error initializing the Chat Class.\rContact the system administrator.",
    u"0031 - Error al inicializar la Clase de Chat.\rPóngase en contacto con el administrador del sistema."}};

// Problems found by the main controller's set-up, collected and shown in one box.
inline constexpr TTextTriple MSG_0001{{
    u"0001 - Arquivo de configuração não encontrado.\rContate o administrador do sistema.",
    u"0001 - Configuration file not found.\rContact the system administrator.",
    u"0001 - Archivo de configuración no encontrado.\rPóngase en contacto con el administrador del sistema."}};
// Tells a file that was found but could not be read from the missing file of 0001.
inline constexpr TTextTriple MSG_0005{{
    u"0005 - Erro ao ler o arquivo de configuração.\rContate o administrador do sistema.",
    u"0005 - Error Reading Config File.",
    u"0005 - Error al leer el arcihvo de configuración.\rPóngase en contacto con el administrador del sistema."}};
// First half of a message built around an error text. With "timeout" in the middle, the English
// result is "0006 - Error: timeout during Validate Initialization."
inline constexpr TTextTriple MSG_0006_HEAD{{u"0006 - Erro: ", u"0006 - Error: ", u"0006 - Error: "}};
// Begins with a space and ends with the full stop, so the inserted error text should bring
// neither. It has no code of its own because the head already carries it.
inline constexpr TTextTriple MSG_0006_TAIL{{
    u" durante a inicialização do processo de Validate.",
    u" during Validate Initialization.",
    u" durante la inicialización del proceso de Validate."}};
// A prompt rather than an error: it asks for an address and ends in a space, so typed or appended
// text does not touch the colon.
inline constexpr TTextTriple MSG_0007{{
    u"0007 - Por favor, digite o novo endereço IP do servidor: ",
    u"0007 - Please type the server's new IP address: ",
    u"0007 - Por favor, escriba la nueva dirección IP del servidor: "}};
// Names the kind of file and not its path, so the code 0008 is what separates it from the other
// read errors.
inline constexpr TTextTriple MSG_0008{{
    u"0008 - Erro ao ler o arquivo de Skin.\rContate o administrador do sistema.",
    u"0008 - Error Reading Skin File.",
    u"0008 - Error al leer el archivo de Skin.\rPóngase en contacto con el administrador del sistema."}};
// The same failure as 0008 for another file. The two are separate constants because the file's
// name sits inside the sentence, where word order and articles differ by language.
inline constexpr TTextTriple MSG_0011{{
    u"0011 - Erro ao ler o arquivo de DTMF.\rContate o administrador do sistema.",
    u"0011 - Error Reading DTMF File.",
    u"0011 - Error al lerer el archivo de DTMF.\rPóngase en contacto con el administrador del sistema."}};
// Concerns settings read from the machine, not from a file, unlike the messages around it.
inline constexpr TTextTriple MSG_0014{{
    u"0014 - Erro ao recuperar as configurações do seu hardware.\rContate o administrador do sistema.",
    u"0014 - Error retrieving your hardware settings.\rContact the system administrator.",
    u"0014 - Error al recuperar las configuraciones del hardware.\rPóngase en contacto con el administrador del sistema."}};
// Refers to the system that records SQL query errors failing to start, not to a query that failed.
inline constexpr TTextTriple MSG_0017{{
    u"0017 - Erro na inicialização do sistema de Erros de Query SQL.\rContate o administrador do sistema.",
    u"0017 - Error initializing the SQL Query Error system.\rContact the system administrator.",
    u"0017 - Error en la inicialización del sistema de Errores de Query SQL.\rPóngase en contacto con el administrador del sistema."}};
// Ends in a question, so it needs a box that takes a yes or no answer. Joined into a list of
// errors, the question would have nothing to answer it.
inline constexpr TTextTriple MSG_0019{{
    u"0019 - Erro ao ler o endereço do Proxy para o Banco de Dados.\rDeseja configurar o endereço?",
    u"0019 - Error Reading Config DatabaseIP.\rDo you want to set a new IP?",
    u"0019 - Error al leer el adresso del Proxy para el Banco de Datos.\rQuieres configurar el adresso?"}};
// 0053, 0054 and 0055 cover the alert files of chats, messages and appointments. Each has its own
// code, so one missing sound can be told from another.
inline constexpr TTextTriple MSG_0053{{
    u"0053 - Erro ao ler o arquivo de alerta de Chat.\rContate o administrador do sistema.",
    u"0053 - Error Reading the Chat alert file.",
    u"0053 - Error al lerer el archivo de alerta de Chat.\rPóngase en contacto con el administrador del sistema."}};
// Belongs to the message alert; 0053 is the chat one, although both are about written
// conversations.
inline constexpr TTextTriple MSG_0054{{
    u"0054 - Erro ao ler o arquivo de alerta de Mensageria.\rContate o administrador do sistema.",
    u"0054 - Error Reading the Message alert file.",
    u"0054 - Error al lerer el archivo de alerta de Mensage.\rPóngase en contacto con el administrador del sistema."}};
// The appointment alert file, the third of the set that starts at 0053.
inline constexpr TTextTriple MSG_0055{{
    u"0055 - Erro ao ler o arquivo de alerta de Compromisso.\rContate o administrador do sistema.",
    u"0055 - Error Reading the Appointment alert file.",
    u"0055 - Error al lerer el archivo de alerta de Cita.\rPóngase en contacto con el administrador del sistema."}};
// The second line holds a download address that is the same in the three slots, so a change to it
// has to be made three times.
inline constexpr TTextTriple MSG_0056{{
    u"0056 - A sua versão de Navegador esta desatualizada.\rPara atualizar acesse: https://www.microsoft.com/edge/download",
    u"0056 - Your browser version is out of date.\rTo update go to: https://www.microsoft.com/edge/download",
    u"0056 - La versión de su navegador no está actualizada.\rPara actualizar, vaya a: https://www.microsoft.com/edge/download"}};
// Reports a file that was not found, whereas 0053 reports a chat file that could not be read.
inline constexpr TTextTriple MSG_0060{{
    u"0060 - Arquivo de Imagem para Anexos do Chat não encontrado.\rContate o administrador do sistema.",
    u"0060 - Image file for chat attachments not found.\rContact the system administrator.",
    u"0060 - Archivo de Imagen para Los Archivos Adjuntos de Chat no encontrado.\rPóngase en contacto con el administrador del sistema."}};
// Ends in an empty line, so the first collected problem starts on a line of its own. It uses \r\n
// where the messages placed under it use a lone \r, so the composed text holds both kinds of
// break.
inline constexpr TTextTriple CAPTION_COMPOSED_MESSAGE_HEADING{{
    u"Os seguintes erros foram encontrados: \r\n\r\n",
    u"The following errors were found: \r\n\r\n",
    u"Los siguientes errores fueron encontrados: \r\n\r\n"}};
// What an audio device setting reads as when the settings file names none.
inline constexpr TTextTriple CAPTION_DEFAULT_DEVICE{{u"Dispositivo Padrão", u"Default Device", u"Dispositivo"}};

// First part of a question completed by MSG_1005_CLOSE_ANYWAY. It ends in a space so that the
// pause's name can follow directly: with "Lunch" between them, English reads "1005 - You are in
// the pause Lunch. Close the application anyway?"
inline constexpr TTextTriple MSG_1005{{
    u"1005 - Você esta em Pausa ",
    u"1005 - You are in the pause ",
    u"1005 - Usted está en Pausa "}};
// Starts with the full stop that closes the first sentence, so the pause's name must come without
// one. It is no use alone, since it has neither a code nor a beginning.
inline constexpr TTextTriple MSG_1005_CLOSE_ANYWAY{{
    u". Deseja mesmo assim fechar a aplicação?",
    u". Close the application anyway?",
    u". ¿Desea cerrar la aplicación de todos modos?"}};
// States a condition and asks nothing, unlike 1005: a pause may be left by closing, while a
// running service has to be finished first.
inline constexpr TTextTriple MSG_1006{{
    u"1006 - Você esta em Atendimento. É necessário finalizar estes atendimentos para fechar a Aplicação.",
    u"1006 - You are attending. Finish these services to close the application.",
    u"1006 - Usted está en Atención. Es necesario finalizar estas atenciones para cerrar la Aplicación."}};
// 1008, 1009, 1012 and 1014 follow one pattern for contacts, appointments, leads and proposals:
// the open item has to be saved before the application can close.
inline constexpr TTextTriple MSG_1008{{
    u"1008 - Você possui contatos abertos e não salvos. É necessário salvar estes contatos para fechar a Aplicação.",
    u"1008 - You have open contacts that are not saved. Save these contacts to close the application.",
    u"1008 - Usted tiene contactos abiertos y no guardados. Es necesario guardar estos contactos para cerrar la Aplicación."}};
// Appointments have their own code so that the agent knows which kind of window still holds
// unsaved work.
inline constexpr TTextTriple MSG_1009{{
    u"1009 - Você possui compromissos abertos e não salvos. É necessário salvar estes compromissos para fechar a Aplicação.",
    u"1009 - You have open appointments that are not saved. Save these appointments to close the application.",
    u"1009 - Usted tiene compromisos abiertos y no guardados. Es necesario guardar estos compromisos para cerrar la Aplicación."}};
// Differs from its neighbours in what it asks for: open messages are to be closed, not saved,
// because what is pending is a sending.
inline constexpr TTextTriple MSG_1010{{
    u"1010 - Você possui mensagens abertas e não enviadas. É necessário fechar estas mensagens para fechar a Aplicação.",
    u"1010 - You have open messages that are not sent. Close these messages to close the application.",
    u"1010 - Usted tiene mensajes abiertos y no enviados. Es necesario cerrar estos mensajes para cerrar la Aplicación."}};
// The leads version of 1008, with the same request to save first.
inline constexpr TTextTriple MSG_1012{{
    u"1012 - Você possui leads abertos e não salvos. É necessário salvar estes leads para fechar a Aplicação.",
    u"1012 - You have open leads that are not saved. Save these leads to close the application.",
    u"1012 - Usted tiene leads abiertos y no guardados. Es necesario guardar estos leads para cerrar la Aplicación."}};
// The proposals version, and the last of the messages that tell the agent to finish something
// before closing.
inline constexpr TTextTriple MSG_1014{{
    u"1014 - Você possui propostas abertas e não salvas. É necessário salvar estas propostas para fechar a Aplicação.",
    u"1014 - You have open proposals that are not saved. Save these proposals to close the application.",
    u"1014 - Usted tiene propuestas abiertas y no guardadas. Es necesario guardar estas propuestas para cerrar la Aplicación."}};

// The plain confirmation, with no code because it reports no problem. It names no pause, so it
// suits a close where 1005 does not apply.
inline constexpr TTextTriple CAPTION_CLOSE_QUESTION{{
    u"Deseja realmente fechar a aplicação?",
    u"Do you really want to close the application?",
    u"¿Desea realmente cerrar la aplicación?"}};
// A progress text, so it ends in dots and asks for no answer.
inline constexpr TTextTriple CAPTION_LOGOFF_RUNNING{{
    u"Finalizando processos de Logoff...",
    u"Finishing the logoff processes...",
    u"Finalizando procesos de Logoff..."}};

// Rows chosen by the person kind: 0 a person, 1 a company.
inline constexpr TTextList<2> LIST_PERSON_KIND{{
    {{u"Pessoa Física", u"Individuals", u"Persona Física"}},
    {{u"Pessoa Jurídica", u"Company", u"Persona Jurídica"}}}};
// Uses the same row numbers as LIST_PERSON_KIND, so one index picks both labels: row 1 gives CNPJ
// in Portuguese and NIF in Spanish. English has one wording for both rows, so its label cannot be
// used to tell a person from a company.
inline constexpr TTextList<2> LIST_MAIN_DOCUMENT{{
    {{u"CPF", u"Main DOCID", u"CPF"}},
    {{u"CNPJ", u"Main DOCID", u"NIF"}}}};
// Follows the same person or company index. Row 0 reads RG in Portuguese, row 1 the state
// registration.
inline constexpr TTextList<2> LIST_SECOND_DOCUMENT{{
    {{u"RG", u"Sec DOCID", u"RG"}},
    {{u"Insc. Estadual", u"Sec DOCID", u"Otro"}}}};
// The field's label changes with the person kind: row 0 asks for a first name, row 1 for the
// company's legal name. The two rows label one field, so a change of kind means reading the label
// again.
inline constexpr TTextList<2> LIST_FIRST_NAME_FIELD{{
    {{u"Nome", u"Name", u"Nombre"}},
    {{u"Razão Social", u"Company Name", u"Razón Social"}}}};
// Pairs with LIST_FIRST_NAME_FIELD row by row: a person has name and surname, a company has legal
// name and trade name. Using different indexes for the two lists would mix the pairs.
inline constexpr TTextList<2> LIST_LAST_NAME_FIELD{{
    {{u"Sobrenome", u"Second Name", u"Segundo Nombre"}},
    {{u"Nome Fantasia", u"Trade Name", u"Nombre Comercial"}}}};
// A row's position is its only identity, since a triple carries no key. A status inserted before
// the last row would move "Other" from 5 to 6 and shift any number kept for it. The declared 6
// must grow with the rows: too many rows fail to compile, too few leave empty ones.
inline constexpr TTextList<6> LIST_MARITAL_STATUS{{
    {{u"Solteiro", u"Single", u"Soltero"}},
    {{u"Casado", u"Married", u"Casado"}},
    {{u"Divorciado", u"Divorced", u"Divorciado"}},
    {{u"Viúvo", u"Widowed", u"Viudo"}},
    {{u"Separado", u"Separated", u"Separado"}},
    {{u"Outros", u"Other", u"Otros"}}}};
// The catch-all "Other" is row 4 here but row 5 in LIST_MARITAL_STATUS, so its index cannot be
// shared between the lists. The sizes run from smallest to largest before it.
inline constexpr TTextList<5> LIST_COMPANY_SIZE{{
    {{u"Microempresa", u"Micro company", u"Microempresa"}},
    {{u"Pequena empresa", u"Small company", u"Pequeña Empresa"}},
    {{u"Média empresa", u"Medium company", u"Mediana Empresa"}},
    {{u"Grande empresa", u"Large company", u"Grande Empresa"}},
    {{u"Outros", u"Other", u"Otros"}}}};
// Rows 1 and 2 are service names and read the same in each language; only row 0 is translated.
inline constexpr TTextList<3> LIST_WEB_ADDRESS_KIND{{
    {{u"Endereço Web", u"Web Site", u"Dirección Web"}},
    {{u"Facebook", u"Facebook", u"Facebook"}},
    {{u"LinkedIn", u"LinkedIn", u"LinkedIn"}}}};
// Sunday first.
inline constexpr TTextList<7> LIST_WEEKDAY_NAMES{{
    {{u"DOMINGO", u"SUNDAY", u"DOMINGO"}},
    {{u"SEGUNDA-FEIRA", u"MONDAY", u"LUNES"}},
    {{u"TERÇA-FEIRA", u"TUESDAY", u"MARTES"}},
    {{u"QUARTA-FEIRA", u"WEDNESDAY", u"MIÉRCOLES"}},
    {{u"QUINTA-FEIRA", u"THURSDAY", u"JUEVES"}},
    {{u"SEXTA-FEIRA", u"FRIDAY", u"VIERNES"}},
    {{u"SÁBADO", u"SATURDAY", u"SÁBADO"}}}};
// The language changes the words but not the row: index 1 is "Telefone", "Call" or "Teléfono".
// Compare entry kinds by index and not by text, since row 0 is "Personal" in both English and
// Spanish while row 1 differs in all three.
inline constexpr TTextList<5> LIST_DATEBOOK_ENTRY_KIND{{
    {{u"Pessoal", u"Personal", u"Personal"}},
    {{u"Telefone", u"Call", u"Teléfono"}},
    {{u"E-Mail", u"E-Mail", u"E-Mail"}},
    {{u"Conferência", u"Conference", u"Conferencia"}},
    {{u"Mensagem", u"Message", u"Mensaje"}}}};
// English was never written for the lead times: the list reads empty in English.
inline constexpr TTextList<24> LIST_REMINDER_LEAD_TIME{{
    {{u"Nenhum", u"None", u"Ningun"}},
    {{u"5 minutos", u"5 minutes", u"5 minutos"}},
    {{u"10 minutos", u"10 minutes", u"10 minutos"}},
    {{u"15 minutos", u"15 minutes", u"15 minutos"}},
    {{u"30 minutos", u"30 minutes", u"30 minutos"}},
    {{u"1 hora", u"1 hour", u"1 hora"}},
    {{u"2 horas", u"2 hours", u"2 horas"}},
    {{u"3 horas", u"3 hours", u"3 horas"}},
    {{u"4 horas", u"4 hours", u"4 horas"}},
    {{u"5 horas", u"5 hours", u"5 horas"}},
    {{u"6 horas", u"6 hours", u"6 horas"}},
    {{u"7 horas", u"7 hours", u"7 horas"}},
    {{u"8 horas", u"8 hours", u"8 horas"}},
    {{u"9 horas", u"9 hours", u"9 horas"}},
    {{u"10 horas", u"10 hours", u"10 horas"}},
    {{u"11 horas", u"11 hours", u"11 horas"}},
    {{u"12 horas", u"12 hours", u"12 horas"}},
    {{u"18 horas", u"18 hours", u"18 horas"}},
    {{u"1 dia", u"1 day", u"1 día"}},
    {{u"2 dias", u"2 days", u"2 días"}},
    {{u"3 dias", u"3 days", u"3 días"}},
    {{u"4 dias", u"4 days", u"4 días"}},
    {{u"1 semana", u"1 week", u"1 semana"}},
    {{u"2 semanas", u"2 weeks", u"2 semanas"}}}};

// Messages the text table's own description quotes.
inline constexpr TTextTriple MSG_6077{{
    u"6077 - Falha durante o processo de discagem da chamada.\rContate o administrador do sistema.",
    u"6077 - Failure while dialling the call.\rContact the system administrator.",
    u"6077 - Falla durante el proceso de marcación de la llamada.\rPóngase en contacto con el administrador del sistema."}};
// Tells the agent what to do, with no mention of the administrator: closing unused windows frees a
// place, and the action can be tried again.
inline constexpr TTextTriple MSG_7001{{
    u"7001 - Não existem mais janelas livres, feche as janelas que não estão em uso e tente novamente.",
    u"7001 - There are no more free windows, close the windows that are not in use and try again.",
    u"7001 - No hay más ventanas libres, cierre las ventanas que no están en uso e intente nuevamente."}};
// The third line ends in a colon and a space, ready for the parameters that were used. Shown
// without them, the message looks cut off.
inline constexpr TTextTriple MSG_9001{{
    u"9001 - Erro ao recuperar as informações de Fila.\rContate o administrador do sistema.\rParametros Utilizados: ",
    u"9001 - Error retrieving the Queue information.\rContact the system administrator.\rParameters Used: ",
    u"9001 - Error al recuperar las informaciones de Cola.\rPóngase en contacto con el administrador del sistema.\rParametros Utilizados: "}};


// Numbered messages of the web requests, the agents' status reads, contacts, leads and proposals.
inline constexpr TTextTriple MSG_1026{{
    u"1026 - Erro ao executar thread de SIP State Machine para o Web Service.\rContate o administrador do sistema.",
    u"1026 - Error running the SIP State Machine thread for the Web Service.\rContact the system administrator.",
    u"1026 - Error al ejecutar el thread de SIP State Machine para el Web Service.\rPóngase en contacto con el administrador del sistema."}};
// 1027 to 1031 follow one request through its stages: running the thread, processing its
// information, updating, handling, and validating the answer. The code tells the stage, as the
// wordings are close to each other.
inline constexpr TTextTriple MSG_1027{{
    u"1027 - Erro ao executar thread de Get Generic Info para o Web Service.\rContate o administrador do sistema.",
    u"1027 - Error running the Get Generic Info thread for the Web Service.\rContact the system administrator.",
    u"1027 - Error al ejecutar el thread de Get Generic Info para el Web Service.\rPóngase en contacto con el administrador del sistema."}};
// Here the thread's information is what failed to be processed, whereas 1027 is about running the
// thread itself.
inline constexpr TTextTriple MSG_1028{{
    u"1028 - Erro ao processar as informações da thread de Get Generic Info para o Web Service.\rContate o administrador do sistema.",
    u"1028 - Error processing the information of the Get Generic Info thread for the Web Service.\rContact the system administrator.",
    u"1028 - Error al procesar las informaciones del thread de Get Generic Info para el Web Service.\rPóngase en contacto con el administrador del sistema."}};
// About updating the information meant for the thread, so it concerns what goes in, not the answer
// that comes back.
inline constexpr TTextTriple MSG_1029{{
    u"1029 - Erro ao atualizar as informações para a thread de Get Generic Info (WS).\rContate o administrador do sistema.",
    u"1029 - Error updating the information for the Get Generic Info thread (WS).\rContact the system administrator.",
    u"1029 - Error al actualizar las informaciones para el thread de Get Generic Info (WS).\rPóngase en contacto con el administrador del sistema."}};
// Differs from 1029 by one verb in each language, which makes the code the dependable way to tell
// them apart.
inline constexpr TTextTriple MSG_1030{{
    u"1030 - Erro ao tratar as informações para a thread de Get Generic Info (WS).\rContate o administrador do sistema.",
    u"1030 - Error handling the information for the Get Generic Info thread (WS).\rContact the system administrator.",
    u"1030 - Error al tratar las informaciones para el thread de Get Generic Info (WS).\rPóngase en contacto con el administrador del sistema."}};
// The only one of the five that ends open: what the service returned goes after the last colon, so
// the refused answer can be read in the message.
inline constexpr TTextTriple MSG_1031{{
    u"1031 - Erro ao validar a resposta do WS Get Generic Info.\rContate o administrador do sistema.\rRetorno: ",
    u"1031 - Error validating the answer of the Get Generic Info WS.\rContact the system administrator.\rReturn: ",
    u"1031 - Error al validar la respuesta del WS Get Generic Info.\rPóngase en contacto con el administrador del sistema.\rRetorno: "}};
// Names the read that failed, GetExtenStatus, inside the text itself and has no second line, so
// nothing needs to be appended.
inline constexpr TTextTriple MSG_1080{{
    u"1080 - Erro ao executar thread para consumo das informações dos agentes via Banco de Dados, erro no GetExtenStatus.",
    u"1080 - Error running the thread that reads the agents' information from the Database, error in GetExtenStatus.",
    u"1080 - Error al ejecutar el thread de consumo de las informaciones de los agentes vía Base de Datos, error en GetExtenStatus."}};
// Ends with "ErrCod.: " in all three languages, so the same code can be added whichever slot is
// shown. The label is left untranslated, which keeps it searchable.
inline constexpr TTextTriple MSG_3044{{
    u"3044 - Erro ao recuperar as informações do Contato.\rContate o administrador do sistema.\rErrCod.: ",
    u"3044 - Error retrieving the Contact's information.\rContact the system administrator.\rErrCod.: ",
    u"3044 - Error al recuperar las informaciones del Contacto.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// A customer history read of the telephony, chat and offline-message views.
inline constexpr TTextTriple MSG_3047{{u"3047 - Erro ao recuperar as informações do Histórico do Contato.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3047 - Error reading the contact's history.\rContact the system administrator.\rErrCod.: ",
                                       u"3047 - Error al recuperar la información del Historial del Contacto.\rContacte al administrador del sistema.\rErrCod.: "}};
// The chat counterpart of 3047, with the same open ending for an error code.
inline constexpr TTextTriple MSG_3097{{u"3097 - Erro ao recuperar as informações do Histórico do Chat.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3097 - Error reading the chat history.\rContact the system administrator.\rErrCod.: ",
                                       u"3097 - Error al recuperar la información del Historial del Chat.\rContacte al administrador del sistema.\rErrCod.: "}};
// The offline-message counterpart. 3047, 3097 and 3194 have the same layout, so code that appends
// the error code can treat them alike and choose only the triple.
inline constexpr TTextTriple MSG_3194{{u"3194 - Erro ao recuperar as informações do Histórico de Mensageria.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3194 - Error reading the offline message history.\rContact the system administrator.\rErrCod.: ",
                                       u"3194 - Error al recuperar la información del Historial de Mensajería.\rContacte al administrador del sistema.\rErrCod.: "}};
// About searching for a contact, where 3044 is about reading one. It is a finished sentence with
// no place for an error code.
inline constexpr TTextTriple MSG_6044{{
    u"6044 - Não foi possível pesquisar as informações do Contato.\rContate o administrador do sistema.",
    u"6044 - Could not search the Contact's information.\rContact the system administrator.",
    u"6044 - No fue posible buscar las informaciones del Contacto.\rPóngase en contacto con el administrador del sistema."}};
// Concerns the lead's phone numbers only; the additional fields have 7029, so a lead may fail in
// one part and not in the other.
inline constexpr TTextTriple MSG_7028{{
    u"7028 - Não foi possível recuperar os telefones do Lead.\rContate o administrador do sistema.",
    u"7028 - Could not retrieve the Lead's phone numbers.\rContact the system administrator.",
    u"7028 - No fue posible recuperar los teléfonos del Lead.\rPóngase en contacto con el administrador del sistema."}};
// The partner of 7028 for the additional fields, with the same layout and no value to append.
inline constexpr TTextTriple MSG_7029{{
    u"7029 - Não foi possível recuperar os campos adicionais do Lead.\rContate o administrador do sistema.",
    u"7029 - Could not retrieve the Lead's additional fields.\rContact the system administrator.",
    u"7029 - No fue posible recuperar los campos adicionales del Lead.\rPóngase en contacto con el administrador del sistema."}};
// Speaks of the products alone, and does not say whether the proposal itself was stored.
inline constexpr TTextTriple MSG_7048{{
    u"7048 - Não foi possível adicionar os Produtos na Proposta.\rContate o administrador do sistema.",
    u"7048 - Could not add the Products to the Proposal.\rContact the system administrator.",
    u"7048 - No fue posible agregar los Productos a la Propuesta.\rPóngase en contacto con el administrador del sistema."}};
// The year and the month of the card's expiry have separate codes, so the message shows which of
// the two could not be converted. The text has no place for the value, so no card data goes into
// it.
inline constexpr TTextTriple MSG_7099{{
    u"7099 - Falha interna no processo de conversão do Ano de Vencimento do Cartão.",
    u"7099 - Internal failure converting the Card's Expiry Year.",
    u"7099 - Falla interna en el proceso de conversión del Año de Vencimiento de la Tarjeta."}};
// The month's half of the pair that starts with 7099.
inline constexpr TTextTriple MSG_7100{{
    u"7100 - Falha interna no processo de conversão do Mês de Vencimento do Cartão.",
    u"7100 - Internal failure converting the Card's Expiry Month.",
    u"7100 - Falla interna en el proceso de conversión del Mes de Vencimiento de la Tarjeta."}};
// Has the same first sentence as 7028 but no line about the administrator. A search by wording
// finds both, so search by the code.
inline constexpr TTextTriple MSG_7105{{
    u"7105 - Não foi possível recuperar os telefones do Lead.",
    u"7105 - Could not retrieve the Lead's phone numbers.",
    u"7105 - No fue posible recuperar los teléfonos del Lead."}};

} // namespace untTranslate

// The text of the triple in the current language.
inline QString Tr(const TTextTriple &triple)
{
    // nLanguage is read on each call, so text already handed to a window keeps its old language
    // until Tr is called again for it. With MSG_1005, 0 gives Portuguese, 1 English and 2 Spanish,
    // while 3 or -1 falls back to Portuguese. The QString refers to the literal's own characters,
    // which is sound because the triples here last for the whole run; a triple built at run time
    // from temporary text would leave it dangling. Changing the returned string makes Qt copy it
    // first, so the constant stays as it is.
    return TextIn(triple, nLanguage);
}
