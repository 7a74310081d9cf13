#include "services/network/UdpHost.h"

#include <enet/enet.h>

#include <cstring>
#include <mutex>

namespace Vantor::Quillan {
namespace {

constexpr std::size_t kChannels = 1;
constexpr enet_uint8 kChannel = 0;

ENetPeer* Native(UdpHost::Peer* peer) { return reinterpret_cast<ENetPeer*>(peer); }
UdpHost::Peer* Ours(ENetPeer* peer) { return reinterpret_cast<UdpHost::Peer*>(peer); }

ENetAddress ToNative(const NetEndPoint& endPoint) {
    ENetAddress address{};
    std::memcpy(&address.host, endPoint.address.Bytes().data(), sizeof address.host);  // network order
    address.port = endPoint.port;
    return address;
}

}  // namespace

// The library's global start-up and clean-up, counted over the hosts alive in the process.
struct UdpHost::Library {
    static bool Acquire() {
        const std::lock_guard lock(Mutex());
        if (Users() == 0 && enet_initialize() != 0) return false;
        ++Users();
        return true;
    }
    static void Release() {
        const std::lock_guard lock(Mutex());
        if (--Users() == 0) enet_deinitialize();
    }

private:
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static int& Users() {
        static int users = 0;
        return users;
    }
};

struct UdpHost::State {
    ENetHost* host = nullptr;
    ENetPacket* received = nullptr;  // the packet of the last Received event

    ~State() {
        if (received) enet_packet_destroy(received);
        if (host) enet_host_destroy(host);
        Library::Release();
    }
};

UdpHost::UdpHost(std::unique_ptr<State> state) : state_(std::move(state)) {}

UdpHost::~UdpHost() = default;

std::unique_ptr<UdpHost> UdpHost::CreateClient(std::string& error) {
    if (!Library::Acquire()) {
        error = "The UDP library could not be initialised";
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->host = enet_host_create(nullptr, 1, kChannels, 0, 0);
    if (!state->host) {
        error = "The client socket could not be created";
        return nullptr;
    }
    return std::unique_ptr<UdpHost>(new UdpHost(std::move(state)));
}

std::unique_ptr<UdpHost> UdpHost::CreateServer(const NetEndPoint& bind, std::size_t maxPeers, std::string& error) {
    if (bind.address.IsIPv6()) {
        error = "The UDP library speaks IPv4 only and cannot listen on " + bind.ToString();
        return nullptr;
    }
    if (!Library::Acquire()) {
        error = "The UDP library could not be initialised";
        return nullptr;
    }
    auto state = std::make_unique<State>();
    const ENetAddress address = ToNative(bind);
    state->host = enet_host_create(&address, maxPeers, kChannels, 0, 0);
    if (!state->host) {
        error = "No socket could be bound to " + bind.ToString();
        return nullptr;
    }
    return std::unique_ptr<UdpHost>(new UdpHost(std::move(state)));
}

std::uint32_t UdpHost::IdentifierTag(std::string_view appIdentifier) {
    ENetBuffer buffer;
    buffer.data = const_cast<char*>(appIdentifier.data());
    buffer.dataLength = appIdentifier.size();
    return enet_crc32(&buffer, 1);
}

std::uint16_t UdpHost::Port() const {
    ENetAddress address{};
    if (enet_socket_get_address(state_->host->socket, &address) != 0) return 0;
    return address.port;
}

UdpHost::Peer* UdpHost::Connect(const NetEndPoint& endPoint, std::uint32_t tag) {
    if (endPoint.address.IsIPv6()) return nullptr;
    const ENetAddress address = ToNative(endPoint);
    return Ours(enet_host_connect(state_->host, &address, kChannels, tag));
}

bool UdpHost::Send(Peer* peer, std::span<const std::uint8_t> bytes) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (!packet) return false;
    if (enet_peer_send(Native(peer), kChannel, packet) != 0) {
        enet_packet_destroy(packet);
        return false;
    }
    return true;
}

bool UdpHost::Disconnect(Peer* peer) {
    ENetPeer* native = Native(peer);
    bool reports = false;
    switch (native->state) {
        case ENET_PEER_STATE_CONNECTED:
        case ENET_PEER_STATE_DISCONNECT_LATER:
        case ENET_PEER_STATE_DISCONNECTING:
        case ENET_PEER_STATE_ACKNOWLEDGING_DISCONNECT:
        case ENET_PEER_STATE_ZOMBIE:
            reports = true;
            break;
        default:
            break;  // still connecting, or gone: the library drops it without an event
    }
    enet_peer_disconnect(native, 0);
    return reports;
}

void UdpHost::DisconnectNow(Peer* peer) { enet_peer_disconnect_now(Native(peer), 0); }

UdpHost::Event UdpHost::Service(std::uint32_t timeoutMs) {
    if (state_->received) {
        enet_packet_destroy(state_->received);
        state_->received = nullptr;
    }
    ENetEvent native{};
    const int result = enet_host_service(state_->host, &native, timeoutMs);
    Event event;
    if (result < 0) {
        event.kind = EventKind::Failed;
        return event;
    }
    if (result == 0) return event;
    event.peer = Ours(native.peer);
    switch (native.type) {
        case ENET_EVENT_TYPE_CONNECT:
            event.kind = EventKind::Connected;
            event.tag = native.data;
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            event.kind = EventKind::Disconnected;
            break;
        case ENET_EVENT_TYPE_RECEIVE:
            event.kind = EventKind::Received;
            state_->received = native.packet;
            event.data = {native.packet->data, native.packet->dataLength};
            break;
        case ENET_EVENT_TYPE_NONE:
            break;
    }
    return event;
}

void UdpHost::Flush() { enet_host_flush(state_->host); }

}  // namespace Vantor::Quillan
