/*
 * Lists one folder at a time for a dialog, and moves on or reports a picked file as names are
 * visited.
 */
#include "platform/ui/FolderBrowser.h"

namespace platform {

FolderBrowser::FolderBrowser(const QString& folder, const QStringList& endings) : _folder(folder) {
    QStringList patterns;
    for (const QString& ending : endings)
        patterns << '*' + ending;
    _folder.setNameFilters(patterns);
    // `AllDirs` exempts folders from the name filters, so a folder `Trip` still shows beside
    // `a.png` under `*.png`.
    _folder.setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    _folder.setSorting(QDir::DirsFirst | QDir::Name | QDir::IgnoreCase);
}

QVariantList FolderBrowser::entries() const {
    QVariantList all;
    for (const QFileInfo& entry : _folder.entryInfoList()) {
        all << QVariantMap{{"name", entry.fileName()},
                           {"address", QUrl::fromLocalFile(entry.absoluteFilePath())},
                           {"isFolder", entry.isDir()}};
    }
    return all;
}

void FolderBrowser::visit(const QString& name) {
    // An absolute `name` overrides the folder here and in `cd`, which changes nothing when it
    // fails.
    const QFileInfo entry(_folder, name);
    if (entry.isFile())
        emit filePicked(QUrl::fromLocalFile(entry.absoluteFilePath()));
    else if (_folder.cd(name))
        emit folderChanged();
}

} // namespace platform
