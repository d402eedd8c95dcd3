#pragma once

#include <QString>

// The id of the lead the view shows (MyLeadsModule.sLeadID). The window
// writes it and the stock thread reads it, both under crsLeads: a text read
// while it is being written can crash.
namespace OpenLeadID {

QString Get();
void Set(const QString &sLeadID);

} // namespace OpenLeadID
