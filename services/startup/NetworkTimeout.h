#pragma once
// NetworkTimeout: the one running time-out of an online step (login, connection, session): an
// action that runs once after a delay in real seconds through the TimeService. Starting one while
// another runs cancels the earlier one first ("Task is already started"), so a superseded
// time-out never fires. Both calls log in the owner's name: "StartTimeout", "StopTimeout".
// Without a TimeService the time-out never fires (TimeService::Instance logs that). Main thread
// only.

#include <functional>
#include <string_view>

#include "framework/log/EngineLogger.h"
#include "services/startup/TimeService.h"

namespace Vantor::Quillan {

class NetworkTimeout {
public:
    // The owner's logger name; a string literal.
    explicit NetworkTimeout(std::string_view loggerName) : logger_(loggerName) {}
    ~NetworkTimeout() { Cancel(); }
    NetworkTimeout(const NetworkTimeout&) = delete;
    NetworkTimeout& operator=(const NetworkTimeout&) = delete;

    void Start(std::function<void()> action, float seconds);
    void Stop();
    bool IsRunning() const { return task_ != nullptr; }

private:
    void Cancel();

    const EngineLogger logger_;
    TimeService::Task task_;
};

}  // namespace Vantor::Quillan
