#pragma once
// A stand-in for a property-path binding, for tests of data contexts and the binding registry.
// Bound, it watches one property of its source and writes into a shared journal what a real
// binding would do to its widget:
//   "<name> bound"            Bind
//   "<name>=<value>"          the value pushed (at bind time and after each matching change)
//   "<name> unbound"          Unbind
// Values are written with engine::Value::ToString (text in quotes). Like a real binding, it must
// be unbound before it goes while its source lives.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/binding/IBinding.h"
#include "framework/binding/INotifyPropertyChanged.h"

namespace testsupport {

class RecordingBinding final : public Vantor::IBinding {
public:
    RecordingBinding(std::string name, std::string property, std::vector<std::string>& journal);
    RecordingBinding(const RecordingBinding&) = delete;
    RecordingBinding& operator=(const RecordingBinding&) = delete;

    bool IsBound() const override { return source_ != nullptr; }
    void Bind(engine::Object& source) override;
    void Unbind() override;
    std::string ToString() const override { return "RecordingBinding " + name_; }

    engine::Object* Source() const { return source_; }

private:
    void OnSourceChanged(engine::Object& sender, Vantor::PropertyName propertyName);
    void Push();

    std::string name_;
    std::string property_;
    std::vector<std::string>* journal_;
    engine::Object* source_ = nullptr;
};

}  // namespace testsupport
