/*
 * Checks that a damaged stored value is logged once per run, where a different value under the
 * same key counts as new. What has been warned about is shared by the process, so the fixture
 * resets it on both sides of a test and listens through an appender on the global log registry.
 */
#include "services/userdata/StoredValueWarnings.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/LogRegistry.hpp"
#include "engine/log/Logger.hpp"

namespace {

class StoredValueWarningsTest : public ::testing::Test {
protected:
    StoredValueWarningsTest() {
        StoredValueWarnings::Reset();
        engine::LogRegistry::Global().AddAppender(_log);
    }
    ~StoredValueWarningsTest() override {
        engine::LogRegistry::Global().RemoveAppender(_log);
        StoredValueWarnings::Reset();
    }

    void Read(const char* key, const std::string& value) {
        StoredValueWarnings::Warn(engine::Logger::Get("StoredValueWarningsTest"), key, value,
                                  std::string(key) + " holds " + value);
    }
    int Warnings() const { return static_cast<int>(_log->entries().size()); }

    // Its initializer runs before the constructor body, so the appender already exists when it is
    // registered there.
    std::shared_ptr<engine::CapturingAppender> _log = std::make_shared<engine::CapturingAppender>();
};

TEST_F(StoredValueWarningsTest, OneStoredValueIsWarnedAboutOncePerRun) {
    for (int read = 0; read < 3; ++read) {
        Read("HighestLevel", "500");
    }
    EXPECT_EQ(Warnings(), 1);
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warn, "HighestLevel holds 500"));

    // Another damaged value, of this key or another, is news.
    Read("HighestLevel", "-3");
    Read("Game.Currency", "-50");
    Read("Game.Currency", "-50");
    // One for 500, one for -3 and one for the first -50; the repeated -50 adds nothing.
    EXPECT_EQ(Warnings(), 3);

    // A new run says it again.
    StoredValueWarnings::Reset();
    Read("Game.Currency", "-50");
    EXPECT_EQ(Warnings(), 4);
}

}  // namespace
