#pragma once
// Document: the base of the three persistent documents, Player, Inventory and State. A document
// owns one change-tracked record and forwards its properties to it (DocumentMembers.h); after a
// rule has changed it, GetMessageBuffer hands out the record's change set for the push. Its JSON
// form (JsonExtension, FileUtility) is the save file.
//
// Threads: documents are changed and read on the main thread only; the save writer never reads
// a live document. When a rule saves (DatabaseService::Update), the save service brings the
// document's save text up to date on the main thread and hands the writer only that text. The
// text is kept from one save to the next and written again only where the document changed:
// every record and collection below a document reports each real change of its own
// (ChangeSource.h), whatever its mask says, so pushes and saves may come in any order.
//
// The document's own mask. A document is a MarkableObject too, with a mask beside its record's:
// a forwarding setter that changes a member (a field, a nested record, a dictionary) also marks a
// bit for that member in the document's mask. The record's mask belongs to the push, which sends
// and clears it; the document's mask is cleared only by SetDirtyFlags, and neither the push nor
// the save reads it. It tells whoever cleared it last which of the document's members were set
// through the document since, whatever pushes came in between.

#include <memory>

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

protected:
    Document() = default;

    virtual Vantor::IMessage& ChangeTracked() = 0;
};

}  // namespace Vantor::Quillan
