#include "platform/ui/look/SkinManager.h"

#include "platform/ui/look/SkinArchive.h"

#include <QApplication>
#include <QFont>

namespace {

// Rules of the program's own that hold whatever the skin says: a password
// field shows "*" for each character typed.
const QString sProgramRules = QStringLiteral("\nQLineEdit { lineedit-password-character: 42; }\n");

} // namespace

bool SkinManager::Activate(const QString &sSkinDirectory, const QString &sSkinName)
{
    const std::optional<SkinTheme> theme = SkinArchive::Read(sSkinDirectory + sSkinName + QStringLiteral(".asz"));
    if (!theme)
        return false;
    QPalette palette = QApplication::palette();
    for (const auto &[role, colour] : theme->vColours) {
        // Text keeps the style's greyed colour on a disabled control, so that the
        // agent sees which controls cannot be used.
        if (role == QPalette::WindowText || role == QPalette::Text || role == QPalette::ButtonText) {
            palette.setColor(QPalette::Active, role, colour);
            palette.setColor(QPalette::Inactive, role, colour);
        } else {
            palette.setColor(role, colour);
        }
    }
    QApplication::setPalette(palette);
    // The skin names the family only: a control keeps the size its window gives it.
    QApplication::setFont(QFont(QStringLiteral("Open Sans"), 9));
    qApp->setStyleSheet(theme->sStyleSheet + sProgramRules);
    return true;
}
