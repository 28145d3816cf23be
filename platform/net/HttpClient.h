#pragma once

#include "platform/net/HttpTransfer.h"

namespace platform {

class HttpClient {
public:
    /// Uses a connection of its own, so it never queues behind another request.
    static QCoro::Task<HttpResponse> GetAsync(QUrl url, std::chrono::milliseconds deadline = documentDeadline);
};

} // namespace platform
