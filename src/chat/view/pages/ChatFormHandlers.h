#pragma once

#include "core/log/AppMessage.h"
#include "core/records/TextTriple.h"
#include "core/records/Translate.h"
#include "core/util/Guard.h"

#include <QString>

#include <utility>

// The main window's handlers of the chat views: a failure is logged under
// "TfrmPrincipal." + the handler on the APP channel and the handler ends.
inline QString ChatFormSender(const char *sHandler)
{
    return QStringLiteral("TfrmPrincipal.") + QString::fromLatin1(sHandler);
}

template <typename Body>
void ChatFormHandler(const char *sHandler, Body &&body)
{
    guarded(ChatFormSender(sHandler), LOG_TYPE_APP, duringProcess(QString::fromLatin1(sHandler)), false,
            std::forward<Body>(body));
}

// The question is logged under the handler, then asked.
inline TAnswer ChatFormAsked(const char *sHandler, const TTextTriple &question)
{
    WriteLog(ChatFormSender(sHandler), LOG_TYPE_APP, LOG_LEVEL_INTENSIVE, Tr(question));
    return AskAppQuestion(Tr(question));
}
