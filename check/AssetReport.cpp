/*
 * Collects problems in the order they are added and prints them in that order, without sorting or
 * dropping repeats.
 */
#include "check/AssetReport.h"

#include <algorithm>
#include <ostream>
#include <utility>

namespace Vantor::Quillan {

void AssetReport::Add(std::string file, std::string key, std::string message) {
    problems_.push_back({std::move(file), std::move(key), std::move(message)});
}

// Both parts have to match exactly, and the message plays no part; with no problems at all the
// answer is false.
bool AssetReport::Has(const std::string& file, const std::string& key) const {
    return std::any_of(problems_.begin(), problems_.end(),
                       [&](const Problem& problem) { return problem.file == file && problem.key == key; });
}

void AssetReport::Print(std::ostream& out) const {
    for (const Problem& problem : problems_) out << Line(problem) << "\n";
}

std::string AssetReport::Line(const Problem& problem) {
    return problem.file + " [" + problem.key + "]: " + problem.message;
}

}  // namespace Vantor::Quillan
