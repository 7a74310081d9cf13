#pragma once
// Routines: work spread over frames, written as C++20 coroutines and run by a component.
//
//   engine::Routine Blink(Lamp& lamp, double period) {
//       for (;;) {
//           lamp.Toggle();
//           co_await engine::GameDelay(period);               // game seconds (scaled)
//           co_await engine::Until([&lamp] { return lamp.IsReady(); });
//           co_await FadeOut(lamp);                           // a nested routine, run to its end
//           co_await Cooldown(lamp);                          // a wait object of one's own
//       }
//   }
//   engine::RoutineHandle blink = lamp.RunRoutine(Blink(lamp, 0.5));   // lamp is a Component
//   lamp.StopRoutine(blink);
//
// A routine starts at once and runs to its first wait. The frame loop resumes it: NextFrame,
// GameDelay, RealDelay, Until and Completion in the routine stage after the per-frame callbacks,
// EndOfFrame after the late callbacks. A wait is first checked in the stage after the one it began
// in, and NextFrame always waits for the next frame.
// A wait object of one's own is any class with `bool StillWaiting() const`: the routine awaits a
// copy of it and resumes in the first routine stage in which it answers false, as with Until.
// A routine stops when stopped by handle, when its component is disabled or marked for destruction,
// or when its object is deactivated. A stopped routine never resumes: its frames are destroyed,
// which runs the destructors of their locals. A routine that stops itself runs on to its next wait.
// An exception that escapes a routine is logged and ends it, nested routines included.
// Creating a routine allocates its coroutine frame; waiting and resuming allocate nothing.
// Parameters are copied into the frame, references are not: pass values or objects that outlive
// the routine, and do not use a capturing lambda as the coroutine (its captures die with it).

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/routines/IAsyncOperation.h"

namespace engine {

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    bool IsValid() const { return id_ != 0; }
    uint64_t Id() const { return id_; }
    bool operator==(const RoutineHandle&) const = default;

private:
    uint64_t id_ = 0;
};

namespace detail {

struct RoutineTask;
enum class WaitKind : uint8_t { NextFrame, EndOfFrame, GameSeconds, RealSeconds, Condition };
struct Wait {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
    bool (*check)(void*) = nullptr;
    void* context = nullptr;
};

// Between the coroutine machinery and the scheduler (RoutineScheduler.cpp).
void Suspend(RoutineTask& task, std::coroutine_handle<> leaf, const Wait& wait);
void Finish(RoutineTask& task);
bool HasFailed(const RoutineTask& task);
void Fail(RoutineTask& task);

template <class T>
struct IsRoutineAwaiter : std::false_type {};

}  // namespace detail

template <class W>
concept WaitObject = std::is_class_v<W> && requires(const W& wait) {
    { wait.StillWaiting() } -> std::convertible_to<bool>;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> parent;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle self) noexcept {
                    promise_type& promise = self.promise();
                    if (promise.parent && !detail::HasFailed(*promise.task)) return promise.parent;
                    detail::Finish(*promise.task);
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { detail::Fail(*task); }

        // Only the waits below and nested routines may be awaited: anything else would suspend
        // without telling the scheduler when to resume.
        template <class A>
            requires detail::IsRoutineAwaiter<std::remove_cvref_t<A>>::value
        A&& await_transform(A&& awaiter) noexcept {
            return std::forward<A>(awaiter);
        }
        auto await_transform(Routine&& child) noexcept;
        template <class W>
            requires WaitObject<std::remove_cvref_t<W>>
        auto await_transform(W&& wait);
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // For the scheduler: takes over the coroutine frame.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// The wait of NextFrame, EndOfFrame, GameDelay and RealDelay.
struct WaitAwaiter {
    detail::Wait wait;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) const { detail::Suspend(*self.promise().task, self, wait); }
    void await_resume() const noexcept {}
};

template <class Predicate>
struct UntilAwaiter {
    Predicate predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) {
        detail::Wait wait{detail::WaitKind::Condition};
        wait.check = [](void* context) { return static_cast<bool>((*static_cast<Predicate*>(context))()); };
        wait.context = &predicate;
        detail::Suspend(*self.promise().task, self, wait);
    }
    void await_resume() const noexcept {}
};

struct CompletionAwaiter {
    IAsyncOperation* operation;
    std::shared_ptr<IAsyncOperation> keepAlive;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) const {
        detail::Wait wait{detail::WaitKind::Condition};
        wait.check = [](void* context) { return static_cast<IAsyncOperation*>(context)->IsDone(); };
        wait.context = operation;
        detail::Suspend(*self.promise().task, self, wait);
    }
    void await_resume() const noexcept {}
};

struct ChildAwaiter {
    Routine::Handle child;

    bool await_ready() const noexcept { return !child; }
    std::coroutine_handle<> await_suspend(Routine::Handle self) noexcept {
        child.promise().task = self.promise().task;
        child.promise().parent = self;
        return child;
    }
    void await_resume() const noexcept {}
};

namespace detail {
template <>
struct IsRoutineAwaiter<WaitAwaiter> : std::true_type {};
template <class P>
struct IsRoutineAwaiter<UntilAwaiter<P>> : std::true_type {};
template <>
struct IsRoutineAwaiter<CompletionAwaiter> : std::true_type {};
}  // namespace detail

// The child runs inside the awaiting routine's frame; destroying the parent destroys it.
inline auto Routine::promise_type::await_transform(Routine&& child) noexcept {
    struct OwningChildAwaiter : ChildAwaiter {
        Routine owner;
    };
    OwningChildAwaiter awaiter{{child.handle_}, std::move(child)};
    return awaiter;
}

template <class W>
    requires WaitObject<std::remove_cvref_t<W>>
auto Routine::promise_type::await_transform(W&& wait) {
    struct Over {
        std::remove_cvref_t<W> wait;
        bool operator()() const { return !wait.StillWaiting(); }
    };
    return UntilAwaiter<Over>{Over{std::forward<W>(wait)}};
}

inline WaitAwaiter NextFrame() { return {{detail::WaitKind::NextFrame}}; }
inline WaitAwaiter EndOfFrame() { return {{detail::WaitKind::EndOfFrame}}; }
// Game seconds: scaled by the time scale, so they stand still at scale 0.
inline WaitAwaiter GameDelay(double seconds) { return {{detail::WaitKind::GameSeconds, seconds}}; }
inline WaitAwaiter RealDelay(double seconds) { return {{detail::WaitKind::RealSeconds, seconds}}; }
// Resumes in the first routine stage in which predicate() is true.
template <class Predicate>
UntilAwaiter<std::decay_t<Predicate>> Until(Predicate&& predicate) {
    return {std::forward<Predicate>(predicate)};
}
// The operation must outlive the wait; the shared_ptr form keeps it alive.
inline CompletionAwaiter Completion(IAsyncOperation& operation) { return {&operation, nullptr}; }
inline CompletionAwaiter Completion(std::shared_ptr<IAsyncOperation> operation) {
    IAsyncOperation* raw = operation.get();
    return {raw, std::move(operation)};
}

}  // namespace engine
