#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "engine/canvas/PointerEventData.hpp"
#include "engine/log/LogRegistry.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/sdk/ads/AdNetwork.hpp"
#include "gameplay/currency/BonusCurrencyView.hpp"
#include "gameplay/levelfile/LevelFileReader.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/config/IGameConfig.hpp"
#include "model/contexts/DirectionExtensions.hpp"
#include "model/game/GameMatcher.hpp"
#include "screens/hud/HintView.hpp"
#include "screens/hud/SkipLevelView.hpp"
#include "screens/hud/UndoView.hpp"
#include "screens/menu/MainMenuView.hpp"
#include "screens/popups/AllLevelsCompletePopupView.hpp"
#include "screens/popups/LevelCompletePopupView.hpp"
#include "screens/popups/LevelFailPopupView.hpp"
#include "screens/popups/NoAdsAvailablePopupView.hpp"
#include "screens/popups/RateUsPopupView.hpp"
#include "tests/integration/AppHarness.hpp"
#include "tests/integration/DesktopGame.hpp"
#include "ui/buttons/UiButton.hpp"
#include "ui/buttons/UiImageButton.hpp"
#include "ui/buttons/UiInGameButton.hpp"

// A long session of the whole application: random swipes over every level, with undos, hints, skips,
// level changes, stored solutions played to the end, every popup answered and every ad watched, with a
// data folder of its own. Resident memory is sampled every 1,000 swipes after a warm-up; the run fails
// (exit 1) when a sample leaves the band of 2 MB above or below the first, since memory that follows the
// number of calls, lines or levels would, over a player's evening, grow without end. It plays on the
// headless application harness, or with --window in the desktop loop on SDL's offscreen driver and the
// software renderer (some hundred times slower, for what only a window holds).
//
//   bench_soak [--window] [swipes (default 20000)] [seed (default 1)]

namespace {

constexpr long kWarmUpSwipes = 2000;
constexpr long kSampleEverySwipes = 1000;
constexpr long kBandBytes = 2'000'000;
// A board that stays unanswerable this long is a stuck bot, not a slow game.
constexpr int kStuckFrames = 20'000;
// Popups listen once they have come to rest; their entrance takes well under this.
constexpr int kPopupSettleFrames = 50;
// Frames a board lies at rest before the next move.
constexpr int kRestFrames = 3;
// Shorter test ads than the desktop's, so that the soak spends its frames on play.
constexpr double kAdCountdownSeconds = 0.5;

long ResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10) * 1024;
        }
    }
    return -1;
}

double Megabytes(long bytes) {
    return static_cast<double>(bytes) / 1e6;
}

template <class TButton>
void Click(TButton* button) {
    engine::PointerEventData data;
    if (button != nullptr) {
        button->OnPointerClick(data);
    }
}

struct Counts {
    long swipes = 0;
    long undos = 0;
    long hints = 0;
    long skips = 0;
    long bonuses = 0;
    long levelRequests = 0;
    long solved = 0;
    long popups = 0;
    long ads = 0;
    long frames = 0;
};

class Player {
public:
    Player(Application& app, std::uint32_t seed) : _app(app), _random(seed) {
        for (const std::string& name : app.configs().GameConfig->Levels()) {
            auto file = LevelFileReader::Read(std::filesystem::path(ROLLWAY_ASSETS_DIR) / "levels" /
                                              (name + ".json"));
            _solutions.push_back(file ? file.value().hintDirections : std::vector<HintDirection>{});
        }
    }

    const Counts& counts() const { return _counts; }
    int framesIdle() const { return _idle; }

    // What a stuck player sees, for whoever reads a failed soak.
    void Describe() const {
        GameEntity* player = game().controlledByPlayerEntity();
        std::printf(
            "round %d, level %d, complete %d, failed %d, marble view %d, moving %d, blocked %d, "
            "undoing %d, modal %d, ad %d\n",
            contexts().gameState().isRoundStarted(),
            game().hasCurrentLevel() ? game().currentLevel().Value : -1, game().isLevelComplete(),
            game().isLevelFailed(), player != nullptr && player->hasView(),
            static_cast<int>(game().GetGroup(GameMatcher::Moving()).count()),
            static_cast<int>(game().GetGroup(GameMatcher::BlockLeveCompleteDetection()).count()),
            static_cast<int>(game().GetGroup(GameMatcher::Undoing()).count()), AnyModalOpen(),
            engine::sdk::AdNetwork::Current().showing().has_value());
    }

    // After every frame: answers what asks for an answer, else makes the next move.
    void AfterFrame() {
        ++_counts.frames;
        ++_idle;
        if (_wait > 0) {
            --_wait;
            return;
        }
        if (AnswerAd() || AnswerPopup() || PressPlay()) {
            return;
        }
        if (!LevelAtRest()) {
            _popupFrames = 0;
            _restFrames = 0;
            return;
        }
        // The win or loss of the last roll is decided a frame after the marbles stop; a move in that
        // frame would race the decision.
        if (++_restFrames > kRestFrames) {
            Move();
        }
    }

private:
    Contexts& contexts() const { return _app.contexts(); }
    GameContext& game() const { return contexts().game(); }
    int Chance(int outOf) { return std::uniform_int_distribution<int>(0, outOf - 1)(_random); }

    bool AnswerAd() {
        engine::sdk::AdNetwork& network = engine::sdk::AdNetwork::Current();
        if (!network.showing()) {
            _adOpen = false;
            return false;
        }
        if (!_adOpen) {
            _adOpen = true;
            ++_counts.ads;
        }
        if (network.canClose() && network.showing()->remaining <= 0.0) {
            network.Close();
            Acted();
        }
        return true;
    }

    template <class TView>
    TView* Shown(const char* asset) const {
        for (GameEntity* entity : game().GetGroup(GameMatcher::Asset()).GetEntities()) {
            if (entity->asset().Value == asset && !entity->isDestroyed() && entity->hasView() &&
                entity->isTopModal()) {
                return dynamic_cast<TView*>(entity->view().Value);
            }
        }
        return nullptr;
    }

    // Each popup gets the answer a player gives most: on, later, or the reward when it is offered.
    bool AnswerPopup() {
        UiButton* answer = nullptr;
        UiButton* bonusButton = nullptr;
        if (auto* complete = Shown<LevelCompletePopupView>(LevelCompletePopupView::AssetName)) {
            if (_popupFrames == 0) {
                _takeBonus = Chance(3) == 0;
            }
            BonusCurrencyView* bonus = complete->BonusCurrency;
            const bool bonusOffered = bonus != nullptr && bonus->offerOpen() && !bonus->claimed() &&
                                      contexts().app().isRewardedVideoAvailable();
            bonusButton = bonusOffered ? bonus->BonusButton : nullptr;
            answer = _takeBonus && bonusOffered ? bonusButton : complete->ContinueButton;
        } else if (auto* fail = Shown<LevelFailPopupView>(LevelFailPopupView::AssetName)) {
            answer = fail->ContinueButton;
        } else if (auto* all = Shown<AllLevelsCompletePopupView>(AllLevelsCompletePopupView::AssetName)) {
            answer = all->ContinueButton;
        } else if (auto* rate = Shown<RateUsPopupView>(RateUsPopupView::AssetName)) {
            answer = rate->LaterButton;
        } else if (auto* noAds = Shown<NoAdsAvailablePopupView>(NoAdsAvailablePopupView::AssetName)) {
            answer = noAds->OkButton;
        } else {
            return false;
        }
        if (++_popupFrames % kPopupSettleFrames == 0) {
            if (_popupFrames == kPopupSettleFrames) {
                ++_counts.popups;
            }
            if (answer == bonusButton) {
                ++_counts.bonuses;
            }
            Click(answer);
            Acted();
        }
        return true;
    }

    bool PressPlay() {
        auto* menu = _app.world().FindObjectOfType<MainMenuView>();
        if (menu == nullptr || menu->PlayButton == nullptr || !menu->gameObject().activeInHierarchy() ||
            !contexts().app().isGameReady()) {
            return false;
        }
        Click(menu->PlayButton);
        _wait = kPopupSettleFrames;
        return true;
    }

    bool AnyModalOpen() const {
        for (AppEntity* entity : contexts().app().GetGroup(AppMatcher::ModalStack()).GetEntities()) {
            if (!entity->modalStack().Value.empty()) {
                return true;
            }
        }
        return false;
    }

    bool LevelAtRest() const {
        GameEntity* player = game().controlledByPlayerEntity();
        return contexts().gameState().isRoundStarted() && !contexts().gameState().isPause() &&
               game().hasCurrentLevel() && !game().isLevelComplete() && !game().isLevelFailed() &&
               player != nullptr && player->hasView() &&
               game().GetGroup(GameMatcher::Moving()).count() == 0 &&
               game().GetGroup(GameMatcher::BlockLeveCompleteDetection()).count() == 0 &&
               game().GetGroup(GameMatcher::Undoing()).count() == 0 && !AnyModalOpen();
    }

    template <class TView>
    UiInGameButton* BarButton() const {
        auto* view = _app.world().FindObjectOfType<TView>();
        if (view == nullptr || view->_button == nullptr || !view->_button->RespondsToInteraction()) {
            return nullptr;
        }
        return view->_button;
    }

    void Move() {
        const int level = game().currentLevel().Value;
        if (level != _level) {
            _level = level;
            _solving = false;
        }
        if (_solving) {
            const std::vector<HintDirection>& moves = _solutions[static_cast<std::size_t>(level)];
            if (_next < moves.size()) {
                Swipe(moves[_next++]);
                return;
            }
            _solving = false;
        }
        // Now and then something other than a swipe, as a player does between tries.
        if (_counts.swipes > 0 && _counts.swipes % 40 == 0 && _lastChange != _counts.swipes) {
            _lastChange = _counts.swipes;
            if (ChangeLevel(level)) {
                return;
            }
        }
        if (UiInGameButton* undo = BarButton<UndoView>(); undo != nullptr && Chance(5) == 0) {
            Click(undo);
            ++_counts.undos;
            Acted();
            _wait = 5;
            return;
        }
        static constexpr HintDirection kDirections[] = {HintDirection::Up, HintDirection::Right,
                                                        HintDirection::Down, HintDirection::Left};
        Swipe(kDirections[Chance(4)]);
    }

    // A skip, a hint, a chosen level or the stored solution played out, in turn.
    bool ChangeLevel(int level) {
        const int levels = static_cast<int>(_solutions.size());
        switch (_changes++ % 4) {
            case 0:
                if (WatchFor<SkipLevelView>(_counts.skips)) {
                    return true;
                }
                break;
            case 1:
                if (WatchFor<HintView>(_counts.hints)) {
                    return true;
                }
                break;
            case 2:
                game().CreateEntity()->AddStartLevel(Chance(levels));
                ++_counts.levelRequests;
                Acted();
                return true;
            default:
                break;
        }
        // Played from its start, so that the stored solution fits.
        if (!_solutions[static_cast<std::size_t>(level)].empty()) {
            game().CreateEntity()->AddStartLevel(level);
            _solving = true;
            _next = 0;
            _level = -1;
            ++_counts.solved;
            Acted();
            return true;
        }
        return false;
    }

    // Taps a rewarded bar button when a video is there to pay for it.
    template <class TView>
    bool WatchFor(long& count) {
        UiInGameButton* button = BarButton<TView>();
        if (button == nullptr || !contexts().app().isRewardedVideoAvailable()) {
            return false;
        }
        Click(button);
        ++count;
        Acted();
        return true;
    }

    void Swipe(HintDirection direction) {
        contexts().input().ReplaceInput(DirectionExtensions::SwipeAngle(direction));
        ++_counts.swipes;
        Acted();
    }

    void Acted() { _idle = 0; }

    Application& _app;
    std::mt19937 _random;
    std::vector<std::vector<HintDirection>> _solutions;
    Counts _counts;
    int _wait = 0;
    int _idle = 0;
    int _popupFrames = 0;
    int _restFrames = 0;
    bool _adOpen = false;
    bool _takeBonus = false;
    int _level = -1;
    bool _solving = false;
    std::size_t _next = 0;
    long _lastChange = -1;
    int _changes = 0;
};

// Plays until the swipes are made, sampling as it goes; false when the player found nothing to do.
template <class TGame>
bool Play(TGame& game, long swipes, std::uint32_t seed, std::vector<long>& samples, Counts& counts) {
    engine::sdk::AdNetwork::Current().settings().countdownSeconds = kAdCountdownSeconds;
    Player player(game.app(), seed);
    long nextSample = kWarmUpSwipes;
    while (player.counts().swipes < swipes) {
        game.Step();
        player.AfterFrame();
        if (player.counts().swipes >= nextSample) {
            const long rss = ResidentBytes();
            samples.push_back(rss);
            std::printf("swipes %6ld  frames %8ld  VmRSS %7.2f MB\n", player.counts().swipes,
                        player.counts().frames, Megabytes(rss));
            std::fflush(stdout);
            nextSample += kSampleEverySwipes;
        }
        if (player.framesIdle() > kStuckFrames) {
            std::printf("stuck: nothing to do for %d frames at swipe %ld\n", kStuckFrames,
                        player.counts().swipes);
            player.Describe();
            counts = player.counts();
            return false;
        }
    }
    counts = player.counts();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool window = !args.empty() && args.front() == "--window";
    if (window) {
        args.erase(args.begin());
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    const long swipes = args.size() > 0 ? std::strtol(args[0].c_str(), nullptr, 10) : 20000;
    const auto seed =
        static_cast<std::uint32_t>(args.size() > 1 ? std::strtoul(args[1].c_str(), nullptr, 10) : 1);
    engine::LogRegistry::Global().threshold(engine::LogLevel::Warn);

    // A real data folder, so that the preference store and the analytics journals write as a player's do.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("rollway-soak-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);

    std::vector<long> samples;
    Counts counts;
    bool played = false;
    if (window) {
        DesktopGame::Options options;
        options.window = true;
        options.dataDir = data;
        DesktopGame game(options);
        if (!game.ready()) {
            std::printf("no window: SDL's offscreen driver did not start\n");
            return 2;
        }
        played = Play(game, swipes, seed, samples, counts);
    } else {
        AppHarness harness(AppHarness::Options{data});
        harness.Boot();
        played = Play(harness, swipes, seed, samples, counts);
    }

    std::printf(
        "swipes %ld, undos %ld, hints %ld, skips %ld, bonus videos %ld, level requests %ld, solutions "
        "%ld, popups answered %ld, ads watched %ld, frames %ld\n",
        counts.swipes, counts.undos, counts.hints, counts.skips, counts.bonuses, counts.levelRequests,
        counts.solved, counts.popups, counts.ads, counts.frames);
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data / "analytics", error)) {
        if (entry.is_regular_file()) {
            std::printf("journal %-28s %8ju bytes\n", entry.path().filename().c_str(),
                        static_cast<std::uintmax_t>(entry.file_size()));
        }
    }
    std::filesystem::remove_all(data, error);

    if (!played || samples.empty()) {
        return 2;
    }
    long lowest = samples.front();
    long highest = samples.front();
    for (long sample : samples) {
        lowest = std::min(lowest, sample);
        highest = std::max(highest, sample);
    }
    const bool within = highest - samples.front() <= kBandBytes && samples.front() - lowest <= kBandBytes;
    std::printf("first %.2f MB, lowest %.2f MB, highest %.2f MB: %s the band of %.1f MB\n",
                Megabytes(samples.front()), Megabytes(lowest), Megabytes(highest),
                within ? "within" : "OUTSIDE", Megabytes(kBandBytes));
    return within ? 0 : 1;
}
