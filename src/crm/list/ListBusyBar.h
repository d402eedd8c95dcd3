#pragma once

class QString;
class QWidget;

// The busy bar of a list tab: the track pnl<word>ListProgressBack with the
// bar pnl<word>ListProgressBar on it, both hidden. The track lies along the
// bottom edge of the tab's action bar and follows it as it moves or resizes;
// the shell's busy bars find both by name while the list reads. Built last,
// the track lies over the controls below the action bar. Returns the track.
QWidget *BuildListBusyBar(QWidget &actionBar, const QString &sList);
