#pragma once

#include <QString>

struct TChatControl;

// The captions of the view's data strip, as the agent sees them.
struct TChatMainInfoCaptions {
    QString sProtocol;
    QString sName;
    QString sEMail;
    QString sPhone;
    QString sQueue;
};

// The chat's main information as copied: one "caption: value" line each
// (CR LF), then a line per custom field in use, numbered from 1, with its
// whole value.
QString ChatMainInfoText(const TChatControl &chat, const TChatMainInfoCaptions &captions);
