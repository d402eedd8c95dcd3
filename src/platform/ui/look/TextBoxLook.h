#pragma once

class QFrame;

// Gives a framed box the look the skin gives its text boxes: white, inside
// their thin grey-violet border. The box needs its object name set first.
void DressAsTextBox(QFrame &box);
