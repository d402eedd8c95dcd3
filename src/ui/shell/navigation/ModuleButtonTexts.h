/*
 * Holds the captions of the module buttons and menu items, each in Portuguese, English and
 * Spanish. The order of the three is fixed, so a new caption must follow it.
 */
#pragma once

// Captions of the module buttons and of their menus.

#include "core/records/TextTriple.h"

namespace untTranslateModules {

// GoBackTrail::ModuleName uses the telephony and chat captions too, so changing them also changes
// the go-back name.
inline constexpr TTextTriple CMD_TELEPHONY{{u"Telefonia", u"Telephony", u"Telefonía"}};
inline constexpr TTextTriple CMD_CHAT{{u"Chat", u"Chat", u"Chat"}};
inline constexpr TTextTriple CMD_OFFLINE_MESSAGE{{u"Mensageria", u"Messaging", u"Mensajería"}};
inline constexpr TTextTriple CMD_DATEBOOK{{u"Compromissos", u"Datebook", u"Compromisos"}};
inline constexpr TTextTriple CMD_CRM{{u"CRM", u"CRM", u"CRM"}};
inline constexpr TTextTriple CMD_FAQ{{u"FAQ", u"FAQ", u"FAQ"}};
inline constexpr TTextTriple CMD_SELF_MANAGEMENT{{u"Auto Gestão", u"Self Management", u"Auto Gestión"}};

// In the go-back name the four CRM captions follow the CRM prefix; in the menu they stand alone.
inline constexpr TTextTriple MNI_CONTACTS{{u"Contatos", u"Contacts", u"Contactos"}};
inline constexpr TTextTriple MNI_LEADS{{u"Leads", u"Leads", u"Leads"}};
inline constexpr TTextTriple MNI_PROPOSALS{{u"Propostas", u"Proposals", u"Propuestas"}};
inline constexpr TTextTriple MNI_TICKETS{{u"Tickets", u"Tickets", u"Tickets"}};
inline constexpr TTextTriple MNI_HISTORY{{u"Histórico", u"History", u"Histórico"}};
inline constexpr TTextTriple MNI_SYSTEM_INFO{
    {u"Informações do Sistema", u"System Informations", u"Información de Sistema"}};

} // namespace untTranslateModules
