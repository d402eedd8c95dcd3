/*
 * Makes the callback-driven HttpExchange look like a plain function call: both verbs share one
 * helper that starts the exchange and runs a local event loop until the answer has been stored.
 */
#include "platform/http/HttpClient.h"

#include "platform/http/HttpExchange.h"
#include "platform/os/NestedLoop.h"

#include <QEventLoop>

namespace {

HttpResponse Run(HttpExchange::Method method, const HttpRequest &request)
{
    HttpResponse response;
    QEventLoop loop;
    HttpExchange exchange(method, request);
    exchange.OnFinished = [&](const HttpResponse &answer) {
        response = answer;
        loop.quit();
    };
    exchange.Start();
    // If the exchange had already finished, quit would have come before exec, and the loop would
    // never end.
    if (!exchange.IsFinished()) {
        // Bounded by the request's own time-outs; the agent's input waits for the answer.
        const NestedLoop nested;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return response;
}

} // namespace

HttpResponse HttpClient::Post(const HttpRequest &request)
{
    return Run(HttpExchange::Method::Post, request);
}

HttpResponse HttpClient::Get(const HttpRequest &request)
{
    return Run(HttpExchange::Method::Get, request);
}
