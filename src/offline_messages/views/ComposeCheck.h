#pragma once

#include "core/records/TextTriple.h"

#include <QStringList>

// What the agent wrote in a view tab, as Send reads it.
struct TOfflineMessageComposed {
    QString sQueue;
    QString sFrom;
    QString sDest1;
    QString sDest2;
    QString sDest3;
    QString sSubject;
    QString sMessage;
    QString sClassification;
    QString sSubClassification;
};

// The control Send brings forward when a check fails.
enum class TComposeField { None, Queue, From, To, Cc, Bcc, Subject, Classification, SubClassification };

// The checks of Send, in their order; the first that fails names its control
// and its warning. On success the three address lists hold the parsed addresses.
struct TComposeCheck {
    TComposeField tField = TComposeField::None;
    const TTextTriple *message = nullptr;
    QStringList vTo;
    QStringList vCc;
    QStringList vBcc;
};

TComposeCheck CheckComposed(const TOfflineMessageComposed &composed);

// A subject as a header line takes it: line breaks, NUL and other control characters become blanks.
QString HeaderSafeSubject(const QString &sSubject);
