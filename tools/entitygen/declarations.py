"""Reads the component declaration files of the contexts and checks them.

A declaration file holds one context:

    context Game
    include "model/game/GameTypes.hpp"
    type SkinType = SkinType
    entity-interface IDestroyedEntity "model/contexts/IDestroyedEntity.hpp"
    context-mixin ConfigShortcuts "model/config/ConfigShortcuts.hpp"
    component ChangeAngle event(Self,Added,0) : Value float
    component CanPurchaseTheme event(Any,Added,0) : Value SkinType index

Listener components are derived from the event marks; indices follow the case-insensitive order of
the component class names; cleanup lists follow the order of declaration.
"""

from __future__ import annotations

import re
from dataclasses import dataclass, field
from pathlib import Path

BUILTIN_TYPES = {
    "int": "int32_t",
    "float": "float",
    "bool": "bool",
    "string": "std::string",
    "vec2": "glm::vec2",
    "vec3": "glm::vec3",
    "ivec2": "glm::ivec2",
    "irect": "RectInt",
    "datetime": "std::chrono::system_clock::time_point",
    "object": "const void*",
}

MARK_RE = re.compile(r"^(\w[\w-]*)(?:\(([^)]*)\))?$")
TYPE_NAME_RE = re.compile(r"^[A-Za-z_]\w*$")


class DeclarationError(Exception):
    """A declaration the generator cannot build; the message names the file and the line."""


@dataclass
class Event:
    target: str  # "Any" or "Self"
    kind: str  # "Added" or "Removed"
    priority: int


@dataclass
class Field:
    name: str
    type_text: str  # as written
    cpp_type: str
    is_list: bool
    index: bool = False


@dataclass
class Component:
    name: str
    class_name: str
    fields: list[Field]
    unique: bool = False
    events: list[Event] = field(default_factory=list)
    cleanup: str | None = None  # "DestroyEntity" or "RemoveComponent"
    prefix: str = "is"
    contexts: list[str] = field(default_factory=list)
    listener_of: tuple["Component", Event] | None = None
    origin: str = ""

    @property
    def is_flag(self) -> bool:
        return not self.fields

    @property
    def index_field(self) -> Field | None:
        return next((f for f in self.fields if f.index), None)

    @property
    def is_shared(self) -> bool:
        return len(self.contexts) > 1

    def signature(self) -> tuple:
        return (
            self.class_name,
            tuple((f.name, f.cpp_type, f.index) for f in self.fields),
            self.unique,
            tuple((e.target, e.kind, e.priority) for e in self.events),
            self.cleanup,
            self.prefix,
            tuple(sorted(self.contexts)),
        )


@dataclass
class Context:
    name: str
    path: Path
    includes: list[str] = field(default_factory=list)
    types: dict[str, str] = field(default_factory=dict)
    entity_interfaces: list[tuple[str, str]] = field(default_factory=list)
    mixins: list[tuple[str, str]] = field(default_factory=list)
    declared: list[Component] = field(default_factory=list)  # in declaration order
    components: list[Component] = field(default_factory=list)  # in index order, listeners included

    def index_of(self, component: Component) -> int:
        return self.components.index(component)

    @property
    def flags(self) -> list[Component]:
        return [c for c in self.components if c.is_flag]


def lower_first(text: str) -> str:
    return text[:1].lower() + text[1:]


def listener_name(context: Context, component: Component, event: Event) -> str:
    base = (context.name + component.name) if component.is_shared else component.name
    prefix = "Any" if event.target == "Any" else ""
    suffix = "Removed" if event.kind == "Removed" else ""
    return f"{prefix}{base}{suffix}Listener"


def listener_method(component: Component, event: Event) -> str:
    prefix = "Any" if event.target == "Any" else ""
    suffix = "Removed" if event.kind == "Removed" else ""
    return f"On{prefix}{component.name}{suffix}"


def event_system_name(context: Context, component: Component, event: Event) -> str:
    return listener_name(context, component, event)[: -len("Listener")] + "EventSystem"


class _Reader:
    def __init__(self, path: Path):
        self.path = path
        self.line_no = 0

    def fail(self, message: str) -> None:
        raise DeclarationError(f"{self.path}:{self.line_no}: {message}")

    def resolve_type(self, context: Context, text: str) -> tuple[str, bool]:
        text = text.strip()
        if text.startswith("list<") and text.endswith(">"):
            inner, _ = self.resolve_type(context, text[5:-1])
            return f"std::vector<{inner}>", True
        if text in BUILTIN_TYPES:
            return BUILTIN_TYPES[text], False
        if text in context.types:
            cpp = context.types[text]
            return cpp, cpp.startswith("std::vector<")
        self.fail(f"unknown field type '{text}' (declare it with a 'type {text} = <C++ type>' line)")
        raise AssertionError  # unreachable

    def parse_fields(self, context: Context, text: str) -> list[Field]:
        fields: list[Field] = []
        for part in _split_top_level(text):
            words = part.split()
            if not words:
                self.fail("empty field")
            index = False
            if words[-1] == "index":
                index = True
                words = words[:-1]
            if len(words) < 2:
                self.fail(f"field '{part.strip()}' needs a name and a type")
            name, type_text = words[0], " ".join(words[1:])
            if not TYPE_NAME_RE.match(name):
                self.fail(f"bad field name '{name}'")
            if any(f.name == name for f in fields):
                self.fail(f"duplicate field '{name}'")
            cpp, is_list = self.resolve_type(context, type_text)
            fields.append(Field(name, type_text, cpp, is_list, index))
        if sum(1 for f in fields if f.index) > 1:
            self.fail("two index fields; a component has at most one primary entity index")
        return fields

    def parse_component(self, context: Context, rest: str) -> Component:
        head, _, field_text = rest.partition(":")
        words = head.split()
        if not words:
            self.fail("component without a name")
        name = words[0]
        if not TYPE_NAME_RE.match(name):
            self.fail(f"bad component name '{name}'")
        component = Component(name=name, class_name=name + "Component", fields=[], contexts=[context.name],
                              origin=f"{self.path}:{self.line_no}")
        for mark in words[1:]:
            match = MARK_RE.match(mark)
            if not match:
                self.fail(f"bad mark '{mark}'")
            key, args = match.group(1), [a.strip() for a in (match.group(2) or "").split(",") if a.strip()]
            if key == "unique" and not args:
                component.unique = True
            elif key == "event" and len(args) == 3:
                target, kind, priority = args
                if target not in ("Any", "Self") or kind not in ("Added", "Removed"):
                    self.fail(f"bad event mark '{mark}'")
                try:
                    component.events.append(Event(target, kind, int(priority)))
                except ValueError:
                    self.fail(f"bad event priority in '{mark}'")
            elif key == "cleanup" and len(args) == 1 and args[0] in ("DestroyEntity", "RemoveComponent"):
                component.cleanup = args[0]
            elif key == "prefix" and len(args) == 1:
                component.prefix = args[0]
            elif key == "class" and len(args) == 1:
                component.class_name = args[0]
            elif key == "contexts" and args:
                if context.name not in args:
                    self.fail(f"contexts mark of '{name}' does not name its own context {context.name}")
                component.contexts = args
            else:
                self.fail(f"unknown or malformed mark '{mark}'")
        if field_text.strip():
            component.fields = self.parse_fields(context, field_text)
        if component.is_flag and component.index_field:
            self.fail("a flag cannot carry an index")
        return component

    def read(self) -> Context:
        context: Context | None = None
        for raw in self.path.read_text(encoding="utf-8").splitlines():
            self.line_no += 1
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            keyword, _, rest = line.partition(" ")
            rest = rest.strip()
            if keyword == "context":
                if context is not None:
                    self.fail("a file holds one context")
                if not TYPE_NAME_RE.match(rest):
                    self.fail(f"bad context name '{rest}'")
                context = Context(rest, self.path)
                continue
            if context is None:
                self.fail("the first directive must be 'context <Name>'")
            if keyword == "include":
                context.includes.append(_unquote(self, rest))
            elif keyword == "type":
                name, eq, cpp = rest.partition("=")
                name, cpp = name.strip(), cpp.strip()
                if not eq or not TYPE_NAME_RE.match(name) or not cpp:
                    self.fail("type lines read 'type <Name> = <C++ type>'")
                if name in BUILTIN_TYPES or name in context.types:
                    self.fail(f"type '{name}' declared twice")
                context.types[name] = cpp
            elif keyword in ("entity-interface", "context-mixin"):
                name, _, header = rest.partition(" ")
                target = context.entity_interfaces if keyword == "entity-interface" else context.mixins
                target.append((name.strip(), _unquote(self, header.strip())))
            elif keyword == "component":
                component = self.parse_component(context, rest)
                if any(c.name == component.name for c in context.declared):
                    self.fail(f"duplicate component '{component.name}'")
                context.declared.append(component)
            else:
                self.fail(f"unknown directive '{keyword}'")
        if context is None:
            raise DeclarationError(f"{self.path}: no 'context' directive")
        return context


def _unquote(reader: _Reader, text: str) -> str:
    if len(text) >= 2 and text[0] == text[-1] == '"':
        return text[1:-1]
    reader.fail(f"expected a quoted header, got '{text}'")
    raise AssertionError


def _split_top_level(text: str) -> list[str]:
    parts, depth, current = [], 0, ""
    for ch in text:
        if ch == "<":
            depth += 1
        elif ch == ">":
            depth -= 1
        if ch == "," and depth == 0:
            parts.append(current)
            current = ""
        else:
            current += ch
    parts.append(current)
    return parts


def _add_listeners(context: Context) -> None:
    listeners = []
    for component in context.declared:
        for event in component.events:
            interface = "I" + listener_name(context, component, event)
            context.types.setdefault(interface + "*", interface + "*")
            name = listener_name(context, component, event)
            listener = Component(
                name=name,
                class_name=name + "Component",
                fields=[Field("value", f"list<{interface}*>", f"std::vector<{interface}*>", True)],
                contexts=[context.name],
                listener_of=(component, event),
                origin=component.origin,
            )
            listeners.append(listener)
    everything = context.declared + listeners
    names = {}
    for c in everything:
        if c.name in names:
            raise DeclarationError(f"{c.origin}: component '{c.name}' clashes with a generated listener component")
        names[c.name] = c
    classes = {}
    for c in everything:
        if c.class_name.lower() in classes:
            raise DeclarationError(f"{c.origin}: class name '{c.class_name}' is used twice")
        classes[c.class_name.lower()] = c
    context.components = sorted(everything, key=lambda c: c.class_name.lower())


def load(paths: list[Path]) -> list[Context]:
    contexts = [_Reader(p).read() for p in paths]
    seen = {}
    for context in contexts:
        if context.name in seen:
            raise DeclarationError(f"{context.path}: context '{context.name}' also declared in {seen[context.name]}")
        seen[context.name] = context.path
    by_name = {c.name: c for c in contexts}
    # A component of several contexts is declared alike in each of them.
    for context in contexts:
        for component in context.declared:
            for other_name in component.contexts:
                if other_name == context.name:
                    continue
                other = by_name.get(other_name)
                if other is None:
                    raise DeclarationError(f"{component.origin}: unknown context '{other_name}'")
                twin = next((c for c in other.declared if c.name == component.name), None)
                if twin is None or twin.signature() != component.signature():
                    raise DeclarationError(
                        f"{component.origin}: '{component.name}' must be declared identically in {other_name}")
    for context in contexts:
        _add_listeners(context)
    return contexts


def event_systems(context: Context) -> list[tuple[Component, Event]]:
    pairs = [(c, e) for c in context.declared for e in c.events]
    return sorted(pairs, key=lambda p: (p[1].priority, p[0].name.lower(), 0 if p[1].kind == "Added" else 1))


def cleanup_systems(context: Context) -> list[Component]:
    return [c for c in context.declared if c.cleanup]
