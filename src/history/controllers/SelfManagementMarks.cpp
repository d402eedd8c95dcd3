/*
 * Sets the pictures of up to three widgets of the main window from three flags. Each widget is
 * looked up by its object name at every call, so one that does not exist at that moment is skipped
 * and no pointer is kept between calls.
 */
#include "history/controllers/SelfManagementMarks.h"

#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/navigation/ModuleIcons.h"

#include <QAction>
#include <QIcon>
#include <QWidget>

namespace SelfManagementMarks {

namespace {

constexpr int nButtonPlain = 12;
constexpr int nButtonOff = 13;
constexpr int nButtonMarked = 18;

} // namespace

void Apply(QWidget &window, bool bHistoryOn, bool bShowNotification, bool bShowRNANotification)
{
    auto *button = window.findChild<IndexedImage *>(QStringLiteral("imgCmdSelfManagement"));
    if (!bHistoryOn) {
        if (button)
            button->SetImageIndex(nButtonOff);
        return;
    }
    if (button)
        button->SetImageIndex(bShowNotification ? nButtonMarked : nButtonPlain);
    // The ring-no-answer mark needs both flags; the button above needs only the first.
    const bool bRNA = bShowNotification && bShowRNANotification;
    if (auto *item = window.findChild<QAction *>(QStringLiteral("mniHistory")))
        item->setIcon(bRNA ? QIcon(ModuleIcons().value(nButtonMarked)) : QIcon());
    // The side bar's entry keeps the mark in its tag for its own hover pictures.
    if (auto *entry = window.findChild<IndexedImage *>(QStringLiteral("imgHistorySideBarHistoryRNA"))) {
        const auto *pages = window.findChild<PageControl *>(QStringLiteral("pgcHistory"));
        const bool bShown = pages && pages->currentWidget() &&
                            pages->currentWidget()->objectName() == u"tabHistoryRNA";
        entry->setProperty("Tag", bRNA ? 1 : 0);
        // Two choices in one number: from 32, add 1 while tabHistoryRNA is the current page and 2
        // while the mark is on, so a marked entry seen from another page gets 34.
        entry->SetImageIndex(bRNA ? (bShown ? 35 : 34) : (bShown ? 33 : 32));
    }
}

} // namespace SelfManagementMarks
