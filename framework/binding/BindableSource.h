#pragma once
// BindableSource<Base>: the notification machinery shared by the three bindable bases
// (BindableObject, BindableComponent, BindableAsset): a subscriber list owned by the source and
// the setters that raise a property's name when its value really changes.
//
//   class ShopViewModel : public Vantor::BindableComponent {
//       ENGINE_OBJECT(ShopViewModel, Vantor::BindableComponent)
//   public:
//       int32_t Gold() const { return gold_; }
//       void SetGold(int32_t gold) { SetProperty(gold_, gold, "Gold"); }
//   private:
//       static void Describe(engine::TypeBuilder<ShopViewModel>& t) {
//           t.Property("Gold", &ShopViewModel::Gold, &ShopViewModel::SetGold);
//       }
//       int32_t gold_ = 0;
//   };
//
//   shop.SubscribePropertyChanged(this, &GoldLabel::OnShopChanged);
//   // By name, as a scene or a binder does: the arguments are the sender and the name (or null).
//   shop.SubscribeEvent("PropertyChanged", [](std::span<const engine::Value> arguments) { ... });
//
// The name given to SetProperty must be the name of the property in the class's property table,
// since bindings read the value back by that name (PropertyNameCheck catches one that is not).
// Notification is synchronous: when SetProperty returns true every subscriber has run. The event
// is "PropertyChanged" in the type table of each base.

#include <concepts>
#include <functional>
#include <utility>

#include "framework/binding/INotifyPropertyChanged.h"
#include "framework/binding/PropertyEquality.h"
#include "framework/binding/PropertyNameCheck.h"

namespace Vantor {

template <class Base>
class BindableSource : public Base, public INotifyPropertyChanged {
protected:
    BindableSource() = default;

    void NotifyPropertyChanged(PropertyName propertyName) {
        PropertyNameCheck::Check(*this, propertyName);
        bindingEvent_.Invoke(*this, propertyName);
    }
    void NotifyAllPropertiesChanged() { NotifyPropertyChanged(PropertyName()); }

    // Equal (PropertyEquals): returns false, writes and raises nothing. Otherwise stores the
    // value, raises the name and returns true.
    template <class T, class U>
        requires std::assignable_from<T&, U&&>
    bool SetProperty(T& storage, U&& value, PropertyName propertyName) {
        if (PropertyEquals(storage, value)) return false;
        storage = std::forward<U>(value);
        NotifyPropertyChanged(propertyName);
        return true;
    }

    // The same, with update storing the value in place of the direct write (storage is only read).
    template <class T, class U, class Update>
        requires std::invocable<Update&, U&&>
    bool SetProperty(const T& storage, U&& value, Update&& update, PropertyName propertyName) {
        if (PropertyEquals(storage, value)) return false;
        std::invoke(update, std::forward<U>(value));
        NotifyPropertyChanged(propertyName);
        return true;
    }

    // For the "PropertyChanged" line of the bases' type tables.
    PropertyChangedEvent& PropertyChangedSubscribers() final { return bindingEvent_; }

private:
    PropertyChangedEvent bindingEvent_;
};

}  // namespace Vantor
