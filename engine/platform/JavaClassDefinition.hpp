#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/JavaValue.hpp"

namespace engine {

// One Java class the bridge knows: its constructor, instance methods, static methods and static
// fields, each a function over the call's arguments. Instances carry no state of their own, so an
// object of the class is the class itself.
class JavaClassDefinition {
public:
    using Function = std::function<JavaValue(const JavaArgs& args)>;
    using Getter = std::function<JavaValue()>;
    // Whether a constructor taking these arguments exists.
    using Constructor = std::function<bool(const JavaArgs& args)>;

    explicit JavaClassDefinition(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }

    JavaClassDefinition& WithConstructor(Constructor accepts);
    JavaClassDefinition& WithMethod(std::string name, Function function);
    JavaClassDefinition& WithStaticMethod(std::string name, Function function);
    JavaClassDefinition& WithStaticField(std::string name, Getter getter);

    // Null when the class has no such member.
    const Constructor* constructor() const { return _constructor ? &_constructor : nullptr; }
    const Function* FindMethod(std::string_view name) const;
    const Function* FindStaticMethod(std::string_view name) const;
    const Getter* FindStaticField(std::string_view name) const;

private:
    std::string _name;
    Constructor _constructor;
    std::map<std::string, Function, std::less<>> _methods;
    std::map<std::string, Function, std::less<>> _staticMethods;
    std::map<std::string, Getter, std::less<>> _staticFields;
};

}  // namespace engine
