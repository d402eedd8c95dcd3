#pragma once

#include <QString>

// A date or date-time as the database gives it ("yyyy-MM-dd", optionally
// followed by " HH:mm:ss" or "THH:mm:ss") in the form the agent reads
// everywhere else: "dd/MM/yyyy", with " HH:mm:ss" when a time came with it.
// Any other text is shown as it stands.
QString StoredDateShown(const QString &sStored);
