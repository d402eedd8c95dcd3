#pragma once

#include "core/records/TextTriple.h"

// What a CRM view tells the agent when the module a button opens is switched
// off for them.
namespace CRMModuleOff {

inline constexpr TTextTriple MSG_7036{
    {u"7036 - Erro ao abrir o módulo de compromissos, é necessário possuir o módulo de compromissos habilitado.\r"
     u"Contate o administrador do sistema.",
     u"7036 - Error opening the appointments module, the appointments module must be enabled.\r"
     u"Contact the system administrator.",
     u"7036 - Error al abrir el módulo de compromisos, es necesario tener el módulo de compromisos habilitado.\r"
     u"Póngase en contacto con el administrador del sistema."}};
inline constexpr TTextTriple MSG_7056{
    {u"7056 - Erro ao abrir o módulo de propostas, é necessário possuir o módulo de propostas habilitado.\r"
     u"Contate o administrador do sistema.",
     u"7056 - Error opening the proposals module, the proposals module must be enabled.\r"
     u"Contact the system administrator.",
     u"7056 - Error al abrir el módulo de propuestas, es necesario tener el módulo de propuestas habilitado.\r"
     u"Póngase en contacto con el administrador del sistema."}};

// True when bAct; otherwise the message goes to the log under sSender and
// to a warning balloon, and false.
bool ModuleOn(bool bAct, const char *sSender, const TTextTriple &message);

} // namespace CRMModuleOff
