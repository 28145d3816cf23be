/*
 * Runs HttpClient::GetAsync against a local server and waits for each result with resultOf(). An
 * HTTP error status still gives a response with a body, whereas running out of time or size
 * surfaces as a NetworkError.
 */
#include "platform/net/HttpClient.h"

#include "tests/support/HttpServer.h"
#include "tests/support/Wait.h"

using platform::HttpClient;
using platform::NetworkError;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

TEST(HttpClientTest, GivesTheBodyOfAnyStatusInItsCharacterSet) {
    struct Case {
        int status;
        QByteArray type;
        QByteArray body;
    };
    HttpServer server;
    // The bodies are the same two letters in different encodings. A byte order mark is dropped, a
    // quoted charset in mixed case is understood, and without a charset the bytes are read as
    // UTF-8.
    for (const auto& [status, type, body] : std::vector<Case>{
             {200, "application/json", "Ёж"},
             {200, "text/html; charset=utf-8", "\xef\xbb\xbfЁж"},
             {404, "text/html; charset=windows-1251", "\xa8\xe6"},
             {500, "text/plain;Charset=\"KOI8-R\"; x=y", "\xb3\xd6"},
             {403, "text/plain", "Ёж"},
         }) {
        const auto response = resultOf(HttpClient::GetAsync(QUrl(server.serve("/text", body, type, status))));
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.text(), "Ёж") << type.toStdString();
    }
}

TEST(HttpClientTest, ASilentOrEndlessAnswerFailsAndLetsGoOfTheConnection) {
    HttpServer server;
    // The second address keeps sending data, so the 500 ms must limit the whole answer and not
    // just the silence between two pieces.
    for (const QString& url : {server.hold("/silent"), server.broadcast("/endless", 400)}) {
        EXPECT_THAT([&] { resultOf(HttpClient::GetAsync(QUrl(url), 500ms)); },
                    ThrowsMessage<NetworkError>(HasSubstr("in time")));
        ASSERT_EVENTUALLY(server.openConnections() == 0);
    }

    const QUrl flood(server.serve("/flood", QByteArray(80'000'000, 'x')));
    EXPECT_THAT([&] { resultOf(HttpClient::GetAsync(flood)); }, ThrowsMessage<NetworkError>(HasSubstr("too large")));
}

TEST(HttpClientTest, GoesThroughTheSystemsProxy) {
    HttpServer proxy;
    // Names under .invalid never resolve, so this text can arrive only by way of the proxy.
    proxy.serve("http://radio.invalid/list", "through the proxy");
    qputenv("http_proxy", proxy.url("").toUtf8());

    EXPECT_EQ(resultOf(HttpClient::GetAsync(QUrl("http://radio.invalid/list"))).text(), "through the proxy");
}

} // namespace
