/*
 * Shows the number of upcoming appointments as a small red badge on the toolbar's datebook button,
 * with a hint on both the badge and the image. Show does nothing until the main window and its
 * button exist, and a count of zero or less clears and hides the badge.
 */
#include "crm/datebook/DatebookToolbarBadge.h"

#include "core/records/TextTriple.h"
#include "core/records/Variables.h"
#include "crm/datebook/DatebookWidgets.h"
#include "platform/ui/IndexedImage.h"
#include "ui/shell/navigation/ModuleButton.h"
#include "ui/shell/navigation/ModuleButtons.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QLabel>

namespace DatebookToolbarBadge {

namespace {

// The count goes between the first two texts and the number of weeks between the last two, so
// their inner spaces matter.
constexpr TTextTriple TXT_UPCOMING_BEFORE{{u"Você possui ", u".", u"Usted tiene ."}};
constexpr TTextTriple TXT_UPCOMING_AFTER{{u" Compromisso(s) para as próximas ", u".", u" Compromiso(s) para las próximas "}};
constexpr TTextTriple TXT_UPCOMING_WEEKS{{u" semanas.", u".", u" semanas."}};

} // namespace

void Show(int nUpcoming)
{
    if (!frmPrincipal || !frmPrincipal->moduleButtons || !frmPrincipal->moduleButtons->pnlCmdDatebook)
        return;
    IndexedImage *image = frmPrincipal->moduleButtons->pnlCmdDatebook->Image();
    auto *badge = image->findChild<QLabel *>(QStringLiteral("lblCmdDatebookInfo"));
    // Built on first need, even when the count is zero; colour and alignment are set only here.
    if (!badge) {
        badge = DatebookWidgets::Label(image, QStringLiteral("lblCmdDatebookInfo"), 7, true, 0xFFFFFF);
        badge->setAlignment(Qt::AlignCenter);
        badge->setStyleSheet(QStringLiteral("background: #D93B30; border-radius: 7px;"));
    }
    if (nUpcoming <= 0) {
        image->setToolTip(QString());
        badge->clear();
        badge->setToolTip(QString());
        badge->hide();
        return;
    }
    // The 2 is fixed text, so the caller's count has to cover two weeks for the hint to hold.
    const QString sHint = TextIn(TXT_UPCOMING_BEFORE, nLanguage) + QString::number(nUpcoming) +
                          TextIn(TXT_UPCOMING_AFTER, nLanguage) + QStringLiteral("2") + TextIn(TXT_UPCOMING_WEEKS, nLanguage);
    image->setToolTip(sHint);
    badge->setToolTip(sHint);
    badge->setText(QString::number(nUpcoming));
    // One digit gives 14 by 14, a circle with the radius of 7; two digits give 20 and three give
    // 26.
    const int nWidth = 8 + 6 * static_cast<int>(badge->text().size());
    badge->setGeometry(badge->text().size() == 1 ? 38 : 39, 0, nWidth, 14);
    badge->show();
}

} // namespace DatebookToolbarBadge
