/*
 * Keeps the toolbar's datebook button in step with a count: the picture, the hint and a small red
 * label over the picture change together. The label is created on the first call that reaches the
 * button and found again by its object name later, so no pointer to it is kept here. The language
 * is read at each call, so a changed language shows from the next call on.
 */
#include "crm/datebook/tab/DatebookToolbarBadge.h"

#include "core/records/TextTriple.h"
#include "core/records/Variables.h"
#include "crm/datebook/tab/DatebookWidgets.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/shell/navigation/ModuleButton.h"
#include "ui/shell/navigation/ModuleButtons.h"
#include "ui/shell/navigation/ModuleIcons.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QLabel>

#include <algorithm>

namespace DatebookToolbarBadge {

namespace {

// The button's picture without a badge, then those with room for a badge
// of 1, 2 and 3 characters.
constexpr int vImages[] = {6, 15, 16, 17};

// The English texts are written out: the agent reads them in the hint.
constexpr TTextTriple TXT_UPCOMING_BEFORE{{u"Você possui ", u"You have ", u"Usted tiene ."}};
// The sentence is assembled as before, count, after, "2", weeks, so the blanks at the ends of
// these pieces separate the numbers from the words.
constexpr TTextTriple TXT_UPCOMING_AFTER{{u" Compromisso(s) para as próximas ", u" Appointment(s) for the next ",
                                          u" Compromiso(s) para las próximas "}};
constexpr TTextTriple TXT_UPCOMING_WEEKS{{u" semanas.", u" weeks.", u" semanas."}};

} // namespace

void Show(int nUpcoming)
{
    // The count may arrive while the main window or its buttons do not exist; it is then dropped,
    // and the badge waits for the next call.
    if (!frmPrincipal || !frmPrincipal->moduleButtons || !frmPrincipal->moduleButtons->pnlCmdDatebook)
        return;
    IndexedImage *image = frmPrincipal->moduleButtons->pnlCmdDatebook->Image();
    // The name searched for here must equal the one given at creation, or each call would add
    // another label. The picture is the label's parent and deletes it.
    auto *badge = image->findChild<QLabel *>(QStringLiteral("lblCmdDatebookInfo"));
    if (!badge) {
        badge = DatebookWidgets::Label(image, QStringLiteral("lblCmdDatebookInfo"), 7, true, 0xFFFFFF);
        badge->setAlignment(Qt::AlignCenter);
        badge->setStyleSheet(QStringLiteral("background: #D93B30; border-radius: 7px;"));
    }
    // Zero and negative counts both restore the plain picture, vImages[0], and remove the text and
    // both hints left by an earlier count.
    if (nUpcoming <= 0) {
        image->SetImageIndex(vImages[0]);
        image->setToolTip(QString());
        badge->clear();
        badge->setToolTip(QString());
        badge->hide();
        return;
    }
    const QString sHint = TextIn(TXT_UPCOMING_BEFORE, nLanguage) + QString::number(nUpcoming) +
                          TextIn(TXT_UPCOMING_AFTER, nLanguage) + QStringLiteral("2") + TextIn(TXT_UPCOMING_WEEKS, nLanguage);
    image->setToolTip(sHint);
    badge->setToolTip(sHint);
    badge->setText(QString::number(nUpcoming));
    const int nCharacters = static_cast<int>(badge->text().size());
    // The text has at least one character here, so index 0 is not reached: 7 takes picture 15, 12
    // takes 16 and 120 takes 17. A count of 1000 has four characters and is held at 17.
    image->SetImageIndex(vImages[std::min(nCharacters, 3)]);
    badge->setGeometry(DatebookBadgeRect(nCharacters));
    badge->show();
}

} // namespace DatebookToolbarBadge
