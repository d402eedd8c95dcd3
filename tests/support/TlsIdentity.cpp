/*
 * Has the openssl tool write a key and a self-signed certificate into a folder, then reads both
 * files back.
 */
#include "support/TlsIdentity.h"

#include <QFile>
#include <QProcess>

bool MakeIdentity(const QString &sFolder, QByteArray &key, QByteArray &certificate)
{
    // The key is written without a passphrase (-nodes), so it can be used as read. The address is
    // also given as an IP subjectAltName, where TLS clients look for it.
    const int nResult = QProcess::execute(
        QStringLiteral("openssl"),
        {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
         QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
         QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
         QStringLiteral("-keyout"), sFolder + QStringLiteral("/key.pem"), QStringLiteral("-out"),
         sFolder + QStringLiteral("/cert.pem")});
    QFile keyFile(sFolder + QStringLiteral("/key.pem"));
    QFile certificateFile(sFolder + QStringLiteral("/cert.pem"));
    // A tool that cannot be started gives a negative result, so that case ends here too, with both
    // outputs untouched.
    if (nResult != 0 || !keyFile.open(QIODevice::ReadOnly) || !certificateFile.open(QIODevice::ReadOnly))
        return false;
    key = keyFile.readAll();
    certificate = certificateFile.readAll();
    return true;
}
