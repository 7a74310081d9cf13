#include "engine/ui/DrawList.h"

namespace engine {

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    touchTargets_.clear();
    items_.clear();
}

DrawCommand& DrawList::Add(DrawKind kind) {
    DrawCommand& command = commands_.emplace_back();
    command.kind = kind;
    return command;
}

void DrawList::AddItem(DrawnKind kind, const Object& object, const Rectangle& rect) {
    items_.push_back({kind, ObjectRef(&object), rect});
}

}  // namespace engine
