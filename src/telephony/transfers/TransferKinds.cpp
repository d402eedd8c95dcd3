/*
 * Turns a target chosen or typed by the agent into the codes of a transfer, and those codes into
 * the dialled string. BlindKind() or AttendedOrSwappedKind() picks a table row,
 * ResolveDestination() uses that row's source to fill a TTransferCallInfo, and TransferCode()
 * joins the result with data of the login and the current call. TransferCode() therefore has to
 * run after a resolve that answered DEST_FOUND. It also reads sTransferLastHistID, which the
 * resolve does not set.
 */
#include "telephony/transfers/TransferKinds.h"

#include "core/records/ConfigInfo.h"
#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"

namespace {

constexpr int nMinimumTypedLength = 3;

// n must be 0 to 13: rows 0 to 6 are blind, 7 to 10 attended and 11 to 13 swapped. Adding or
// moving a row means changing the enumerations in step. The table is static, so the returned
// reference stays valid.
const TTransferKind &Kind(int n)
{
    // Same order as TBlindTransferType_OPT, then TAttendedOrSwappedTransferType_OPT.
    static const TTransferKind vKinds[] = {
        {"TEL_XFER_BLIND", "804", "QUEUE", TTransferKind::List, &MyXferQueueConf, false},
        {"TEL_XFER_BLIND", "816", "QUEUEPESQ", TTransferKind::List, &MyXferChamadasPPAConf, false},
        {"TEL_XFER_BLIND", "800", "RMLVIR", TTransferKind::List, &MyXferChamadasVirtualExtenConf, true},
        {"TEL_XFER_BLIND", "808", "URABAS", TTransferKind::List, &MyXferChamadasUraConf, false},
        {"TEL_XFER_BLIND", "806", "RMLSIP", TTransferKind::Colleague, nullptr, false},
        {"TEL_XFER_BLIND", "817", "PCI", TTransferKind::Given, nullptr, false},
        {"TEL_XFER_BLIND", "805", "EXTERNO", TTransferKind::Typed, nullptr, false},
        {"TEL_XFER_ATTENDED", "708", "CONSULTA", TTransferKind::List, &MyXferChamadasConsultationConf, true},
        {"TEL_XFER_ATTENDED", "700", "RMLVIR", TTransferKind::List, &MyXferChamadasVirtualExtenConf, true},
        {"TEL_XFER_ATTENDED", "706", "RMLSIP", TTransferKind::Colleague, nullptr, false},
        {"TEL_XFER_ATTENDED", "705", "EXTERNO", TTransferKind::Typed, nullptr, false},
        {"TEL_XFER_SWAPPED", "600", "RMLVIR", TTransferKind::List, &MyXferChamadasVirtualExtenConf, true},
        {"TEL_XFER_SWAPPED", "606", "RMLSIP", TTransferKind::Colleague, nullptr, false},
        {"TEL_XFER_SWAPPED", "605", "EXTERNO", TTransferKind::Typed, nullptr, false},
    };
    return vKinds[n];
}

// Lists are stored column first, then row. value() answers an empty string for a missing column or
// row instead of failing.
QString Cell(const TXferConf &list, int nColumn, int nRow)
{
    return list.vXfer.value(nColumn).value(nRow);
}

// Pads to 11 digits: "12345" becomes "00000012345". Empty or non-numeric text becomes eleven
// zeros, so the field keeps its place and width; a number longer than 11 digits is not cut.
QString Padded(const QString &sNumber)
{
    bool bOk = false;
    const qulonglong n = sNumber.trimmed().toULongLong(&bOk);
    return QStringLiteral("%1").arg(bOk ? n : 0, 11, 10, QLatin1Char('0'));
}

// Matches the shown description in column 1 exactly, case included, and sends column 0. The first
// match wins, so of two rows with the same description the later one cannot be reached.
TDestinationResult FromList(const TTransferKind &kind, const QString &sDest, TTransferCallInfo &transfer)
{
    const TXferConf &list = *kind.list;
    for (int r = 0; r < list.nTotalXfer; ++r) {
        if (Cell(list, 1, r).trimmed() != sDest)
            continue;
        transfer.sTransferDest = Cell(list, 0, r);
        transfer.sTransferAddCod =
            kind.bRouteTypeCode ? TUtil::GetRouteTypeCode(Cell(list, 2, r)) : QStringLiteral("000");
        return DEST_FOUND;
    }
    return DEST_NOT_FOUND;
}

TDestinationResult FromColleagues(const QString &sDest, TTransferCallInfo &transfer)
{
    const TXferConf &list = MyXferGenericExtenConf;
    bool bTeam = false;
    for (int r = 0; r < list.nTotalXfer; ++r) {
        // Rows whose column 4 is not true are passed over, the same test that BuildExtensionList()
        // applies when it fills the combo.
        if (!TUtil::StrToBoolEx(Cell(list, 4, r)))
            continue;
        if (Cell(list, 0, r).trimmed() == sDest || Cell(list, 1, r).trimmed() == sDest) {
            transfer.sTransferDest = Cell(list, 0, r);
            transfer.sTransferAddCod = QStringLiteral("000");
            return DEST_FOUND;
        }
        // A team match is only remembered, because a later row may still match as a colleague.
        // DEST_TEAM is answered once no row did.
        bTeam = bTeam || Cell(list, 3, r).trimmed() == sDest;
    }
    return bTeam ? DEST_TEAM : DEST_NOT_FOUND;
}

} // namespace

const TTransferKind &BlindKind(TBlindTransferType_OPT tType)
{
    return Kind(tType);
}

// Attended and swapped kinds share one enumeration that continues after the blind rows, so
// BLIND_DIAL must stay the last blind value. With BLIND_DIAL at 6, type 0 is row 7 and type 4 is
// row 11, the first swapped one.
const TTransferKind &AttendedOrSwappedKind(TAttendedOrSwappedTransferType_OPT tType)
{
    return Kind(BLIND_DIAL + 1 + tType);
}

// "+" counts only while nothing has been kept: "(+55) 11" gives "+5511", but "55+11" gives "5511".
// The explicit ranges drop digits of other scripts, which QChar::isDigit() would accept.
QString DialCharacters(const QString &sTyped)
{
    QString sKept;
    const QString sTrimmed = sTyped.trimmed();
    for (qsizetype n = 0; n < sTrimmed.size(); ++n) {
        const QChar c = sTrimmed.at(n);
        if ((c >= u'0' && c <= u'9') || c == u'*' || c == u'#' || (c == u'+' && sKept.isEmpty()))
            sKept.append(c);
    }
    return sKept;
}

TDestinationResult ResolveDestination(const TTransferKind &kind, const QString &sDest, const QString &sRoute,
                                      TTransferCallInfo &transfer)
{
    // The codes are written before the lookup, and a failed lookup leaves sTransferDest at its
    // former value; callers must go by the result, not by the fields.
    transfer.sTransferCod = QString::fromLatin1(kind.sCode);
    transfer.sTransferAddCod = QStringLiteral("000");
    // Trimming also removes the two-blank indent that colleagues have in the combo, so the item's
    // text can be passed as it is.
    const QString sChosen = sDest.trimmed();
    switch (kind.tSource) {
    case TTransferKind::List:
        return FromList(kind, sChosen, transfer);
    case TTransferKind::Colleague:
        return FromColleagues(sChosen, transfer);
    case TTransferKind::Given:
        transfer.sTransferDest = sDest;
        return DEST_FOUND;
    case TTransferKind::Typed: {
        const QString sNumber = DialCharacters(sDest);
        const QString sComposed = DialCharacters(sRoute) + QStringLiteral("*") + sNumber;
        // The length includes the route and "*": without a route, "9" gives "*9" and is too short,
        // while "99" gives "*99" and passes. The separate empty check stops a route alone, since
        // "12*" already has three characters.
        if (sNumber.isEmpty() || sComposed.size() < nMinimumTypedLength)
            return DEST_TOO_SHORT;
        transfer.sTransferDest = sComposed;
        return DEST_FOUND;
    }
    }
    return DEST_NOT_FOUND;
}

namespace {

// The call's protocol comes from the caller's display name: letters and digits
// only, so that nothing of it can end the number inside the SIP address.
QString ProtocolCharacters(const QString &sProtocol)
{
    QString sKept;
    for (const QChar c : sProtocol)
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            sKept.append(c);
    return sKept;
}

} // namespace

QString TransferCode(const TTransferKind &kind, const TTransferCallInfo &transfer)
{
    const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    const TIncomingCallParametersInfo &params = tel.MyIncomingCallInfo.MyParams;
    // The receiver reads the fields by position, so empty ones keep their place. A List or
    // Colleague kind yields 8 fields; Typed adds one before the caller's number and Given adds one
    // after it.
    QStringList vItems{transfer.sTransferCod, transfer.sTransferAddCod, MyLoginConf.sSipExten, transfer.sTransferDest,
                       Padded(params.sCoreCtrlID), Padded(transfer.sTransferLastHistID)};
    if (kind.tSource == TTransferKind::Typed)
        vItems.append(MyLoginConf.sAgentePais);
    // The caller's number is the user part of the caller's own address.
    vItems.append(DialCharacters(tel.sNumber));
    if (kind.tSource == TTransferKind::Given)
        vItems.append(tel.MyPCICallInfo.sGenericID);
    vItems.append(ProtocolCharacters(params.sProtocol));
    return vItems.join(MyConfigInfo.sXFerSeparator);
}

// The chosen transfer types stay as they are. An emptied sTransferLastHistID comes out of
// TransferCode() as eleven zeros.
void ForgetTransferDestination(TTransferCallInfo &transfer)
{
    transfer.sTransferCod = QStringLiteral("0");
    transfer.sTransferDest = QStringLiteral("0");
    transfer.sTransferAddCod.clear();
    transfer.sTransferLastHistID.clear();
}
