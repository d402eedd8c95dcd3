#pragma once

#include <QString>

// The key with which the database enciphers agents' initial passwords
// (AES_DECRYPT of the configuration row): key PASSWORD_KEY of section BD of
// Lib/Config.ini, or the platform's original key when the file has none.
QString PasswordKeySetting();
