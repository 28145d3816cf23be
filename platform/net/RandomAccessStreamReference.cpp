#include "platform/net/RandomAccessStreamReference.h"

#include "platform/net/HttpClient.h"

namespace platform {

RandomAccessStreamReference RandomAccessStreamReference::CreateFromUri(const QUrl& uri) {
    RandomAccessStreamReference reference;
    reference._uri = uri;
    return reference;
}

QCoro::Task<QByteArray> RandomAccessStreamReference::OpenReadAsync() const {
    const HttpResponse response = co_await HttpClient::GetAsync(_uri, pictureDeadline);
    co_return response.content();
}

} // namespace platform
