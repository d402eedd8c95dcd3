#include "platform/ui/controls/MaskedFieldClick.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

struct MaskPlaces {
    int nFirstFree = 0;
    // What the field's text reads with nothing typed: its fixed characters.
    QString sNothingTyped;
};

// Reads an input mask the way the field does: the characters that take
// input, the case switches that take no place, an escaped fixed character,
// and the blank character after ';' that ends it.
MaskPlaces PlacesOf(const QString &sMask)
{
    static const QString sInputChars = QStringLiteral("AaNnXx90DdHhBb#");
    MaskPlaces places;
    places.nFirstFree = -1;
    int nPlace = 0;
    for (qsizetype n = 0; n < sMask.size(); ++n) {
        QChar cMask = sMask.at(n);
        if (cMask == u';')
            break;
        if (cMask == u'<' || cMask == u'>' || cMask == u'!')
            continue;
        if (cMask == u'\\' && n + 1 < sMask.size()) {
            cMask = sMask.at(++n);
        } else if (sInputChars.contains(cMask)) {
            if (places.nFirstFree < 0)
                places.nFirstFree = nPlace;
            ++nPlace;
            continue;
        }
        places.sNothingTyped += cMask;
        ++nPlace;
    }
    if (places.nFirstFree < 0)
        places.nFirstFree = nPlace;
    return places;
}

} // namespace

void MaskedFieldClick::Install()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(new MaskedFieldClick(app));
}

bool MaskedFieldClick::eventFilter(QObject *watched, QEvent *event)
{
    static const char *const sTouched = "maskedFieldTouched";
    auto *field = qobject_cast<QLineEdit *>(watched);
    if (!field || field->inputMask().isEmpty())
        return false;
    switch (event->type()) {
    case QEvent::FocusOut: {
        // Left for another field; not for a pop-up or another window, after
        // which she comes back to the field she was editing.
        const Qt::FocusReason tReason = static_cast<QFocusEvent *>(event)->reason();
        if (tReason != Qt::PopupFocusReason && tReason != Qt::ActiveWindowFocusReason)
            field->setProperty(sTouched, false);
        return false;
    }
    case QEvent::FocusIn: {
        // The program put her in the field (a refused save names it): an
        // empty one types from its first free place, as after the Tab key,
        // wherever its cursor was left. A click places it on its release.
        const Qt::FocusReason tReason = static_cast<QFocusEvent *>(event)->reason();
        if (tReason == Qt::OtherFocusReason) {
            const MaskPlaces places = PlacesOf(field->inputMask());
            if (field->text() == places.sNothingTyped)
                field->setCursorPosition(places.nFirstFree);
        }
        return false;
    }
    case QEvent::KeyPress:
        field->setProperty(sTouched, true);
        return false;
    case QEvent::MouseButtonRelease:
        break;
    default:
        return false;
    }
    if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return false;
    const bool bTouched = field->property(sTouched).toBool();
    field->setProperty(sTouched, true);
    if (field->isReadOnly() || !field->isEnabled() || field->hasSelectedText())
        return false;
    const MaskPlaces places = PlacesOf(field->inputMask());
    // The release comes after the press placed the cursor. An empty field
    // types from its first free place; a filled one she has not typed or
    // clicked in since she came to it is taken whole, so the digits typed
    // next replace it; in a field she is editing the click places the
    // cursor, to correct one digit.
    if (field->text() == places.sNothingTyped)
        field->setCursorPosition(places.nFirstFree);
    else if (!bTouched)
        field->selectAll();
    return false;
}
