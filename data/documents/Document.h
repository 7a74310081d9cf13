#pragma once
// Document: the base of the three persistent documents, Player, Inventory and State. A document
// owns one change-tracked record and forwards its properties to it (DocumentMembers.h); after a
// rule has changed it, GetMessageBuffer hands out the record's change set for the push. Its JSON
// form (JsonExtension, FileUtility) is the save file.
//
// The save writer's hook. Documents change on the main thread only, and the save writer turns
// them into JSON on its own thread; the two must exclude each other, so that a file holds the
// document as it stood between two rule operations and the writer never walks a dictionary that
// is being changed. A document is a lock for this (lock, unlock, try_lock: usable with
// std::scoped_lock), and the save service uses it in one of two ways:
//   - snapshot: take the JSON text on the main thread when the document is flagged, and hand the
//     text to the writer. Nothing needs locking.
//   - lock: the writer holds the document's lock while it serialises the document (not while it
//     seals and writes the bytes), and the main thread holds the lock of every document a rule
//     operation may change from its first change to its last; the local server takes
//     std::scoped_lock over the three around each batch of requests and each timer action.
//     Under this scheme the main thread also holds the lock for anything else that writes into a
//     document's objects, taking weak references to them included (the JSON walk takes some).
// Reading a document on the main thread takes no lock. GetMessageBuffer writes only the marks and
// shadow copies, which the JSON form never reads; it may run while the writer serialises.

#include <memory>
#include <mutex>

#include "framework/messages/IMessage.h"
#include "framework/messages/MarkableObject.h"
#include "framework/messages/MessageBuffer.h"

namespace Vantor::Quillan {

class Document : public Vantor::MarkableObject {
    ENGINE_OBJECT(Document, Vantor::MarkableObject)
public:
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // The record's change set since the last call, in a buffer from DocumentBuffers; it clears the
    // marks it sends and brings the shadow copies up to date.
    std::unique_ptr<Vantor::MessageBuffer> GetMessageBuffer();

    void lock() const { mutex_.lock(); }
    void unlock() const { mutex_.unlock(); }
    bool try_lock() const { return mutex_.try_lock(); }

protected:
    Document() = default;

    virtual Vantor::IMessage& ChangeTracked() = 0;

private:
    mutable std::mutex mutex_;
};

}  // namespace Vantor::Quillan
