#pragma once

// The extension-status lock lives beside the lists it guards.
#include "core/records/ConfigListsTelephony.h"
