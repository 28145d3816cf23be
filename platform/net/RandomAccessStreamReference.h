#pragma once

#include <QCoroTask>
#include <QUrl>

namespace platform {

/// A picture file on the network.
class RandomAccessStreamReference {
public:
    static RandomAccessStreamReference CreateFromUri(const QUrl& uri);

    /// The file exactly as it was served. An error status or an answer cut short is a failure, not a file.
    QCoro::Task<QByteArray> OpenReadAsync() const;

private:
    QUrl _uri;
};

} // namespace platform
