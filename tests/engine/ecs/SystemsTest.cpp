/*
 * Checks that a list of systems passes each phase on to its members in the order they were added,
 * and that a list may itself be a member of another list. The probes append to a log shared by
 * reference, so the log's order is the order of the calls.
 */
#include "engine/ecs/Systems.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::Systems;

namespace {

class Probe : public engine::IInitializeSystem,
              public engine::IExecuteSystem,
              public engine::ICleanupSystem,
              public engine::ITearDownSystem {
public:
    Probe(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
    void Initialize() override { _log.push_back("init " + _name); }
    void Execute() override { _log.push_back("exec " + _name); }
    void Cleanup() override { _log.push_back("clean " + _name); }
    void TearDown() override { _log.push_back("down " + _name); }

private:
    std::string _name;
    std::vector<std::string>& _log;
};

class ExecuteOnly : public engine::IExecuteSystem {
public:
    explicit ExecuteOnly(std::function<void()> run) : _run(std::move(run)) {}
    void Execute() override { _run(); }

private:
    std::function<void()> _run;
};

}  // namespace

TEST(SystemsTest, RunsEachPhaseInOrderOfAdditionThroughNestedLists) {
    std::vector<std::string> log;
    Systems root;
    root.Emplace<Probe>("a", log);
    auto& nested = root.Emplace<Systems>();
    // The nested list sits between "a" and "c", so "b" has to appear between them in all four
    // phases.
    nested.Emplace<Probe>("b", log);
    root.Emplace<Probe>("c", log);
    root.Initialize();
    root.Execute();
    root.Cleanup();
    root.TearDown();
    EXPECT_EQ(log, (std::vector<std::string>{"init a", "init b", "init c", "exec a", "exec b", "exec c",
                                             "clean a", "clean b", "clean c", "down a", "down b", "down c"}));
}

TEST(SystemsTest, AcceptsMembersAfterInitializationAndDuringAPass) {
    std::vector<std::string> log;
    Systems root;
    auto& barrier = root.Emplace<Systems>();
    root.Initialize();
    // Like a controller that inserts a list into a barrier while the outer list executes.
    root.Emplace<ExecuteOnly>([&] {
        // This runs on both passes; the check keeps the second one from adding another probe.
        if (barrier.count() == 0) {
            barrier.Emplace<Probe>("late", log);
        }
    });
    root.Execute();
    // The barrier stands before the inserting system, so its turn in this pass was over when
    // "late" arrived. The second pass reaches it. "init late" never appears, since Initialize ran
    // earlier.
    EXPECT_TRUE(log.empty());
    root.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"exec late"}));
}
