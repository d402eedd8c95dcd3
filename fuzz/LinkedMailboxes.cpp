// The fuzzer reads address lists with GMime's code compiled into it, so that
// this code is instrumented too, instead of loading the program's module; the
// log is not looked at.
#include "core/log/Logger.h"
#include "platform/mail/MailboxList.h"
#include "platform/mail/MailboxesEntry.h"

namespace MailboxList {

std::optional<QStringList> Addresses(const QString &sList)
{
    QStringList vAddresses;
    if (!KytMailboxAddresses(sList, vAddresses))
        return std::nullopt;
    return vAddresses;
}

QString ModuleError()
{
    return {};
}

} // namespace MailboxList

void WriteLog(const QString &, int, int, const QString &) {}
