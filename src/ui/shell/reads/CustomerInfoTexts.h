#pragma once

// Texts of a customer's data as the telephony and chat pages edit and store
// them, in Portuguese of Brazil, English and Spanish.

#include "core/records/TextTriple.h"

namespace untCustomerInfoTexts {

inline constexpr TTextTriple MSG_6024{{u"6024 - Deseja cancelar as alterações?", u"6024 - Discard the changes?", u"6024 - ¿Desea cancelar los cambios?"}};
inline constexpr TTextTriple MSG_3048{{u"3048 - Erro ao atualizar as informações do Contato.\r\nContate o administrador do sistema.\r\nErrCod.: ", u"3048", u"3048 - Error al actualizar la información del Contacto.\r\nContacte al administrador del sistema.\r\nErrCod.: "}};
inline constexpr TTextTriple MSG_3060{{u"3060 - Erro ao atualizar as informações do Contato Automaticamente.\r\nContate o administrador do sistema.\r\nErrCod.: ", u"3060", u"3060 - Error al actualizar automáticamente la información del Contacto.\r\nContacte al administrador del sistema.\r\nErrCod.: "}};

inline constexpr TTextTriple TYPE_OUTGOING{{u"Ativa", u"Outgoing", u"Saliente"}};

} // namespace untCustomerInfoTexts
