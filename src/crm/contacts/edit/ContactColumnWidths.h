#pragma once

#include <QString>

struct TContactsViewDynamic;

// A view's text boxes take no more characters than their columns hold, so a
// long value is cut while the agent types it, never by the save: the widths
// come from the database's own description of the contact tables, read once.
namespace ContactColumnWidths {

// Reads the widths when no read has succeeded yet; a failed read leaves the
// boxes unbounded (the database still refuses what does not fit).
void ReadOnce();

// Bounds every text box of the view whose column has a known width.
void Bound(TContactsViewDynamic &c);

} // namespace ContactColumnWidths

namespace THelperSQL {

// The widths of the contact tables' text columns in this database.
QString SetSQLGetContactColumnWidths();

} // namespace THelperSQL
