#pragma once

// The configuration lists the leads and proposals look their codes up in.

#include "core/util/Util.h"

#include <QString>

// Configuration list kinds and selectors of the look-ups.
inline constexpr quint8 KIND_USERS = 0;
inline constexpr quint8 KIND_CLASS = 2;
inline constexpr quint8 KIND_SUBCLASS = 3;
inline constexpr quint8 KIND_CAMPAIGN = 5;
inline constexpr quint8 KIND_MAILING = 6;
inline constexpr quint8 KIND_ORDER_STATUS = 8;
inline constexpr quint8 SELECT_DESCRIPTION = 0;
inline constexpr quint8 SELECT_RETRY_LIMIT = 23;
inline constexpr quint8 SELECT_LEAD_STATUS = 24;
inline constexpr quint8 SELECT_SLA_ACT = 25;
inline constexpr quint8 SELECT_SLA_TMP = 26;
inline constexpr quint8 SELECT_ORDER_CATEGORY = 29;

// The selected value of the list entry with key sKey, empty when none.
inline QString LookUp(quint8 nKind, quint8 nSelector, const QString &sKey, const QString &sExtra = QString())
{
    QString sValue;
    TUtil::GetGenericInfoAboutAContainer(nKind, nSelector, sKey, sExtra, sValue);
    return sValue;
}
