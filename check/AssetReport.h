#pragma once
// AssetReport: what a check of the game's content found wrong, one problem per broken reference
// or count. A problem names the asset file (relative to the assets folder, with its extension, as
// "Data/Common/SectionData.json"), the key inside it (a list position and member such as
// "Sections[3].ChapterIndex", or a row's own key) and what is wrong.
//
//     AssetReport report = AssetChecker::Check(assets);
//     report.Print(std::cout);   // "Data/Common/GiftData.json [Gifts[2].ItemID]: ..."
//     return report.Empty() ? 0 : 1;

#include <iosfwd>
#include <string>
#include <vector>

namespace Vantor::Quillan {

class AssetReport {
public:
    struct Problem {
        std::string file;
        std::string key;
        std::string message;
    };

    void Add(std::string file, std::string key, std::string message);

    bool Empty() const { return problems_.empty(); }
    const std::vector<Problem>& Problems() const { return problems_; }
    // True when some problem names this file and key.
    bool Has(const std::string& file, const std::string& key) const;

    // One line per problem, "<file> [<key>]: <message>".
    void Print(std::ostream& out) const;
    static std::string Line(const Problem& problem);

private:
    std::vector<Problem> problems_;
};

}  // namespace Vantor::Quillan
