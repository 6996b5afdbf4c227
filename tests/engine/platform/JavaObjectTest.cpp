/*
 * Tests the bridge through which C++ code calls Java classes by name. The fixture registers a
 * class of its own in the global registry, and JavaObject and JavaClass then find it there by that
 * name. One test sends values through and back, the other checks that each failed lookup or
 * conversion logs a warning and yields a default value.
 */
#include "engine/platform/JavaObject.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/Logger.hpp"
#include "engine/platform/JavaClass.hpp"
#include "engine/platform/JavaClassDefinition.hpp"
#include "engine/platform/JavaRegistry.hpp"

namespace engine {
namespace {

constexpr const char* kEcho = "test.Echo";

// A class whose members hand back what they were given, to see values cross the bridge.
class JavaObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Warnings raised through JavaClass are expected in this log as well, not only those of
        // JavaObject.
        Logger::Get("JavaObject").AddAppender(_log);
        auto echo = std::make_shared<JavaClassDefinition>(kEcho);
        // Up to one constructor argument is accepted, which lets the failure table below provoke a
        // missing constructor with two. The method "first" returns an empty value when called
        // without arguments, and the bridge reads that as Java's null.
        echo->WithConstructor([](const JavaArgs& args) { return args.size() <= 1; })
            .WithMethod("first", [](const JavaArgs& args) { return args.empty() ? JavaValue{} : args[0]; })
            .WithMethod("self",
                        [echo = std::weak_ptr<JavaClassDefinition>(echo)](const JavaArgs&) -> JavaValue {
                            // The definition owns this lambda, so a shared pointer captured here
                            // would make the definition keep itself alive for ever. The weak one
                            // is locked at each call instead.
                            return JavaObjectRef(echo.lock());
                        })
            .WithStaticMethod(
                "count",
                [](const JavaArgs& args) -> JavaValue { return static_cast<std::int32_t>(args.size()); })
            .WithStaticField("VERSION", []() -> JavaValue { return std::int32_t{33}; });
        JavaRegistry::Global().Register(echo);
    }
    void TearDown() override {
        // The registry is global and would otherwise keep the class after the fixture is gone.
        JavaRegistry::Global().Unregister(kEcho);
        Logger::Get("JavaObject").RemoveAppender(_log);
    }

    std::shared_ptr<CapturingAppender> _log = std::make_shared<CapturingAppender>();
};

TEST_F(JavaObjectTest, ValuesCrossTheBridgeWithJavaWidening) {
    JavaObject echo(kEcho);
    ASSERT_FALSE(echo.isNull());

    EXPECT_EQ(echo.Call<std::string>("first", "vibrator"), "vibrator");
    EXPECT_EQ(echo.Call<bool>("first", true), true);
    EXPECT_EQ(echo.Call<std::int32_t>("first", 7), 7);
    EXPECT_EQ(echo.Call<std::int64_t>("first", 7), 7) << "an int reads as a long";
    // This value needs more than 32 bits, so it would come back changed if longs were passed
    // through an int.
    EXPECT_EQ(echo.Call<std::int64_t>("first", std::int64_t{1} << 40), std::int64_t{1} << 40);
    // A float is widened to a double here. The comparison can be exact because 0.5 has an exact
    // binary form in both types.
    EXPECT_EQ(echo.Call<double>("first", 0.5f), 0.5);
    EXPECT_EQ(echo.Call<JavaObject>("self").className(), kEcho);
    // The arguments are an int, a string and a double, which shows that one call may mix types.
    // The static method is reached through an instance.
    EXPECT_EQ(echo.CallStatic<std::int32_t>("count", 1, "two", 3.0), 3);
    EXPECT_EQ(JavaClass(kEcho).GetStatic<std::int32_t>("VERSION"), 33);
    EXPECT_TRUE(echo.Call<JavaObject>("first").isNull()) << "Java's null is no error";
    // Null results and widening are normal traffic, so nothing above may have logged a warning.
    EXPECT_TRUE(_log->entries().empty());
}

TEST_F(JavaObjectTest, WhatTheBridgeCannotReachWarnsAndGivesDefaults) {
    struct Case {
        std::string name;
        std::function<void()> call;
        std::string warning;
    };
    // Each lambda checks the default that its failed call returns: a null object, 0, an empty
    // string or false. The warning beside it is looked for afterwards by the loop.
    const Case cases[] = {
        {"unknown class", [] { EXPECT_TRUE(JavaObject("test.Missing").isNull()); },
         "Unknown Java class test.Missing"},
        {"unknown class statics", [] { EXPECT_EQ(JavaClass("test.Missing").GetStatic<int>("X"), 0); },
         "Unknown Java class test.Missing"},
        {"no such constructor", [] { EXPECT_TRUE(JavaObject(kEcho, 1, 2).isNull()); },
         "No constructor of Java class test.Echo"},
        {"unknown method", [] { EXPECT_EQ(JavaObject(kEcho).Call<std::string>("nothing"), ""); },
         "Unknown method test.Echo.nothing"},
        {"unknown static method", [] { EXPECT_FALSE(JavaClass(kEcho).CallStatic<bool>("nothing")); },
         "Unknown static method test.Echo.nothing"},
        {"unknown static field",
         [] { EXPECT_TRUE(JavaClass(kEcho).GetStatic<JavaObject>("nothing").isNull()); },
         "Unknown static field test.Echo.nothing"},
        {"wrong result type", [] { EXPECT_EQ(JavaObject(kEcho).Call<std::int32_t>("first", "text"), 0); },
         "test.Echo.first gave a value of another type"},
        {"null object", [] { JavaObject().Call("vibrate", std::int64_t{20}); },
         "vibrate used on a null object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two cases in a row expect the same text about test.Missing, so without clearing the
        // second could pass on the warning of the first.
        _log->Clear();
        c.call();
        EXPECT_TRUE(_log->Contains(LogLevel::Warn, c.warning));
    }
}

}  // namespace
}  // namespace engine
