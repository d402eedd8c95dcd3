#pragma once

#include <QString>

// The acknowledgement the platform waits for: the request id and "200", as
// base64 of compact JSON, handed to the database's response procedure as a
// background write, its values quoted as text.
class ServerCommandAcknowledgement
{
public:
    // {"KytRequestID":[{"Result":id}],"KytResponse":[{"Result":"200"}]}
    static QString Text(const QString &sRequestID);

    // Hands the acknowledgement over, from any thread; true once the write
    // is on its way.
    bool Send(const QString &sRequestID);

private:
    // 0 handed over, below 0 the statement could not be built or handed over.
    static int PostSIPMsgNOTIFYResponse(const QString &sRequestID, const QString &sResponse);
};
