#pragma once
// Our one door to the reliable-UDP library (ENet): a host with its socket, the connections it
// holds, and its events. Nothing else in the code base includes the library or calls it. The
// library is not thread-safe: a host, and everything done with it and its peers, belongs to the
// one thread that created it (the network client's socket thread).
//
// Messages travel reliable and ordered on one channel. A connection request carries a 32-bit tag
// made from the application identifier, which a server compares with its own.
// The library speaks IPv4 only: IPv6 end points are refused (Connect returns null).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "services/network/NetEndPoint.h"

namespace Vantor::Quillan {

class UdpHost {
public:
    // A connection of the host; valid until its Disconnected event has been taken, or until the
    // host is destroyed.
    struct Peer;

    enum class EventKind { None, Connected, Disconnected, Received, Failed };
    struct Event {
        EventKind kind = EventKind::None;
        Peer* peer = nullptr;
        std::uint32_t tag = 0;               // Connected: the tag the other side sent
        std::span<const std::uint8_t> data;  // Received: valid until the next Service call
    };

    // A host that makes outgoing connections only. Null, and the reason in error, when the
    // socket cannot be made.
    static std::unique_ptr<UdpHost> CreateClient(std::string& error);
    // A host bound to the end point (port 0: any free port) that accepts up to maxPeers
    // connections. Null and the reason in error on failure, an IPv6 end point included.
    static std::unique_ptr<UdpHost> CreateServer(const NetEndPoint& bind, std::size_t maxPeers, std::string& error);
    // Drops every connection without farewell.
    ~UdpHost();
    UdpHost(const UdpHost&) = delete;
    UdpHost& operator=(const UdpHost&) = delete;

    static std::uint32_t IdentifierTag(std::string_view appIdentifier);
    std::uint16_t Port() const;

    // Starts connecting; null when the end point is IPv6 or no connection slot is free.
    Peer* Connect(const NetEndPoint& endPoint, std::uint32_t tag);
    // Queues the bytes for the peer; false when the library refuses them.
    bool Send(Peer* peer, std::span<const std::uint8_t> bytes);
    // Asks the peer to close. True when a Disconnected event will follow; false when the peer was
    // not connected yet, in which case it is dropped at once and no event follows.
    bool Disconnect(Peer* peer);
    // Drops the peer at once, with no event.
    void DisconnectNow(Peer* peer);
    // Sends what is queued and waits up to timeoutMs for the next event.
    Event Service(std::uint32_t timeoutMs);
    // Sends what is queued without waiting.
    void Flush();

private:
    struct Library;
    struct State;
    explicit UdpHost(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

}  // namespace Vantor::Quillan
