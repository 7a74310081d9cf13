#include "tests/support/RecordingBinding.h"

#include <utility>

#include "engine/core/Value.h"

namespace testsupport {

RecordingBinding::RecordingBinding(std::string name, std::string property, std::vector<std::string>& journal)
    : name_(std::move(name)), property_(std::move(property)), journal_(&journal) {}

void RecordingBinding::Bind(engine::Object& source) {
    if (source_) Unbind();
    source_ = &source;
    journal_->push_back(name_ + " bound");
    if (auto* notifier = dynamic_cast<Vantor::INotifyPropertyChanged*>(source_)) {
        notifier->SubscribePropertyChanged(this, &RecordingBinding::OnSourceChanged);
    }
    Push();
}

void RecordingBinding::Unbind() {
    if (!source_) return;
    if (auto* notifier = dynamic_cast<Vantor::INotifyPropertyChanged*>(source_)) {
        notifier->UnsubscribePropertyChanged(this, &RecordingBinding::OnSourceChanged);
    }
    source_ = nullptr;
    journal_->push_back(name_ + " unbound");
}

void RecordingBinding::OnSourceChanged(engine::Object& sender, Vantor::PropertyName propertyName) {
    if (&sender != source_) {
        journal_->push_back(name_ + " heard a foreign sender");
        return;
    }
    if (!propertyName || *propertyName == property_) Push();
}

void RecordingBinding::Push() { journal_->push_back(name_ + "=" + source_->GetPropertyValue(property_).ToString()); }

}  // namespace testsupport
