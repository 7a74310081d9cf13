// NetworkCore's data-message path, on data as it arrives from the server: the pump decodes the
// message, reads its type and calls the handler of that type, which reads the arguments. Each
// input arrives as one data message over the in-memory transport, followed by a message the
// server sent correctly; whatever the input did, that second message must reach its handler, so a
// bad message is dropped and the pump goes on with the next one. The handlers read as the
// client's do: a reply's text and numbers, and a pushed player change set into a client copy.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/documents/Player.h"
#include "data/documents/PlayerMessage.h"
#include "engine/time/DateTime.h"
#include "framework/messages/MessageBuffer.h"
#include "framework/messages/MessageCodec.h"
#include "services/network/MemoryTransport.h"
#include "services/network/NetworkCore.h"
#include "tests/fuzz/CodecSettings.h"
#include "tests/fuzz/FuzzHarness.h"

using Vantor::MessageBuffer;
using Vantor::MessageCodec;
using namespace Vantor::Quillan;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Writer = std::function<void(MessageBuffer&)>;

constexpr std::uint16_t kReply = 51477;
constexpr std::uint16_t kPush = 10033;
constexpr std::uint16_t kFollowing = 7;

// The core, connected over the in-memory pair; the other end plays the server.
class Connection {
public:
    Connection() {
        core_.SetTransportFactory([this](const NetPeerConfiguration&) {
            auto [ours, theirs] = MemoryTransport::CreatePair();
            server_ = std::move(theirs);
            server_->Start(std::make_shared<NetInbox>(), pool_);
            return std::move(ours);
        });
        core_.Init();
        core_.Start();
        server_->Connect({});
        core_.GetMessage();
        fuzz::Check(core_.Client()->ConnectionStatus() == NetConnectionStatus::Connected, "the pair connects");

        core_.Handlers().RegisterHandler(kReply, [this](MessageBuffer& m) {
            ++handled_;
            const std::string text = m.ReadString();
            const std::int32_t number = m.ReadI32();
            const std::uint32_t count = m.ReadVarU32();
            for (std::uint32_t i = 0; i < count; ++i) m.ReadString();
            static_cast<void>(text.size() + number);
        });
        core_.Handlers().RegisterHandler(kPush, [this](MessageBuffer& m) {
            ++handled_;
            PlayerMessage copy;
            copy.Deserialize(m);
        });
        core_.Handlers().RegisterHandler(kFollowing, [this](MessageBuffer& m) { following_.push_back(m.ReadU32()); });
    }

    // Delivers the bytes as one data message, then a correct one, and pumps. Returns whether the
    // input reached a handler.
    bool Deliver(std::span<const std::uint8_t> bytes) {
        Send(bytes);
        const std::uint32_t sequence = ++sequence_;
        Send(Encoded(kFollowing, [sequence](MessageBuffer& m) { m.WriteU32(sequence); }));
        const int before = handled_;
        following_.clear();
        const std::size_t errors = log_.Errors();
        core_.GetMessage();
        fuzz::Check(core_.Client()->ReadMessage() == nullptr, "the pump reads every message that arrived");
        fuzz::Check(!following_.empty() && following_.back() == sequence,
                    "the message after a bad one reaches its handler");
        fuzz::Check(log_.Errors() == errors, "a data message fails only with a decode error");
        return handled_ != before;
    }

    // A message as the server sends it: the type and the arguments, through the server's codec.
    Bytes Encoded(std::uint16_t type, const Writer& write) {
        MessageBuffer message;
        message.WriteU16(type);
        write(message);
        serverCodec_.EncodeMessage(message);
        return {message.Bytes().begin(), message.Bytes().end()};
    }

private:
    void Send(std::span<const std::uint8_t> bytes) {
        auto message = pool_->Acquire();
        message->Assign(bytes);
        server_->Send(std::move(message));
    }

    fuzz::QuietLog log_;
    std::shared_ptr<NetBufferPool> pool_ = std::make_shared<NetBufferPool>();
    NetworkCore core_;
    std::unique_ptr<INetTransport> server_;
    MessageCodec serverCodec_;
    int handled_ = 0;
    std::vector<std::uint32_t> following_;
    std::uint32_t sequence_ = 0;
};

Connection& TheConnection() {
    static Connection connection;
    return connection;
}

void ReplyArguments(MessageBuffer& m) {
    m.WriteString("\xe4\xbd\xa0\xe5\xa5\xbd, companion");
    m.WriteI32(-42);
    m.WriteVarU32(3);
    for (const char* item : {"Style_Cloth_01", "", "Album_01"}) m.WriteString(item);
}

void PlayerChanges(MessageBuffer& m) {
    Player player;
    player.SetUsername("Mira");
    player.SetGold(800);
    player.SetDiamond(30);
    player.SetLastSignTime(engine::DateTime(2026, 3, 1, 8, 30, 0));
    player.SetCurrentSection("第一章_初见成谜");
    player.NpcAction().SetCurFavoraty(12);
    const auto changes = player.GetMessageBuffer();
    m.WriteBytes(changes->Bytes());
}

}  // namespace

namespace fuzz {

void WriteSeeds(SeedWriter& seeds) {
    const struct {
        const char* name;
        std::uint16_t type;
        Writer write;
    } messages[] = {
        {"reply", kReply, ReplyArguments},
        {"reply-short", kReply, [](MessageBuffer& m) { m.WriteString("ok"); m.WriteI32(0); m.WriteVarU32(0); }},
        {"push", kPush, PlayerChanges},
        {"push-nothing-changed", kPush, [](MessageBuffer& m) { m.WriteBytes(Player().GetMessageBuffer()->Bytes()); }},
    };
    for (const auto& message : messages) {
        for (const CodecSetting& setting : kCodecSettings) {
            const ScopedCodecSetting scoped(setting);
            seeds.Add(std::string(message.name) + "-" + setting.name, TheConnection().Encoded(message.type, message.write));
        }
    }
}

void FuzzOne(std::span<const std::uint8_t> input) {
    if (TheConnection().Deliver(input)) Reached();
}

}  // namespace fuzz
