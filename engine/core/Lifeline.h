#pragma once
// A liveness cell for things others refer to weakly (objects, events). The owner hands out tokens
// that read its address until it is cut (at the latest when the owner is destroyed), then nullptr.
// The cell is made on the first token, so an owner nobody refers to pays nothing.
// Not thread-safe: owners and token holders live on the main thread.

#include <memory>

namespace engine {

class Lifeline {
public:
    using Token = std::shared_ptr<void* const>;

    Lifeline() = default;
    Lifeline(const Lifeline&) = delete;
    Lifeline& operator=(const Lifeline&) = delete;
    ~Lifeline() { Cut(); }

    Token TokenFor(void* owner) const {
        if (!cell_) cell_ = std::make_shared<void*>(cut_ ? nullptr : owner);
        return cell_;
    }

    void Cut() {
        cut_ = true;
        if (cell_) *cell_ = nullptr;
    }

private:
    mutable std::shared_ptr<void*> cell_;
    bool cut_ = false;
};

}  // namespace engine
