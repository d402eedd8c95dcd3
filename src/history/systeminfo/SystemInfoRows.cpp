/*
 * Turns rows read from the database, and lists already held in memory, into the rows and texts the
 * grids show. The functions keep no state of their own: they build new lists from their arguments,
 * with team names and live status looked up in shared lists. A virtual extension's type code is
 * reduced to its position in one table, and that number serves both as the filter item and as the
 * index of the type's text.
 */
#include "history/systeminfo/SystemInfoRows.h"

#include "core/records/ConfigListsTelephony.h"
#include "core/records/Translate.h"
#include "core/util/Util.h"
#include "history/systeminfo/SystemInfoTexts.h"

#include <QMutexLocker>

namespace SystemInfoRows {

namespace {

// A code's position is its filter item and its index in VIRTUAL_TYPES, so both tables must change
// together. The assertion below compares their sizes, not their order.
constexpr const char *sVirtualTypes[] = {"ALTADEMANDA", "PLAYBACK", "QUEUE",  "RMLSIP",  "RMLVIR",
                                         "VOICEMAIL",   "URABAS",   "URAINT", "EXTERNO", "CUSTONS"};
static_assert(std::size(sVirtualTypes) == untSystemInfoTexts::VIRTUAL_TYPES.size());

// Selector 0 of the teams list gives a team's description, 3 its responsible's name.
QString TeamInfo(quint8 nSelector, const QString &sEquipeCod)
{
    QString sValue;
    TUtil::GetGenericInfoAboutAContainer(1, nSelector, sEquipeCod, QString(), sValue);
    return sValue;
}

QString YesNo(const QString &sFlag)
{
    return Tr(TUtil::StrToBoolEx(sFlag) ? untSystemInfoTexts::YES : untSystemInfoTexts::NO);
}

} // namespace

// The team code at position 2 gives way to two looked-up texts: {"100", "Ana", "7"} becomes "100",
// "Ana", the description of team 7 and the name of its responsible.
QList<QStringList> UserExtensions(const QList<QStringList> &vRead, const QString &sTeam)
{
    QList<QStringList> vRows;
    vRows.reserve(vRead.size());
    const QString sUpperTeam = sTeam.toUpper();
    for (const QStringList &vRow : vRead) {
        const QString sEquipe = TeamInfo(0, vRow.value(2));
        // Blankness is tested on the trimmed text, but the comparison uses the text as typed,
        // inner and outer spaces included.
        if (!sTeam.trimmed().isEmpty() && !sEquipe.toUpper().contains(sUpperTeam))
            continue;
        vRows.append({vRow.value(0), vRow.value(1), sEquipe, TeamInfo(3, vRow.value(2))});
    }
    return vRows;
}

QString ExtensionStatus(const QString &sExten)
{
    const TUsersConf &users = MyUserExtensionsListByTeamWithHas;
    // Bounded by the count and by the rows present, so a count larger than the list cannot index
    // past its end. Column 0 is the extension and column 4 its status.
    for (int r = 0; r < users.nTotalUsers && r < users.vUsers.size(); ++r) {
        if (users.vUsers.at(r).value(0) != sExten)
            continue;
        QMutexLocker locker(&crsRedisExtenInfo());
        return users.vUsers.at(r).value(4);
    }
    return QStringLiteral(" - ");
}

int VirtualType(const QString &sTipo)
{
    const QString sUpper = sTipo.toUpper();
    for (std::size_t n = 0; n < std::size(sVirtualTypes); ++n)
        if (sUpper == QLatin1String(sVirtualTypes[n]))
            return static_cast<int>(n);
    return -1;
}

bool VirtualShown(int nFilter, const QString &sTipo)
{
    // Without the test for nFilter >= 0, a filter of -1 (no button checked) would equal the -1 of
    // an unlisted code and show it.
    return nFilter == VIRTUAL_FILTER_ALL || (nFilter >= 0 && VirtualType(sTipo) == nFilter);
}

QString VirtualTypeText(const QString &sTipo)
{
    const int nType = VirtualType(sTipo);
    return nType < 0 ? QString() : Tr(untSystemInfoTexts::VIRTUAL_TYPES[static_cast<std::size_t>(nType)]);
}

QList<QStringList> Queues(const TFilaChamadasReceptivas &queues, const QString &sName, int nFilter)
{
    QList<QStringList> vRows;
    const TBidimensionalStringArray &vFila = queues.vFila;
    // vFila is indexed by column first and row second; value() yields an empty text where a cell
    // is missing.
    const auto cell = [&vFila](int nColumn, int nRow) { return vFila.value(nColumn).value(nRow); };
    const QString sUpperName = sName.toUpper();
    for (int r = 0; r < queues.nTotalFila; ++r) {
        if (!sName.trimmed().isEmpty() && !cell(1, r).toUpper().contains(sUpperName))
            continue;
        // A filter number outside the three items shows no queue.
        const bool bShown = nFilter == QUEUE_FILTER_ALL ||
                            (nFilter == QUEUE_FILTER_ANSWER && TUtil::StrToBoolEx(cell(5, r))) ||
                            (nFilter == QUEUE_FILTER_TRANSFER && TUtil::StrToBoolEx(cell(6, r)));
        if (bShown)
            vRows.append({cell(0, r), cell(1, r), YesNo(cell(5, r)), YesNo(cell(6, r)), cell(7, r)});
    }
    return vRows;
}

QString VirtualExtensionDial(const QString &sSipExten, const QString &sExten, const QString &sSeparator)
{
    const QString sZeros = QStringLiteral("00000000000");
    // The empty last element makes join end with the separator. With "100", "205" and ";" the text
    // starts "89;100;205;" and goes on with the two zero fields, each followed by ";".
    return QStringList{QStringLiteral("89"), sSipExten, sExten, sZeros, sZeros, QString()}.join(sSeparator);
}

} // namespace SystemInfoRows
