#pragma once

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <chrono>
#include <functional>
#include <map>

/// How a broadcast is sent: a burst at first, then `step` of audio every `step`.
struct Pacing {
    int burstBytes = 64 * 1024;
    std::chrono::milliseconds step{100};
    QByteArray head = "HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\n\r\n";
};

/// A real server on the sandbox's loopback address, on the port of `TUNEVALE_HOST`, that can also misbehave.
class HttpServer : public QTcpServer {
public:
    using Handler = std::function<void(QTcpSocket& client)>;
    enum class Security { None, Tls };

    /// With TLS it listens on "localhost", which is the name in its certificate.
    explicit HttpServer(Security security = Security::None);
    ~HttpServer() override;

    QString url(const QString& path) const;

    /// A path that ends in '*' stands for all that begin so. Each of these returns the path's address.
    QString route(const QString& path, Handler handler);
    QString serve(const QString& path, const QByteArray& body, const QByteArray& type = "application/octet-stream",
                  int status = 200);
    QString redirect(const QString& path, const QString& location);
    /// Takes requests and says nothing, until `release` answers them by the route that was there before.
    QString hold(const QString& path);
    void release(const QString& path);
    /// An endless MP3 stream of 128 kbit/s with one of the tones 400, 800 and 1200 Hz.
    QString broadcast(const QString& path, int hertz, const Pacing& pacing = {});
    /// Sends a second of 400 Hz after the head, and closes.
    QString clip(const QString& path, const QByteArray& head = Pacing().head);

    /// The broadcasts that are running fall silent with their connections open; new ones work.
    void stallBroadcasts();
    void dropConnections();
    /// Drops every connection and refuses new ones.
    void goDown();
    void comeBack();

    /// Both count the paths that begin with `prefix`.
    int requests(const QString& prefix) const;
    int openConnections(const QString& prefix = {}) const;

    /// The first byte that the client's request asks for.
    static qsizetype rangeStart(const QTcpSocket& client);
    static void answer(QTcpSocket& client, const QByteArray& body, const QByteArray& type, int status = 200);

private:
    void incomingConnection(qintptr descriptor) override;
    void dispatch(QTcpSocket& client);
    QList<QTcpSocket*> clients(const QString& prefix) const;

    Security _security;
    quint16 _port;
    std::map<QString, Handler> _routes;
    std::map<QString, std::vector<QPointer<QTcpSocket>>> _held;
    QStringList _requests;
};

QByteArray mediaFile(const QString& name);
