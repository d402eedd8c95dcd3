#pragma once

#include "core/records/CustomerHistoryRecords.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The call history page's search panel as the agent filled it. A combo's
// index is -1 when nothing is chosen and 0 for "-- Selecione --".
struct TCallHistorySearchForm {
    QDate tBegin;
    QDate tEnd;
    int nAgent = 0;
    QString sAgent;
    int nClass = 0;
    QString sClass;
    int nSubClass = 0;
    QString sSubClass;
    // The field rows, the panel's own first and then the added ones: the
    // field list's chosen index and item, and the value typed.
    struct TRow {
        int nField = -1;
        QString sField;
        QString sValue;
    };
    QList<TRow> vRows;
};

// Rows the agent may add below the panel's own field row.
inline constexpr int nMaxAddedSearchRows = 39;
// Custom fields offered in the field list.
inline constexpr int nOfferedCustomFields = 100;

// The item custom field nField (from 0) is offered under: "Campo" and its
// number. The list is filled at login, before any call names its fields.
QString CallHistoryCustomFieldCaption(int nField);

// Checks the form and turns it into a filtered call-history request; on a
// refusal sRefusal holds the message to show and nothing is returned.
// Without the setting that lets the agent search other agents the request is
// always for the agent's own code.
std::optional<TCustomerHistoryRequest> CallHistorySearch(const TCallHistorySearchForm &form, QString &sRefusal);
