#pragma once

#include "platform/core/Async.h"
#include "platform/core/Errors.h"

#include <QTimer>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

constexpr std::chrono::seconds documentDeadline{30};
constexpr std::chrono::seconds pictureDeadline{15};

class NetworkError : public Error {
public:
    NetworkError(const QUrl& url, const QString& reason) : Error(url.toDisplayString() + ": " + reason) {}
};

/// A whole answer, whatever its status.
struct HttpResponse {
    QUrl url;
    int status = 0;
    QString contentType;
    QByteArray body;
    bool hasDeclaredLength = false;

    /// The body of a successful answer; an error status throws.
    QByteArray content() const;
    /// The body in the character set that it declares, UTF-8 when it declares none.
    QString text() const;
};

/// Connections that transfers share. A server gets a few at a time, and further transfers queue for them.
class ConnectionPool : public QObject {
    Q_OBJECT

public:
    explicit ConnectionPool(QObject* parent = nullptr);

    QNetworkReply* get(const QUrl& url);

private:
    QNetworkAccessManager* _manager;
};

/// A GET under way. It follows redirects and uses the system's proxy; destroying it drops the connection.
class HttpTransfer : public QObject {
    Q_OBJECT

public:
    HttpTransfer(ConnectionPool& pool, const QUrl& url, std::chrono::milliseconds deadline);
    ~HttpTransfer() override;

    /// Once finished. Throws `NetworkError` unless the whole answer came in time.
    HttpResponse takeResponse();

signals:
    void finished();

private:
    void abort(const QString& reason);

    QUrl _url;
    LaterPtr<QNetworkReply> _reply;
    QTimer _deadline;
    QString _abortReason;
};

} // namespace platform
