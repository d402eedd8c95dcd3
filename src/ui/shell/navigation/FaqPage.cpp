/*
 * Hands the FAQ tab to WebModulePage and reads the configured address at FirstOpen, not at
 * construction.
 */
#include "ui/shell/navigation/FaqPage.h"

#include "core/records/Variables.h"

FaqPage::FaqPage(QWidget &tabFaq) : WebModulePage(tabFaq, QStringLiteral("Faq")) {}

void FaqPage::FirstOpen()
{
    WebModulePage::FirstOpen(MyLoginConf.sWfaqURLNavigate);
}
