// NetworkCore's data-message path, on data as it arrives from the server: the pump decodes the
// message, reads its type and calls the handler of that type, which reads the arguments. Each
// input arrives as one data message over the in-memory transport, followed by a message the
// server sent correctly; whatever the input did, that second message must reach its handler, so a
// bad message is dropped and the pump goes on with the next one. The handlers are the client's
// own, as the remote host installs them: the account hub's 20 and the game hub's other 49, whose
// subscribers take what they are given (a pushed player change set into a client copy).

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
#include "services/account/ClientNetworkService.h"
#include "services/client/ClientService.h"
#include "services/network/MemoryTransport.h"
#include "services/network/NetworkCore.h"
#include "services/server/NetworkBindings.h"
#include "tests/fuzz/CodecSettings.h"
#include "tests/fuzz/FuzzHarness.h"

using Vantor::MessageBuffer;
using Vantor::MessageCodec;
using namespace Vantor::Quillan;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Writer = std::function<void(MessageBuffer&)>;

constexpr std::uint16_t kFollowing = 7;  // no answer's identifier

Writer Typed(std::uint16_t type, Writer rest) {
    return [=](MessageBuffer& m) {
        m.WriteU16(type);
        rest(m);
    };
}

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

        NetworkBindings::InstallProxies(core_, hub_, account_);
        fuzz::Check(core_.Handlers().Count() == 69, "the remote table holds every answer once");
        Listen();
        core_.Handlers().RegisterHandler(kFollowing, [this](MessageBuffer& m) { following_.push_back(m.ReadU32()); });
    }

    // Delivers the bytes as one data message, then a correct one, and pumps. Returns whether the
    // input reached a handler.
    bool Deliver(std::span<const std::uint8_t> bytes) {
        Send(bytes);
        const std::uint32_t sequence = ++sequence_;
        Send(Encoded(Typed(kFollowing, [sequence](MessageBuffer& m) { m.WriteU32(sequence); })));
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
    Bytes Encoded(const Writer& write) {
        MessageBuffer message;
        write(message);
        serverCodec_.EncodeMessage(message);
        return {message.Bytes().begin(), message.Bytes().end()};
    }

private:
    // A subscriber on the answers that carry records or change sets, which read the most.
    void Listen() {
        hub_.ReplyStartChatEvent().Subscribe([this](ENPCType, bool) { ++handled_; });
        hub_.ReplyViewAdEvent().Subscribe([this](ViewAdResult, const std::shared_ptr<ViewAdReplyMessage>&) { ++handled_; });
        hub_.PushPlayerDataEvent().Subscribe([this](MessageBuffer& m) {
            ++handled_;
            PlayerMessage copy;
            copy.Deserialize(m);
        });
        account_.ReplyLoginEvent().Subscribe([this](LoginResult, const std::shared_ptr<LoginReplyMessage>&) { ++handled_; });
        account_.ReplyCreateAccountEvent().Subscribe([this](AccountResult) { ++handled_; });
        account_.ReplyDownloadCloudDocumentEvent().Subscribe(
            [this](CloudStorageResult, const std::shared_ptr<CloudDocumentPackage>&) { ++handled_; });
    }

    void Send(std::span<const std::uint8_t> bytes) {
        auto message = pool_->Acquire();
        message->Assign(bytes);
        server_->Send(std::move(message));
    }

    fuzz::QuietLog log_;
    std::shared_ptr<NetBufferPool> pool_ = std::make_shared<NetBufferPool>();
    NetworkCore core_;
    ClientService hub_;
    ClientNetworkService account_;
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

// A whole answer as its descriptor writes it, type first.
template <class Op, class... Values>
Writer Answer(Values... values) {
    return [=](MessageBuffer& m) { Op::WriteMessage(m, values...); };
}

std::shared_ptr<ViewAdReplyMessage> AdReply() {
    auto reply = std::make_shared<ViewAdReplyMessage>();
    reply->Category = AdCategory::FavoriteCD;
    reply->EntryList.Add(std::make_shared<Reward>(ItemType::Currency, "Diamond", 5));
    return reply;
}

std::shared_ptr<CloudDocumentPackage> Package() {
    auto package = std::make_shared<CloudDocumentPackage>();
    package->player.data = R"({"Username":"Mira","Gold":800})";
    package->player.hash = "3f1c9f0e4b6a7d2c8e5b1a0f9d8c7b6a";
    package->player.docVersion = 4;
    return package;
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
        Writer write;
    } messages[] = {
        {"start-chat", Answer<ClientServiceOps::ReplyStartChat>(ENPCType::Lead, true)},
        {"view-ad", Answer<ClientServiceOps::ReplyViewAd>(ViewAdResult::Finished, AdReply())},
        {"push", Typed(10033, PlayerChanges)},
        {"push-nothing-changed", Typed(10033, [](MessageBuffer& m) { m.WriteBytes(Player().GetMessageBuffer()->Bytes()); })},
        {"create-account", Answer<ClientNetworkServiceOps::ReplyCreateAccount>(AccountResult::Success)},
        {"login", Answer<ClientNetworkServiceOps::ReplyLogin>(LoginResult::Success, [] {
             auto reply = std::make_shared<LoginReplyMessage>();
             reply->loginToken = "token-1";
             return reply;
         }())},
        {"download", Answer<ClientNetworkServiceOps::ReplyDownloadCloudDocument>(CloudStorageResult::Success, Package())},
    };
    for (const auto& message : messages) {
        for (const CodecSetting& setting : kCodecSettings) {
            const ScopedCodecSetting scoped(setting);
            seeds.Add(std::string(message.name) + "-" + setting.name, TheConnection().Encoded(message.write));
        }
    }
}

void FuzzOne(std::span<const std::uint8_t> input) {
    if (TheConnection().Deliver(input)) Reached();
}

}  // namespace fuzz
