// The downloaded-image cache against a web server of the test's own on 127.0.0.1: pictures are
// fetched once and then read from the cache, failures leave the placeholder and write nothing,
// and a damaged cache file is fetched again.

#include "framework/images/LoadImageManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/io/DataFolder.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/loop/Runtime.h"
#include "engine/thread/MainThreadQueue.h"
#include "engine/web/CurlWebClient.h"
#include "framework/images/LoadImageItem.h"
#include "framework/images/UrlHash.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/FixtureImages.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/RefusingPort.h"
#include "tests/support/ScopedLogLevel.h"
#include "tests/support/TempFolder.h"

using namespace std::chrono_literals;

namespace {

using engine::Picture;
using Vantor::LoadImageItem;
using Vantor::LoadImageManager;

// Pictures at /pictures/<fixture name>, a 404 at /missing, a web page at /page, and at /held a
// picture that is sent only once released. Counts the requests of each path.
class PictureServer {
public:
    // The handlers run on the server's threads, so what they share with the test is used under the
    // mutex. The routes are all set before the server starts.
    PictureServer() {
        httplib::Server& routes = http_.Routes();
        routes.Get(R"(/pictures/(\w+\.png))", [this](const httplib::Request& request, httplib::Response& response) {
            Count(request.path);
            response.set_content(testsupport::FixtureImage(request.matches[1]), "image/png");
        });
        routes.Get("/missing", [this](const httplib::Request& request, httplib::Response& response) {
            Count(request.path);
            // The body is a good picture on purpose: only the status can make this load fail.
            response.status = 404;
            response.set_content(testsupport::FixtureImage("Grey4x4.png"), "image/png");
        });
        routes.Get("/page", [this](const httplib::Request& request, httplib::Response& response) {
            Count(request.path);
            // The opposite case: the reply succeeds, but its body cannot be decoded as a picture.
            response.set_content("<html>Not a picture</html>", "text/html");
        });
        routes.Get("/held", [this](const httplib::Request& request, httplib::Response& response) {
            Count(request.path);
            std::unique_lock lock(mutex_);
            // Waiting gives up the mutex, so the test can still read the counts. The condition
            // also covers a release that came before the request.
            changed_.wait(lock, [this] { return released_; });
            response.set_content(testsupport::FixtureImage("Grey4x4.png"), "image/png");
        });
        http_.Start();
    }
    // A handler still waiting at /held would keep the server from stopping, so it is let go before
    // the members are destroyed.
    ~PictureServer() { Release(); }

    std::string Url(const std::string& path) const { return http_.Url(path); }
    // A path that was never asked for counts as 0.
    int Requests(const std::string& path) const {
        const std::lock_guard lock(mutex_);
        const auto found = requests_.find(path);
        return found == requests_.end() ? 0 : found->second;
    }
    // Stays in force: once released, later requests for /held are answered at once.
    void Release() {
        const std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

private:
    // Called before the reply is made, so a count of 1 tells the test that the request has
    // arrived, even at /held. It must not be called with the mutex held, which cannot be locked
    // twice.
    void Count(const std::string& path) {
        const std::lock_guard lock(mutex_);
        ++requests_[path];
        changed_.notify_all();
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, int> requests_;
    bool released_ = false;
    // Last, so that it stops before what its handlers use goes.
    testsupport::LocalHttpServer http_;
};

// The data folder at a temporary folder while it lives.
class TemporaryDataFolder {
public:
    TemporaryDataFolder() { engine::DataFolder::SetPath(folder_.Path()); }
    // Runs before the folder member is destroyed, so the data path never points at a deleted
    // folder.
    ~TemporaryDataFolder() { engine::DataFolder::ResetPath(); }
    const testsupport::TempFolder& Folder() const { return folder_; }

private:
    testsupport::TempFolder folder_;
};

class LoadImageManagerTest : public testing::Test {
protected:
    // The manager gets its client, files and placeholder before any frame, so no load can start
    // without them.
    LoadImageManagerTest() {
        manager.SetWebClient(&client);
        manager.SetFileSystem(&files);
        manager.holderSprite = holder;
    }

    Picture& Item(const std::string& url) {
        engine::SceneObject& object = runtime.CreateObject("item " + url);
        Picture& picture = object.Attach<Picture>();
        auto& item = object.Attach<LoadImageItem>();
        // The picture is set before the address, because setting the address is what puts the item
        // into the manager's queue.
        item.SetImageIcon(&picture);
        item.SetImageUrl(url);
        return picture;
    }
    static LoadImageItem& ItemOf(const Picture& picture) { return *picture.Owner().Find<LoadImageItem>(); }

    // Frames until nothing waits or loads (the web client answers on its own thread).
    void Settle() {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        do {
            runtime.RunFrame(1.0 / 60);
            // An item moves from the waiting list to being current, so both must be empty before
            // the loads are over.
            if (manager.PendingItems().empty() && !manager.CurrentItem()) return;
            std::this_thread::sleep_for(1ms);
        } while (std::chrono::steady_clock::now() < deadline);
        // Ten seconds without an end fail the test instead of hanging it.
        ADD_FAILURE() << "the loads did not end";
    }
    // Name and size in one string, such as "Holder 0x0" for the placeholder, which is created
    // without a size.
    static std::string Shown(const Picture& picture) {
        if (!picture.GetSprite()) return "nothing";
        const engine::Sprite& sprite = *picture.GetSprite();
        return sprite.Name() + " " + std::to_string(int(sprite.Size().x)) + "x" + std::to_string(int(sprite.Size().y));
    }
    std::filesystem::path CacheFile(const std::string& url) const { return folder.Path() / "ImageCache" / Vantor::UrlHashName(url); }
    // Counts each entry of the folder, so a forgotten temporary file shows up as one too many.
    size_t CacheFiles() const {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder.Path() / "ImageCache"),
                                                 std::filesystem::directory_iterator()));
    }

    // First, so that the data path is set before the manager exists and is reset only after
    // everything else is gone.
    TemporaryDataFolder data;
    const testsupport::TempFolder& folder = data.Folder();
    testsupport::CapturingLogSink log;
    testsupport::ScopedLogLevel warnings{Vantor::LogLevel::Warn};
    PictureServer server;
    engine::CurlWebClient client{engine::MainThreadQueue::Instance()};
    testsupport::FaultyFileSystem files;
    engine::Sprite holder{std::make_shared<const engine::Asset>("Holder", "", engine::AssetKind::Binary, "holder")};
    // Declared after the server, client and files, so the runtime and its manager are destroyed
    // before the things the manager points to.
    engine::Runtime runtime{1};
    LoadImageManager& manager = runtime.CreateObject("images").Attach<LoadImageManager>();
};

TEST_F(LoadImageManagerTest, AFetchedPictureIsCachedAndTheSecondItemOfItsAddressReadsTheCache) {
    const std::string url = server.Url("/pictures/Rgba3x2.png");
    Picture& first = Item(url);
    Picture& second = Item(url);
    EXPECT_EQ(LoadImageManager::Instance(), &manager);
    // One frame starts the first load only; the second item goes on waiting with the same address.
    runtime.RunFrame(1.0 / 60);
    EXPECT_EQ(manager.CurrentItem(), &ItemOf(first)) << "one load at a time";
    EXPECT_EQ(Shown(first), "Holder 0x0");
    Settle();

    const std::string name = Vantor::UrlHashName(url);
    EXPECT_EQ(Shown(first), name + " 3x2");
    EXPECT_EQ(Shown(second), name + " 3x2");
    EXPECT_EQ(server.Requests("/pictures/Rgba3x2.png"), 1) << "the second came from the cache";
    // The cache holds the reply byte for byte, not a picture encoded again.
    EXPECT_EQ(folder.ReadFile("ImageCache/" + name), testsupport::FixtureImage("Rgba3x2.png"));
    EXPECT_EQ(CacheFiles(), 1u) << "no temporary file left";
    EXPECT_EQ(files.Calls(engine::FileStep::Rename), 1) << "written under another name, then renamed";
    EXPECT_EQ(manager.FinishItems().size(), 2u);

    // A new address moves a finished item back to the queue; an earlier one is in the cache.
    ItemOf(first).SetImageUrl(server.Url("/pictures/Grey4x4.png"));
    EXPECT_EQ(manager.PendingItems().size(), 1u);
    Settle();
    EXPECT_EQ(Shown(first), Vantor::UrlHashName(server.Url("/pictures/Grey4x4.png")) + " 4x4");
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 0u);
}

TEST_F(LoadImageManagerTest, AFailedFetchKeepsThePlaceholderWritesNothingAndTheQueueMovesOn) {
    const testsupport::RefusingPort refusing;
    const std::string urls[] = {server.Url("/missing"), server.Url("/page"),
                                "http://127.0.0.1:" + std::to_string(refusing.Port()) + "/pictures/Rgba3x2.png"};
    std::vector<Picture*> failing;
    for (const std::string& url : urls) failing.push_back(&Item(url));
    // Queued behind the three failures, so it is shown only if each of them lets the queue move
    // on.
    Picture& good = Item(server.Url("/pictures/Palette2x2.png"));
    Settle();

    for (size_t i = 0; i < failing.size(); ++i) {
        EXPECT_EQ(Shown(*failing[i]), "Holder 0x0") << urls[i];
        EXPECT_FALSE(std::filesystem::exists(CacheFile(urls[i]))) << urls[i];
    }
    EXPECT_EQ(Shown(good), Vantor::UrlHashName(server.Url("/pictures/Palette2x2.png")) + " 2x2");
    EXPECT_EQ(CacheFiles(), 1u);
    EXPECT_EQ(manager.FinishItems().size(), 4u) << "a failed item is done with until its address changes";
    // All three fetches fail, but only /page gets as far as decoding, so the message about the
    // picture appears once.
    EXPECT_EQ(log.Count("DownloadImage failed"), 3u);
    EXPECT_EQ(log.Count("the reply is no PNG picture"), 1u);

    // Reached again only through a new address.
    Settle();
    EXPECT_EQ(server.Requests("/missing"), 1);
    // The query makes it a new address for the item, while the server still counts it under
    // /missing.
    ItemOf(*failing[0]).SetImageUrl(server.Url("/missing?again"));
    Settle();
    EXPECT_EQ(server.Requests("/missing"), 2);
}

TEST_F(LoadImageManagerTest, ADamagedCacheFileIsDeletedAndFetchedAgain) {
    const std::string url = server.Url("/pictures/Rgba3x2.png");
    const std::string name = Vantor::UrlHashName(url);
    // 40 bytes hold the PNG signature and header, 33 bytes together, but cut off the picture data.
    // The file looks like a picture at its start and fails only when it is read through.
    folder.WriteFile("ImageCache/" + name, testsupport::FixtureImage("Rgba3x2.png").substr(0, 40));
    Picture& picture = Item(url);
    Settle();
    EXPECT_EQ(Shown(picture), name + " 3x2");
    EXPECT_EQ(server.Requests("/pictures/Rgba3x2.png"), 1);
    // The damaged file is removed by its cache name, and only once.
    EXPECT_EQ(files.Calls(engine::FileStep::Remove, name), 1);
    EXPECT_EQ(folder.ReadFile("ImageCache/" + name), testsupport::FixtureImage("Rgba3x2.png"));
    EXPECT_EQ(log.Count("cannot be read; it is fetched again"), 1u);
}

TEST_F(LoadImageManagerTest, ACacheThatCannotBeWrittenStillShowsThePicture) {
    // The write to the temporary name succeeds and only the last step fails, so there is a
    // temporary file to clear away.
    files.Fail(engine::FileStep::Rename);
    const std::string url = server.Url("/pictures/Grey4x4.png");
    Picture& picture = Item(url);
    Settle();
    EXPECT_EQ(Shown(picture), Vantor::UrlHashName(url) + " 4x4");
    EXPECT_EQ(CacheFiles(), 0u) << "neither the picture nor its temporary file";
    EXPECT_EQ(log.Count("Failed to cache the picture of " + url), 1u);
}

TEST_F(LoadImageManagerTest, AnItemDisabledWhileItLoadsShowsNothingOfItAndTheNextOneStarts) {
    Picture& held = Item(server.Url("/held"));
    Picture& next = Item(server.Url("/pictures/Rgba3x2.png"));
    runtime.RunFrame(1.0 / 60);
    ASSERT_EQ(manager.CurrentItem(), &ItemOf(held));
    while (server.Requests("/held") == 0) std::this_thread::sleep_for(1ms);

    // The request has reached the server by now, so the load really is under way when the item is
    // switched off.
    held.Owner().SetActiveSelf(false);
    EXPECT_EQ(manager.CurrentItem(), nullptr);
    EXPECT_TRUE(manager.PendingItems().size() == 1 && manager.PendingItems()[0].Get() == &ItemOf(next));
    runtime.RunFrame(1.0 / 60);
    EXPECT_EQ(manager.CurrentItem(), &ItemOf(next)) << "the next frame starts the next item";
    // The held reply comes only now, after its item was dropped, and must change nothing.
    server.Release();
    Settle();
    EXPECT_EQ(Shown(held), "Holder 0x0");
    EXPECT_EQ(Shown(next), Vantor::UrlHashName(server.Url("/pictures/Rgba3x2.png")) + " 3x2");

    // Enabled again, it does not register itself.
    held.Owner().SetActiveSelf(true);
    EXPECT_TRUE(manager.PendingItems().empty());
}

TEST_F(LoadImageManagerTest, AnItemGivenANewAddressWhileItLoadsShowsThePictureOfTheNewOne) {
    Picture& picture = Item(server.Url("/held"));
    runtime.RunFrame(1.0 / 60);
    while (server.Requests("/held") == 0) std::this_thread::sleep_for(1ms);
    // The old request is still open; its reply is released only after the new address is set, so
    // it arrives late and must not be shown or cached.
    ItemOf(picture).SetImageUrl(server.Url("/pictures/Rgba3x2.png"));
    server.Release();
    Settle();
    EXPECT_EQ(Shown(picture), Vantor::UrlHashName(server.Url("/pictures/Rgba3x2.png")) + " 3x2");
    EXPECT_FALSE(std::filesystem::exists(CacheFile(server.Url("/held")))) << "the old load was dropped";
}

TEST_F(LoadImageManagerTest, AnAddressSetBeforeTheManagerOrEmptyLoadsNothing) {
    engine::SceneObject& object = runtime.CreateObject("early");
    // While it is inactive the item has no manager, so the address set below cannot be queued.
    object.SetActiveSelf(false);
    Picture& picture = object.Attach<Picture>();
    auto& item = object.Attach<LoadImageItem>();
    item.SetImageIcon(&picture);
    item.SetImageUrl(server.Url("/pictures/Rgba3x2.png"));  // no manager yet
    object.SetActiveSelf(true);
    // Enabling finds the manager but does not queue the address set earlier. The picture therefore
    // shows nothing, not even the placeholder.
    EXPECT_EQ(item.LoadManager(), &manager);
    Settle();
    EXPECT_EQ(Shown(picture), "nothing");
    item.SetImageUrl(server.Url("/pictures/Grey4x4.png"));
    Settle();
    EXPECT_EQ(Shown(picture), Vantor::UrlHashName(server.Url("/pictures/Grey4x4.png")) + " 4x4");

    item.SetImageUrl("");
    EXPECT_TRUE(manager.FinishItems().empty()) << "an empty address takes it out of the lists";
    manager.RegisterItem(&item);  // waiting with an empty address: it shows the placeholder and leaves the queue
    Settle();
    EXPECT_EQ(Shown(picture), "Holder 0x0");
    EXPECT_TRUE(manager.FinishItems().empty());
    // Only the Grey4x4 picture was fetched; neither the early address nor the empty one left a
    // file.
    EXPECT_EQ(CacheFiles(), 1u);
}

// Stands outside the fixture, which would create a manager.
TEST(LoadImageManagerInstanceTest, NoManagerIsAnInformationLine) {
    testsupport::CapturingLogSink log;
    EXPECT_EQ(LoadImageManager::Instance(), nullptr);
    EXPECT_EQ(log.Count("Can not find LoadImageMamager instance"), 1u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Message), 1u);
}

}  // namespace
