#pragma once

#include "core/records/ConfigListsTelephony.h"
#include "core/records/Enumerations.h"
#include "core/records/ModuleRecords.h"

#include <QString>

// What each kind of transfer target sends to the PBX and records.
struct TTransferKind {
    const char *sEvent;    // history event
    const char *sCode;     // service code
    const char *sTypeWord; // type word of the history rows
    // Where the destination comes from.
    enum Source { List, Colleague, Typed, Given } tSource;
    // The list of a List kind; its additional code is the route type code of
    // column 2 when bRouteTypeCode is set, "000" otherwise.
    const TXferConf *list;
    bool bRouteTypeCode;
};

const TTransferKind &BlindKind(TBlindTransferType_OPT tType);
const TTransferKind &AttendedOrSwappedKind(TAttendedOrSwappedTransferType_OPT tType);

// Why a destination was not found.
enum TDestinationResult { DEST_FOUND, DEST_NOT_FOUND, DEST_TEAM, DEST_TOO_SHORT };

// Fills sTransferCod, sTransferDest and sTransferAddCod of transfer for the
// chosen text. A colleague matches by extension or by the whole name; a
// typed number keeps only dial characters before the route goes in front.
TDestinationResult ResolveDestination(const TTransferKind &kind, const QString &sDest, const QString &sRoute,
                                      TTransferCallInfo &transfer);

// Empties the codes a transfer resolved, as at the start of a call: what the
// call's classification stores names no transfer that was not made.
void ForgetTransferDestination(TTransferCallInfo &transfer);

// The number the caller is sent to or the consultation dials.
QString TransferCode(const TTransferKind &kind, const TTransferCallInfo &transfer);

// Digits, "*", "#" and a leading "+": nothing that can end the number inside a SIP address.
QString DialCharacters(const QString &sTyped);
