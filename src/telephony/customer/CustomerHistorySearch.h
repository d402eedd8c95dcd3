#pragma once

#include "core/records/CustomerHistoryRecords.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

// The search form of the customer history page, as the agent filled it.
struct TCustomerHistorySearchForm {
    QDate tBegin;
    QDate tEnd;
    // Items chosen in the classification combos; empty for "-- Selecione --".
    QString sClass;
    QString sSubClass;
    // The module combo's item.
    QString sModule;
    // One per condition row (the first row, then the added ones): the field
    // item chosen (empty when none) and the value typed.
    // nItem is the item's place in the field list: two items of one caption
    // are two fields. Without it (-1) the first item of that caption counts.
    struct TRow {
        QString sField;
        QString sValue;
        int nItem = -1;
    };
    QList<TRow> vRows;
    // The captions of the call's custom fields, in field order.
    QStringList vCustomCaptions;
};

// The custom fields the history read can filter by: the first ones, in field order.
inline constexpr int nSearchableCustomFields = std::tuple_size_v<decltype(TCustomerHistoryRequest::vCustomField)>;

// The caption field nField (from 0) goes by in the search: its label on the
// call's page, else "Campo" and its number.
QString SearchableCustomFieldCaption(const QStringList &vCustomCaptions, int nField);

// Checks the form and turns it into the read's request; on a refusal,
// sRefusal holds the message to show and nothing is returned.
std::optional<TCustomerHistoryRequest> CustomerHistorySearch(const TCustomerHistorySearchForm &form, QString &sRefusal);
