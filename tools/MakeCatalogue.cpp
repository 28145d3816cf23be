// Brings a catalogue site up to date with its stations.tsv: rewrites the list when it differs, and draws a monogram for
// each station that has no logo yet. A link that begins with a slash leads into the site itself.

#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QtEndian>

#include <nlohmann/json.hpp>

#include <iostream>

namespace {

using Json = nlohmann::ordered_json;

// Throws instead of exiting, so the stack unwinds and main turns the message into an error line
// and a failing exit code.
[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

// A file that can't be opened gives the same empty result as an empty one; callers rely on this.
// Text mode turns CRLF into LF, so a table with either line ending splits alike.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? file.readAll() : QByteArray();
}

// From the title, so that a station keeps its logo wherever it is moved in the table.
quint32 logoNumber(const QString& title) {
    // The first four bytes of the digest, reduced to 0–999999 without padding. This number names
    // the logo file and picks its colour, so a change here makes every station look as if it had
    // no logo.
    return qFromBigEndian<quint32>(QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha1).data()) % 1000000;
}

QString monogram(const QString& title) {
    QStringList words = title.split(' ', Qt::SkipEmptyParts);
    // A title that is just "Radio" keeps its only word.
    if (words.size() > 1)
        words.removeIf([](const QString& word) { return word == "Радио" || word == "Radio"; });
    // "Radio NRJ" gives "NRJ" and "101" stays whole, since digits pass isUpper; "Europa Plus"
    // falls through to "EP".
    if (words.size() == 1 && words.front().size() <= 4 && words.front().isUpper())
        return words.front();
    QString initials;
    for (const QString& word : words.mid(0, 2))
        initials += word.front().toUpper();
    return initials;
}

void drawLogo(const QString& title, const QString& path) {
    static constexpr std::array colours{0xb5443c, 0xc2661b, 0x9a7b16, 0x4d8038, 0x1f8070, 0x21759b,
                                        0x3f5fb5, 0x6b4fb0, 0x9a4697, 0xb03d6c, 0x4f6272};
    QImage image(400, 400, QImage::Format_RGB32);
    // Number 25 with 11 colours gives index 3, 0x4d8038.
    image.fill(QColor::fromRgb(colours.at(logoNumber(title) % colours.size())));

    const QString letters = monogram(title);
    QFont font("Open Sans", -1, QFont::DemiBold);
    // Three or four letters need the smaller size to fit the 400-pixel square.
    font.setPixelSize(letters.size() > 2 ? 104 : 160);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect().translated(0, -4), Qt::AlignCenter, letters);
    if (!image.save(path, "JPEG", 85))
        fail(path + " cannot be written");
}

Json readStations(const QString& path, const QString& host) {
    QStringList lines = QString::fromUtf8(contentOf(path)).split('\n', Qt::SkipEmptyParts);
    if (lines.isEmpty())
        fail(path + " is missing or empty");
    const QStringList names = lines.takeFirst().split('\t');

    Json stations = Json::array();
    for (const QString& line : lines) {
        // Empty cells are kept here, unlike blank lines above, so that values stay aligned with
        // their column names.
        const QStringList values = line.split('\t');
        if (values.size() != names.size() || values.front().trimmed().isEmpty())
            fail(QString("%1: this line needs a title and %2 columns: %3").arg(path).arg(names.size()).arg(line));
        Json& station = stations.emplace_back();
        for (qsizetype column = 0; column < names.size(); ++column) {
            // The first column is the title, so a leading slash there is plain text.
            const bool isOnSite = column > 0 && values[column].startsWith('/');
            station[names[column].toStdString()] = (isOnSite ? host + values[column] : values[column]).toStdString();
        }
        // Set after the columns, so these two replace any column of the same name.
        station["num"] = std::to_string(logoNumber(values.front()));
        station["visible"] = "true";
    }
    return stations;
}

void update(const QDir& site, const QString& host) {
    // Read first, so a faulty table stops the run before anything on the site changes.
    const Json stations = readStations(site.filePath("stations.tsv"), host);
    site.mkpath("streamradio/logo1700");
    for (const Json& station : stations) {
        // at() throws if the table has no such column, so the header must name one "title".
        const auto field = [&station](const char* name) { return QString::fromStdString(station.at(name)); };
        const QString logo = site.filePath("streamradio/logo1700/" + field("num") + ".jpg");
        if (!QFile::exists(logo))
            drawLogo(field("title"), logo);
    }

    // The doubled braces make nested objects, with the station array under "radio", then "items".
    const auto answer = QByteArray::fromStdString(Json{{"radio", {{"items", stations}}}}.dump(2) + '\n');
    QSaveFile list(site.filePath("streamradio/radiolist1750.php"));
    // A missing list reads as empty and never equals the answer, so a first run writes it.
    if (contentOf(list.fileName()) == answer)
        return;
    // The old list stays in place until commit succeeds.
    if (!list.open(QIODevice::WriteOnly) || list.write(answer) != answer.size() || !list.commit())
        fail(list.fileName() + " cannot be written");
}

} // namespace

int main(int argc, char** argv) {
    // Must precede the application object, which picks its platform on construction; drawing text
    // needs that object but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    const QGuiApplication application(argc, argv);
    try {
        if (argc != 3)
            fail("usage: make-catalogue <folder of the site> <its scheme and host>");
        update(QDir(argv[1]), argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
