#pragma once
// LearnBook: the analytics event of the start of a book's learning; name is the book id.

#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

class LearnBook final : public engine::Object {
    ENGINE_OBJECT(LearnBook, engine::Object)
public:
    LearnBook() = default;
    explicit LearnBook(std::string eventName) : name(std::move(eventName)) {}

    std::string name;

private:
    static void Describe(engine::TypeBuilder<LearnBook>& t);
};

}  // namespace Vantor::Quillan
