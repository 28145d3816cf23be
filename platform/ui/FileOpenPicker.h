#pragma once

#include <QCoroTask>
#include <QStandardPaths>
#include <QStringList>

#include <optional>

namespace platform {

enum class PickerViewMode { List, Thumbnail };

struct PickerLocationId {
    static constexpr auto PicturesLibrary = QStandardPaths::PicturesLocation;
};

struct StorageFile {
    QString Path;

    /// The whole file. Throws when it cannot be read.
    QByteArray Read() const;
};

/// The desktop's own file dialog, through its portal; ours where the desktop has none.
struct FileOpenPicker {
    PickerViewMode ViewMode = PickerViewMode::List;
    QStandardPaths::StandardLocation SuggestedStartLocation = QStandardPaths::HomeLocation;
    /// Endings with their dots, matched in any letter case.
    QStringList FileTypeFilter;

    /// None when the user cancels.
    QCoro::Task<std::optional<StorageFile>> PickSingleFileAsync() const;
};

} // namespace platform
