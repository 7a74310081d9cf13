#pragma once
// A server for the UDP tests: a UdpHost on 127.0.0.1 at a free port, run by a thread of its own.
// It accepts one client at a time, refusing one whose application identifier differs from its
// own, keeps what the client sends and sends it what the test gives. The Wait calls block the
// test until the thread has seen what they wait for, or the time-out passes.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace testsupport {

class UdpTestServer {
public:
    using Bytes = std::vector<std::uint8_t>;
    static constexpr std::chrono::seconds kTimeout{5};

    explicit UdpTestServer(std::string_view appIdentifier);
    ~UdpTestServer();
    UdpTestServer(const UdpTestServer&) = delete;
    UdpTestServer& operator=(const UdpTestServer&) = delete;

    // 0 when the socket could not be made.
    std::uint16_t Port() const { return port_; }

    // Sent to the client once one is connected.
    void Send(Bytes bytes);
    bool WaitConnected();
    bool WaitDisconnected();
    // The next message the client sent.
    std::optional<Bytes> WaitReceived();

private:
    void Run(std::string appIdentifier);
    template <class Predicate>
    bool WaitFor(Predicate predicate) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kTimeout, predicate);
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::uint16_t port_ = 0;
    bool ready_ = false;
    bool stop_ = false;
    bool connected_ = false;
    int disconnections_ = 0;
    std::vector<Bytes> outgoing_;
    std::vector<Bytes> received_;
    std::thread thread_;
};

}  // namespace testsupport
