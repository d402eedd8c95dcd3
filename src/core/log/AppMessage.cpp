/*
 * Turns a numeric box kind into a notifier message box under the program title, and reduces the
 * yes/no box's button to a TAnswer. The 0 from an unknown kind or a caught exception therefore
 * ends as PutAway.
 */
#include "core/log/AppMessage.h"

#include "core/records/Translate.h"
#include "platform/ui/notices/Notifier.h"

int ShowAppMessage(int nKind, const QString &sText)
{
    using Kind = Notifier::MessageKind;
    static constexpr std::array<Kind, 5> kinds{Kind::Information, Kind::Error, Kind::QuestionYesNoCancel,
                                               Kind::QuestionYesNo, Kind::QuestionOkCancel};
    // Tested before the cast, which would turn a negative kind into a huge index.
    if (nKind < 0 || nKind >= static_cast<int>(kinds.size()))
        return 0;
    try {
        return Notifier::Instance().ShowMessage(kinds[static_cast<std::size_t>(nKind)],
                                                Tr(untTranslate::PROGRAM_TITLE), sText);
    } catch (...) {
        return 0;
    }
}

TAnswer AskAppQuestion(const QString &sText)
{
    switch (ShowAppMessage(MSG_KIND_QUESTION_YESNO, sText)) {
    case Notifier::ButtonYes:
        return TAnswer::Yes;
    case Notifier::ButtonNo:
        return TAnswer::No;
    default:
        return TAnswer::PutAway;
    }
}
