#pragma once

#include "ui/shell/navigation/WebModulePage.h"

// The FAQ tab: the configured FAQ address, loaded at the first opening.
class FaqPage : public WebModulePage
{
public:
    explicit FaqPage(QWidget &tabFaq);

    void FirstOpen();
};
