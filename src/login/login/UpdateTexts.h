/*
 * Holds the captions of the update window as compile-time constants, each with its Portuguese,
 * English and Spanish text in that order. A text is picked by its position, so a new caption must
 * give all three in the same order. Being inline, each constant is one object however many sources
 * include it.
 */
#pragma once

#include "core/records/TextTriple.h"

namespace untUpdateTexts {

inline constexpr TTextTriple MODULE{{u"ATUALIZAR APLICAÇÃO", u"UPDATE APPLICATION", u"ACTUALIZAR APLICACIÓN"}};
// English captions as the window's other English texts.
inline constexpr TTextTriple CURRENT_VERSION{{u"Versão Instalada", u"Installed Version", u"Versión Instalada"}};
inline constexpr TTextTriple NEW_VERSION{{u"Versão Disponibilizada", u"Published Version", u"Versión Disponibilizada"}};
inline constexpr TTextTriple STARTING{{u"Iniciando Download...", u"Starting Download...", u"Iniciando Download..."}};
inline constexpr TTextTriple CANCELLING{{u"Cancelando Download...", u"Canceling Download...", u"Cancelando Download"}};
inline constexpr TTextTriple SAVING{{u"Salvando arquivo...", u"Saving file...", u"Salvando archivo"}};
inline constexpr TTextTriple STARTING_SETUP{{u"Iniciando Atualização...", u"Initializing Update...",
                                             u"Iniciando Actualización"}};
// The system's English caption is empty.
inline constexpr TTextTriple CANCEL{{u"Cancelar", u"Cancel", u"Cancelar"}};

} // namespace untUpdateTexts
