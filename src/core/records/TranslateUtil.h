/*
 * Defines the fixed texts of the click-to-call refusal and the customer-information captions as
 * compile-time constants. Each one lists Brazilian Portuguese, US English and Spanish in that
 * order, the same order as the language index 0, 1, 2. A caller picks one entry by that index, so
 * a text put in the wrong position would appear to agents of another language. As inline constants
 * they can be included in many units and still be one object.
 */
#pragma once

// Texts of the utility routines: the click-to-call refusal and the captions
// of the chat view's customer-information fields.

#include "core/records/TextTriple.h"

namespace untTranslate {

// The number is part of the text in all three languages, so the message can be recognised whatever
// the agent's language. A lone \r, without \n, separates the refusal from the advice.
inline constexpr TTextTriple MSG_3185{{
    u"3185 - Erro ao efetuar uma discagem, é necessário possuir o módulo de Telefonia habilitado.\rContate o administrador do sistema.",
    u"3185 - Error dialling: the Telephony module must be enabled.\rContact the system administrator.",
    u"3185 - Error al hacer una llamada, es necesario tener el módulo de Telefonia habilitado.\rPóngase en contacto con el administrador del sistema."}};

// Captions of the customer-information block by slot; the slots without a
// caption (separators, edits, the focus taker) have none here.
inline constexpr TTextTriple CAPTION_CUSTOMER_INFO_CHAT_SECTION{{u"DADOS DO CHAT", u"MAILING INFO", u"DATOS DEL CHAT"}};
inline constexpr TTextTriple CAPTION_CUSTOMER_INFO_CHANNEL{{u"Canal", u"Channel", u"Canal"}};
inline constexpr TTextTriple CAPTION_CUSTOMER_INFO_CHAT_TYPE{{u"Tipo do Chat", u"Chat Type", u"Tipo del Chat"}};
inline constexpr TTextTriple CAPTION_CUSTOMER_INFO_CAMPAIGN{{u"Campanha", u"Campaign", u"Campaña"}};
// The three equal entries are still needed, because the language index picks by position.
inline constexpr TTextTriple CAPTION_CUSTOMER_INFO_MAILING{{u"Mailing", u"Mailing", u"Mailing"}};
inline constexpr TTextTriple CAPTION_CUSTOMER_INFO_CUSTOMER_SECTION{
    {u"DADOS DO CLIENTE", u"CUSTOMER INFO", u"DATOS DEL CLIENTE"}};
inline constexpr TTextTriple CAPTION_CUSTOMER_INFO_CODE{{u"Código", u"Code", u"Código"}};
// With index 2 this gives "Teléfono", with index 1 "Phone".
inline constexpr TTextTriple CAPTION_CUSTOMER_INFO_PHONE{{u"Telefone", u"Phone", u"Teléfono"}};
inline constexpr TTextTriple CAPTION_CUSTOMER_INFO_NAME{{u"Nome", u"Name", u"Nombre"}};
inline constexpr TTextTriple CAPTION_CUSTOMER_INFO_EMAIL{{u"E-Mail", u"E-Mail", u"E-Mail"}};
inline constexpr TTextTriple CAPTION_CUSTOMER_INFO_DOCUMENT{{u"Documento", u"Document", u"Documento"}};
inline constexpr TTextTriple CAPTION_CUSTOMER_INFO_ORDER{{u"Pedido", u"Order", u"Orden"}};
inline constexpr TTextTriple CAPTION_CUSTOMER_INFO_EXTERNAL_CODE{
    {u"Código Externo", u"External Code", u"Código Externo"}};
inline constexpr TTextTriple CAPTION_CUSTOMER_INFO_EDIT{{u"Editar", u"Edit", u"Editar"}};
inline constexpr TTextTriple CAPTION_CUSTOMER_INFO_SAVE{{u"Salvar", u"Save", u"Salvar"}};
inline constexpr TTextTriple CAPTION_CUSTOMER_INFO_CANCEL{{u"Cancelar", u"Cancel", u"Cancelar"}};

} // namespace untTranslate
