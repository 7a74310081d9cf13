#include "framework/binding/CollectionBinding.h"

#include "engine/core/Error.h"
#include "engine/core/TypeInfo.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "framework/binding/BindingUtility.h"

namespace Vantor {
namespace {

using Action = NotifyCollectionChangedAction;

void LogUnknownItem(const engine::Value& item) { engine::Log::Error(engine::Format("Unknown item {0}", item.ToString())); }

// Moves view to place among its siblings, unless it is there already.
void PlaceAt(engine::SceneObject& view, size_t place) {
    const engine::SceneObject* parent = view.Parent();
    if (parent && place < parent->ChildCount() && &parent->ChildAt(place) == &view) return;
    view.MoveToIndex(place);
}

}  // namespace

CollectionBinding::CollectionBinding(std::string_view sourcePath, IViewFactory* factory)
    : sourcePath_(sourcePath), factory_(factory) {
    if (!factory) {
        engine::Log::Error("factory is null");
    } else if (sourcePath.empty()) {
        engine::Log::Error("sourcePath is null");
    } else {
        try {
            sourcePropertyName_ = BindingUtility::GetPropertyName(sourcePath);
            configured_ = true;
        } catch (const engine::ArgumentError& error) {
            engine::Log::Error(engine::Format("{0}: {1}", ToString(), error.what()));
        }
    }
}

std::string CollectionBinding::ToString() const { return engine::Format("CollectionBinding ({0:X8})", id_); }

ICollectionView& CollectionBinding::CreateCollectionView() {
    if (!collectionView_) collectionView_ = std::make_unique<CollectionView>(bindingDictionary_);
    return *collectionView_;
}

engine::SceneObject* CollectionBinding::ViewOf(const engine::Value& item) const {
    const auto found = bindingDictionary_.find(ItemKey::Of(item));
    return found == bindingDictionary_.end() ? nullptr : found->second.view.Get();
}

engine::Collection* CollectionBinding::ReadCollection(bool binding) const {
    engine::Object* source = source_.Get();
    const engine::Value value = BindingUtility::GetPropertyValue(source, sourcePropertyName_);
    const auto* collection = value.GetIf<engine::CollectionRef>();
    if (collection && collection->Get()) return collection->Get();
    if (value.IsNull()) {
        engine::Log::Error(binding ? "Binding failed, collectionObject is null"
                                   : "OnPropertyChanged failed, collectionObject is null");
    } else if (binding) {
        engine::Log::Error(engine::Format(
            "Binding failed, collection source is not IEnumerable object. source={0}, sourcePath={1}, collectionSource={2}",
            source->DebugName(), sourcePath_, value.Type().ToString()));
    } else {
        engine::Log::Error("OnPropertyChanged failed, collectionObject is not IEnumerable");
    }
    return nullptr;
}

void CollectionBinding::Bind(engine::Object& source) {
    if (IsBound()) Unbind();
    if (!configured_) return;
    engine::Object* resolved = BindingUtility::GetBindingObject(&source, sourcePath_);
    if (!resolved) {
        engine::Log::Error("bindingSource is null");
        return;
    }
    source_ = resolved;
    engine::Collection* items = ReadCollection(true);
    if (!items) {
        source_ = nullptr;
        return;
    }
    itemsSource_ = items;
    Subscribe();
    AddItems(*items);
    RefreshView();
}

void CollectionBinding::Unbind() {
    if (!IsBound()) return;
    Unsubscribe();
    ClearItems();
    RefreshView();
    source_ = nullptr;
    itemsSource_ = nullptr;
}

void CollectionBinding::Subscribe() {
    collectionSubscription_.ToCollection(itemsSource_.Get(), [this](engine::Object& sender, const NotifyCollectionChangedEventArgs& e) {
        OnCollectionChanged(sender, e);
    });
    propertySubscription_.ToProperties(source_.Get(),
                                       [this](engine::Object& sender, PropertyName name) { OnPropertyChanged(sender, name); });
}

void CollectionBinding::Unsubscribe() {
    collectionSubscription_.Reset();
    propertySubscription_.Reset();
}

template <class Items>
void CollectionBinding::AddItems(const Items& items) {
    const size_t count = items.Count();
    for (size_t i = 0; i < count; ++i) {
        const engine::Value item = items.At(i);
        const auto [entry, added] = bindingDictionary_.try_emplace(ItemKey::Of(item));
        if (!added) {
            ++entry->second.count;
            continue;
        }
        engine::SceneObject* view = factory_->CreateViewItem();
        if (!view) {
            bindingDictionary_.erase(entry);
            continue;
        }
        entry->second.item = item;
        entry->second.view = view;
        BindingUtility::SetViewSource(*view, ItemObject(item));
    }
}

template <class Items>
void CollectionBinding::RemoveItems(const Items& items) {
    const size_t count = items.Count();
    for (size_t i = 0; i < count; ++i) {
        const engine::Value item = items.At(i);
        const auto found = bindingDictionary_.find(ItemKey::Of(item));
        if (found == bindingDictionary_.end()) {
            LogUnknownItem(item);
            continue;
        }
        if (--found->second.count > 0) continue;
        engine::SceneObject* view = found->second.view.Get();
        bindingDictionary_.erase(found);
        if (!view) continue;
        BindingUtility::SetViewSource(*view, nullptr);
        factory_->ReleaseViewItem(*view);
    }
}

void CollectionBinding::ClearItems() {
    // Released from a copy: a factory's work may reach back into this binding.
    ItemViews released;
    released.swap(bindingDictionary_);
    for (auto& [key, entry] : released) {
        engine::SceneObject* view = entry.view.Get();
        if (!view) continue;
        BindingUtility::SetViewSource(*view, nullptr);
        factory_->ReleaseViewItem(*view);
    }
}

template <class Items>
void CollectionBinding::ResetViewOrder(const Items& items) {
    size_t place = 0;
    const size_t count = items.Count();
    for (size_t i = 0; i < count; ++i) {
        const engine::Value item = items.At(i);
        engine::SceneObject* view = ViewOf(item);
        if (!view) {
            LogUnknownItem(item);
            continue;
        }
        PlaceAt(*view, place++);
    }
}

void CollectionBinding::RefreshView() {
    if (collectionView_) collectionView_->Refresh();
}

void CollectionBinding::OnCollectionChanged(engine::Object&, const NotifyCollectionChangedEventArgs& e) {
    engine::Collection* items = static_cast<engine::Collection*>(itemsSource_.Get());
    if (!items) return;
    switch (e.GetAction()) {
        case Action::Add: AddItems(e.NewItems()); break;
        case Action::Remove: RemoveItems(e.OldItems()); break;
        case Action::Replace:
            RemoveItems(e.OldItems());
            AddItems(e.NewItems());
            ResetViewOrder(*items);
            break;
        case Action::Move: ResetViewOrder(e.NewItems()); break;
        case Action::Reset:
            // What the collection holds now is read again, so a reset of a full list keeps its rows.
            ClearItems();
            AddItems(*items);
            break;
        default:
            throw engine::ArgumentError(engine::Format("Unhandled action {0}", static_cast<int32_t>(e.GetAction())));
    }
    RefreshView();
}

void CollectionBinding::OnPropertyChanged(engine::Object& sender, PropertyName propertyName) {
    if (&sender != source_.Get()) {
        engine::Log::Warning(engine::Format("Invalid sender {0}:{1}", sender.DebugName(), sender.InstanceId()));
        return;
    }
    if (propertyName && *propertyName != sourcePropertyName_) return;
    engine::Collection* items = ReadCollection(false);
    if (!items) return;
    if (items != itemsSource_.Get()) {
        Unsubscribe();
        ClearItems();
        itemsSource_ = items;
        Subscribe();
        AddItems(*items);
    } else if (!dynamic_cast<INotifyCollectionChanged*>(items)) {
        ClearItems();
        AddItems(*items);
    }
    RefreshView();
}

}  // namespace Vantor
