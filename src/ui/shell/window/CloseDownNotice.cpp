#include "ui/shell/window/CloseDownNotice.h"

#include "core/records/Translate.h"
#include "platform/ui/controls/PlainText.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr TTextTriple WAITING_FOR_DATABASE{{
    u"Registrando o fim da sua sessão. O banco de dados está lento; aguarde, por favor...",
    u"Recording the end of your session. The database is slow; please wait...",
    u"Registrando el fin de su sesión. La base de datos está lenta; espere, por favor..."}};

} // namespace

CloseDownNotice::~CloseDownNotice()
{
    delete window;
}

void CloseDownNotice::Show()
{
    if (window)
        return;
    window = new QWidget(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
    window->setObjectName(QStringLiteral("CloseDownNotice"));
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setWindowTitle(Tr(untTranslate::PROGRAM_TITLE));
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(24, 18, 24, 18);
    QLabel *text = PlainText::Label(window, Tr(WAITING_FOR_DATABASE));
    text->setObjectName(QStringLiteral("lblCloseDownNotice"));
    layout->addWidget(text);
    window->adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
    window->show();
}
