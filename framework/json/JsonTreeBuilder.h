#pragma once
// JsonTreeBuilder: makes the JsonNode tree of a text or a BSON document from the events of the
// library's parsers (JsonNode::sax_parse), in time linear in the input.
//
// The tree is the one the library's own builder makes: members in the order of their first
// appearance, a repeated key keeping its first place and taking the last value. It differs in
// how it gets there: the library's tree type looks a key up by a walk over the members and copies
// every member whole when an object grows, so an object of thousands of members costs the square
// of its size. Here an object's members are gathered apart and moved into it once it is complete,
// and a repeated key is found by hash once the object holds more than a few members.
//
// Containers nested deeper than maxDepth stop the parse: the event returns false, TooDeep()
// says why, and the tree is unusable. A parse error throws engine::DecodeError with the library's
// message.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "framework/json/Json.h"

namespace Vantor {

class JsonTreeBuilder {
public:
    JsonTreeBuilder(JsonNode& root, int maxDepth);
    ~JsonTreeBuilder();
    JsonTreeBuilder(const JsonTreeBuilder&) = delete;
    JsonTreeBuilder& operator=(const JsonTreeBuilder&) = delete;

    bool TooDeep() const { return tooDeep_; }

    // The parser's events.
    bool null();
    bool boolean(bool value);
    bool number_integer(JsonNode::number_integer_t value);
    bool number_unsigned(JsonNode::number_unsigned_t value);
    bool number_float(JsonNode::number_float_t value, const std::string& text);
    bool string(std::string& value);
    bool binary(JsonNode::binary_t& value);
    bool key(std::string& name);
    bool start_object(std::size_t count);
    bool end_object();
    bool start_array(std::size_t count);
    bool end_array();
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw engine::DecodeError(error.what());
    }

private:
    class Members;
    // A container being read: the node it becomes, and for an object the member that the next
    // value fills.
    struct Open {
        JsonNode* node;
        bool object;
        std::size_t member;
    };

    template <class V>
    JsonNode& Place(V&& value);
    bool Enter();

    JsonNode& root_;
    const int maxDepth_;
    bool tooDeep_ = false;
    std::vector<Open> open_;
    // The members gathered for each open object, by how many objects enclose it; kept between
    // objects, so their storage is reused.
    std::vector<Members> members_;
    std::size_t openObjects_ = 0;
};

}  // namespace Vantor
