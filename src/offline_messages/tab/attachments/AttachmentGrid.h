#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QTableWidget;
class QWidget;

// The grids that list a received message's files: the preview's and the one
// under a timeline's chosen message. A row holds the stored name (as text,
// never interpreted) and an open button for that file's id.
namespace AttachmentGrid {

QTableWidget *Build(QWidget *parent, const QString &sName);

// One row per file of vFiles (id, stored name, MIME); sOpenName names the buttons.
void Fill(QTableWidget &grid, const QList<QStringList> &vFiles, const QString &sOpenName,
          const std::function<void(qint64 nFileCod, const QString &sName)> &open);

} // namespace AttachmentGrid
