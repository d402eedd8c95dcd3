#pragma once

#include "core/records/TextTriple.h"

namespace untTranslateServerCommand {

// The server logged the agent off; the main timer then closes the program.
inline constexpr TTextTriple MSG_0048{{u"0048 - Você foi deslogado pelo supervisor.\rO Agente será finalizado.",
                                       u"0048 - You Logged Out By The Supervisor.\rThe Agent will be closed.",
                                       u"0048 - Usted ha sido desconectado por el supervisor .\rEl agente se "
                                       u"finalizará."}};

} // namespace untTranslateServerCommand
