#pragma once

class QString;
class QWidget;

// The track of a page's busy bar, <sName>ProgressBack, with the bar
// <sName>ProgressBar on it, both hidden, in the theme's colours. The track
// lies along the bottom edge of the page's action bar and follows it as it
// moves or resizes, so the bar runs across the width the agent sees; the
// busy bars find both by name while the page reads. Built after the page's
// other controls, the track lies over those below the action bar. Returns
// the track.
QWidget *BuildBusyBarTrack(QWidget &actionBar, const QString &sName);
