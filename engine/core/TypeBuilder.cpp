#include "engine/core/TypeBuilder.h"

namespace engine::detail {

std::vector<std::string> SplitEnumeratorNames(std::string_view list) {
    std::vector<std::string> names;
    while (!list.empty()) {
        const size_t comma = list.find(',');
        std::string_view name = list.substr(0, comma);
        const size_t first = name.find_first_not_of(" \t\n");
        const size_t last = name.find_last_not_of(" \t\n");
        if (first != std::string_view::npos) names.emplace_back(name.substr(first, last - first + 1));
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return names;
}

}  // namespace engine::detail
