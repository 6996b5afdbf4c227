/*
 * Queues each answer on the main-thread dispatcher, which is looked up anew at every Post, so one
 * registered after construction is still found.
 */
#include "services/ads/MainThreadAnswers.hpp"

#include <utility>

#include "engine/log/Logger.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/IMainThreadDispatcher.hpp"

MainThreadAnswers::MainThreadAnswers(AppContext& app, engine::Logger& logger, std::string dropped)
    : _app(app), _logger(logger), _dropped(std::move(dropped)) {}

void MainThreadAnswers::Post(std::function<void()> answer) {
    if (_app.hasMainThreadDispatcher() && _app.mainThreadDispatcher().Value != nullptr) {
        _app.mainThreadDispatcher().Value->Enqueue(std::move(answer));
        return;
    }
    // Never reset, so a run of dropped answers logs one error instead of one each.
    if (!_reported) {
        _reported = true;
        _logger.Error("No main-thread dispatcher; " + _dropped);
    }
}
