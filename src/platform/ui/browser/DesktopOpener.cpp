#include "platform/ui/browser/DesktopOpener.h"

#include <QDesktopServices>

namespace {

std::function<bool(const QUrl &)> &CurrentOpener()
{
    static std::function<bool(const QUrl &)> opener;
    return opener;
}

} // namespace

namespace DesktopOpener {

bool Open(const QUrl &url)
{
    const auto &opener = CurrentOpener();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

void SetOpener(std::function<bool(const QUrl &)> opener)
{
    CurrentOpener() = std::move(opener);
}

} // namespace DesktopOpener
