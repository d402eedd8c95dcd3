#pragma once

#include <QString>

class QLabel;
class QWidget;

// A selectable label that shows its text as plain text, whatever markup the
// customer's text holds.
QLabel *PlainLabel(QWidget *parent, const QString &sName);
