/*
 * Checks how the library turns station records into rows and back, and how it fetches, decodes and
 * renders logos. A local HttpServer plays the station's site, which lets the tests break off an
 * answer at a chosen byte. The conversions are asynchronous, and resultOf() waits for them and
 * passes on their exceptions. The guiding rule is that a logo arrives byte for byte or there is no
 * row.
 */
#include "model/Library.h"

#include "platform/core/Errors.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Stations.h"
#include "tests/support/Wait.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

using ClassLibrary::Library;

namespace {

const Library CL{};

RadioClass recordWithLogo(const platform::Text& logo) {
    return {{"Название", logo, "true", std::nullopt, "link1", "128", "link2", "64", "", "0"}};
}

TEST(LibraryTest, FollowsTheEnvironment) {
    EXPECT_EQ(Library::stationListUri, qgetenv("TUNEVALE_HOST") + "/streamradio/radiolist1750.php");
    EXPECT_EQ(Library::path, sandbox::path("data/tunevale/Stations.sqlite"));
    EXPECT_EQ(Library::curStationPath, sandbox::path("data/tunevale/curStation.sqlite"));
}

TEST(LibraryTest, AcceptsOnlyASchemeAndAHost) {
    for (const char* const host : {"http://radio.example", "http://127.0.0.1:8080", "https://[::1]:8443"})
        EXPECT_NO_THROW(Library::checkHost(host)) << host;
    // Even a lone slash after the host is refused, because the path is appended to the host and
    // brings its own.
    for (const char* const host : {"radio.example", "http://radio.example/", "http://radio.example/path", "http://",
                                   "ftp://radio.example", "http://a b", "http://a:port", "http://a?b", "http://u@a"})
        EXPECT_THROW(Library::checkHost(host), platform::Error) << host;
}

TEST(LibraryTest, ARowCarriesTheLogoExactlyAsServed) {
    HttpServer server;
    // An empty file is a valid logo here, as long as the server delivers it whole. Both files are
    // reached through a redirect.
    for (const QByteArray& file : {pictureFile(Qt::red, "JPEG", {900, 900}), QByteArray()}) {
        server.serve("/logo.jpg", file);
        RadioClass record = recordWithLogo(server.redirect("/moved.jpg", "/logo.jpg"));

        const Station row = resultOf(CL.convertToSQLRadioClass(record));

        EXPECT_EQ(row.Id, 0);
        EXPECT_EQ(CL.convertToImage(*row.Rimg).file(), file);
        // The way back yields the picture itself as Base64 and not its address, so the expected
        // record is adjusted first.
        record.Rimg = file.toBase64();
        EXPECT_EQ(fieldsOf(CL.convertToRadioClass(row)), fieldsOf(record));
    }
}

TEST(LibraryTest, ALogoThatDoesNotComeWholeYieldsNoRow) {
    HttpServer server;
    // Closing right after the answer means that only the headers, or the picture's own data, can
    // tell whether something is missing.
    const auto thenClose = [](const QByteArray& answer) {
        return [answer](QTcpSocket& client) {
            client.write("HTTP/1.1 200 OK\r\n" + answer);
            client.disconnectFromHost();
        };
    };
    sandbox::writeFile(sandbox::path("secret"), "secret");
    const QByteArray jpeg = pictureFile(Qt::red);

    // The chunk size 270 is hexadecimal, 624 bytes, and that chunk is complete; what lacks is the
    // closing chunk of size 0. Without any length, the end of the connection ends the body, so
    // only the JPEG data can show that 10 bytes are gone. The same kind of answer with the whole
    // JPEG succeeds after the loop.
    const std::vector<platform::Text> logos{
        std::nullopt,
        "",
        "logo/1.jpg",
        "/9j/4AAQSkZJRg==",
        "file://" + sandbox::path("secret"),
        server.redirect("/to-file", "file://" + sandbox::path("secret")),
        server.url("/missing"),
        server.serve("/error", pictureFile(Qt::red), "image/jpeg", 500),
        server.route("/short", thenClose("Content-Length: 100\r\n\r\nabc")),
        server.route("/short-chunks",
                     thenClose("Transfer-Encoding: chunked\r\n\r\n270\r\n" + jpeg.left(0x270) + "\r\n")),
        server.route("/short-unannounced", thenClose("\r\n" + jpeg.chopped(10))),
        "http://" + sandbox::address() + ":1/refused",
    };
    for (const auto& logo : logos) {
        EXPECT_THROW(resultOf(CL.convertToSQLRadioClass(recordWithLogo(logo))), platform::Error)
            << platform::orEmpty(logo).toStdString();
    }
    EXPECT_EQ(resultOf(CL.convertToBase64(QUrl(server.route("/whole", thenClose("\r\n" + jpeg))))), jpeg.toBase64());
}

TEST(LibraryTest, TextThatIsNotBase64IsAFormatError) {
    // "QUJ" lacks its padding, "QQ=A" and "QQ==QQ==" go on after it, and "-_-_" uses the URL
    // alphabet.
    for (const char* const text : {"не Base64", "http://a/1.jpg", "QUJ", "QQ=A", "QQ==QQ==", "-_-_"})
        EXPECT_THROW(CL.convertToImage(text), platform::FormatError) << text;
}

TEST(LibraryTest, RendersAnElementAsAPngOfItsSize) {
    // Must come before the first window is created, as Qt does not change the graphics API
    // afterwards.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQmlEngine engine;
    QQmlComponent markup(&engine);
    markup.setData(R"(import QtQuick
        Window { visible: true; property Item element: Item { parent: contentItem; width: 60; height: 20
            Rectangle { width: 30; height: 20; color: "#ff8000" }
            Rectangle { x: 30; width: 30; height: 20; color: "#800000ff" } } })",
                   {});
    const std::unique_ptr<QObject> window(markup.create());
    ASSERT_TRUE(window) << markup.errorString().toStdString();

    const QString text =
        resultOf(CL.convertBitmapToBase64(platform::Image(window->property("element").value<QObject*>())));

    const QImage png = QImage::fromData(QByteArray::fromBase64(text.toLatin1()), "PNG");
    EXPECT_EQ(png.size(), QSize(60, 20));
    EXPECT_EQ(png.pixel(10, 10), 0xffff8000);
    // The right half is half transparent, and its alpha of 0x80 has to survive.
    EXPECT_EQ(png.pixel(50, 10), 0x800000ff);
    // 96 dots per inch are 96 / 0.0254 = 3779.5 dots per metre, rounded to 3780.
    EXPECT_EQ(png.dotsPerMeterX(), 3780);
    EXPECT_EQ(png.dotsPerMeterY(), 3780);
    // Two by two pixels of four bytes need 16 bytes, so 12 are refused.
    EXPECT_THROW(resultOf(CL.ToBase64(QByteArray(12, 0), 2, 2, 96, 96)), platform::Error);
}

} // namespace
