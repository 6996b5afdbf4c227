#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/log/Logger.hpp"
#include "shell/assets/IAssetCache.hpp"

// Loads each asset of one type once. A name that loaded nothing stays in the cache empty, so it is not
// searched again, and every request for it warns.
template <class T>
class AssetCache : public IAssetCache {
public:
    using Loader = std::function<std::shared_ptr<T>(const std::string& name)>;

    explicit AssetCache(Loader loader)
        : _loader(std::move(loader)), _logger(engine::Logger::Get("AssetCache")) {}

    // Optional assets (a language's texts) pass warnWhenMissing false: their absence is expected.
    std::shared_ptr<T> Load(const std::string& name, bool warnWhenMissing = true) {
        auto it = _assets.find(name);
        if (it == _assets.end()) {
            it = _assets.emplace(name, _loader ? _loader(name) : nullptr).first;
        }
        if (!it->second && warnWhenMissing) {
            _logger.Warn("Loaded " + name + " but was null");
        }
        return it->second;
    }

private:
    Loader _loader;
    engine::Logger& _logger;
    std::map<std::string, std::shared_ptr<T>> _assets;
};
