/*
 * Maps the language index to a Qt locale and makes it current for formatting and for Qt's own
 * texts. Apply reuses one translator for the whole run.
 */
#include "core/util/AgentLanguage.h"

#include "core/records/Variables.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

QTranslator *QtTranslator()
{
    static QTranslator *translator = new QTranslator(QCoreApplication::instance());
    return translator;
}

} // namespace

namespace AgentLanguage {

QLocale LocaleOf(int nLanguageIndex)
{
    if (nLanguageIndex == LANGUAGE_US)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    if (nLanguageIndex == LANGUAGE_ES)
        return QLocale(QLocale::Spanish, QLocale::Spain);
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

void Apply(int nLanguageIndex)
{
    const QLocale locale = LocaleOf(nLanguageIndex);
    QLocale::setDefault(locale);
    // The default locale is already set at this point, so formatting works even without an
    // application object; translator and event need one.
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    QTranslator *translator = QtTranslator();
    // Taken out before reloading, so repeated logins do not install it twice.
    QCoreApplication::removeTranslator(translator);
    // Without the package Qt keeps its English texts.
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    QEvent changed(QEvent::LocaleChange);
    QCoreApplication::sendEvent(app, &changed);
}

} // namespace AgentLanguage
