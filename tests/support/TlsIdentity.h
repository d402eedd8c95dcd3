#pragma once

#include <QByteArray>
#include <QString>

// A self-signed identity for 127.0.0.1 (key and certificate in PEM), made in
// the folder by the openssl tool; false when it could not be made.
bool MakeIdentity(const QString &sFolder, QByteArray &key, QByteArray &certificate);
