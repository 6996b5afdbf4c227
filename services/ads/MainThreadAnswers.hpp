#pragma once

#include <functional>
#include <string>

class AppContext;
namespace engine {
class Logger;
}

// Hands the ad code's answers, which may come on the network's thread, to the app's main-thread
// dispatcher. Without one an answer is dropped, since running it where it arrives could touch the entity
// model off the main thread; the first drop is logged as an error ending in `dropped`.
class MainThreadAnswers {
public:
    MainThreadAnswers(AppContext& app, engine::Logger& logger, std::string dropped);

    void Post(std::function<void()> answer);

private:
    AppContext& _app;
    engine::Logger& _logger;
    std::string _dropped;
    bool _reported = false;
};
