/*
 * Holds constant message texts for SIP errors and call notices, with no logic and no state that
 * changes. The error rows pair a numeric code with a text in three languages, the generic error
 * stands outside that table, and the remaining notices are single constants picked by name. The
 * number a user reads, such as 4001, is typed into the strings themselves, so it must be kept the
 * same in all three languages by hand. The constants are inline, so the files that include this
 * header share one object for each.
 */
#pragma once

// Texts of the SIP host: the agent's errors by code, and the notices of
// missed calls and recordings, in Portuguese of Brazil, English and Spanish.

#include "core/records/TextTriple.h"

#include <array>

namespace untVaxTexts {

// One row of the error table. It is a plain aggregate, so the rows are filled by position: the
// code first, then the text.
struct TVaxErrorText {
    // Key of the row, and not the number the user sees: code 10 shows 4001. It is not the row's
    // index either, since code 10 sits at index 0 and code 33 at index 21, so a row has to be
    // found by comparing this field.
    int nCode;
    // Portuguese, English and Spanish, in that order. The strings share one type, so two languages
    // swapped by mistake would still compile.
    TTextTriple text;
};

// Codes ascend without duplicates but with gaps: 12, 32 and 39 have no row, so a search must cope
// with finding nothing. The shown number cannot be computed from the code by one rule: up to code
// 38 it is the code plus 3991 (38 gives 4029), from code 40 it is the code plus 3992 (40 gives
// 4032). The size is written out: a row added without raising 32 does not compile, while a row
// removed without lowering it leaves a last row with code 0. Codes 14 and 15 part their sentences
// with a lone \r, without \n.
inline constexpr std::array<TVaxErrorText, 32> VAX_ERRORS{{
    {10, {{u"4001 - Você não está conectado.", u"4001 - You are not connected.", u"4001 - Usted no está conectado."}}},
    {11, {{u"4002 - Não foi possível abrir a porta de transporte local.", u"4002 - The local transport port could not be opened.",
           u"4002 - No fue posible abrir el puerto de transporte local."}}},
    {13, {{u"4004 - Falha ao iniciar janela.", u"4004 - Failed to start the window.", u"4004 - Error al iniciar la ventana."}}},
    {14, {{u"4005 - O Microfone foi desconectado.\rEsta chamada não será completada.\rContate o administrador do sistema.",
           u"4005 - The microphone was disconnected.\rThis call will not be completed.\rContact the system administrator.",
           u"4005 - El micrófono fue desconectado.\rEsta llamada no será completada.\rPóngase en contacto con el administrador del sistema."}}},
    {15, {{u"4006 - O Dispositivo de saída de audio foi desconectado.\rEsta chamada não será completada.\rContate o administrador do sistema.",
           u"4006 - The audio output device was disconnected.\rThis call will not be completed.\rContact the system administrator.",
           u"4006 - El dispositivo de salida de audio fue desconectado.\rEsta llamada no será completada.\rPóngase en contacto con el administrador del sistema."}}},
    {16, {{u"4007 - Microfone com erro.", u"4007 - Microphone error.", u"4007 - Micrófono con error."}}},
    {17, {{u"4008 - Dispositivo de saída de áudio não está disponível.", u"4008 - The audio output device is not available.",
           u"4008 - El dispositivo de salida de audio no está disponible."}}},
    {18, {{u"4009 - Dispositivo de áudio não suporta Controle de Volume do Microfone.",
           u"4009 - The audio device does not support microphone volume control.",
           u"4009 - El dispositivo de audio no soporta Control de Volumen del Micrófono."}}},
    {19, {{u"4010 - Dispositivo de áudio não suporta Controle de Volume de Saída.",
           u"4010 - The audio device does not support output volume control.",
           u"4010 - El dispositivo de audio no soporta Control de Volumen de Salida."}}},
    {20, {{u"4011 - Falha na inicialização da gravação.", u"4011 - The recording failed to start.", u"4011 - Error al iniciar la grabación."}}},
    {21, {{u"4012 - Não foi possível abrir o arquivo WAV.", u"4012 - The WAV file could not be opened.", u"4012 - No fue posible abrir el archivo WAV."}}},
    {22, {{u"4013 - SIP Informado é inválido.", u"4013 - The SIP address given is invalid.", u"4013 - El SIP informado no es válido."}}},
    {23, {{u"4014 - Codec não suportado.", u"4014 - Codec not supported.", u"4014 - Codec no soportado."}}},
    {24, {{u"4015 - Erro ao criar solicitação SDP (Session Description Protocol).",
           u"4015 - Error creating the SDP (Session Description Protocol) request.",
           u"4015 - Error al crear la solicitud SDP (Session Description Protocol)."}}},
    {25, {{u"4016 - Erro ao criar solicitação de Conexão.", u"4016 - Error creating the connection request.", u"4016 - Error al crear la solicitud de Conexión."}}},
    {26, {{u"4017 - Erro ao criar solicitação de Registro.", u"4017 - Error creating the registration request.", u"4017 - Error al crear la solicitud de Registro."}}},
    {27, {{u"4018 - Erro ao criar solicitação de Desregistro.", u"4018 - Error creating the unregistration request.",
           u"4018 - Error al crear la solicitud de Desregistro."}}},
    {28, {{u"4019 - Erro ao criar solicitação de Desconexão.", u"4019 - Error creating the disconnection request.",
           u"4019 - Error al crear la solicitud de Desconexión."}}},
    {29, {{u"4020 - Nº de Linha inválida.", u"4020 - Invalid line number.", u"4020 - Número de línea no válido."}}},
    {30, {{u"4021 - A linha está ocupada.", u"4021 - Line is already busy.", u"4021 - La línea está ocupada."}}},
    {31, {{u"4022 - Linha não está aberta.", u"4022 - The line is not open.", u"4022 - La línea no está abierta."}}},
    {33, {{u"4024 - Valor informado não é válido.", u"4024 - The value given is not valid.", u"4024 - El valor informado no es válido."}}},
    {34, {{u"4025 - Linha selecionada não está em uma sessão de voz válida.", u"4025 - The selected line is not in a valid voice session.",
           u"4025 - La línea seleccionada no está en una sesión de voz válida."}}},
    {35, {{u"4026 - Falha de leitura do arquivo WAV.", u"4026 - Failed to read the WAV file.", u"4026 - Error de lectura del archivo WAV."}}},
    {36, {{u"4027 - Falha de escrita do arquivo WAV.", u"4027 - Failed to write the WAV file.", u"4027 - Error de escritura del archivo WAV."}}},
    {37, {{u"4028 - Arquivo WAV não suportado.", u"4028 - WAV file not supported.", u"4028 - Archivo WAV no soportado."}}},
    {38, {{u"4029 - Erro ao criar solicitação de Cancelamento.", u"4029 - Error creating the cancel request.", u"4029 - Error al crear la solicitud de Cancelación."}}},
    {40, {{u"4032 - Incapaz de encontrar o contato ou o contato não foi adicionado.", u"4032 - The contact cannot be found or was not added.",
           u"4032 - No fue posible encontrar el contacto o el contacto no fue agregado."}}},
    {41, {{u"4033 - Usuário remoto não está online ou o usuário remoto é não conseguiu acessar o servidor SIP.",
           u"4033 - The remote user is not online or could not reach the SIP server.",
           u"4033 - El usuario remoto no está en línea o no pudo acceder al servidor SIP."}}},
    {42, {{u"4034 - Erro ao criar as mensagens de status para o chat.", u"4034 - Error creating the chat status messages.",
           u"4034 - Error al crear los mensajes de estado para el chat."}}},
    {43, {{u"4035 - Erro para criar mensagem de adicionar contato.", u"4035 - Error creating the add-contact message.",
           u"4035 - Error al crear el mensaje de agregar contacto."}}},
    {44, {{u"4036 - Não foi possível capturar dispositivo de vídeo.", u"4036 - The video device could not be captured.",
           u"4036 - No fue posible capturar el dispositivo de video."}}},
}};

// Carries no code, so a search through VAX_ERRORS never yields it; it has to be named explicitly,
// and its wording suits a code that has no row. Its number 4030 lies in the jump between 4029
// (code 38) and 4032 (code 40), so it clashes with no row of the table.
inline constexpr TTextTriple VAX_ERROR_GENERIC{{u"4030 - Erro genérico de conexão SIP.", u"4030 - Generic SIP connection error.",
                                               u"4030 - Error genérico de conexión SIP."}};

// An unfinished sentence: the missed number goes directly behind it. The space at the end belongs
// to the text in each language; without it the number would stick to the last word.
inline constexpr TTextTriple MSG_1044{{u"1044 - Chamada perdida do número ", u"1044 - Missed call from number ",
                                      u"1044 - Llamada perdida del número "}};
// A whole sentence, unlike MSG_1044, so nothing needs to be appended. Its wording is close to that
// of code 20 in VAX_ERRORS, but that one shows 4011, so the number tells the two apart.
inline constexpr TTextTriple MSG_6001{{u"6001 - Erro ao iniciar a gravação da chamada.", u"6001 - Error starting the call recording.",
                                      u"6001 - Error al iniciar la grabación de la llamada."}};
// Differs from MSG_6001 in the moment of the failure: here the recording was being finished, not
// started.
inline constexpr TTextTriple MSG_6002{{u"6002 - Erro ao finalizar a gravação da chamada.", u"6002 - Error finishing the call recording.",
                                      u"6002 - Error al finalizar la grabación de la llamada."}};

}
