#pragma once

#include <QString>

class RingDrain;

// The journal's last writes, once its writer has left its loop: what waits is
// written to the journal, giving a refusing disk nTries tries; what the
// journal still will not take goes whole to a second journal in the user's own
// folder, <user folder>/SQLError/QUERYSQLERROR.sql, and the log says where.
// The writer and late callers run it one at a time, so their lines never mix.
void WriteJournalAtCloseDown(RingDrain &drain, const QString &sJournalFolder, int nTries);

// The folder of the second journal.
QString SecondJournalFolder();
