/*
 * Holds the numbered error messages for integration runs as compile-time constants, each with its
 * Portuguese, English and Spanish wording in that order.
 */
#pragma once

#include "core/records/TextTriple.h"

namespace untIntegrationRunTexts {

// The slot order is the same in each triple here, so a translation put in another slot would
// appear under the wrong language. The "\r" inside the text separates the error from the advice to
// contact a supervisor.
inline constexpr TTextTriple MSG_1021{{
    u"1021 - Erro ao criar thread para o Integrador (Início).\rEntre em Contato com seu supervisor.",
    u"1021 - Error creating the Integrator thread (Start).\rContact your supervisor.",
    u"1021 - Error al crear thread para el Integrador (Inicio).\rPóngase en contacto con su supervisor."}};
inline constexpr TTextTriple MSG_1022{{
    u"1022 - Erro ao executar thread para o Integrador.\rEntre em Contato com seu supervisor.",
    u"1022 - Error running the Integrator thread.\rContact your supervisor.",
    u"1022 - Error al ejecutar thread para el Integrador.\rPóngase en contacto con su supervisor."}};
// Has its own number for offline messages, so a reported code tells this failure from the general
// 1022.
inline constexpr TTextTriple MSG_1032{{
    u"1032 - Erro ao executar o Integrador de Mensageria Offline.\rEntre em Contato com seu supervisor.",
    u"1032 - Error running the Offline Messaging Integrator.\rContact your supervisor.",
    u"1032 - Error al ejecutar el Integrador de Mensajería Offline. \rPóngase en contacto con su supervisor."}};
inline constexpr TTextTriple MSG_1047{{
    u"1047 - Erro ao criar thread para o Grupo de Integrador (Início).\rEntre em Contato com seu supervisor.",
    u"1047 - Error creating the Integrator Group thread (Start).\rContact your supervisor.",
    u"1047 - Error al crear thread para el Grupo de Integrador (Inicio).\rPóngase en contacto con su supervisor."}};
// Ends in a colon and a space and has no supervisor line, so the address can follow directly.
inline constexpr TTextTriple MSG_1053{{u"1053 - Erro ao navegar para: ", u"1053 - Error navigating to: ", u"1053 - Error al navegar a: "}};

} // namespace untIntegrationRunTexts
