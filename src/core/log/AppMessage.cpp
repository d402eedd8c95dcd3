#include "core/log/AppMessage.h"

#include "core/records/Translate.h"
#include "platform/ui/notices/Notifier.h"

int ShowAppMessage(int nKind, const QString &sText)
{
    using Kind = Notifier::MessageKind;
    static constexpr std::array<Kind, 5> kinds{Kind::Information, Kind::Error, Kind::QuestionYesNoCancel,
                                               Kind::QuestionYesNo, Kind::QuestionOkCancel};
    if (nKind < 0 || nKind >= static_cast<int>(kinds.size()))
        return 0;
    try {
        return Notifier::Instance().ShowMessage(kinds[static_cast<std::size_t>(nKind)],
                                                Tr(untTranslate::PROGRAM_TITLE), sText);
    } catch (...) {
        return 0;
    }
}
