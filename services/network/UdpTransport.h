#pragma once
// The network client's transport over UDP (UdpHost), with a socket thread of its own: Start
// launches it and returns once its socket exists (or could not be made: then IsRunning is false
// and the reason arrives as an error message), Shutdown stops and joins it. Every call into the UDP library runs on that thread.
// The main thread hands it connects, sends and disconnects through a locked command queue; what
// arrives, and the status changes, it posts into the client's inbox. The thread waits on the
// socket a few milliseconds at a time, which is how long a command may wait to be taken.
//
// IPv4 only: Connect to an IPv6 end point returns UnsupportedAddress.

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "services/network/INetTransport.h"
#include "services/network/NetPeerConfiguration.h"

namespace Vantor::Quillan {

class UdpTransport final : public INetTransport {
public:
    explicit UdpTransport(NetPeerConfiguration configuration);
    ~UdpTransport() override;

    void Start(std::shared_ptr<NetInbox> inbox, std::shared_ptr<NetBufferPool> pool) override;
    bool IsRunning() const override { return thread_.joinable() && !failed_; }
    NetConnectResult Connect(const NetEndPoint& endPoint) override;
    void Send(std::unique_ptr<MessageBuffer> message) override;
    void Disconnect(const std::string& farewell) override;
    void Shutdown(const std::string& farewell) override;

private:
    struct Command {
        enum class Kind { Connect, Send, Disconnect, Stop } kind;
        NetEndPoint endPoint;
        std::unique_ptr<MessageBuffer> message;
        std::string text;
    };
    class SocketThread;

    void Push(Command command);

    const NetPeerConfiguration configuration_;
    std::mutex mutex_;
    std::vector<Command> commands_;  // guarded by mutex_
    bool failed_ = false;  // the socket thread could not make its socket
    std::thread thread_;
};

}  // namespace Vantor::Quillan
