#include "platform/net/RandomAccessStreamReference.h"

#include "platform/net/HttpClient.h"

namespace platform {
namespace {

// The end marker has to follow the start of the last scan; an embedded thumbnail has one of its own.
bool isUnfinishedJpeg(const QByteArray& file) {
    return file.startsWith("\xff\xd8") && file.lastIndexOf("\xff\xd9") <= file.lastIndexOf("\xff\xda");
}

} // namespace

RandomAccessStreamReference RandomAccessStreamReference::CreateFromUri(const QUrl& uri) {
    RandomAccessStreamReference reference;
    reference._uri = uri;
    return reference;
}

QCoro::Task<QByteArray> RandomAccessStreamReference::OpenReadAsync() const {
    const HttpResponse response = co_await HttpClient::GetAsync(_uri, pictureDeadline);
    // Without a length a broken connection can pass for the end, and now and then Qt lets it even in a chunked answer.
    if (!response.hasDeclaredLength && isUnfinishedJpeg(response.body))
        throw NetworkError(response.url, "the picture is cut short");
    co_return response.content();
}

} // namespace platform
