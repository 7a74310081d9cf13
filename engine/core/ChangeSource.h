#pragma once
// ChangeSource: an object that reports every real change of its own state (a record's fields, a
// collection's entries) to one listener. Whoever keeps a form of the object links it with
// SetChangeListener, on the object's own thread; linking is not a change, so it works on a const
// object. The listener is shared, so either may outlive the other.
//
// A class that derives from it calls ReportChange for each change it makes; with no listener that
// costs one test of a pointer. A mutable accessor, which hands out a reference into the storage,
// reports when it hands it out, since the change made through it comes later and unseen: such a
// reference is for using at once, not for keeping. A copy of a source is not linked; assigning
// to a linked source is a change of it.

#include <memory>
#include <utility>

#include "engine/core/IChangeListener.h"

namespace engine {

class ChangeSource {
public:
    const std::shared_ptr<IChangeListener>& ChangeListener() const { return listener_; }
    void SetChangeListener(std::shared_ptr<IChangeListener> listener) const { listener_ = std::move(listener); }

protected:
    ChangeSource() = default;
    ChangeSource(const ChangeSource&) noexcept {}
    ChangeSource& operator=(const ChangeSource&) noexcept {
        ReportChange();
        return *this;
    }
    ~ChangeSource() = default;

    void ReportChange() const {
        if (listener_) listener_->OnChanged();
    }

private:
    mutable std::shared_ptr<IChangeListener> listener_;
};

}  // namespace engine
