#include "data/documents/Document.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/documents/DocumentBuffers.h"
#include "data/documents/Inventory.h"
#include "data/documents/Player.h"
#include "data/documents/State.h"
#include "tests/data/documents/DocumentTesting.h"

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
