#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/sdk/PushMessage.hpp"
#include "engine/sdk/SdkJournal.hpp"
#include "engine/sdk/SdkThread.hpp"

namespace engine {

// Stand-in of the push messaging SDK. Once token registration is enabled it delivers the scripted
// token and then the scripted messages on the SDK thread; a test may deliver more at any time, from
// any thread. The token is a credential: the journal holds it masked.
class PushMessagingSdk {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage& message)>;

    PushMessagingSdk(SdkJournal& journal, SdkThread& thread, int latencyPumps, std::string token,
                     std::vector<PushMessage> messages);

    void SubscribeTokenReceived(TokenHandler handler);
    void SubscribeMessageReceived(MessageHandler handler);
    void TokenRegistrationOnInitEnabled(bool enabled);

    // Hands to every subscriber on the calling thread.
    void DeliverToken(const std::string& token);
    void DeliverMessage(const PushMessage& message);

private:
    SdkJournal& _journal;
    SdkThread& _thread;
    const int _latencyPumps;
    const std::string _token;
    const std::vector<PushMessage> _messages;
    std::mutex _mutex;
    std::vector<TokenHandler> _tokenHandlers;
    std::vector<MessageHandler> _messageHandlers;
    bool _registered = false;
};

}  // namespace engine
