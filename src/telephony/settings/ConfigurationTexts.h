#pragma once

#include "core/records/TextTriple.h"
#include "ui/texts/WindowTextRow.h"

namespace untConfigurationTexts {

inline constexpr TTextTriple TITLE{{u"Configurações", u"Configurations", u"Configuraciones"}};
inline constexpr TTextTriple SOUND_BOX{{u"Reproduzir Áudio", u"Play Audio", u"Reproducir Audio"}};
// The English captions of the two buttons are empty in the system's table.
inline constexpr TTextTriple SAVE{{u"Salvar", u"Save", u"Salvar"}};
inline constexpr TTextTriple CANCEL{{u"Cancelar", u"Cancel", u"Canlcelar"}};
inline constexpr TTextTriple WEB_SITE{{u"Visite o site do Kyt Agent", u"Visit the Kyt Agent website",
                                       u"Visite el sitio de Kyt Agent"}};
inline constexpr TTextTriple KEEP_ALIVE_ON{{u"Habilitado", u"Enable", u"Habilitado"}};
inline constexpr TTextTriple KEEP_ALIVE_OFF{{u"Desabilitado", u"Disable", u"Desabilitado"}};

// In English as the Devices page names the lists, so that the box says which list wants a choice.
inline constexpr TTextTriple MSG_2127{{u"2127 - Você deve selecionar um Dispositivo de Entrada.",
                                       u"2127 - You must select an Input Device.",
                                       u"2127 - Seleccione un Dispositivo de Entrada."}};
inline constexpr TTextTriple MSG_2128{{u"2128 - Você deve selecionar um Dispositivo de Saída.",
                                       u"2128 - You must select an Output Device.",
                                       u"2128 - Seleccione un Dispositivo de Salida."}};
inline constexpr TTextTriple MSG_2129{{u"2129 - Você deve selecionar um Dispositivo de Toque (Ring).",
                                       u"2129 - You must select a Ringing Device.",
                                       u"2129 - Seleccione un Dispositivo de Toque (Ring)."}};
// The devices could not be written to the settings file; the reason follows.
inline constexpr TTextTriple DEVICES_NOT_STORED{{u"Os dispositivos de áudio não foram gravados: ",
                                                 u"The audio devices were not stored: ",
                                                 u"Los dispositivos de audio no fueron grabados: "}};

} // namespace untConfigurationTexts

// The captions of the settings dialog by control name.
TWindowTextRows ConfigurationTextRows();
