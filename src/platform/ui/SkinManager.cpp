/*
 * Lays an archive's colours over the application's current palette, so roles the theme leaves out
 * keep their present colour; an unreadable archive returns false before anything changes.
 */
#include "platform/ui/SkinManager.h"

#include "platform/ui/SkinArchive.h"

#include <QApplication>

bool SkinManager::Activate(const QString &sSkinDirectory, const QString &sSkinName)
{
    const std::optional<SkinTheme> theme = SkinArchive::Read(sSkinDirectory + sSkinName + QStringLiteral(".asz"));
    if (!theme)
        return false;
    QPalette palette = QApplication::palette();
    for (const auto &[role, colour] : theme->vColours)
        palette.setColor(role, colour);
    QApplication::setPalette(palette);
    qApp->setStyleSheet(theme->sStyleSheet);
    return true;
}
