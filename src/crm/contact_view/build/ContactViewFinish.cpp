// The view's action bar and the last steps of a build: what is brought to
// the front, the indicated-by image beside its link, and the first focus.

#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "crm/contact_view/build/ContactViewBuild.h"
#include "crm/contact_view/build/ContactViewImages.h"
#include "crm/contact_view/build/ContactViewTexts.h"
#include "crm/contact_view/build/ContactViewWidgets.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

namespace {

using namespace ContactViewWidgets;

// Distance between the left edges of two neighbouring action images.
constexpr int nActionWidth = 44;

} // namespace

namespace ContactViewBuild {

// Does nothing when the view has no action bar.
void ActionBar(TContactViewBuild &b, bool bModified)
{
    TContactsViewDynamic &c = b.c;
    QWidget *bar = c.pnlContactsContactsViewActions;
    if (!bar)
        return;
    const QWidget *goBack = bar->window()->findChild<QWidget *>(QStringLiteral("pnlMainHistoryGoBack"));
    // The images start to the right of the go-back panel if the window has one: with a panel 50
    // wide, the third stands at 50 + 2 * 44 = 138.
    const int nLeft = goBack ? goBack->width() : 0;
    static const char *const names[] = {"imgContactsContactsViewSave",          "imgContactsContactsViewCancel",
                                        "imgContactsContactsViewFWD",           "imgContactsContactsViewNewIndication",
                                        "imgContactsContactsViewNewAppointment", "imgContactsContactsViewNewProposal",
                                        "imgContactsContactsViewNewTicket"};
    static constexpr int vIndexes[] = {43, 45, 140, 47, 49, 132, 136};
    for (int k = 0; k < 7; ++k) {
        IndexedImage *image = Image(bar, b.Name(names[k]), ContactViewImages::Actions(), vIndexes[k],
                                    Tr(ContactViewTexts::ACTION_HINTS[static_cast<std::size_t>(k)]),
                                    nLeft + nActionWidth * k, -1);
        SetTag(*image, b.nSlot);
        c.imgActions[static_cast<std::size_t>(k)] = image;
    }
    // Positions follow the names above: save needs a change, forward needs a stored contact and
    // the login's permission, and the four "new" actions need a stored contact. Cancel is not
    // touched here.
    c.imgActions[0]->setEnabled(bModified);
    c.imgActions[2]->setEnabled(!b.Inserting() && MyLoginConf.bFoneXFerContatoAct);
    for (std::size_t k = 3; k < 7; ++k)
        c.imgActions[k]->setEnabled(!b.Inserting());
    for (const QPointer<IndexedImage> &image : c.imgActions)
        image->show();
}

// Runs last, because it uses controls from the earlier steps and tags those that still have no
// tag.
void Finish(TContactViewBuild &b)
{
    TContactsViewDynamic &c = b.c;
    c.pgcContactsContactsView->setCurrentWidget(c.tabContactsContactsViewMain);
    c.pgcContactsContactsViewMain->setCurrentWidget(c.tabContactsContactsViewMainInfo);
    c.pnlContactsContactsViewMainInfo->raise();
    // Frame left this page control hidden; it is shown only now that its sheets are filled and the
    // right one is current.
    c.pgcContactsContactsViewMain->show();
    // The line was built with a provisional width of 1000 and takes the title's width where there
    // is one.
    if (c.pnlContactsContactsViewMainHistoryTitle)
        c.pnlContactsContactsViewMainActionsMainLine->resize(c.pnlContactsContactsViewMainHistoryTitle->width(), 1);
    QLabel *link = c.lnkContactsContactsViewMainPersonalIndicatedByValue;
    IndexedImage *execute = c.imgContactsContactsViewMainPersonalIndicatedByExecute;
    // isHidden tells whether the link itself was hidden; isVisible would also be false while a
    // parent is not shown yet.
    execute->setVisible(!link->isHidden());
    // Placed from the link's final width, five pixels after its end.
    execute->move(link->x() + link->width() + 5, execute->y());

    // Controls that carry no row of their own belong to the slot.
    for (QWidget *control : c.pnlContactsContactsViewControl->findChildren<QWidget *>())
        if (!control->property("Tag").isValid())
            SetTag(*control, b.nSlot);
}

} // namespace ContactViewBuild
