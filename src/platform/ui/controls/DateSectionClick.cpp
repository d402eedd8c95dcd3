#include "platform/ui/controls/DateSectionClick.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

namespace {

// Watches the field's text box, which takes the clicks; the part is selected
// once the box has placed its cursor for the release.
class SectionSelector : public QObject
{
public:
    explicit SectionSelector(QDateTimeEdit *edit) : QObject(edit), edit(edit) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            QMetaObject::invokeMethod(this, [this] { SelectCurrentSection(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void SelectCurrentSection()
    {
        if (edit && edit->currentSection() != QDateTimeEdit::NoSection)
            edit->setSelectedSection(edit->currentSection());
    }

    QPointer<QDateTimeEdit> edit;
};

} // namespace

namespace DateSectionClick {

void Install(QDateTimeEdit *edit)
{
    if (QLineEdit *box = edit ? edit->findChild<QLineEdit *>() : nullptr)
        box->installEventFilter(new SectionSelector(edit));
}

} // namespace DateSectionClick
