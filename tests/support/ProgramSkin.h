#pragma once

#include "platform/ui/look/SkinManager.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QString>

// The program's own skin on the test application while it lives, the
// application's look as it was after it.
class ProgramSkin
{
public:
    ProgramSkin()
        : sSheet(qApp->styleSheet()), palette(QApplication::palette()), font(QApplication::font()),
          bActive(SkinManager::Activate(qEnvironmentVariable("KYT_SOURCE_DIR") + QStringLiteral("/assets/Lib/"),
                                        QStringLiteral("SkinKyt")))
    {
    }
    ~ProgramSkin()
    {
        qApp->setStyleSheet(sSheet);
        QApplication::setPalette(palette);
        QApplication::setFont(font);
    }
    ProgramSkin(const ProgramSkin &) = delete;
    ProgramSkin &operator=(const ProgramSkin &) = delete;

    bool Active() const { return bActive; }

private:
    QString sSheet;
    QPalette palette;
    QFont font;
    bool bActive;
};
