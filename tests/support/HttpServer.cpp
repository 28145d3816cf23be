/*
 * Answers HTTP requests from the test's event loop with whatever the test has registered for a
 * path. A new connection becomes a socket owned by the server; once its request is complete, the
 * path is logged and dispatch either parks the client under a held path or runs the route's
 * handler. The socket carries its own request: the path as object name, the full text as a
 * property. Handlers write raw responses, which lets them stall, cut off or omit things.
 */
#include "tests/support/HttpServer.h"

#include "tests/support/Sandbox.h"

#include <QElapsedTimer>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>

namespace {

// Must equal the port that the sandbox puts into TUNEVALE_HOST.
constexpr quint16 cataloguePort = 17501;
// 128 kbit/s is 16000 bytes a second, hence 16 a millisecond.
constexpr qint64 mp3BytesPerMillisecond = 16;

// Empty until the client's request has been read.
QString pathOf(const QTcpSocket& client) {
    return client.objectName();
}

} // namespace

// Port 0 lets the system choose one. comeBack then stores the real port, so a restart after goDown
// listens on it again and addresses already handed out stay valid.
HttpServer::HttpServer(Security security) : _security(security), _port(security == Security::Tls ? 0 : cataloguePort) {
    comeBack();
}

HttpServer::~HttpServer() {
    goDown();
}

QString HttpServer::url(const QString& path) const {
    const QString origin = _security == Security::Tls ? "https://localhost" : "http://" + sandbox::address();
    return QString("%1:%2%3").arg(origin).arg(_port).arg(path);
}

QString HttpServer::route(const QString& path, Handler handler) {
    _routes[path] = std::move(handler);
    return url(path);
}

QString HttpServer::serve(const QString& path, const QByteArray& body, const QByteArray& type, int status) {
    return route(path, [=](QTcpSocket& client) { answer(client, body, type, status); });
}

QString HttpServer::redirect(const QString& path, const QString& location) {
    return route(path, [location](QTcpSocket& client) {
        client.write("HTTP/1.1 302 Found\r\nConnection: close\r\nContent-Length: 0\r\nLocation: " + location.toUtf8() +
                     "\r\n\r\n");
        // Closes only after the pending bytes are written.
        client.disconnectFromHost();
    });
}

QString HttpServer::hold(const QString& path) {
    // Holding a path twice keeps the clients that already wait on it.
    _held.try_emplace(path);
    return url(path);
}

void HttpServer::release(const QString& path) {
    // The hold is removed before the clients are dispatched, or dispatch would park them again.
    // The path must be one given to hold, since there is nothing to take the list from otherwise.
    const auto waiting = std::move(_held.extract(path).mapped());
    for (QTcpSocket* const client : waiting) {
        // A waiting client may have hung up: its pointer turns null once the socket is deleted.
        if (client && client->state() == QAbstractSocket::ConnectedState)
            dispatch(*client);
    }
}

QString HttpServer::broadcast(const QString& path, int hertz, const Pacing& pacing) {
    return route(path, [audio = mediaFile(QString("%1.mp3").arg(hertz)), pacing](QTcpSocket& client) {
        QElapsedTimer clock;
        clock.start();
        // The timer below keeps a copy of this function, so the count of sent bytes is shared
        // through a pointer and continues after the first burst.
        const auto sendWhatIsDue = [&client, audio, pacing, clock, sent = std::make_shared<qint64>()] {
            // What is due follows the clock, not the number of ticks, so a late tick catches up.
            // With the default pacing 65536 bytes go at once, and 67136 are due after 100 ms.
            for (const qint64 due = pacing.burstBytes + clock.elapsed() * mp3BytesPerMillisecond; *sent < due;) {
                // The audio repeats endlessly, and a piece stops at the file's end. With 1000
                // bytes of audio, 900 sent and 1200 due, the loop sends 100 and then 200. The file
                // must not be empty.
                const QByteArray piece = audio.mid(*sent % audio.size(), due - *sent);
                client.write(piece);
                *sent += piece.size();
            }
            client.flush();
        };
        client.write(pacing.head);
        sendWhatIsDue();
        // Owned by the socket, so it ends with it; stallBroadcasts finds it by its name.
        auto* const timer = new QTimer(&client);
        timer->setObjectName("broadcast");
        timer->setTimerType(Qt::PreciseTimer);
        timer->callOnTimeout(&client, [&client, sendWhatIsDue] {
            // The timer can still fire between the disconnection and the socket's deferred
            // deletion.
            if (client.state() == QAbstractSocket::ConnectedState)
                sendWhatIsDue();
        });
        timer->start(pacing.step);
    });
}

QString HttpServer::clip(const QString& path, const QByteArray& head) {
    return route(path, [head](QTcpSocket& client) {
        client.write(head + mediaFile("400.mp3").left(1000 * mp3BytesPerMillisecond));
        client.disconnectFromHost();
    });
}

void HttpServer::stallBroadcasts() {
    qDeleteAll(findChildren<QTimer*>("broadcast"));
}

void HttpServer::dropConnections() {
    for (QTcpSocket* const client : clients({}))
        client->abort();
}

void HttpServer::goDown() {
    // Listening stops first, so that a client which reconnects as soon as it is dropped is
    // refused.
    close();
    dropConnections();
}

void HttpServer::comeBack() {
    if (!listen(_security == Security::Tls ? QHostAddress::LocalHost : QHostAddress(sandbox::address()), _port))
        throw std::runtime_error("the server cannot listen: " + errorString().toStdString());
    _port = serverPort();
}

// Counts everything received since construction, repeats and unknown paths included. A held
// request counts once, on arrival, and not again at its release.
int HttpServer::requests(const QString& prefix) const {
    return static_cast<int>(
        std::ranges::count_if(_requests, [&](const auto& path) { return path.startsWith(prefix); }));
}

int HttpServer::openConnections(const QString& prefix) const {
    return static_cast<int>(clients(prefix).size());
}

qsizetype HttpServer::rangeStart(const QTcpSocket& client) {
    // "Range: bytes=500-999" gives 500, and a request without the header gives 0.
    return client.property("request").toString().section("Range: bytes=", 1).section('-', 0, 0).toLongLong();
}

void HttpServer::answer(QTcpSocket& client, const QByteArray& body, const QByteArray& type, int status) {
    if (!client.isOpen())
        return;
    client.write("HTTP/1.1 " + QByteArray::number(status) + " Status\r\nConnection: close\r\nContent-Type: " + type +
                 "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    client.disconnectFromHost();
}

void HttpServer::incomingConnection(qintptr descriptor) {
    QTcpSocket* const client = _security == Security::Tls ? new QSslSocket(this) : new QTcpSocket(this);
    client->setSocketDescriptor(descriptor);
    if (auto* const secure = qobject_cast<QSslSocket*>(client)) {
        secure->setLocalCertificate(QSslCertificate(mediaFile("certificate.pem")));
        secure->setPrivateKey(QSslKey(mediaFile("key.pem"), QSsl::Rsa));
        secure->setPeerVerifyMode(QSslSocket::VerifyNone);
        secure->startServerEncryption();
    }

    connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    connect(client, &QTcpSocket::readyRead, this, [this, client] {
        // A request may arrive in parts, so the bytes stay in the buffer until the blank line that
        // ends the headers. Once the socket has its name, later data is ignored: one request per
        // connection.
        if (!pathOf(*client).isEmpty() || !client->peek(client->bytesAvailable()).contains("\r\n\r\n"))
            return;
        const QByteArray request = client->readAll();
        client->setProperty("request", request);
        // "GET /alpha HTTP/1.1" gives "/alpha".
        client->setObjectName(request.split(' ').value(1));
        _requests << pathOf(*client);
        dispatch(*client);
    });
}

void HttpServer::dispatch(QTcpSocket& client) {
    // An exact path wins over a pattern; among patterns the first in the map's order is taken.
    // "/logo*" matches "/logo1.jpg".
    const auto find = [path = pathOf(client)](auto& table) {
        const auto exact = table.find(path);
        return exact != table.end() ? exact : std::ranges::find_if(table, [&path](const auto& entry) {
            return entry.first.endsWith('*') && path.startsWith(entry.first.chopped(1));
        });
    };
    // Holds are looked up before routes, which is how hold overrides a route without losing it.
    // The handler is copied before the call, so it may replace its own route while it runs.
    if (const auto held = find(_held); held != _held.end())
        held->second.emplace_back(&client);
    else if (const auto found = find(_routes); found != _routes.end())
        Handler(found->second)(client);
    else
        answer(client, "<h1>Not found</h1>", "text/html", 404);
}

QList<QTcpSocket*> HttpServer::clients(const QString& prefix) const {
    auto open = findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly);
    open.removeIf([&prefix](const QTcpSocket* client) {
        return client->state() != QAbstractSocket::ConnectedState || !pathOf(*client).startsWith(prefix);
    });
    return open;
}

QByteArray mediaFile(const QString& name) {
    return sandbox::readFile(MEDIA_DIR "/" + name);
}
