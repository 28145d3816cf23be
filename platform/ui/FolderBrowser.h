#pragma once

#include <QDir>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace platform {

/// The way through the file system in the platform's own file dialog.
class FolderBrowser : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString path READ path NOTIFY folderChanged)
    /// The folders and then the matching files, each with `name`, `address` and `isFolder`.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY folderChanged)
    QML_ELEMENT
    QML_UNCREATABLE("The file picker makes it")

public:
    FolderBrowser(const QString& folder, const QStringList& endings);

    QString path() const { return _folder.absolutePath(); }
    QVariantList entries() const;

    /// Enters a folder or picks a file, by its name or its whole path. What does not exist is passed over.
    Q_INVOKABLE void visit(const QString& name);

signals:
    void folderChanged();
    void filePicked(const QUrl& address);

private:
    QDir _folder;
};

} // namespace platform
