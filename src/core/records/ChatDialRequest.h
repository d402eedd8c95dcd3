#pragma once

#include <QString>

// What an outgoing chat is created with on the server.
struct TChatDialRequest {
    int nChannelType = 3;
    QString sNumber;
    QString sSubject;
    QString sMessage;
    int nEngineConfCod = 0;
    int nQueue = 0;
    int nRoomCod = 0;
    int nContactCod = 0;
    int nLeadCod = 0;
};
