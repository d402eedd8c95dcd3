/*
 * Converts the customer values of a call between their stored text and what the fields show.
 * ShownFields picks the custom fields to display and remembers each one's column; ColumnsToSave
 * takes that same list back together with the typed values and rebuilds the full set of columns.
 * The rest picks input masks by digit count and turns link-like values into addresses to open.
 */
#include "telephony/customer/CustomerFields.h"

#include "core/util/Util.h"
#include "platform/ui/browser/BrowserAddress.h"

#include <QRegularExpression>

namespace CustomerFields {

QString Compose(const TCustomField &field)
{
    return field.sFlag + QLatin1Char('#') + field.sDescription + QLatin1Char('#') + field.sValue;
}

std::vector<TShownField> ShownFields(const QStringList &vInfo)
{
    std::vector<TShownField> vShown;
    for (int k = 0; k < nCustomCount; ++k) {
        // value() gives an empty string past the end, so a short vInfo yields fewer fields instead
        // of an index error.
        const QString sStored = vInfo.value(nFirstCustom + k);
        if (sStored.trimmed().isEmpty())
            continue;
        const TCustomField field = Parse(sStored);
        if (IsShown(field))
            vShown.push_back({k, field});
    }
    return vShown;
}

std::array<QString, nCustomCount> ColumnsToSave(const QStringList &vInfo, const std::vector<TShownField> &vShown,
                                                const QStringList &vTyped)
{
    std::array<QString, nCustomCount> vColumns;
    for (int k = 0; k < nCustomCount; ++k)
        vColumns[static_cast<std::size_t>(k)] = vInfo.value(nFirstCustom + k);
    for (std::size_t n = 0; n < vShown.size(); ++n) {
        TCustomField field = vShown[n].field;
        // vTyped runs parallel to vShown, not to the columns: with columns 0 and 4 shown,
        // vTyped[1] goes to column 4. A missing entry saves an empty value.
        field.sValue = vTyped.value(static_cast<qsizetype>(n));
        vColumns[static_cast<std::size_t>(vShown[n].nField)] = Compose(field);
    }
    return vColumns;
}

QString PhoneMask(const QString &sPhone)
{
    switch (sPhone.trimmed().size()) {
    case 8:
        return QStringLiteral("9999-9990;_");
    case 9:
        return QStringLiteral("09999-9990;_");
    case 10:
        return QStringLiteral("(00)9999-9990;_");
    case 11:
        return QStringLiteral("(00)09999-9990;_");
    default:
        return {};
    }
}

QString DocumentMask(const QString &sDocument)
{
    switch (sDocument.trimmed().size()) {
    case 11:
        return QStringLiteral("000.000.000-00;_");
    case 14:
        return QStringLiteral("00.000.000/0000-00;_");
    default:
        return {};
    }
}

namespace {

// The digits of a value made of digits and separators only; empty otherwise.
QString DigitsOf(const QString &sValue)
{
    // A letter or a plus sign makes the match fail, which leaves no digits, hence no mask, and the
    // value is shown as it was stored.
    static const QRegularExpression formatted(QStringLiteral("^[0-9 ()./_-]*$"));
    if (!formatted.match(sValue.trimmed()).hasMatch())
        return {};
    QString sDigits = sValue;
    sDigits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return sDigits;
}

TMaskedValue Shown(const QString &sValue, QString (*maskOf)(const QString &))
{
    const QString sDigits = DigitsOf(sValue);
    const QString sMask = maskOf(sDigits);
    // The masked text is the bare digits because the mask supplies the separators: "(11)
    // 4002-8922" becomes 1140028922, whose ten digits select "(00)9999-9990;_". Twelve digits
    // select no mask, so the original text stays.
    return sMask.isEmpty() ? TMaskedValue{QString(), sValue} : TMaskedValue{sMask, sDigits};
}

} // namespace

TMaskedValue PhoneShown(const QString &sPhone)
{
    return Shown(sPhone, PhoneMask);
}

TMaskedValue DocumentShown(const QString &sDocument)
{
    return Shown(sDocument, DocumentMask);
}

bool LooksLikeLink(const QString &sValue)
{
    const QString sUpper = sValue.toUpper();
    return sUpper.contains(u"WWW.") || sUpper.contains(u"HTTP://") || sUpper.contains(u"HTTPS://");
}

QString WebAddress(const QString &sValue)
{
    if (!LooksLikeLink(sValue))
        return {};
    const QUrl url = BrowserAddress::Loadable(sValue);
    // An empty or about: result counts as no address, so the caller gets an empty string to test
    // for.
    if (url.isEmpty() || url.scheme() == u"about")
        return {};
    return url.toString(QUrl::FullyEncoded);
}

} // namespace CustomerFields
