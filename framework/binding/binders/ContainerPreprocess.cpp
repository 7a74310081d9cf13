/*
 * Hands out a fixed set of views in rotation and can rebuild the list behind it. OnCreated copies
 * items_ into the queue bindObjects_, which GetViewItem serves from. SaveLevelNode and
 * ReplaceLevelNode work on items_ alone, so their changes do not reach a queue that is already
 * filled.
 */
#include "framework/binding/binders/ContainerPreprocess.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/scene/Rotation.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/widgets/WidgetRect.h"
#include "framework/binding/BindingUtility.h"

namespace Vantor {
namespace {

// The old view's place, on the view that takes it.
void TakePlacement(const engine::SceneObject& from, engine::SceneObject& to) {
    const auto* fromRect = from.Find<engine::WidgetRect>();
    auto* toRect = to.Find<engine::WidgetRect>();
    // Needs the component on both objects; otherwise the new view keeps the values it came with.
    // The same holds for Rotation below.
    if (fromRect && toRect) {
        toRect->SetLowerAnchor(fromRect->LowerAnchor());
        toRect->SetUpperAnchor(fromRect->UpperAnchor());
        toRect->SetPivot(fromRect->Pivot());
        toRect->SetPosition(fromRect->Position());
        toRect->SetSizeAdjust(fromRect->SizeAdjust());
        toRect->SetScale(fromRect->Scale());
        toRect->SetRotation(fromRect->Rotation());
    }
    const auto* fromTurn = from.Find<engine::Rotation>();
    auto* toTurn = to.Find<engine::Rotation>();
    if (fromTurn && toTurn) toTurn->SetLocalRotation(fromTurn->LocalRotation());
}

}  // namespace

ENGINE_REGISTER(ContainerPreprocess)

void ContainerPreprocess::Describe(engine::TypeBuilder<ContainerPreprocess>& t) {
    t.Field("replaceTemplate", &ContainerPreprocess::replaceTemplate_);
    t.Field("content", &ContainerPreprocess::content_);
    t.Field("items", &ContainerPreprocess::items_);
}

void ContainerPreprocess::OnCreated() {
    // Runs at creation, ahead of the first frame on which a binder starts asking for views.
    const std::vector<engine::Ref<engine::SceneObject>>& items = std::as_const(items_).Items();
    bindObjects_.assign(items.begin(), items.end());
}

engine::SceneObject* ContainerPreprocess::GetViewItem() {
    if (bindObjects_.empty()) {
        engine::Log::Error("Items count is empty.");
        return nullptr;
    }
    // The front view moves to the back: views A, B, C are served as A, B, C, A, so a fourth item
    // takes over the view of the first. An empty reference stays in the rotation and yields
    // nullptr on its turn.
    engine::Ref<engine::SceneObject> view = bindObjects_.front();
    bindObjects_.pop_front();
    bindObjects_.push_back(view);
    return view.Get();
}

void ContainerPreprocess::SaveLevelNode() {
    // Cleared before the check, so without content the list ends up empty.
    items_.Clear();
    const engine::SceneObject* content = content_.Get();
    if (!content) return;
    for (size_t i = 0; i < content->ChildCount(); ++i) {
        engine::SceneObject& child = content->ChildAt(i);
        // A view marked for destruction can still be a child until the frame ends;
        // ReplaceLevelNode relies on this test to keep the views it has just dropped out of the
        // list.
        if (!child.IsMarkedForDestruction() && BindingUtility::FindOwnDataContext(child)) items_.Add(&child);
    }
}

void ContainerPreprocess::ReplaceLevelNode() {
    const engine::SceneObject* original = replaceTemplate_.Get();
    engine::SceneObject* content = content_.Get();
    if (!original || !content) return;
    // A copy, not a reference, because items_ is changed below while old is being walked.
    const std::vector<engine::Ref<engine::SceneObject>> old = std::as_const(items_).Items();
    for (size_t i = 0; i < old.size(); ++i) {
        const engine::SceneObject* view = old[i].Get();
        if (!view) continue;
        engine::SceneObject& copy = GetRuntime().Copy(*original, content);
        // The number is the place in the old list, so skipped entries leave gaps: with the second
        // of three empty and a template named Row, the copies are Row0 and Row2.
        copy.SetName(original->Name() + std::to_string(i));
        TakePlacement(*view, copy);
    }
    for (const engine::Ref<engine::SceneObject>& view : old) {
        items_.Remove(view);
        if (view) view->DestroyAtFrameEnd();
    }
    // The copies enter items_ only here, as children of content with a data context of their own.
    // Other such children are listed too.
    SaveLevelNode();
}

}  // namespace Vantor
