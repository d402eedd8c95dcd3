// The text-splitting routines on arbitrary input, with the properties callers
// rely on.
#include "core/util/Util.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // An empty input has no delimiter byte, and size - 1 would wrap round to a huge length.
    if (size == 0)
        return 0;
    const QChar cDelimiter = QChar::fromLatin1(static_cast<char>(data[0]));
    const QString sText = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));

    QStringList vItems;
    // Joining restores the text: "a,,b" must give three items, the empty one included.
    TUtil::SplitDelimited(cDelimiter, sText, vItems, true);
    // Without quotes a strict split loses nothing.
    if (!sText.contains(u'"') && cDelimiter != u'"' && vItems.join(cDelimiter) != sText)
        std::abort();
    // vItems still holds the strict split, so the check below also requires the call to drop
    // earlier items. Here spaces separate as well as the delimiter.
    TUtil::SplitDelimited(cDelimiter, sText, vItems, false);
    for (const QString &sItem : vItems)
        if (!sText.contains(u'"') && (sItem.contains(cDelimiter) || sItem.contains(u' ')))
            std::abort();

    // Running out of items is a normal end, but another exception type would escape and stop the
    // fuzzer.
    for (int n = 0; n < 4; ++n) {
        try {
            (void)TUtil::GetPipeItem(sText, n);
        } catch (const std::out_of_range &) {
            break;
        }
    }

    const QString sCollapsed = TUtil::CollapseSpaces(sText);
    if (sCollapsed.contains(u'\t') || sCollapsed.contains(QLatin1String("  ")))
        std::abort();
    (void)TUtil::SplitAndTrim(cDelimiter, sText);

    QList<QStringList> vTable;
    // Either -1 or exactly the number of rows put in the table.
    const int nWords = TUtil::IsURL(sText, vTable);
    if (nWords != -1 && nWords != vTable.size())
        std::abort();
    return 0;
}
