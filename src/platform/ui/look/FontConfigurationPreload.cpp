/*
 * Runs FcInit on a thread that the constructor starts and Join waits for.
 */
#include "platform/ui/look/FontConfigurationPreload.h"

#include <fontconfig/fontconfig.h>

FontConfigurationPreload::FontConfigurationPreload() : reader([] { FcInit(); }) {}

void FontConfigurationPreload::Join()
{
    if (reader.joinable())
        reader.join();
}
