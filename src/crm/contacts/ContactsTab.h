#pragma once

#include <QPointer>
#include <QWidget>

#include <array>

class ContactsListPage;
class IndexedImage;
class PageControl;
class QLabel;
class TfrmPrincipal;

// The controls of one contact view slot that this module builds: the view's
// outer panel and its action bar, which carries the tab strip. The view
// itself is built into pnlContactsContactsViewBody.
struct TContactsViewSlotControls {
    QPointer<QWidget> pnlContactsContactsViewControl;
    QPointer<QWidget> pnlContactsContactsViewActions;
    QPointer<QWidget> pnlContactsContactsViewBody;
};

// The contacts tab of the main window: pgcContactsContacts with the list page
// and the view page, the view slots' panels and the tab strip's images.
class ContactsTab : public QWidget
{
public:
    explicit ContactsTab(QWidget &tabContacts);

    ContactsListPage *ListPage() const { return listPage; }
    PageControl *pgcContactsContacts = nullptr;
    QWidget *tabContactsContactsList = nullptr;
    QWidget *tabContactsContactsView = nullptr;

    TContactsViewSlotControls &Slot(int nSlot) { return vSlots[static_cast<std::size_t>(nSlot)]; }
    // Creates the slot's panels, hidden; frees them.
    void CreateSlot(int nSlot);
    void FreeSlot(int nSlot);
    // Hides the slot's view and frees it once the current event is done.
    void FreeSlotLater(int nSlot);
    bool SlotShown(int nSlot) const;
    // Shows the list page, or the view page with the slot's view.
    void ShowListPage();
    void ShowViewPage();

    // The strip: a back image while it sits on a view, and one image per used slot.
    QPointer<IndexedImage> imgContactsContactsBackControl;
    std::array<QPointer<IndexedImage>, 10> imgContactsContactsTabControl{};

    void SetWindowLanguage();
    // A new login: the list's entries, the views and the strip of the last one go.
    void ResetForLogin();

private:
    ContactsListPage *listPage = nullptr;
    std::array<TContactsViewSlotControls, 10> vSlots{};
};

// The tab the controller paints; null before start-up built it and in tests
// that need no window.
ContactsTab *CurrentContactsTab();
void SetCurrentContactsTab(ContactsTab *tab);

// Connects the contacts module's opening, layout, slide-in panel closers and
// keys to the window; each finds the tab when called and does nothing before
// it is built.
void InstallContactsTab(TfrmPrincipal &window);
// Builds the tab on the main window's contacts page once (the first working
// day does, as it dresses the window) and returns it; null without the page.
ContactsTab *BuildContactsTab(TfrmPrincipal &window);
