#pragma once
// Hook<T>: how a lower layer reaches a class of a layer above it. The lower layer declares T once,
// an interface of exactly what it calls, whose virtual functions do the documented default; the
// upper class implements T and installs itself when it comes to life; tests install fakes. Until
// one is installed, and once it is taken away, Current() is the default.
//
//     class AnalyticsHook : public Vantor::Hook<AnalyticsHook> {
//     public:
//         virtual ~AnalyticsHook() = default;
//         virtual void SendEvent(const engine::Object& event) {}   // default: nothing is sent
//     };
//     AnalyticsHook::Current().SendEvent(record);                  // the lower layer
//     AnalyticsHook::Install(this);                                // the upper class; nullptr removes it
//
// Main thread only.

namespace Vantor {

template <class T>
class Hook {
public:
    // The installed hook, else the default.
    static T& Current() { return installed_ ? *installed_ : Default(); }
    // Whether an upper class (or a fake) is installed.
    static bool IsInstalled() { return installed_ != nullptr; }
    // Not owned: the installer takes it away (nullptr) before it goes.
    static void Install(T* hook) { installed_ = hook; }

    // Installs a hook for its own lifetime, then puts back the one before (tests).
    class Scoped {
    public:
        explicit Scoped(T& hook) : previous_(installed_) { installed_ = &hook; }
        ~Scoped() { installed_ = previous_; }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        T* previous_;
    };

protected:
    Hook() = default;
    ~Hook() = default;

private:
    static T& Default() {
        static T fallback;
        return fallback;
    }

    static inline T* installed_ = nullptr;
};

}  // namespace Vantor
