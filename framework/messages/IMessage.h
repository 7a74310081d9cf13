#pragma once
// IMessage: a record that travels on a message buffer as its own change set. Serialize writes the
// change set (and clears the marks it sends); Deserialize applies one to this instance. Nothing
// on the buffer names the record's type or length: both sides must agree on the sequence.
// Deserialize reads untrusted bytes: it throws engine::DecodeError on input that ends early or
// does not fit, and never reads out of bounds.

namespace Vantor {

class MessageBuffer;

class IMessage {
public:
    virtual void Deserialize(MessageBuffer& buffer) = 0;
    virtual void Serialize(MessageBuffer& buffer) = 0;

protected:
    ~IMessage() = default;
};

}  // namespace Vantor
