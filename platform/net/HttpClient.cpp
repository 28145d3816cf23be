/*
 * Performs one GET in a coroutine whose frame holds both pool and transfer; the transfer is
 * declared last, so it goes first.
 */
#include "platform/net/HttpClient.h"

#include <QCoreApplication>

namespace platform {

QCoro::Task<HttpResponse> HttpClient::GetAsync(QUrl url, std::chrono::milliseconds deadline) {
    const LaterPtr<ConnectionPool> pool(new ConnectionPool(QCoreApplication::instance()));
    HttpTransfer transfer(*pool, url, deadline);
    co_await signalled(&transfer, &HttpTransfer::finished);
    co_return transfer.takeResponse();
}

} // namespace platform
