#include "framework/binding/ListDynamicBinding.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Value.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "framework/binding/BindingUtility.h"
#include "framework/binding/ItemViews.h"

namespace Vantor {

ListDynamicBinding::ListDynamicBinding(std::string_view sourcePath, IDynamicViewFactory* factory)
    : sourcePath_(sourcePath), factory_(factory) {
    if (!factory) engine::Log::Error("factory is null");
}

std::string ListDynamicBinding::ToString() const { return engine::Format("ListDynamicBinding ({0:X8})", id_); }

int32_t ListDynamicBinding::Count() const {
    const auto* list = static_cast<const engine::Collection*>(itemsSource_.Get());
    return list ? static_cast<int32_t>(list->Count()) : 0;
}

engine::Collection* ListDynamicBinding::ReadList(engine::Object& source) const {
    engine::Object* held = &source;
    if (BindToProperty()) held = ItemObject(BindingUtility::GetPropertyValue(&source, sourcePath_));
    auto* list = engine::ObjectCast<engine::Collection>(held);
    if (list && !list->IsDictionary()) return list;
    engine::Log::Error(engine::Format("Source {0} is not IList object.", source.DebugName()));
    return nullptr;
}

void ListDynamicBinding::Bind(engine::Object& source) {
    if (IsBound()) Unbind();
    if (!factory_) return;
    engine::Collection* list = ReadList(source);
    if (list) BindList(source, *list);
}

void ListDynamicBinding::BindList(engine::Object& source, engine::Collection& list) {
    source_ = &source;
    itemsSource_ = &list;
    Subscribe();
    ClearItems();
    CreateItems();
    factory_->RefreshView();
}

void ListDynamicBinding::Unbind() {
    if (!IsBound()) return;
    Unsubscribe();
    ClearItems();
    factory_->RefreshView();
    source_ = nullptr;
    itemsSource_ = nullptr;
}

void ListDynamicBinding::Subscribe() {
    collectionSubscription_.ToCollection(itemsSource_.Get(), [this](engine::Object& sender, const NotifyCollectionChangedEventArgs& e) {
        OnCollectionChanged(sender, e);
    });
    if (!BindToProperty()) return;
    propertySubscription_.ToProperties(source_.Get(),
                                       [this](engine::Object& sender, PropertyName name) { OnPropertyChanged(sender, name); });
}

void ListDynamicBinding::Unsubscribe() {
    collectionSubscription_.Reset();
    propertySubscription_.Reset();
}

void ListDynamicBinding::CreateItems() {
    for (const int32_t index : factory_->GetDynamicList()) AddNewItem(index);
}

void ListDynamicBinding::AddNewItem(int32_t index) {
    const auto* list = static_cast<const engine::Collection*>(itemsSource_.Get());
    if (!list || index < 0 || static_cast<size_t>(index) >= list->Count()) return;
    engine::SceneObject* view = factory_->CreateViewItem();
    if (!view) return;
    bindingDictionary_[index] = Item{view, index};
    BindingUtility::SetViewSource(*view, ItemObject(list->At(static_cast<size_t>(index))));
}

void ListDynamicBinding::ReleaseItem(const Item& item) {
    engine::SceneObject* view = item.view.Get();
    if (!view) return;
    BindingUtility::SetViewSource(*view, nullptr);
    factory_->ReleaseViewItem(*view);
}

void ListDynamicBinding::ClearItems() {
    std::map<int32_t, Item> released;
    released.swap(bindingDictionary_);
    for (const auto& [index, item] : released) ReleaseItem(item);
}

void ListDynamicBinding::UpdateItems() {
    if (!IsBound()) return;
    const std::vector<int32_t>& inSight = factory_->GetDynamicList();
    pendingList_.clear();
    for (const auto& [index, item] : bindingDictionary_) {
        if (!std::binary_search(inSight.begin(), inSight.end(), index)) pendingList_.push_back(index);
    }
    for (const int32_t index : pendingList_) {
        const auto found = bindingDictionary_.find(index);
        const Item item = found->second;
        bindingDictionary_.erase(found);
        ReleaseItem(item);
    }
    pendingList_.clear();
    for (const int32_t index : factory_->GetDynamicList()) {
        if (!bindingDictionary_.contains(index)) AddNewItem(index);
    }
}

void ListDynamicBinding::OnCollectionChanged(engine::Object&, const NotifyCollectionChangedEventArgs& e) {
    switch (e.GetAction()) {
        case NotifyCollectionChangedAction::Add:
        case NotifyCollectionChangedAction::Remove:
        case NotifyCollectionChangedAction::Replace:
        case NotifyCollectionChangedAction::Move:
        case NotifyCollectionChangedAction::Reset:
            ClearItems();
            CreateItems();
            factory_->RefreshView();
            return;
    }
    throw engine::ArgumentError(engine::Format("Unhandled action {0}", static_cast<int32_t>(e.GetAction())));
}

void ListDynamicBinding::OnPropertyChanged(engine::Object& sender, PropertyName propertyName) {
    if (&sender != source_.Get()) {
        engine::Log::Warning(engine::Format("Invalid sender {0}:{1}", sender.DebugName(), sender.InstanceId()));
        return;
    }
    if (propertyName && *propertyName != sourcePath_) return;
    const engine::Value held = BindingUtility::GetPropertyValue(&sender, sourcePath_);
    if (ItemObject(held) == itemsSource_.Get()) return;
    Unbind();
    Bind(sender);
}

}  // namespace Vantor
