/*
 * Describes stations as JSON and serves them together with their logos. Each station is built by
 * entry, and serveEntries wraps the array and puts it at cataloguePath. Routes are kept by path,
 * so a later catalogue replaces an earlier one on the same server.
 */
#include "tests/support/Catalogues.h"

#include "tests/support/Stations.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject entry(const QString& title, int number, const QString& link) {
    return {{"title", title},    {"num", QString::number(number)},
            {"visible", "true"}, {"web", "http://site.example/" + QString::number(number)},
            {"link1", link},     {"bit1", "128"},
            {"link2", ""},       {"bit2", "0"},
            {"link3", ""},       {"bit3", "0"}};
}

void serveEntries(HttpServer& server, const QJsonArray& entries) {
    const QJsonDocument answer(QJsonObject{{"radio", QJsonObject{{"items", entries}}}});
    server.serve(cataloguePath, answer.toJson(QJsonDocument::Compact), "application/json");
}

} // namespace

QString logoPath(int number) {
    return logoFolder + QString::number(number) + ".jpg";
}

void serveCatalogue(HttpServer& server) {
    QJsonObject beta = entry("Бета", 2, server.broadcast("/beta", 800));
    beta["link2"] = server.broadcast("/beta-low", 1200);
    beta["bit2"] = "64";
    // The order is 3, 2, 1, against both title and number, so a list shown in order has been
    // sorted by the application.
    serveEntries(server, {entry("Гамма", 3, server.broadcast("/gamma", 1200)), beta,
                          entry("Альфа", 1, server.broadcast("/alpha", 400))});
    server.serve(logoPath(1), pictureFile(Qt::red));
    server.serve(logoPath(2), pictureFile(Qt::green));
    server.serve(logoPath(3), pictureFile(Qt::blue));
}

void serveLongCatalogue(HttpServer& server, int count) {
    constexpr int primeStride = 7919;
    QJsonArray entries;
    for (int index = 0; index < count; ++index) {
        // 7919 is prime, so any count that is not a multiple of it yields each number from 0 to
        // count - 1 once. A count of 1000 starts 0, 919, 838.
        const int number = index * primeStride % count;
        // Padding to five digits makes text order equal number order: 7 becomes 00007. The
        // stream's route is not set here, so /alpha must be served separately.
        entries << entry(QString("Станция %1").arg(number, 5, 10, QChar('0')), number, server.url("/alpha"));
    }
    serveEntries(server, entries);
    server.serve(QString(logoFolder) + '*', pictureFile(Qt::red, "JPEG", {300, 300}));
}
