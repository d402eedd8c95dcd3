/*
 * Checks a composed message field by field and stops at the first failure, returning either a
 * field with its warning or the parsed address lists. A separate function makes a subject fit for
 * a single header line.
 */
#include "offline_messages/views/ComposeCheck.h"

#include "offline_messages/views/AddressList.h"
#include "offline_messages/views/SendTexts.h"

using namespace untOfflineMessageSendTexts;

TComposeCheck CheckComposed(const TOfflineMessageComposed &composed)
{
    TComposeCheck check;
    // Lists parsed before the failure are emptied here, so a bad subject does not leave a filled
    // vTo behind.
    const auto fail = [&check](TComposeField tField, const TTextTriple &message) {
        check.tField = tField;
        check.message = &message;
        check.vTo.clear();
        check.vCc.clear();
        check.vBcc.clear();
        return check;
    };
    if (composed.sQueue.trimmed().isEmpty())
        return fail(TComposeField::Queue, MSG_8024);
    if (composed.sFrom.trimmed().isEmpty())
        return fail(TComposeField::From, MSG_8025);
    // Parse accepts an empty field, so the recipient needs its own test for emptiness; Cc and Bcc
    // may stay empty.
    if (!AddressList::Parse(composed.sDest1, check.vTo) || check.vTo.isEmpty())
        return fail(TComposeField::To, MSG_8004);
    if (!AddressList::Parse(composed.sDest2, check.vCc))
        return fail(TComposeField::Cc, MSG_8004);
    if (!AddressList::Parse(composed.sDest3, check.vBcc))
        return fail(TComposeField::Bcc, MSG_8004);
    if (composed.sSubject.trimmed().isEmpty())
        return fail(TComposeField::Subject, MSG_8005);
    if (composed.sClassification.trimmed().isEmpty())
        return fail(TComposeField::Classification, MSG_8026);
    if (composed.sSubClassification.trimmed().isEmpty())
        return fail(TComposeField::SubClassification, MSG_8027);
    return check;
}

// Each character is replaced one for one, so the length stays the same: a CR LF pair becomes two
// blanks.
QString HeaderSafeSubject(const QString &sSubject)
{
    QString sSafe = sSubject;
    for (QChar &ch : sSafe)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator)
            ch = u' ';
    return sSafe;
}
