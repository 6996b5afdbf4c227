/*
 * Plays a messaging back end: subscribers register handlers, and the first enabling of token
 * registration posts the scripted token and messages to the SDK thread. The deliver methods
 * journal what arrives and pass it to the handlers known at that moment, so a handler subscribed
 * after enabling but before the delivering pump still receives it.
 */
#include "engine/sdk/PushMessagingSdk.hpp"

#include <exception>
#include <utility>

#include "engine/log/Logger.hpp"

namespace engine {

namespace {

// Catches whatever one handler throws, so the handlers after it still run and the delivery returns
// normally.
template <class Handler, class... Args>
void Call(const Handler& handler, const Args&... args) {
    try {
        handler(args...);
    } catch (const std::exception& e) {
        Logger::Get("PushMessagingSdk").Warn(std::string("A push handler failed: ") + e.what());
    } catch (...) {
        Logger::Get("PushMessagingSdk").Warn("A push handler failed");
    }
}

}  // namespace

PushMessagingSdk::PushMessagingSdk(SdkJournal& journal, SdkThread& thread, int latencyPumps,
                                   std::string token, std::vector<PushMessage> messages)
    : _journal(journal),
      _thread(thread),
      _latencyPumps(latencyPumps),
      _token(std::move(token)),
      _messages(std::move(messages)) {}

void PushMessagingSdk::SubscribeTokenReceived(TokenHandler handler) {
    _journal.Record({"subscribeTokenReceived", "", {}, {}, std::nullopt});
    std::lock_guard lock(_mutex);
    _tokenHandlers.push_back(std::move(handler));
}

void PushMessagingSdk::SubscribeMessageReceived(MessageHandler handler) {
    _journal.Record({"subscribeMessageReceived", "", {}, {}, std::nullopt});
    std::lock_guard lock(_mutex);
    _messageHandlers.push_back(std::move(handler));
}

void PushMessagingSdk::TokenRegistrationOnInitEnabled(bool enabled) {
    _journal.Record({"setTokenRegistrationOnInitEnabled", "", {{"enabled", enabled}}, {}, std::nullopt});
    {
        std::lock_guard lock(_mutex);
        // The first enabling is the one that counts: a second posts nothing again, and disabling
        // later does not withdraw answers already posted.
        if (!enabled || _registered) {
            return;
        }
        _registered = true;
    }
    if (!_token.empty()) {
        // Captures this, so the object must still exist when the pump runs the answer. Posted
        // before the messages with the same latency, so the token arrives first.
        _thread.Post([this] { DeliverToken(_token); }, _latencyPumps);
    }
    for (const PushMessage& message : _messages) {
        _thread.Post([this, message] { DeliverMessage(message); }, _latencyPumps);
    }
}

void PushMessagingSdk::DeliverToken(const std::string& token) {
    _journal.Record({"tokenReceived", "", {{"token", SdkJournal::Mask(token)}}, {}, std::nullopt});
    std::vector<TokenHandler> handlers;
    {
        std::lock_guard lock(_mutex);
        // Copied so that handlers run without the lock and may subscribe further ones, which join
        // from the next delivery on.
        handlers = _tokenHandlers;
    }
    for (const TokenHandler& handler : handlers) {
        Call(handler, token);
    }
}

void PushMessagingSdk::DeliverMessage(const PushMessage& message) {
    _journal.Record({"messageReceived",
                     "",
                     {{"messageId", message.MessageId}, {"from", message.From}, {"title", message.Title}},
                     {},
                     std::nullopt});
    std::vector<MessageHandler> handlers;
    {
        std::lock_guard lock(_mutex);
        handlers = _messageHandlers;
    }
    for (const MessageHandler& handler : handlers) {
        Call(handler, message);
    }
}

}  // namespace engine
