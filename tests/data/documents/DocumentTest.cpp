#include "data/documents/Document.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/documents/DocumentBuffers.h"
#include "data/documents/DocumentMembers.h"
#include "data/documents/Inventory.h"
#include "data/documents/Player.h"
#include "data/documents/State.h"
#include "engine/core/Dictionary.h"
#include "engine/core/TypeBuilder.h"
#include "framework/messages/MessageRecord.h"
#include "tests/data/documents/DocumentTesting.h"

namespace documenttest {

// A document over a record with every kind in and out of the JSON form, and a field that only
// the JSON form has.
#define DOCUMENTTEST_NOTEBOOK(X)                                                \
    X(Field, Title, 0, Json, std::optional<std::string>)                        \
    X(Field, Draft, NoWire, Json, int32_t)                                      \
    X(Field, Secret, 1, NoJson, int32_t)                                        \
    X(Dictionary, Pages, 0, Json, engine::Dictionary<std::string, int32_t>)     \
    X(Dictionary, Scraps, 1, NoJson, engine::Dictionary<std::string, int32_t>)  \
    X(Record, Cover, 0, Json, ::Vantor::Quillan::WelfareMessage)                \
    X(Record, Spine, 1, NoJson, ::Vantor::Quillan::WelfareMessage)

class NotebookMessage final : public Vantor::MessageRecord {
    VANTOR_RECORD(NotebookMessage, DOCUMENTTEST_NOTEBOOK)
};
VANTOR_RECORD_REGISTER(NotebookMessage)

class Notebook final : public Vantor::Quillan::Document {
    ENGINE_OBJECT(Notebook, Vantor::Quillan::Document)
    QUILLAN_DOCUMENT(Notebook, NotebookMessage, DOCUMENTTEST_NOTEBOOK)

public:
    Notebook() = default;

private:
    static void Describe(engine::TypeBuilder<Notebook>& t) { DOCUMENTTEST_NOTEBOOK(QUILLAN_DOCUMENT_PROPERTY) }
};
ENGINE_REGISTER(Notebook)

}  // namespace documenttest

namespace {

using namespace Vantor::Quillan;

// Masks of zero and empty dictionary deltas, every time nothing changed. The player: a 32-bit
// mask, two companions (16-bit mask, two plain-dictionary deltas of two 16-bit counts), three
// 8-bit masks. The inventory: seven record-dictionary deltas of three counts, two 8-bit masks.
// The state: fourteen record-dictionary deltas.
TEST(Document, AnUnchangedDocumentSendsOnlyZeroMasksAndEmptyDeltas) {
    Player player;
    Inventory inventory;
    State state;
    const struct {
        Document& document;
        size_t bits;
    } cases[] = {
        {player, 32 + 2 * (16 + 2 * 32) + 3 * 8},
        {inventory, 7 * 48 + 2 * 8},
        {state, 14 * 48},
    };
    for (const auto& c : cases) {
        for (int pass = 0; pass < 2; ++pass) {
            const auto delta = c.document.GetMessageBuffer();
            EXPECT_EQ(delta->LengthBits(), c.bits) << c.document.GetType().Name();
            EXPECT_TRUE(documenttest::AllZero(*delta)) << c.document.GetType().Name();
        }
    }
}

// The cases run in order on the same documents; each starts from clear masks.
TEST(Document, ItsOwnMaskMarksEachForwarderThatChangesSomething) {
    Player player;
    Inventory inventory;
    State state;
    documenttest::Notebook notebook;
    const auto target = std::make_shared<TargetRewardItem>();
    const auto cover = std::make_shared<WelfareMessage>();
    engine::Dictionary<std::string, std::shared_ptr<StyleMessage>> clothes;
    clothes.Add("Style_Cloth_01", std::make_shared<StyleMessage>());
    engine::Dictionary<std::string, std::shared_ptr<BookMessage>> books;
    books.Add("Book_01", std::make_shared<BookMessage>());
    engine::Dictionary<std::string, int32_t> pages;
    pages.Add("p1", 1);
    const struct {
        const char* what;
        Document& document;
        Vantor::MarkableObject& record;
        std::function<void()> change;
        int32_t documentFlags;
        int32_t recordFlags;
    } cases[] = {
        {"a player field", player, player.Message(), [&] { player.SetSignDays(2); }, 1 << 7, 1 << 7},
        {"the value it holds", player, player.Message(), [&] { player.SetSignDays(2); }, 0, 0},
        // The forwarders after the 25 fields: NpcAction 25, PetAction 26.
        {"a player nested record", player, player.Message(),
         [&] { player.SetPetAction(std::make_shared<NPCActionMessage>()); }, 1 << 26, 0},
        {"a change inside a nested record", player, player.Message(), [&] { player.PetAction().SetCurMemory(3); }, 0, 0},
        {"an inventory record", inventory, inventory.Message(), [&] { inventory.SetDailyRewardTargetItem(target); },
         1 << 5, 0},
        {"the record it holds", inventory, inventory.Message(), [&] { inventory.SetDailyRewardTargetItem(target); }, 0, 0},
        {"an inventory dictionary", inventory, inventory.Message(), [&] { inventory.SetClothItems(clothes); }, 1 << 6, 0},
        {"its own dictionary", inventory, inventory.Message(),
         [&] { inventory.SetClothItems(inventory.ClothItems()); }, 0, 0},
        {"a state dictionary", state, state.Message(), [&] { state.SetBooks(books); }, 1 << 8, 0},
        {"entries changed in place", state, state.Message(), [&] { state.Books().Remove("Book_01"); }, 0, 0},
        // Notebook's forwarders: Title 0, Draft 1, Pages 2, Cover 3.
        {"a field on the wire", notebook, notebook.Message(), [&] { notebook.SetTitle("t"); }, 1 << 0, 1 << 0},
        {"a field only the JSON form has", notebook, notebook.Message(), [&] { notebook.SetDraft(3); }, 1 << 1, 0},
        {"a dictionary", notebook, notebook.Message(), [&] { notebook.SetPages(pages); }, 1 << 2, 0},
        {"a nested record", notebook, notebook.Message(), [&] { notebook.SetCover(cover); }, 1 << 3, 0},
        {"the nested record it holds", notebook, notebook.Message(), [&] { notebook.SetCover(cover); }, 0, 0},
    };
    for (const auto& c : cases) {
        c.document.SetDirtyFlags(0);
        c.record.SetDirtyFlags(0);
        c.change();
        EXPECT_EQ(c.document.DirtyFlags(), c.documentFlags) << c.what;
        EXPECT_EQ(c.record.DirtyFlags(), c.recordFlags) << c.what;
    }
    EXPECT_EQ(inventory.ClothItems().Get("Style_Cloth_01"), clothes.Get("Style_Cloth_01"));
    EXPECT_EQ(notebook.Pages().Get("p1"), 1);
    EXPECT_EQ(&notebook.Cover(), cover.get());

    // Only the members in the JSON form have forwarders and properties.
    std::vector<std::string> names;
    documenttest::Notebook::StaticType().ForEachProperty([&](const engine::PropertyInfo& p) { names.push_back(p.Name()); });
    EXPECT_EQ(names, (std::vector<std::string>{"Title", "Draft", "Pages", "Cover"}));
}

TEST(Document, TheChangeSetClearsTheRecordsMarksAndKeepsTheDocuments) {
    Player player;
    player.SetGold(1);
    player.SetWelfareInfo(std::make_shared<WelfareMessage>());
    player.GetMessageBuffer();
    EXPECT_EQ(player.Message().DirtyFlags(), 0);
    EXPECT_EQ(player.DirtyFlags(), (1 << 3) | (1 << 27));
    EXPECT_EQ(player.GetMessageBuffer()->LengthBits(), 32u + 2 * (16 + 2 * 32) + 3 * 8);
}

class DocumentBuffersTest : public ::testing::Test {
protected:
    void TearDown() override { DocumentBuffers::Install(nullptr); }
};

TEST_F(DocumentBuffersTest, ChangeSetsAreWrittenIntoBuffersOfTheInstalledFactory) {
    std::vector<Vantor::MessageBuffer*> made;
    DocumentBuffers::Install([&] {
        auto buffer = std::make_unique<Vantor::MessageBuffer>();
        buffer->WriteU32(0xDEADBEEF);  // a reused buffer may hold an old message
        made.push_back(buffer.get());
        return buffer;
    });
    Player player;
    Inventory inventory;
    State state;
    player.SetGold(1);
    const auto playerDelta = player.GetMessageBuffer();
    const auto inventoryDelta = inventory.GetMessageBuffer();
    const auto stateDelta = state.GetMessageBuffer();
    EXPECT_EQ(made, (std::vector<Vantor::MessageBuffer*>{playerDelta.get(), inventoryDelta.get(), stateDelta.get()}));
    EXPECT_EQ(inventoryDelta->LengthBits(), 7u * 48 + 2 * 8);
    EXPECT_EQ(playerDelta->ReadI32(), 1 << 3);
    EXPECT_EQ(playerDelta->ReadI64(), 1);

    // A factory that gives nothing, or none at all: a buffer of the document's own.
    DocumentBuffers::Install([] { return std::unique_ptr<Vantor::MessageBuffer>(); });
    EXPECT_EQ(state.GetMessageBuffer()->LengthBits(), 14u * 48);
    DocumentBuffers::Install(nullptr);
    EXPECT_EQ(state.GetMessageBuffer()->LengthBits(), 14u * 48);
    EXPECT_EQ(made.size(), 3u);
}

}  // namespace
