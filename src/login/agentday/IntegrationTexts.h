/*
 * Holds the refusal texts that IntegrationRefusedMessage chooses from by moment and passes to Tr.
 * Each triple gives Portuguese, English and Spanish in that order, and the order must stay the
 * same in all of them. The number is part of every wording, so it has to be changed in three
 * places.
 */
#pragma once

#include "core/records/TextTriple.h"

// What the callers of an integration group tell when the run cannot start.
namespace untIntegrationTexts {

inline constexpr TTextTriple MSG_3171{{
    u"3171 - Não possível executar o Integrador (Início).\rContate o administrador do sistema.",
    u"3171 - Could not run the Integrator (Start).\rContact the system administrator.",
    u"3171 - No posible ejecutar el Integrado (Início).\rPóngase en contacto con el administrador del sistema."}};
inline constexpr TTextTriple MSG_3172{{
    u"3172 - Não possível executar o Integrador (Fim).\rContate o administrador do sistema.",
    u"3172 - Could not run the Integrator (End).\rContact the system administrator.",
    u"3172 - No posible ejecutar el Integrador (Fin)\rPóngase en contacto con el administrador del sistema."}};
// Serves the manual moment of offline messages as well as those of phone and chat.
inline constexpr TTextTriple MSG_3173{{
    u"3173 - Não possível executar o Integrador (Manual).\rContate o administrador do sistema.",
    u"3173 - Could not run the Integrator (Manual).\rContact the system administrator.",
    u"3173 - No posible ejecutar el Integrador (Manual).\rPóngase en contacto con el administrador del sistema."}};
// Also the fallback for a moment that no case of the switch names.
inline constexpr TTextTriple MSG_3183{{
    u"3183 - Não possível executar o Integrador (Classificação).\rContate o administrador do sistema.",
    u"3183 - Could not run the Integrator (Classification).\rContact the system administrator.",
    u"3183 - No posible ejecutar el Integrador (Clasificación).\rPóngase en contacto con el administrador del sistema."}};

} // namespace untIntegrationTexts
