#pragma once

// Small builders for the CRM's lists and views: named widgets and pages.

#include "crm/ValidateCRM.h"
#include "platform/ui/controls/PageControl.h"
#include "platform/ui/controls/PlainText.h"

#include <QLabel>
#include <QTabBar>

template <typename W>
W *Named(W *widget, const QString &sName)
{
    widget->setObjectName(sName);
    return widget;
}

inline QLabel *NamedLabel(QWidget *parent, const char *sName)
{
    return Named(PlainText::Label(parent), QString::fromLatin1(sName));
}

// A page added to pages, its tab captioned with its name.
inline QWidget *NamedPage(PageControl *pages, const char *sName)
{
    auto *page = Named(new QWidget(pages), QString::fromLatin1(sName));
    pages->addTab(page, QString::fromLatin1(sName));
    return page;
}

// Pages switched by the program, with no tabs of their own.
inline PageControl *HiddenTabPages(QWidget *parent, const char *sName)
{
    auto *pages = Named(new PageControl(parent), QString::fromLatin1(sName));
    pages->tabBar()->hide();
    pages->SetKeyboardPaging(false);
    pages->setDocumentMode(true);
    return pages;
}

// The main window's go-back panel lies over the left end of a view's action
// bar: the bar's images start right of it (its width, 0 outside the window).
inline int GoBackWidth(const QWidget &inWindow)
{
    const QWidget *goBack = inWindow.window()->findChild<QWidget *>(QStringLiteral("pnlMainHistoryGoBack"));
    return goBack ? goBack->width() : 0;
}

// The number a list's control carries in its "Tag" property.
inline int Tag(const QWidget *widget)
{
    return widget->property("Tag").toInt();
}

// Runs call on the CRM's controller, once it exists.
template <typename Call>
void WithCRM(Call call)
{
    if (ValidateCRM)
        call(*ValidateCRM);
}
