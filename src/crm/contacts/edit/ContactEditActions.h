#pragma once

#include <QString>

class IndexedImage;

// The action images of a contact view beside the save: cancel, which asks
// before dropping changes, and forward, whose panel lets the agent pick
// another agent and save and forward the contact in one step.
namespace ContactEditActions {

// Hides the list's slide-in panels, the forward panel among them.
void CloseSlideIns();

// The cancel image of the view in slot nTag (-1 for no sender): back to the list.
void imgContactsContactsViewCancelClick(int nTag);

// Shows or hides the forward panel under the view's forward image.
void imgContactsContactsViewFWDClick(IndexedImage &image);

// Hides the forward panel and gives every view's forward image its picture at rest.
void CloseForwardPanel();

// Saves and forwards the view on screen to the agent chosen in the panel.
void cmdContactsContactsViewFWDClick();

// The agent a forward goes to: the first agent in the transfer list who
// accepts contacts and bears the chosen name; empty when none does.
QString ForwardDestination(const QString &sChosenName);

} // namespace ContactEditActions
