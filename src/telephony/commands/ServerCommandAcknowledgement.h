#pragma once

#include <QString>

#include <memory>

class DatabaseConnection;

// The acknowledgement the platform waits for: the request id and "200", as
// base64 of compact JSON, handed to the database's response procedure with
// the values bound, never written into the call's text.
class ServerCommandAcknowledgement
{
public:
    ServerCommandAcknowledgement();
    ~ServerCommandAcknowledgement();
    ServerCommandAcknowledgement(const ServerCommandAcknowledgement &) = delete;
    ServerCommandAcknowledgement &operator=(const ServerCommandAcknowledgement &) = delete;

    // {"KytRequestID":[{"Result":id}],"KytResponse":[{"Result":"200"}]}
    static QString Text(const QString &sRequestID);

    // Sends the acknowledgement on this object's own connection (kept open
    // between commands); true when the database took it. Use it on one
    // thread only.
    bool Send(const QString &sRequestID);

private:
    // 0 done, -2 the database refused or could not be reached, -99 a failure.
    int PostSIPMsgNOTIFYResponse(const QString &sRequestID, const QString &sResponse);

    std::unique_ptr<DatabaseConnection> connection;
};
