/*
 * Drives the client's copy of the game state with change sets taken from a second State that plays
 * the server. A test edits that server record, then Push hands its message buffer to the hub,
 * whose event the manager follows while it is installed. The results are read from the manager's
 * state message and from logs of dictionary and property notifications. The manager is
 * process-wide, so the fixture installs it before a test and clears it afterwards.
 */
#include "gameplay/companion/GameStateManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/documents/State.h"
#include "services/client/ClientService.h"
#include "tests/data/documents/DocumentTesting.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using documenttest::ChangeLog;
using documenttest::NameLog;
using Vantor::Quillan::BookMessage;
using Vantor::Quillan::ClientService;
using Vantor::Quillan::GameStateManager;
using Vantor::Quillan::State;

class GameStateManagerTest : public testing::Test {
protected:
    GameStateManagerTest() { GameStateManager::CreateInstance(&hub); }
    // Runs before hub is destroyed, so the manager lets go of the service while it still exists.
    ~GameStateManagerTest() override { GameStateManager::ClearInstance(); }

    void Push() { hub.RaisePushStateDataEvent(server.GetMessageBuffer()); }
    Vantor::Quillan::StateMessage& Copy() const { return *GameStateManager::Instance().StateMsg(); }

    static std::shared_ptr<BookMessage> Book(const std::string& id) {
        auto book = std::make_shared<BookMessage>();
        book->SetName(id);
        return book;
    }

    ClientService hub;
    State server;
};

TEST_F(GameStateManagerTest, BeforeTheFirstPushEveryDictionaryIsEmpty) {
    const auto& copy = Copy();
    // Counts are unsigned, so a sum of 0 means that none of the ten dictionaries holds an entry.
    EXPECT_EQ(copy.Books().Count() + copy.Travels().Count() + copy.Notes().Count() + copy.Gifts().Count() +
                  copy.AdItemStates().Count() + copy.DailyMissions().Count() + copy.AvatarMissions().Count() +
                  copy.LevelStates().Count() + copy.LevelChapterStates().Count() + copy.Clothings().Count(),
              0u);
}

TEST_F(GameStateManagerTest, AnAddedEntryRaisesAddAndAChangedOneOnlyItsOwnChange) {
    auto book = Book("Book_01");
    server.Books().Add("Book_01", book);
    ChangeLog books(Copy().Books());
    Push();
    EXPECT_EQ(books.entries, std::vector<std::string>{"+Book_01"});
    // held is the copy's entry, not book; the next push has to change it in place, or bookChanges
    // would listen to an abandoned object.
    const std::shared_ptr<BookMessage> held = Copy().Books().Get("Book_01");
    ASSERT_NE(held, nullptr);

    NameLog bookChanges(*held);
    book->SetProficiency(0.5f);
    Push();
    EXPECT_EQ(books.entries, std::vector<std::string>{"+Book_01"});
    EXPECT_EQ(bookChanges.names, std::vector<std::string>{"Proficiency"});
    EXPECT_EQ(Copy().Books().Get("Book_01"), held);
    EXPECT_EQ(held->Proficiency(), 0.5f);

    server.Books().Remove("Book_01");
    Push();
    EXPECT_EQ(books.entries, (std::vector<std::string>{"+Book_01", "-Book_01"}));
}

TEST_F(GameStateManagerTest, MadeAgainItReadsEachPushOnceAndClearedItStopsFollowing) {
    GameStateManager::CreateInstance(&hub);
    server.Books().Add("Book_01", Book("Book_01"));
    // Taken after the second CreateInstance, so the log listens to the dictionary that this push
    // fills.
    ChangeLog books(Copy().Books());
    Push();
    EXPECT_EQ(books.entries, std::vector<std::string>{"+Book_01"});

    GameStateManager::ClearInstance();
    server.Books().Add("Book_02", Book("Book_02"));
    Push();
    EXPECT_EQ(Copy().Books().Count(), 1u);
}

TEST_F(GameStateManagerTest, WithoutAServiceItStaysEmptyAndSaysNothing) {
    testsupport::CapturingLogSink log;
    // Replaces the manager that the fixture tied to hub; a subscription left behind would let
    // Book_01 in.
    GameStateManager::CreateInstance(nullptr);
    server.Books().Add("Book_01", Book("Book_01"));
    Push();
    GameStateManager::ClearInstance();
    EXPECT_EQ(Copy().Books().Count(), 0u);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
