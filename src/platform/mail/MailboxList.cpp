/*
 * Passes address lists to a parser in a separately loaded module, whose entry function is looked
 * up by name on first use.
 */
#include "platform/mail/MailboxList.h"

#include "platform/mail/MailboxesEntry.h"
#include "platform/os/ProgramModule.h"

namespace {

struct TModule {
    decltype(&KytMailboxAddresses) addresses = nullptr;
    QString sError;
};

// Loaded once, by whichever thread reads the first list.
const TModule &Module()
{
    // Threads arriving together wait for one initialisation. A failed load is kept as well, with
    // its error, and is not tried again.
    static const TModule module = [] {
        TModule loaded;
        loaded.addresses = reinterpret_cast<decltype(&KytMailboxAddresses)>(ProgramModule::Entry(
            ProgramModule::Path(KYT_MAIL_ADDRESSES_NAME, KYT_MAIL_ADDRESSES_BUILT), "KytMailboxAddresses",
            loaded.sError));
        return loaded;
    }();
    return module;
}

} // namespace

namespace MailboxList {

std::optional<QStringList> Addresses(const QString &sList)
{
    QStringList vAddresses;
    if (!Module().addresses || !Module().addresses(sList, vAddresses))
        return std::nullopt;
    return vAddresses;
}

QString ModuleError()
{
    return Module().sError;
}

} // namespace MailboxList
