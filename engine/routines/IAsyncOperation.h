#pragma once
// An operation that finishes over several frames (a resource or scene load, a web request). A
// routine waits on it with co_await engine::Completion(operation); loading screens read Progress().

namespace engine {

class IAsyncOperation {
public:
    virtual ~IAsyncOperation() = default;
    virtual bool IsDone() const = 0;
    // From 0 to 1.
    virtual float Progress() const = 0;
};

}  // namespace engine
