/*
 * Builds Qt's open-file dialog with a proxy over its file model, then runs it modally and collects
 * the answer. The proxy rewrites the displayed sizes, dates and folder kind and leaves the other
 * cells to Qt. A dialog given to ChooseAndFree is gone afterwards, so the caller must drop its
 * pointer.
 */
#include "core/util/AgentFileDialog.h"

#include "core/records/TextTriple.h"
#include "core/records/Variables.h"
#include "platform/os/NestedLoop.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QPointer>

namespace {

constexpr TTextTriple FOLDER{{u"Pasta", u"Folder", u"Carpeta"}};

// The file list's columns as Qt's file model numbers them.
enum Column { Name, Size, Kind, Modified };

class AgentLanguageFiles : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int nRole) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (nRole != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, nRole);
        // The file model understands only its own indexes, so the proxy's index has to be
        // translated before asking about the file.
        const QModelIndex source = mapToSource(index);
        // The default locale is the agent's language (set at start-up and login).
        const QLocale locale;
        switch (index.column()) {
        case Size:
            // A folder falls through to Qt's own text for this cell.
            if (!files->isDir(source))
                return locale.formattedDataSize(files->size(source));
            break;
        case Kind:
            if (files->isDir(source))
                return TextIn(FOLDER, nLanguage);
            break;
        case Modified:
            return locale.toString(files->lastModified(source), QLocale::ShortFormat);
        default:
            break;
        }
        return QIdentityProxyModel::data(index, nRole);
    }
};

} // namespace

namespace AgentFileDialog {

QFileDialog *Create(QWidget *parent)
{
    auto *dialog = new QFileDialog(parent);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // A desktop's own dialog would speak the machine's language; the proxy works only on Qt's.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // The dialog is the proxy's parent, so deleting it also frees the proxy.
    dialog->setProxyModel(new AgentLanguageFiles(dialog));
    return dialog;
}

TChoice ChooseAndFree(QFileDialog *shown)
{
    // Becomes null if the dialog is destroyed while its loop runs, for instance together with its
    // parent window.
    const QPointer<QFileDialog> dialog(shown);
    const bool bChosen = [&dialog] {
        // Lives only as long as exec() runs. Hiding the dialog makes exec() return without
        // acceptance, so a forced end counts as a cancel.
        const NestedLoop loop([&dialog] {
            if (dialog)
                dialog->hide();
        });
        return dialog->exec() == QDialog::Accepted;
    }();
    if (!dialog)
        return {};
    // Everything is copied out before the delete; a cancel still reports the folder.
    TChoice choice{bChosen ? dialog->selectedFiles() : QStringList(), dialog->directory().absolutePath()};
    delete dialog;
    return choice;
}

} // namespace AgentFileDialog
