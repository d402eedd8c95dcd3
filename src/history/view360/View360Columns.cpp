/*
 * Defines, per channel, the ordered columns of the grid and of the detail panel, and turns a
 * stored row into the text each one shows. One builder per channel serves both views, with bDetail
 * switching the few entries that differ. A caller takes the list from Grid or Detail and passes
 * its columns to Caption and Value. The list column numbers follow the field order of the stored
 * rows, so a change in that order must be matched here.
 */
#include "history/view360/View360Columns.h"

#include "core/records/Translate.h"
#include "core/util/CustomFieldText.h"
#include "core/util/Util.h"
#include "core/util/time/StoredDateShown.h"
#include "history/view360/View360Texts.h"

#include <QRegularExpression>

namespace T = untView360Texts;

namespace View360Columns {

namespace {

using C = TCell;

// The column keeps the address of the caption, not a copy, so the caption must outlive it. The
// constants of View360Texts do; a temporary would leave a dangling pointer.
TColumn Col(const TTextTriple &caption, int nWidth, int nListColumn, TCell tCell = C::Plain)
{
    return {&caption, 0, nWidth, nListColumn, tCell};
}

// A chat's or message's time: the grid's as the read formats it, the detail's as stored.
TColumn DateTime(bool bDetail)
{
    return bDetail ? Col(T::DATE_TIME, 130, 2, C::StoredDate) : Col(T::DATE_TIME, 130, 1);
}

// Custom fields 1 to 20 from the list column of field 1 on.
void AppendCustom(QList<TColumn> &vColumns, int nFirstListColumn)
{
    // With field 1 in list column 8, as for chats, field 20 is read from column 27; calls start at
    // 10 and end at 29.
    for (int n = 1; n <= 20; ++n)
        vColumns.append({&T::FIELD, n, 500, nFirstListColumn + n - 1, C::Custom});
}

QList<TColumn> Calls(bool bDetail)
{
    // The order here is the order on screen and is independent of the list: the agent stands
    // second but comes from list column 31. The last number of each entry is the list column, the
    // one before it the width.
    QList<TColumn> v{Col(T::DATE_TIME, 100, 1), Col(T::AGENT, 230, 31), Col(T::DID, 90, 4), Col(T::TYPE, 60, 3),
                     Col(T::CAMPAIGN, 170, 35), Col(T::MAILING, 170, 36), Col(T::CODE, 75, 0), Col(T::PHONE, 110, 5),
                     Col(T::NAME, 230, 6), Col(T::EMAIL, 230, 7), Col(T::DOCUMENT, 170, 8), Col(T::ORDER, 170, 9),
                     Col(T::CLASSIFICATION, 170, 32), Col(T::SUB_CLASSIFICATION, 170, 33), Col(T::FINAL, 80, 34),
                     Col(T::NOTE, 500, 30), Col(bDetail ? T::SURVEY_DETAIL : T::SURVEY_GRID, 150, 37)};
    // The three scores come from list columns 38, 39 and 40.
    for (int n = 0; n < 3; ++n)
        v.append(Col(T::SCORES[static_cast<std::size_t>(n)], 100, 38 + n));
    AppendCustom(v, 10);
    return v;
}

QList<TColumn> Chats(bool bDetail)
{
    QList<TColumn> v{DateTime(bDetail), Col(T::AGENT, 230, 29), Col(T::CAMPAIGN, 170, 32),
                     Col(T::MAILING, 170, 33), Col(T::CODE, 75, 0), Col(T::PHONE, 110, 3), Col(T::NAME, 230, 4),
                     Col(T::EMAIL, 230, 5), Col(T::DOCUMENT, 170, 6), Col(T::ORDER, 170, 7),
                     Col(T::CLASSIFICATION, 170, 30), Col(T::SUB_CLASSIFICATION, 170, 31), Col(T::NOTE, 500, 28)};
    AppendCustom(v, 8);
    return v;
}

QList<TColumn> OfflineMessages(bool bDetail)
{
    // Columns 3 to 7 and the custom fields lie where the chats have them, but agent and
    // classifications are in 35 to 37 instead of 29 to 31, so neither list can stand in for the
    // other.
    QList<TColumn> v{DateTime(bDetail), Col(T::AGENT, 230, 35), Col(T::TYPE, 60, 29, C::Direction),
                     Col(bDetail ? T::MESSAGE_TYPE_DETAIL : T::MESSAGE_TYPE_GRID, 100, 28, C::Channel),
                     Col(T::CAMPAIGN, 170, 38), Col(T::MAILING, 170, 39), Col(T::TO, 230, 32), Col(T::CC, 230, 30),
                     Col(T::BCC, 230, 31), Col(T::SUBJECT, 170, 33),
                     Col(T::MESSAGE, 500, 34, bDetail ? C::MessageFirstLine : C::MessageFitted), Col(T::CODE, 75, 0),
                     Col(T::PHONE, 110, 3), Col(T::NAME, 230, 4), Col(T::EMAIL, 230, 5), Col(T::DOCUMENT, 170, 6),
                     Col(T::ORDER, 170, 7), Col(T::CLASSIFICATION, 170, 36), Col(T::SUB_CLASSIFICATION, 170, 37)};
    AppendCustom(v, 8);
    return v;
}

QList<TColumn> Of(T360ViewHistoryServicesModuleType_OPT tChannel, bool bDetail)
{
    switch (tChannel) {
    case M360VIEW_CHAT:
        return Chats(bDetail);
    case M360VIEW_OFFLINEMESSAGE:
        return OfflineMessages(bDetail);
    // A channel that is neither chat nor offline message gets the layout of the calls.
    default:
        return Calls(bDetail);
    }
}

} // namespace

QList<TColumn> Grid(T360ViewHistoryServicesModuleType_OPT tChannel)
{
    return Of(tChannel, false);
}

QList<TColumn> Detail(T360ViewHistoryServicesModuleType_OPT tChannel)
{
    return Of(tChannel, true);
}

QString Caption(const TColumn &column)
{
    // Number 7 gives "Campo 7" in Portuguese; 0 leaves the caption alone.
    return column.nCustom > 0 ? Tr(*column.caption) + QLatin1Char(' ') + QString::number(column.nCustom) : Tr(*column.caption);
}

QString Value(const QStringList &vRow, const TColumn &column)
{
    // A row shorter than the column number gives an empty string here instead of an out-of-range
    // access.
    const QString sValue = vRow.value(column.nListColumn);
    switch (column.tCell) {
    case C::Custom:
        // Stored as flag#label#value: the value of a shown field, nothing of a hidden or empty one.
        return CustomFieldText::ShownValue(sValue);
    case C::Direction:
        // Any code but "1" reads as sent, an empty one included.
        return Tr(sValue == u"1" ? T::MESSAGE_RECEIVED : T::MESSAGE_SENT);
    case C::Channel:
        return ChannelName(sValue);
    case C::MessageFitted:
        // A grid cell is one line: a body's line breaks read as blanks, so a
        // reply that starts with empty lines still shows its first words.
        return TUtil::FitTextToWidth(TUtil::DecodeBase64(sValue).simplified(), column.nWidth);
    case C::MessageFirstLine: {
        const QString sBody = TUtil::DecodeBase64(sValue);
        // Either character ends the line, so "Hi\r\nthere" gives "Hi" with no stray carriage
        // return. A body that begins with a break shows as empty.
        const qsizetype nBreak = sBody.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        return nBreak < 0 ? sBody : sBody.left(nBreak);
    }
    case C::StoredDate:
        return StoredDateShown(sValue);
    case C::Plain:
        break;
    }
    return sValue;
}

QString ChannelName(const QString &sCode)
{
    bool bNumber = false;
    const int nCode = sCode.trimmed().toInt(&bNumber);
    // Codes count from 1 and the array from 0: code 3 takes element 2, "Formulário". Code 9 has no
    // element and gives an empty name, as does a text that is not a number.
    if (!bNumber || nCode < 1 || nCode > static_cast<int>(T::CHANNELS.size()))
        return {};
    return Tr(T::CHANNELS[static_cast<std::size_t>(nCode - 1)]);
}

} // namespace View360Columns
