#pragma once
// Two transports joined in memory, for tests: what one end sends, the other end's inbox receives
// at once, on the sender's thread, in order. A connection exists once one end connects while
// both are started (the end point is not looked at); either end's Disconnect or Shutdown ends it
// for both, with the farewell as both ends' reason.
//
//     auto [clientEnd, serverEnd] = MemoryTransport::CreatePair();
//     NetClient client(configuration, std::move(clientEnd), pool);
//     NetClient server(configuration, std::move(serverEnd), pool);

#include <memory>
#include <string>
#include <utility>

#include "services/network/INetTransport.h"

namespace Vantor::Quillan {

class MemoryTransport final : public INetTransport {
public:
    static std::pair<std::unique_ptr<MemoryTransport>, std::unique_ptr<MemoryTransport>> CreatePair();
    ~MemoryTransport() override;

    void Start(std::shared_ptr<NetInbox> inbox, std::shared_ptr<NetBufferPool> pool) override;
    bool IsRunning() const override;
    NetConnectResult Connect(const NetEndPoint& endPoint) override;
    void Send(std::unique_ptr<MessageBuffer> message) override;
    void Disconnect(const std::string& farewell) override;
    void Shutdown(const std::string& farewell) override;

private:
    struct Link;
    MemoryTransport(std::shared_ptr<Link> link, int side) : link_(std::move(link)), side_(side) {}

    std::shared_ptr<Link> link_;
    int side_;
};

}  // namespace Vantor::Quillan
