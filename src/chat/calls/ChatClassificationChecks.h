#pragma once

#include "chat/calls/ChatClassificationStatement.h"

#include <QDate>
#include <QString>
#include <QStringList>

struct TChatClassificationRequest;
struct TChatControl;

// What one classification of a chat works with, from its checks to its appointment.
struct TChatClassificationWork {
    TChatClassificationValues values;
    QDate tDate;
    QString sCallBackPhone;
    // The lead-phone row whose edit gives the call-back phone of the agent's own appointment; -1 for none.
    int nCallBackPhoneRow = -1;
    QString sDefaultMailing;
    bool bAutoExec = false;
    bool bUseLead = false;
    bool bIntegration = false;
    int nIntegrationKey = -1;
};

// The request checked against the chosen sub-classification's configuration:
// the work filled as far as the choices allow, and every message found, in
// order. The fixed classification of an agent who classifies automatically
// is taken without checks. The kind of appointment is its code ("E", "G").
QStringList CheckChatClassification(const TChatClassificationRequest &request, const TChatControl &chat,
                                    TChatClassificationWork &work);
