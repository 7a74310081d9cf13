#include "framework/json/JsonTreeBuilder.h"

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Vantor {

// The members of one object being read, in order of first appearance. Up to kScanned members a
// key is found by comparing it with each; past that, through a table of positions by hash.
class JsonTreeBuilder::Members {
public:
    // The position of the member named key, appended (null) when it is new.
    std::size_t Find(const std::string& key) {
        if (slots_.empty()) {
            for (std::size_t i = 0; i < members_.size(); ++i) {
                if (members_[i].first == key) return i;
            }
            if (members_.size() < kScanned) return Append(key);
            Rehash(kFirstSlots);
        }
        const std::size_t mask = slots_.size() - 1;
        std::size_t slot = Hash(key) & mask;
        for (; slots_[slot] != 0; slot = (slot + 1) & mask) {
            const std::size_t position = slots_[slot] - 1;
            if (members_[position].first == key) return position;
        }
        const std::size_t position = Append(key);
        // At most half full, so a probe meets an empty slot soon.
        if (2 * members_.size() > slots_.size()) Rehash(2 * slots_.size());
        else slots_[slot] = static_cast<std::uint32_t>(position + 1);
        return position;
    }

    JsonNode& At(std::size_t position) { return members_[position].second; }

    // Moves the members into the object node, and starts empty again.
    void MoveInto(JsonNode& node) {
        JsonNode::object_t& object = node.get_ref<JsonNode::object_t&>();
        object.reserve(members_.size());
        for (auto& [key, value] : members_) object.emplace_back(std::move(key), std::move(value));
        members_.clear();
        slots_.clear();
    }

private:
    static constexpr std::size_t kScanned = 16;
    static constexpr std::size_t kFirstSlots = 64;

    static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>()(key); }

    std::size_t Append(const std::string& key) {
        members_.emplace_back(key, nullptr);
        return members_.size() - 1;
    }

    void Rehash(std::size_t slots) {
        slots_.assign(slots, 0);
        const std::size_t mask = slots - 1;
        for (std::size_t position = 0; position < members_.size(); ++position) {
            std::size_t slot = Hash(members_[position].first) & mask;
            while (slots_[slot] != 0) slot = (slot + 1) & mask;
            slots_[slot] = static_cast<std::uint32_t>(position + 1);
        }
    }

    // Not the tree's own object type, whose constant keys make it copy its members whole where
    // this moves them.
    std::vector<std::pair<std::string, JsonNode>> members_;
    // Member positions plus one by hash, 0 for an empty slot; none while the members are few.
    std::vector<std::uint32_t> slots_;
};

static_assert(std::is_nothrow_move_constructible_v<std::pair<std::string, JsonNode>>,
              "gathered members move, not copy, when their storage grows");

JsonTreeBuilder::JsonTreeBuilder(JsonNode& root, int maxDepth) : root_(root), maxDepth_(maxDepth) {}

JsonTreeBuilder::~JsonTreeBuilder() = default;

template <class V>
JsonNode& JsonTreeBuilder::Place(V&& value) {
    if (open_.empty()) {
        root_ = JsonNode(std::forward<V>(value));
        return root_;
    }
    Open& parent = open_.back();
    if (!parent.object) {
        JsonNode::array_t& array = parent.node->get_ref<JsonNode::array_t&>();
        array.emplace_back(std::forward<V>(value));
        return array.back();
    }
    JsonNode& member = members_[openObjects_ - 1].At(parent.member);
    member = JsonNode(std::forward<V>(value));
    return member;
}

bool JsonTreeBuilder::Enter() {
    if (static_cast<int>(open_.size()) < maxDepth_) return true;
    tooDeep_ = true;
    return false;
}

bool JsonTreeBuilder::null() {
    Place(nullptr);
    return true;
}

bool JsonTreeBuilder::boolean(bool value) {
    Place(value);
    return true;
}

bool JsonTreeBuilder::number_integer(JsonNode::number_integer_t value) {
    Place(value);
    return true;
}

bool JsonTreeBuilder::number_unsigned(JsonNode::number_unsigned_t value) {
    Place(value);
    return true;
}

bool JsonTreeBuilder::number_float(JsonNode::number_float_t value, const std::string&) {
    Place(value);
    return true;
}

bool JsonTreeBuilder::string(std::string& value) {
    Place(value);
    return true;
}

bool JsonTreeBuilder::binary(JsonNode::binary_t& value) {
    Place(std::move(value));
    return true;
}

bool JsonTreeBuilder::key(std::string& name) {
    open_.back().member = members_[openObjects_ - 1].Find(name);
    return true;
}

bool JsonTreeBuilder::start_object(std::size_t) {
    if (!Enter()) return false;
    JsonNode& node = Place(JsonNode::value_t::object);
    open_.push_back({&node, true, 0});
    if (members_.size() == openObjects_) members_.emplace_back();
    ++openObjects_;
    return true;
}

bool JsonTreeBuilder::end_object() {
    --openObjects_;
    members_[openObjects_].MoveInto(*open_.back().node);
    open_.pop_back();
    return true;
}

bool JsonTreeBuilder::start_array(std::size_t) {
    if (!Enter()) return false;
    JsonNode& node = Place(JsonNode::value_t::array);
    open_.push_back({&node, false, 0});
    return true;
}

bool JsonTreeBuilder::end_array() {
    open_.pop_back();
    return true;
}

}  // namespace Vantor
