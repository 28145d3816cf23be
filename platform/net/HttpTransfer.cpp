#include "platform/net/HttpTransfer.h"

#include "platform/core/Uri.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QStringDecoder>

namespace platform {
namespace {

// An endless answer on a fast line would fill the memory long before its deadline.
constexpr qint64 largestAnswer = qint64{64} * 1024 * 1024;

} // namespace

QByteArray HttpResponse::content() const {
    if (status < 200 || status > 299)
        throw NetworkError(url, QString("the server answered with status %1").arg(status));
    return body;
}

QString HttpResponse::text() const {
    static const QRegularExpression parameter(R"(;\s*charset\s*=\s*["']?([^"';\s]+))",
                                              QRegularExpression::CaseInsensitiveOption);
    const QString declared = parameter.match(contentType).captured(1);
    QStringDecoder decoder(declared.isEmpty() ? "UTF-8" : qPrintable(declared));
    if (!decoder.isValid())
        throw NetworkError(url, "unknown character set " + declared);
    return decoder(body);
}

ConnectionPool::ConnectionPool(QObject* parent) : QObject(parent), _manager(new QNetworkAccessManager(this)) {
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

QNetworkReply* ConnectionPool::get(const QUrl& url) {
    // Qt would as readily read a local file.
    if (!isHttp(url))
        throw NetworkError(url, "not an HTTP address");
    return _manager->get(QNetworkRequest(url));
}

HttpTransfer::HttpTransfer(ConnectionPool& pool, const QUrl& url, std::chrono::milliseconds deadline)
    : _url(url), _reply(pool.get(url)) {
    // Queued, because whoever hears of the end may destroy this transfer.
    connect(_reply.get(), &QNetworkReply::finished, this, &HttpTransfer::finished, Qt::QueuedConnection);
    connect(_reply.get(), &QNetworkReply::finished, &_deadline, &QTimer::stop);
    connect(_reply.get(), &QNetworkReply::readyRead, this, [this] {
        if (_reply->bytesAvailable() > largestAnswer)
            abort("the answer is too large");
    });
    _deadline.callOnTimeout(this, [this] { abort("no complete answer in time"); });
    _deadline.start(deadline);
}

HttpTransfer::~HttpTransfer() {
    _reply->abort();
}

void HttpTransfer::abort(const QString& reason) {
    _abortReason = reason;
    _reply->abort();
}

HttpResponse HttpTransfer::takeResponse() {
    if (!_abortReason.isEmpty())
        throw NetworkError(_url, _abortReason);

    // Qt counts an error status as an error too; those up to UnknownNetworkError mean that the answer is not whole.
    const int status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const auto error = _reply->error();
    if (error != QNetworkReply::NoError && (status < 400 || error <= QNetworkReply::UnknownNetworkError))
        throw NetworkError(_url, _reply->errorString());
    return {_url, status, QString::fromLatin1(_reply->rawHeader("Content-Type")), _reply->readAll(),
            _reply->hasRawHeader("Content-Length")};
}

} // namespace platform
