#include "platform/db/SessionSocket.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#include <poll.h>
#include <sys/socket.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// The client library's own accessor, found in the library the MySQL driver has
// already loaded: nothing to link, and only that library's answer is trusted.
using GetSocket = int (*)(void *);

GetSocket SocketAccessor()
{
    static GetSocket accessor = nullptr;
    if (accessor)
        return accessor;
    for (const char *sLibrary : {"libmariadb.so.3", "libmysqlclient.so.21"}) {
        if (void *library = dlopen(sLibrary, RTLD_NOW | RTLD_NOLOAD)) {
            accessor = reinterpret_cast<GetSocket>(dlsym(library, "mysql_get_socket"));
            dlclose(library);
            if (accessor)
                break;
        }
    }
    return accessor;
}
#endif

} // namespace

int SessionSocket(const QSqlDatabase &db)
{
#ifdef Q_OS_UNIX
    if (!db.isOpen() || !db.driver())
        return -1;
    const QVariant handle = db.driver()->handle();
    // The client library's handle, named by its typedef or by its struct.
    if (!handle.isValid() || (qstrcmp(handle.typeName(), "MYSQL*") != 0 && qstrcmp(handle.typeName(), "st_mysql*") != 0))
        return -1;
    void *mysql = *static_cast<void *const *>(handle.constData());
    const GetSocket accessor = SocketAccessor();
    if (!mysql || !accessor)
        return -1;
    return accessor(mysql);
#else
    Q_UNUSED(db);
    return -1;
#endif
}

void SessionSocketShutDown(int nSocket)
{
#ifdef Q_OS_UNIX
    if (nSocket >= 0)
        shutdown(nSocket, SHUT_RDWR);
#else
    Q_UNUSED(nSocket);
#endif
}

bool SessionSocketHungUp(const QSqlDatabase &db)
{
#ifdef Q_OS_UNIX
    const int nSocket = SessionSocket(db);
    if (nSocket < 0)
        return false;
    pollfd watched{nSocket, POLLIN, 0};
    return poll(&watched, 1, 0) > 0 && (watched.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
#else
    Q_UNUSED(db);
    return false;
#endif
}
