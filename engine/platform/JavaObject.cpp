/*
 * Resolves class names through the global registry and runs the member functions held by the
 * definitions found. The header's templates pack the arguments, Invoke finds and runs the member,
 * and As converts the result. A nullopt from Invoke means the failure is already logged, so As
 * returns a default without a second warning.
 */
#include "engine/platform/JavaObject.hpp"

#include "engine/log/Logger.hpp"
#include "engine/platform/JavaClassDefinition.hpp"
#include "engine/platform/JavaRegistry.hpp"

namespace engine {

namespace {

Logger& Log() {
    return Logger::Get("JavaObject");
}

}  // namespace

std::string JavaObject::className() const {
    return _ref ? _ref->name() : std::string();
}

JavaObject JavaObject::FindClass(std::string_view className) {
    JavaObjectRef definition = JavaRegistry::Global().Find(className);
    if (!definition) {
        Log().Warn("Unknown Java class " + std::string(className));
    }
    return JavaObject(std::move(definition));
}

JavaObjectRef JavaObject::Construct(std::string_view className, const JavaArgs& args) {
    JavaObjectRef definition = FindClass(className).ref();
    // FindClass has already logged the unknown name.
    if (!definition) {
        return nullptr;
    }
    const JavaClassDefinition::Constructor* constructor = definition->constructor();
    // The constructor function only says whether it accepts the arguments; nothing is built, and
    // the definition itself becomes the object's reference.
    if (!constructor || !(*constructor)(args)) {
        Log().Warn("No constructor of Java class " + definition->name() + " takes " +
                   std::to_string(args.size()) + " arguments of these types");
        return nullptr;
    }
    return definition;
}

std::optional<JavaValue> JavaObject::Invoke(Member member, std::string_view name,
                                            const JavaArgs& args) const {
    if (!_ref) {
        Log().Warn("Java member " + std::string(name) + " used on a null object");
        return std::nullopt;
    }
    if (member == Member::StaticField) {
        if (const JavaClassDefinition::Getter* getter = _ref->FindStaticField(name)) {
            // The getter runs on each read, so nothing is cached here.
            return (*getter)();
        }
        Log().Warn("Unknown static field " + _ref->name() + "." + std::string(name));
        return std::nullopt;
    }
    const JavaClassDefinition::Function* function =
        member == Member::Method ? _ref->FindMethod(name) : _ref->FindStaticMethod(name);
    if (!function) {
        Log().Warn(std::string("Unknown ") + (member == Member::Method ? "method " : "static method ") +
                   _ref->name() + "." + std::string(name));
        return std::nullopt;
    }
    // A Java null comes back as an optional holding monostate, which differs from nullopt: As
    // turns it into a null object without a warning when a JavaObject is asked for.
    return (*function)(args);
}

void JavaObject::ReportWrongType(std::string_view member) const {
    Log().Warn("Java member " + className() + "." + std::string(member) + " gave a value of another type");
}

}  // namespace engine
