// Address lists read by GMime, in a module of its own that the program loads
// with the first list it reads (see MailboxList.h): GMime and the libraries it
// brings are not loaded at the program's start.
#include "platform/mail/MailboxesEntry.h"

#include <gmime/gmime.h>

#include <memory>
#include <mutex>

namespace {

void StartGMime()
{
    static std::once_flag started;
    std::call_once(started, [] { g_mime_init(); });
}

struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct OptionsFree {
    void operator()(GMimeParserOptions *options) const { g_mime_parser_options_free(options); }
};

// GMime reads past what it cannot parse and reports it here.
void NoteSkipped(gint64, GMimeParserWarning, const gchar *, gpointer bSkipped)
{
    *static_cast<bool *>(bSkipped) = true;
}

void Collect(InternetAddressList *list, QStringList &vAddresses)
{
    const int nCount = internet_address_list_length(list);
    for (int n = 0; n < nCount; ++n) {
        InternetAddress *address = internet_address_list_get_address(list, n);
        if (INTERNET_ADDRESS_IS_GROUP(address))
            Collect(internet_address_group_get_members(INTERNET_ADDRESS_GROUP(address)), vAddresses);
        else
            vAddresses.append(QString::fromUtf8(
                internet_address_mailbox_get_idn_addr(INTERNET_ADDRESS_MAILBOX(address))));
    }
}

} // namespace

extern "C" Q_DECL_EXPORT bool KytMailboxAddresses(const QString &sList, QStringList &vAddresses)
{
    vAddresses.clear();
    if (sList.contains(QChar(0)))
        return false;
    if (sList.trimmed().isEmpty())
        return true;
    StartGMime();
    bool bSkipped = false;
    const std::unique_ptr<GMimeParserOptions, OptionsFree> options(g_mime_parser_options_new());
    g_mime_parser_options_set_address_compliance_mode(options.get(), GMIME_RFC_COMPLIANCE_STRICT);
    g_mime_parser_options_set_allow_addresses_without_domain(options.get(), FALSE);
    g_mime_parser_options_set_warning_callback(options.get(), NoteSkipped, &bSkipped);
    const QByteArray utf8 = sList.toUtf8();
    const std::unique_ptr<InternetAddressList, ObjectUnref> list(
        internet_address_list_parse(options.get(), utf8.constData()));
    if (!list || bSkipped)
        return false;
    Collect(list.get(), vAddresses);
    return true;
}
