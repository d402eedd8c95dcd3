/*
 * Holds the fixed wording of the main window's navigation in three languages, each entry listing
 * Portuguese, English and Spanish in that order. Some entries are whole captions and hints, while
 * others are beginnings for a module's name to follow, so their trailing space is part of the
 * text.
 */
#pragma once

// Texts of the go-back button and the red button.

#include "core/records/TextTriple.h"

namespace untTranslateNavigation {

// Ends in a space because ShowWayBack puts the module's name straight after it.
inline constexpr TTextTriple HINT_GO_BACK{{u"Voltar para o Módulo de ", u"Go back to Module of ", u"Volver para el Módulo de "}};
inline constexpr TTextTriple NAME_OFFLINE_MESSAGE{{u"Mensageria", u"Messaging", u"Mensajería"}};
inline constexpr TTextTriple NAME_DATEBOOK{{u"Compromissos", u"Datebook", u"Compromisos"}};
inline constexpr TTextTriple NAME_FAQ{{u"FAQ", u"FAQ", u"FAQ"}};
// The CRM's and the self-management's modules are named after their group.
inline constexpr TTextTriple PREFIX_CRM{{u"CRM - ", u"CRM - ", u"CRM - "}};
inline constexpr TTextTriple PREFIX_SELF_MANAGEMENT{{u"Auto Gestão - ", u"Self Management - ", u"Auto Gestión - "}};
inline constexpr TTextTriple NAME_HISTORY{{u"Histórico", u"History", u"Histórico"}};
inline constexpr TTextTriple NAME_SYSTEM_INFO{{u"Informações do Sistema", u"System Informations", u"Información de Sistema"}};

// WebModulePage shows this on the label that lies in the area a detached browser has left.
inline constexpr TTextTriple CAPTION_RESTORE_BROWSER{
    {u"Click para restaurar o seu navegador", u"Click to restore your browser", u"Click para restaurar su navegador"}};
inline constexpr TTextTriple HINT_MAXIMIZE{{u"Maximizar", u"Maximize", u"Maximizar"}};

inline constexpr TTextTriple RED_BUTTON_OFF{{u"Off", u"Off", u"Off"}};
inline constexpr TTextTriple RED_BUTTON_ON{{u"On", u"On", u"On"}};
inline constexpr TTextTriple HINT_RED_BUTTON_OFF{
    {u"Solicitar ajuda do supervisor", u"Ask the supervisor for help", u"Solicitar ayuda del supervisor"}};
inline constexpr TTextTriple HINT_RED_BUTTON_ON{
    {u"Cancelar ajuda do supervisor", u"Cancel the supervisor help", u"Cancelar ayuda del supervisor"}};

} // namespace untTranslateNavigation
